// Message classification: keyword searches over the decoder's field lines.
// Every field line of a protocol begins with the protocol's marker, so "a line
// begins with X" is a search for CR LF followed by X (the first line of a
// message never counts).
#include "pellavue/Classifier.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "pellavue/TextOps.h"

namespace pellavue {

using text::InStr;
using text::Len;
using text::Mid;
using text::Trim;

namespace {

struct MessageText {
    const std::string& t;
    std::string lower;
    // Where the lines (not the first) that begin with "(" begin, the 0-based
    // position of the CR before each, leaving out a line whose leading
    // bracket repeats the line before's (a marker that begins such a line
    // begins the line before too): the markers asked for are found among
    // these few, not by a search of every line.
    std::vector<std::size_t> bracketLines;

    explicit MessageText(const std::string& data) : t(data), lower(text::Lower(data)) {
        const std::string_view text(t);
        std::string_view last;
        for (std::size_t lf = text.find('\n', 1); lf != std::string_view::npos;
             lf = text.find('\n', lf + 1)) {
            if (text[lf - 1] != '\r' || lf + 1 >= text.size() || text[lf + 1] != '(') continue;
            const std::string_view bracket = text::LeadingBracket(text.substr(lf + 1));
            if (bracket == last) continue;
            last = bracket;
            bracketLines.push_back(lf - 1);
        }
    }

    bool Contains(std::string_view x) const { return InStr(t, x) > 0; }
    // Position of the first line (not the first) that begins with x: the
    // position of the CR before it, 0 when none.
    int LineBegins(std::string_view x) const {
        if (!text::BracketMarker(x)) return InStr(t, std::string("\r\n") + std::string(x));
        const std::string_view text(t);
        for (const std::size_t cr : bracketLines) {
            // The bracket's second character first: most lines differ there.
            if (x.size() > 1 && (cr + 3 >= text.size() || text[cr + 3] != x[1])) continue;
            if (text.substr(cr + 2, x.size()) == x) return static_cast<int>(cr) + 1;
        }
        return 0;
    }
};

// The trimmed text after the separator of `sepLength` characters at position
// `sep` up to the next CR LF; nothing when no line end follows.
std::optional<std::string> ValueAfterAt(const std::string& t, int sep, int sepLength = 1) {
    if (sep <= 0) return std::nullopt;
    const int start = sep + sepLength;
    const int end = InStr(start, t, "\r\n");
    if (end == 0) return std::nullopt;
    return Trim(Mid(t, start, end - start));
}

// The value after the first `c` at or after position `from`.
std::optional<std::string> ValueAfter(const std::string& t, std::string_view c, int from) {
    if (from <= 0) return std::nullopt;
    return ValueAfterAt(t, InStr(from, t, c), Len(c));
}

// The text after the "(" at `open` up to the next ")", trimmed.
std::optional<std::string> BracketName(const std::string& t, int open) {
    if (open <= 0) return std::nullopt;
    const int close = InStr(open + 1, t, ")");
    if (close == 0) return std::nullopt;
    return Trim(Mid(t, open + 1, close - open - 1));
}

// ---- test flag and signalling points -------------------------------------

void ClassifyTestFlag(const MessageText& m, C7MessageRecord& r) {
    r.bC7TestMsg = InStr(m.lower, "test message") > 0 ||
                   InStr(m.lower, "signalling network testing") > 0 ||
                   InStr(m.lower, "subsystem-status-test") > 0;
}

// The text of the network indicator's meaning from its value.
std::string NetworkIndicatorText(const std::string& value) {
    if (Len(value) > 1 && InStr(value, ",") > 0) {
        const int first = InStr(value, ",");
        const int second = InStr(first + 1, value, ",");
        if (second == 0 || second == first + 1) return {};
        return Trim(Mid(value, first + 1, second - first - 1));
    }
    return value;
}

// Returns the network-indicator text found with the destination point.
std::string ClassifyDestination(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    int pos = InStr(t, "Destination Signalling Point");
    const bool viaPointCode = pos == 0;
    if (pos == 0) pos = InStr(t, "Destination Point Code");
    if (pos == 0) {
        r.MsgMTPDPC = "DPC";
        return {};
    }
    const int colon = InStr(pos, t, ":");
    if (colon == 0) return {};
    const int end = InStr(colon, t, "\r\n");
    if (end == 0) return {};
    const std::string value = Mid(t, colon + 1, end - colon - 1);
    if (value.empty()) return {};
    r.MsgMTPDPC = Trim(value);
    if (!viaPointCode) return {};

    int ni = InStr(t, "(NI)");
    if (ni == 0) ni = InStr(m.lower, "network indicator");
    if (ni == 0) return {};
    const auto niValue = ValueAfter(t, ":", ni);
    if (!niValue || niValue->empty()) return {};
    std::string niText = NetworkIndicatorText(*niValue);
    if (!niText.empty()) r.MsgMTPDPC = niText + "-" + r.MsgMTPDPC;
    return niText;
}

// Returns the position after the originating point's ":" (0 when none).
int ClassifyOrigination(const MessageText& m, const std::string& niText, C7MessageRecord& r) {
    const std::string& t = m.t;
    int pos = InStr(t, "Origination Signalling Point");
    const bool viaSignallingPoint = pos > 0;
    if (pos == 0) pos = InStr(t, "Originating Point Code");
    if (pos == 0) pos = InStr(t, "Origination Point Code");
    if (pos == 0) {
        r.MsgMTPOPC = "OPC";
        return 0;
    }
    const int colon = InStr(pos, t, ":");
    if (colon == 0) return 0;
    const int searchPos = colon + 1;
    const int end = InStr(searchPos, t, "\r\n");
    if (end == 0) return searchPos;
    const std::string value = Mid(t, searchPos, end - searchPos);
    if (value.empty()) return searchPos;
    r.MsgMTPOPC = Trim(value);
    if (!viaSignallingPoint && !niText.empty()) r.MsgMTPOPC = niText + "-" + r.MsgMTPOPC;
    return searchPos;
}

// ---- protocol name -------------------------------------------------------

struct LineRule {
    std::string_view marker;
    std::string_view name;
};

void ClassifyProtocol(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    std::string name;
    auto lineRule = [&](std::string_view marker, std::string_view value) {
        if (m.LineBegins(marker)) name = value;
    };
    auto bracketFrom = [&](int open) {
        if (auto v = BracketName(t, open)) name = *v;
    };

    static constexpr LineRule kFirstRules[] = {
        {"(PEMRIC)", "PEMRIC"}, {"(MTPL3)", "MTP"}, {"(M3UA)", "M3UA"},   {"(DSS1)", "DSS1"},
        {"(ABIS)", "ABIS"},     {"(SCCP)", "SCCP"}, {"(ISUP)", "ISUP"},   {"(IUP)", "IUP"},
        {"(BICC)", "BICC"},     {"(GCP)", "GCP"},   {"(ALCAP)", "ALCAP"}, {"(BSSAP)", "BSSAP"},
    };
    for (const auto& rule : kFirstRules) lineRule(rule.marker, rule.name);
    if (m.Contains("Can not find application, assuming BSSAP")) name = "BSSAP";
    lineRule("(BSSAP+)", "BSSAP+");
    lineRule("(BSSMAP)", "BSSMAP");
    lineRule("(RANAP)", "RANAP");
    if (m.Contains("value RANAP-PDU")) {
        name = "RANAP";
        if (m.Contains("(DTAP)")) name = "DTAP";
        if (const int g = InStr(t, "(GSM "); g > 0) bracketFrom(g);
        if (const int u = InStr(t, "(UMTS "); u > 0) bracketFrom(u);
    }
    lineRule("(DTAP)", "DTAP");
    if (name == "RANAP" && m.Contains("(DTAP)")) name = "DTAP";
    if (name == "BSSAP" && m.Contains("(DTAP)")) name = "DTAP";
    for (const std::string_view radio : {"(GSM ", "(UMTS ", "(CDMA "}) {
        if (const int line = m.LineBegins(radio); line > 0) bracketFrom(line + 2);
    }
    if (name == "DTAP" || name == "RANAP") {
        if (const int g = InStr(t, "(GSM "); g > 0) bracketFrom(g);
        if (const int u = InStr(t, "(UMTS "); u > 0) bracketFrom(u);
    }
    // TCAP whose user is not known prints the marker of the user "???":
    // the TCAP layer is the innermost one the decoder marked.
    lineRule("(?\?\?)", "TCAP");
    lineRule("(MAP)", "MAP");
    lineRule("(INAP)", "INAP");
    lineRule("(CAP)", "CAP");
    lineRule("(MOVRIN)", "MOVRIN");
    r.C7MessageType = name;
}

// ---- message names ---------------------------------------------------------

// The name after an ISUP or BICC arrow at position `arrow`: up to the next ","
// when that lies 5 to 14 characters away, else three characters.
std::string IsupArrowName(const std::string& t, int arrow) {
    const int start = arrow + 4;
    const int comma = InStr(arrow, t, ",");
    const int d = comma - arrow;
    if (comma > 0 && d >= 5 && d <= 14) return Trim(Mid(t, start, comma - start));
    return Trim(Mid(t, start, 3));
}

void CircuitCode(const std::string& t, C7MessageRecord& r) {
    const int cic = InStr(t, "           CIC           ");
    if (cic == 0) return;
    const int colon = InStr(cic, t, ":");
    if (colon == 0) return;
    const int end = InStr(colon + 1, t, "\r");
    if (end == 0) return;
    const std::string value = Mid(t, colon + 1, end - colon - 1);
    if (Len(value) >= 1 && Len(value) <= 19) r.SecInformation = "CIC:" + Trim(value);
}

void NameIsup(const std::string& t, int searchPos, C7MessageRecord& r) {
    if (const int a = InStr(searchPos > 0 ? searchPos : 1, t, "==>"); a > 0) {
        r.C7ComponentType = IsupArrowName(t, a) + " (R)";
    } else if (const int b = InStr(t, "<=="); b > 0) {
        r.C7ComponentType = IsupArrowName(t, b) + " (S)";
    } else if (const int c = InStr(t, "<=>"); c > 0) {
        r.C7ComponentType = IsupArrowName(t, c);
    }
    CircuitCode(t, r);
}

void NameBicc(const std::string& t, C7MessageRecord& r) {
    struct Arrow {
        std::string_view arrow;
        std::string_view suffix;
    };
    static constexpr Arrow kArrows[] = {{"<==", " (S)"}, {"==>", " (R)"}, {"<=>", ""}};
    for (const auto& a : kArrows) {
        if (const int p = InStr(t, a.arrow); p > 0) {
            r.C7ComponentType = Trim(Mid(t, p + 4, 3)) + std::string(a.suffix);
        }
    }
    CircuitCode(t, r);
}

void NameIup(const std::string& t, C7MessageRecord& r) {
    // Below a lower layer the IUP lines are its header, the circuit code and
    // the message, so the name is on the third of them; a message that the
    // IUP decoder opens itself (from a monitor printout, without circuit
    // code) has its header as first line and the name on the next.
    const int first = InStr(t, "\r\n(IUP)");
    const bool ownHeader = text::Left(t, 5) == "(IUP)";
    const int second = first > 0 && !ownHeader ? InStr(first + 1, t, "\r\n(IUP)") : 0;
    const int third = ownHeader ? first : second > 0 ? InStr(second + 1, t, "\r\n(IUP)") : 0;
    if (third > 0) {
        // Up to 60 characters of the line, never beyond its end.
        std::string name = Mid(t, third + 7, 60);
        if (const auto lineEnd = name.find_first_of("\r\n"); lineEnd != std::string::npos) {
            name.resize(lineEnd);
        }
        r.C7ComponentType = Trim(name);
    }
    CircuitCode(t, r);
}

void NameGcp(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    int k = InStr(m.lower, " commandreply ");
    if (k == 0) k = InStr(m.lower, " command ");
    if (k > 0) {
        const int end1 = InStr(k, t, "\r\n");
        const int end2 = end1 > 0 ? InStr(end1 + 2, t, "\r\n") : 0;
        const int lineStart = end2 + 2;
        const int end3 = end2 > 0 ? InStr(lineStart, t, "\r\n") : 0;
        if (end3 > 0) r.C7ComponentType = Trim(Mid(t, lineStart + 8, end3 - lineStart - 8));
    }
    if (const int c = InStr(t, "contextId"); c > 0) {
        const int end = InStr(c, t, "\r");
        if (end > 0) {
            const std::string value = Mid(t, c + 9, end - c - 9);
            if (Len(value) < 50) r.SecInformation = "ContextID:" + Trim(value);
        }
    }
}

void NameAbis(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    const int line = m.LineBegins("(ABIS");
    if (line == 0) return;
    const int k = InStr(line, m.lower, "message type");
    if (k == 0) return;
    const int eq = InStr(k, t, "=");
    const int eol = InStr(k, t, "\r\n");
    if (eq == 0 || eol == 0 || eq > eol) return;
    if (auto v = ValueAfterAt(t, eq)) r.C7ComponentType = *v;
}

// "message type" (any case) after the first line of the marker, then the value
// after the next ",".
void NameAfterMessageTypeComma(const MessageText& m, std::string_view marker, C7MessageRecord& r) {
    const int line = m.LineBegins(marker);
    if (line == 0) return;
    const int k = InStr(line, m.lower, "message type");
    if (k == 0) return;
    if (auto v = ValueAfter(m.t, ",", k)) r.C7ComponentType = *v;
}

void NameSccp(const MessageText& m, C7MessageRecord& r) {
    if (r.bC7TestMsg && InStr(m.lower, "subsystem-status-test") > 0) {
        r.C7ComponentType = "Subsystem status test";
        return;
    }
    NameAfterMessageTypeComma(m, "(SCCP)", r);
}

// The operation codes after "::=": returns false when no "operationcode"
// follows it. `maxFirst` bounds the first value's length (0: no bound).
bool OperationCodes(const MessageText& m, int maxFirst, C7MessageRecord& r) {
    const std::string& t = m.t;
    const int assign = InStr(t, "::=");
    const int op = InStr(assign, m.lower, "operationcode");
    if (op == 0) return false;
    int eq = InStr(op, t, "=");
    if (eq == 0) return true;
    std::string name = r.C7ComponentType;
    if (auto v = ValueAfterAt(t, eq); v && Len(*v) >= 1 && (maxFirst == 0 || Len(*v) <= maxFirst)) {
        name = *v;
    }
    int count = 1;
    int lastValueStart = eq + 1;
    for (;;) {
        const int next = InStr(lastValueStart, m.lower, "operationcode");
        if (next == 0) break;
        ++count;
        eq = InStr(next, t, "=");
        if (eq == 0) break;
        if (auto v = ValueAfterAt(t, eq); v && Len(*v) >= 1 && Len(*v) <= 149) {
            name += " - " + *v;
        }
        lastValueStart = eq + 1;
    }
    if (count > 1) name = "[" + std::to_string(count) + "] " + name;
    r.C7ComponentType = name;
    return true;
}

// The error code after "::=": the text between the next "=" and "(".
std::optional<std::string> ErrorCode(const MessageText& m) {
    const int assign = InStr(m.t, "::=");
    const int err = InStr(assign, m.lower, "errorcode");
    if (err == 0) return std::nullopt;
    const int eq = InStr(err, m.t, "=");
    if (eq == 0) return std::nullopt;
    const int open = InStr(eq, m.t, "(");
    if (open == 0) return std::nullopt;
    return Trim(Mid(m.t, eq + 1, open - eq - 1));
}

void TcapMessageType(const std::string& t, C7MessageRecord& r) {
    const int k = InStr(t, "MessageType,");
    if (k == 0) return;
    const int start = k + 12;
    const int end = InStr(start, t, "- ");
    if (end == 0) return;
    const std::string value = Mid(t, start, end - start);
    if (Len(value) < 20) r.SecInformation = "TCAP:" + Trim(value);
}

void NameInapOrCap(const MessageText& m, bool inap, C7MessageRecord& r) {
    const std::string& t = m.t;
    const std::string word = inap ? "INAP" : "CAP";
    if (const int line = m.LineBegins("(" + word + ")"); line > 0) {
        const std::string prefix = word + "_";
        if (const int k = InStr(line, t, prefix); k > 0) {
            const int start = k + Len(prefix);
            if (const int end = InStr(start, t, "\r\n"); end > 0) {
                std::string value = Mid(t, start, end - start);
                if (!value.empty()) r.C7ComponentType = value;
            }
        }
    }
    if (m.Contains("::=") && !OperationCodes(m, inap ? 150 : 0, r)) {
        if (auto e = ErrorCode(m); e && !e->empty()) r.C7ComponentType = *e;
    }
    TcapMessageType(t, r);
}

void NameMap(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    if (const int line = m.LineBegins("(MAP)"); line > 0) {
        if (auto v = ValueAfter(t, "MAP_", line); v && !v->empty()) {
            r.C7ComponentType = *v;
        }
    }
    if (m.Contains("::=") && !OperationCodes(m, 149, r)) {
        if (auto e = ErrorCode(m)) {
            r.C7ComponentType = (Len(*e) >= 1 && Len(*e) <= 49) ? *e : "Error";
        }
    }
    TcapMessageType(t, r);
}

void NameRanap(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    if (const int line = m.LineBegins("(RANAP)"); line > 0) {
        const int k = InStr(line, t, "procedureCode");
        if (k > 0) {
            if (auto v = ValueAfter(t, ",", k)) r.C7ComponentType = *v;
        }
    } else if (const int pdu = InStr(t, "value RANAP-PDU"); pdu > 0) {
        const int k = InStr(pdu, t, "procedureCode");
        if (k == 0) return;
        const int start = k + 14;
        const int end = InStr(start, t, "\r\n");
        if (end > 0) r.C7ComponentType = Trim(Mid(t, start, end - start));
    }
}

void NameMovrin(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    if (auto v = ValueAfter(t, "MOVRIN_", 1); v && !v->empty()) r.C7ComponentType = *v;
    const int assign = InStr(t, "::=");
    if (assign == 0) return;
    const int op = InStr(assign, m.lower, "operationcode");
    if (op == 0) return;
    if (auto v = ValueAfter(t, "=", op); v && Len(*v) >= 1 && Len(*v) <= 149) {
        r.C7ComponentType = *v;
    }
}

void NameDss1(const std::string& t, C7MessageRecord& r) {
    const int k = InStr(t, "MESSAGE TYPE :");
    if (k == 0) return;
    const int start = k + 15;
    const int colon = InStr(start, t, ":");
    if (colon == 0 || colon - start < 1) return;
    r.C7ComponentType = Trim(Mid(t, start, colon - start - 1));
}

void NamePemric(const std::string& t, C7MessageRecord& r) {
    // The decoder names the message on the line whose value is its number,
    // "Msg# n, 0xN". The header and pointer lines that a table may turn on
    // come before it ("Active PEMRIC Configuration", ...) and name nothing.
    constexpr std::string_view kMarker = "(PEMRIC)";
    for (int line = InStr(t, kMarker); line > 0; line = InStr(line + 1, t, kMarker)) {
        const int start = line + Len(kMarker);
        const int eol = InStr(start, t, "\r\n");
        const int colon = InStr(start, t, ":");
        if (colon == 0 || (eol > 0 && colon > eol)) continue;
        const int valueEnd = eol > 0 ? eol : Len(t) + 1;
        if (Trim(Mid(t, colon + 1, valueEnd - colon - 1)).rfind("Msg# ", 0) != 0) continue;
        if (std::string name = Trim(Mid(t, start, colon - start)); !name.empty()) {
            r.C7ComponentType = std::move(name);
            return;
        }
    }
    // Without such a line: the label of the second marker line, when long.
    const int first = InStr(t, kMarker);
    if (first == 0) return;
    const int second = InStr(first + 1, t, kMarker);
    if (second == 0) return;
    const int start = second + 8;
    const int colon = InStr(start, t, ":");
    if (colon == 0) return;
    if (colon - start > 10) r.C7ComponentType = Trim(Mid(t, start, colon - start));
}

// TCAP without a known user: the message type ("begin", "end", ...) names
// it, and the components' kinds follow it.
void NameTcap(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    const int k = InStr(t, "MessageType,");
    if (k == 0) return;
    const int start = k + 12;
    const int end = InStr(start, t, "- ");
    const int eol = InStr(start, t, "\r\n");
    if (end == 0 || (eol > 0 && end > eol)) return;
    std::string name = Trim(Mid(t, start, end - start));
    if (name.empty() || Len(name) >= 20) return;
    for (const std::string_view component :
         {"invoke - Tag", "returnResultLast - Tag", "returnResult - Tag",
          "returnResultNotLast - Tag", "returnError - Tag", "reject - Tag"}) {
        if (m.Contains(std::string(")          ") + std::string(component))) {
            name += " - " + std::string(component.substr(0, component.find(' ')));
        }
    }
    r.C7ComponentType = name;
}

void ClassifyName(const MessageText& m, int searchPos, C7MessageRecord& r) {
    const std::string& t = m.t;
    const std::string& type = r.C7MessageType;
    r.C7ComponentType.clear();
    if (type == "MTP") {
        if (r.bC7TestMsg) r.C7ComponentType = "Test message";
    } else if (type == "ALCAP") {
        const int line = InStr(t, "\n(ALCAP)");
        // The upper-case text only for the one search that needs it.
        const int k = line > 0 ? InStr(line, text::Upper(t), "MESSAGE IDENTIFIER") : 0;
        const int c1 = k > 0 ? InStr(k, t, ",") : 0;
        const int c2 = (c1 > 0 && c1 - k <= 50) ? InStr(c1 + 1, t, ",") : 0;
        if (c2 > 0 && c2 - c1 <= 20) {
            if (auto v = ValueAfterAt(t, c2)) r.C7ComponentType = *v;
        }
    } else if (type == "ISUP") {
        NameIsup(t, searchPos, r);
    } else if (type == "BICC") {
        NameBicc(t, r);
    } else if (type == "IUP") {
        NameIup(t, r);
    } else if (type == "GCP") {
        NameGcp(m, r);
    } else if (type == "ABIS") {
        NameAbis(m, r);
    } else if (type == "SCCP") {
        NameSccp(m, r);
    } else if (type == "INAP" || type == "CAP") {
        NameInapOrCap(m, type == "INAP", r);
    } else if (type == "MAP") {
        NameMap(m, r);
    } else if (type == "BSSMAP" || type == "BSSAP+") {
        NameAfterMessageTypeComma(m, "(" + type + ")", r);
    } else if (type == "RANAP") {
        NameRanap(m, r);
    } else if (type == "MOVRIN") {
        NameMovrin(m, r);
    } else if (type == "DSS1") {
        NameDss1(t, r);
    } else if (type == "PEMRIC") {
        NamePemric(t, r);
    } else if (type == "TCAP") {
        NameTcap(m, r);
    }
}

// Names of the radio-interface messages.
void ClassifyRadioName(const MessageText& m, C7MessageRecord& r) {
    const std::string& t = m.t;
    const std::string& type = r.C7MessageType;
    auto nameFrom = [&](std::string_view marker, const std::string& haystack,
                        std::string_view keyword) {
        const int start = InStr(t, marker);
        if (start == 0) return;
        const int k = InStr(start, haystack, keyword);
        if (k == 0) return;
        if (auto v = ValueAfter(t, "=", k)) r.C7ComponentType = *v;
    };
    if (InStr(type, "GSM") > 0) {
        nameFrom("(GSM ", t, "Message Type");
    } else if (InStr(type, "UMTS") > 0) {
        nameFrom("(UMTS ", t, "Message Type");
    } else if (InStr(type, "CDMA") > 0) {
        nameFrom("(CDMA", m.lower, "message type");
    }
}

}  // namespace

void AnalyseMessage(C7MessageRecord& record) {
    if (record.C7MessageData.empty()) return;
    const MessageText m(record.C7MessageData);
    ClassifyTestFlag(m, record);
    const std::string niText = ClassifyDestination(m, record);
    const int searchPos = ClassifyOrigination(m, niText, record);
    if (record.MsgMTPDPC == record.MsgMTPOPC) {
        record.MsgMTPOPC += "(opc)";
        record.MsgMTPDPC += "(dpc)";
    }
    ClassifyProtocol(m, record);
    ClassifyName(m, searchPos, record);
    ClassifyRadioName(m, record);
}

}  // namespace pellavue
