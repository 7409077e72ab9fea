// The PRINT CB and PRINT VAR LAD printout readers: trace hits, IA, register
// and CB POINTER lines, LAD headings, and the words of a printout collected
// as the applied setup line asks.
#include <algorithm>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "printout/PrintoutSessionSeam.h"
#include "printout/cb/CbSignalHooks.h"
#include "printout/cb/PrintCb.h"

namespace quorvan {
namespace {

constexpr std::array<std::string_view, 5> kSignalTraceTypes = {
    "ON INSIG", "ON OUTSIG", "ON FLINSIG", "ON FLOUTSIG", "ON FLSIGINIT"};
constexpr std::string_view kOnIa = "ON IA";
constexpr std::string_view kOnVar = "ON VAR";
constexpr int kPemricProtocol = 253;
constexpr int kFirstFreePositionCell = 6;
constexpr std::int32_t kAsn1Step = 512;
constexpr int kAsn1MaxLength = 4095;
constexpr std::int32_t kAsn1Fallback = 4000;

bool Holds(std::string_view text, std::string_view part) {
    return ContainsMark(text, part);
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FirstWord(std::string_view line) {
    const std::string_view t = Trim(line);
    return std::string(t.substr(0, t.find(' ')));
}

std::string WithoutHexMarks(std::string_view text) {
    std::string out(text);
    for (auto at = out.find("H'"); at != std::string::npos; at = out.find("H'", at))
        out.erase(at, 2);
    return out;
}

// "H'" and "," become blanks.
std::string Blanked(std::string_view text) {
    std::string out(text);
    for (auto at = out.find("H'"); at != std::string::npos; at = out.find("H'", at))
        out.replace(at, 2, " ");
    std::replace(out.begin(), out.end(), ',', ' ');
    return out;
}

// Characters from the 1-based position, fewer on a short word.
std::string Mid(std::string_view text, std::size_t from, std::size_t count) {
    if (from == 0 || from > text.size()) return {};
    return std::string(text.substr(from - 1, count));
}

bool IsTraceHeadLine(std::string_view trimmed) {
    return IsSignalTraceType(trimmed) || trimmed == kOnIa;
}

bool IsNewSignalLine(std::string_view line) {
    return (Holds(line, " SIGNAL ") || Holds(line, " BUFSIG ") || Holds(line, " COMBSIG ")) &&
           (Holds(line, "LSN=H'") || Holds(line, "SSP=H'"));
}

bool IsIaLine(std::string_view line) {
    return Holds(line, " IA ");
}

bool IsRegisterLine(std::string_view line) {
    return !Holds(line, " IA ") && Holds(line, "=H'") &&
           (Holds(line, " DR") || Holds(line, " PR") || Holds(line, " WR") || Holds(line, " AR"));
}

// The CB POINTER line's register, when the line is one.
std::optional<std::string> CbPointerRegister(std::string_view line) {
    const auto pointer = line.find(" CB POINTER ");
    if (pointer == std::string_view::npos || Trim(line).starts_with("CB POINTER")) return {};
    const auto in = line.find(" IN ", pointer + 1);
    if (in == std::string_view::npos) return {};
    return std::string(Trim(line.substr(in + 4)));
}

bool IsLadHeadingLine(std::string_view line) {
    const auto lad = line.find(" LAD ");
    const auto var = line.find(" VAR ");
    if (lad == std::string_view::npos || var == std::string_view::npos || lad > var) return false;
    const auto hex = line.find(" (H'");
    return hex == std::string_view::npos || hex < var;
}

void ClearHit(PrintCbState& s, bool withTraceType) {
    s.hit.block.reset();
    s.hit.signalName.reset();
    s.hit.signalData.reset();
    s.cb.joinedOctets.clear();
    s.cb.stopAtZero = false;
    if (withTraceType) s.hit.traceType.reset();
}

void SetPrintCbActive(CbCollection& cb, bool on) {
    cb.printCbActive = on;
    cb.printCbFirstLine = true;
}

void SetVarLadActive(CbCollection& cb, bool on) {
    cb.varLadActive = on;
    cb.varLadFirstLine = true;
}

void StartCollection(CbCollection& cb) {
    cb.cells.clear();
    cb.octetsRead = 0;
    cb.joinedOctets.clear();
    cb.storeFullReported = false;
    cb.asn1Checked = false;
    cb.dataEnded = false;
}

// IA and register lines of an "ON IA" hit; true when the line was one.
bool IaOrRegisterLine(DecodeContext& ctx, PrintCbState& s, std::string_view line) {
    if (IsIaLine(line)) {
        const std::vector<std::string> words = config::Words(Trim(line));
        const bool digits = !words.empty() && isNumber(words[0]) == -1;
        s.hit.block = digits && words.size() > 1 ? words[1] : words.empty() ? "" : words[0];
        const std::string_view t = Trim(line);
        const auto ia = t.find(" IA ");
        s.hit.instructionAddress =
            ia == std::string_view::npos ? std::string() : WithoutHexMarks(t.substr(ia + 4));
        s.registers.Reset();
        return true;
    }
    if (IsRegisterLine(line)) {
        if (FirstWord(line) != s.hit.block.value_or("")) {
            platform::MessageBox box;
            box.text =
                "Error : While storing CPU register values for ON IA trace. CP block in ON IA "
                "not same as CP block of CPU register printout.";
            ctx.Reports().ShowMessage(box);
            return true;
        }
        const auto equals = line.find("=H'");
        const auto blank = line.rfind(' ', equals);
        const std::string name(line.substr(blank + 1, equals - blank - 1));
        std::string value(line.substr(equals + 3));
        value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
        s.registers.Set(name, value);
        return true;
    }
    return false;
}

// Whether the collection is to end after this unit.
bool EndTest(CbCollection& cb) {
    const auto n = static_cast<std::int32_t>(cb.cells.size());
    if (cb.byteCountSet && cb.octetsPerWord == 2) {
        if (n < cb.byteCount) return false;
        cb.cells.resize(static_cast<std::size_t>(std::max(cb.byteCount, 0)));
        return true;
    }
    return n >= cb.count;
}

void CheckAsn1Length(CbCollection& cb) {
    if (!cb.asn1Length || cb.octetsRead != cb.asn1CheckCount) return;
    if (!cb.asn1Checked) {
        cb.leadingNulls = 0;
        if (cb.varLadActive && cb.delNullLeadOctets) {
            while (static_cast<std::size_t>(cb.leadingNulls) < cb.cells.size() &&
                   cb.cells[static_cast<std::size_t>(cb.leadingNulls)] == "00")
                ++cb.leadingNulls;
        }
    }
    std::string joined;
    const auto last =
        std::min<std::size_t>(cb.cells.size(), static_cast<std::size_t>(cb.asn1CheckCount));
    for (std::size_t i = static_cast<std::size_t>(cb.leadingNulls); i < last; ++i)
        joined += cb.cells[i] + " ";
    const int length = Asn1BerElementLength(joined);
    if (length == -1) {
        const std::int32_t next = cb.asn1Checked ? cb.asn1CheckCount + kAsn1Step : kAsn1Step;
        cb.count = next;
        cb.asn1CheckCount = next;
    } else if (length >= 0 && length <= kAsn1MaxLength) {
        cb.count = cb.leadingNulls + length;
        cb.debugIndexCount = cb.count;
        cb.asn1Length = false;
        if (static_cast<std::int32_t>(cb.cells.size()) > cb.count)
            cb.cells.resize(static_cast<std::size_t>(cb.count));
    } else {
        cb.count = kAsn1Fallback;
        cb.asn1Length = false;
    }
    cb.asn1Checked = true;
}

enum class Step { GoOn, End };

// A cell stored; false when the store is full (one error line).
bool StoreCell(DecodeContext& ctx, CbCollection& cb, std::string cell) {
    const std::size_t capacity =
        cb.wholeWord ? CbCollection::kWholeWordCells : CbCollection::kOctetCells;
    if (cb.cells.size() >= capacity) {
        if (!cb.storeFullReported) {
            ctx.Printer().PrintLine(
                "",
                "Error : Communication buffer longer than the cell store, the words "
                "beyond ignored.",
                "", 0);
        }
        cb.storeFullReported = true;
        return false;
    }
    cb.cells.push_back(std::move(cell));
    return true;
}

// Stores the units of one word; End when the collection is to end.
Step StoreWord(DecodeContext& ctx, CbCollection& cb, std::string_view word) {
    const std::string low = Mid(word, 3, 2);
    const std::string high = Mid(word, 1, 2);
    const std::string& first = cb.lowOctetFirst ? low : high;
    const std::string& second = cb.lowOctetFirst ? high : low;
    if (cb.octetsPerWord == 1) {
        if (cb.stopAtZero && first == "00") {
            cb.dataEnded = true;  // the next word ends the collection
            return Step::GoOn;
        }
        if (!StoreCell(ctx, cb, first)) return Step::End;
        if (!cb.stopAtZero) cb.octetsRead += 1;
    } else if (cb.octetsPerWord == 2 && cb.wholeWord) {
        if (!StoreCell(ctx, cb, std::string(word))) return Step::End;
        if (cb.protocol == kPemricProtocol && cb.cells.size() == kFirstFreePositionCell + 1)
            cb.count = Hex2Decimal(word);
        cb.octetsRead += 2;
    } else if (cb.octetsPerWord == 2) {
        if (cb.stopAtZero) {
            if (first == "00") {
                cb.dataEnded = true;
                return Step::GoOn;
            }
            if (!StoreCell(ctx, cb, first)) return Step::End;
            if (second == "00") {
                cb.dataEnded = true;
                return Step::GoOn;
            }
            if (!StoreCell(ctx, cb, second)) return Step::End;
        } else {
            if (!StoreCell(ctx, cb, first) || !StoreCell(ctx, cb, second)) return Step::End;
            cb.octetsRead += 2;
        }
    } else {
        return Step::GoOn;  // any other word size collects nothing
    }
    CheckAsn1Length(cb);
    return EndTest(cb) ? Step::End : Step::GoOn;
}

// The word step of both readers.
Step WordStep(DecodeContext& ctx, CbCollection& cb, std::string_view word) {
    if (cb.word < cb.start) return Step::GoOn;
    // A zero octet ended the data: the next word ends the collection, also
    // when its line gives its address.
    if (cb.dataEnded ||
        static_cast<std::int64_t>(cb.word) >= static_cast<std::int64_t>(cb.start) + cb.count)
        return Step::End;
    return StoreWord(ctx, cb, word);
}

// An empty line ends a printout: too early when fewer units than asked for came.
void EndOfPrintout(QuorvanDecoder& qd, PrintCbState& s, bool varLad) {
    DecodeContext& ctx = qd;
    CbCollection& cb = s.cb;
    if (static_cast<std::int32_t>(cb.cells.size()) < cb.count) {
        const std::string text = varLad ? "Error: End of PRINT VAR LAD printout reached before "
                                          "complete data was read."
                                        : "Error: End of PRINT CB printout reached before complete "
                                          "data was read.";
        ReportPrintCbError(ctx, text);
        ctx.Printer().PrintLine("", "", "", 0);
        ctx.Printer().PrintLine("", text, "", 0);
        ctx.Printer().PrintLine("", "", "", 0);
    }
    if (varLad) {
        // Off first: the output sends its raw-decode lines through the router.
        SetVarLadActive(cb, false);
        OutputCbData(qd);
    } else {
        SetPrintCbActive(cb, false);
        OutputCbData(qd);
    }
    ClearHit(s, false);
}

void CollectPrintCbLine(QuorvanDecoder& qd, PrintCbState& s, const std::string& line) {
    DecodeContext& ctx = qd;
    CbCollection& cb = s.cb;
    if (Trim(line).empty()) {
        EndOfPrintout(qd, s, false);
        return;
    }
    if (cb.printCbFirstLine) {
        if (!Holds(line, ":")) cb.word = 0;
        cb.printCbFirstLine = false;
        StartCollection(cb);
    }
    std::string_view rest = line;
    if (const auto colon = line.find(':'); colon != std::string::npos && colon >= 6) {
        cb.word = Hex2Decimal(Trim(WithoutHexMarks(std::string_view(line).substr(0, colon))));
        rest = std::string_view(line).substr(colon + 1);
    }
    for (const std::string& word : config::Words(Blanked(rest))) {
        const Step step = WordStep(ctx, cb, word);
        ++cb.word;
        if (step == Step::End) {
            OutputCbData(qd);
            return;
        }
    }
}

// Lines of a PRINT CB or PRINT VAR LAD reader while it collects nothing.
// Returns the trace type's answer for a CB POINTER or LAD heading line.
void ReadAnnouncingLine(QuorvanDecoder& qd, PrintCbState& s, const std::string& line, bool varLad) {
    DecodeContext& ctx = qd;
    const std::string_view trimmed = Trim(line);
    if (IsTraceHeadLine(trimmed)) {
        SetCbTraceHead(ctx, std::string(trimmed));
        return;
    }
    if (!s.hit.traceType) return;
    const std::string& type = *s.hit.traceType;
    CbCollection& cb = s.cb;
    if (IsSignalTraceType(type)) {
        if (IsNewSignalLine(line)) s.registers.Reset();
        if (!s.hit.signalName || !s.hit.signalData) return;
        if (varLad) {
            if (!IsLadHeadingLine(line)) return;
            const bool on = SelectPrintLadVarSetup(ctx) == -1;
            SetVarLadActive(cb, on);
            s.hit.cbDataStartLine = ctx.Reports().InputLineNumber();
            if (on) ReadPrintVarLadDataLine(qd, line);
            return;
        }
        if (const auto reg = CbPointerRegister(line)) {
            s.hit.block = FirstWord(line);
            s.hit.cbPointerRegister = *reg;
            SetPrintCbActive(cb, SelectPrintCbSetup(ctx) == -1);
            s.hit.cbDataStartLine = ctx.Reports().InputLineNumber();
        }
    } else if (type == kOnIa) {
        if (IaOrRegisterLine(ctx, s, line)) return;
        if (const auto reg = CbPointerRegister(line)) {
            s.hit.cbPointerRegister = *reg;
            // Under "ON IA" a PRINT VAR LAD setup line starts a PRINT CB collection.
            const std::int16_t answer =
                varLad ? SelectPrintLadVarSetup(ctx) : SelectPrintCbSetup(ctx);
            SetPrintCbActive(cb, answer == -1);
        }
    } else if (type == kOnVar) {
        ClearHit(s, false);
        s.registers.Reset();
    }
}

}  // namespace

CpuRegisterTable::CpuRegisterTable() {
    std::size_t i = 0;
    names_[i++] = "IR";
    names_[i++] = "PR0";
    names_[i++] = "CR";
    for (int k = 0; k < 24; ++k) names_[i++] = "DR" + std::to_string(k);
    for (int k = 0; k < 4; ++k) names_[i++] = "AR" + std::to_string(k);
    for (int k = 0; k < 30; ++k) names_[i++] = "WR" + std::to_string(k);
}

void CpuRegisterTable::Reset() {
    for (std::string& v : values_) v.clear();
}

int CpuRegisterTable::Find(std::string_view name) const {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void CpuRegisterTable::Set(std::string_view name, std::string value) {
    if (const int i = Find(name); i >= 0) values_[static_cast<std::size_t>(i)] = std::move(value);
}

PrintCbState& GetPrintCbState(DecodeContext& ctx) {
    return ctx.Module<PrintCbState>();
}

bool IsSignalTraceType(std::string_view traceType) {
    return std::find(kSignalTraceTypes.begin(), kSignalTraceTypes.end(), traceType) !=
           kSignalTraceTypes.end();
}

void ReportPrintCbError(DecodeContext& ctx, const std::string& text) {
    PrintCbState& s = GetPrintCbState(ctx);
    if (!ctx.Reports().ReportErrors() || s.reportsSilenced) return;
    platform::MessageBox box;
    box.text = text + "\r\n\r\n";
    if (ctx.Reports().InputLineNumber() > 0)
        box.text +=
            "Input Line Number : " + std::to_string(ctx.Reports().InputLineNumber()) + "\r\n\r\n";
    box.text += "Report each error ?";
    box.buttons = platform::BoxButtons::YesNo;
    box.icon = platform::BoxIcon::Error;
    box.defaultAnswer = platform::BoxAnswer::No;
    if (ctx.Reports().ShowMessage(box) == platform::BoxAnswer::No) s.reportsSilenced = true;
}

bool GetPrintCbActive(DecodeContext& ctx) {
    return GetPrintCbState(ctx).cb.printCbActive;
}

bool GetPrintVarLadActive(DecodeContext& ctx) {
    return GetPrintCbState(ctx).cb.varLadActive;
}

void ReadPrintCbLine(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    PrintCbState& s = GetPrintCbState(ctx);
    if (s.cb.printCbActive) {
        CollectPrintCbLine(qd, s, line);
    } else {
        ReadAnnouncingLine(qd, s, line, false);
    }
}

void ReadPrintVarLadLine(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    PrintCbState& s = GetPrintCbState(ctx);
    if (s.cb.varLadActive) {
        ReadPrintVarLadDataLine(qd, line);
    } else {
        ReadAnnouncingLine(qd, s, line, true);
    }
}

void ReadPrintVarLadDataLine(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    PrintCbState& s = GetPrintCbState(ctx);
    CbCollection& cb = s.cb;
    if (Trim(line).empty()) {
        EndOfPrintout(qd, s, true);
        return;
    }
    const bool indexed = Holds(line, "(") && Holds(line, ")");
    if (cb.varLadFirstLine) {
        if (indexed && Holds(line, ":")) cb.word = 0;
        cb.varLadFirstLine = false;
        StartCollection(cb);
    }
    std::string value = line;
    if (indexed) {
        const auto colon = line.find(':');
        const std::string_view text = colon == std::string::npos
                                          ? std::string_view(line)
                                          : std::string_view(line).substr(colon + 1);
        const auto open = text.find('(');
        const auto close = text.find(')');
        if (open != std::string_view::npos && close != std::string_view::npos && open < close) {
            cb.word = Hex2Decimal(Trim(WithoutHexMarks(text.substr(open + 1, close - open - 1))));
            const auto equals = line.find('=');
            value = equals == std::string::npos ? line : line.substr(equals + 1);
        }
    }
    const std::string word(Trim(Blanked(value)));
    if (cb.word >= cb.start) {
        bool end = cb.dataEnded || static_cast<std::int64_t>(cb.word) >=
                                       static_cast<std::int64_t>(cb.start) + cb.count;
        if (!end) end = StoreWord(ctx, cb, word) == Step::End;
        if (end) {
            SetVarLadActive(cb, false);
            OutputCbData(qd);
        }
    }
    ++cb.word;
}

void ClearTraceHit(DecodeContext& ctx, std::int16_t& flag) {
    ClearHit(GetPrintCbState(ctx), flag == -1);
}

void InitPrintCbModule(DecodeContext& ctx) {
    PrintCbState& s = GetPrintCbState(ctx);
    ClearHit(s, true);
    s.setup.printCb.clear();
    s.registers.Reset();
    s.reportsSilenced = false;
}

// ---- What the signal-trace reader reports ----

void SetCbTraceHead(DecodeContext& ctx, const std::string& traceHead) {
    PrintCbState& s = GetPrintCbState(ctx);
    if (s.cb.printCbActive) SetPrintCbActive(s.cb, false);
    ClearHit(s, false);
    if (traceHead.empty()) return;
    s.hit.traceType = traceHead;
    if (IsSignalTraceType(traceHead) || traceHead == kOnIa) {
        s.hit.instructionAddress.reset();
        s.hit.cbPointerRegister.reset();
    }
}

void SetCbSignalName(DecodeContext& ctx, const std::string& signalName) {
    PrintCbState& s = GetPrintCbState(ctx);
    if (s.cb.printCbActive) SetPrintCbActive(s.cb, false);
    if (signalName.empty()) {
        ClearHit(s, false);
        return;
    }
    s.hit.signalName = signalName;
    s.hit.signalData.reset();
}

void AddCbSignalData(DecodeContext& ctx, const std::string& wordList) {
    PrintCbState& s = GetPrintCbState(ctx);
    if (s.cb.printCbActive) SetPrintCbActive(s.cb, false);
    if (wordList.empty()) {
        ClearHit(s, false);
        return;
    }
    s.hit.signalData = s.hit.signalData.value_or("") + wordList;
    s.hit.signalDataEndLine = ctx.Reports().InputLineNumber();
}

}  // namespace quorvan
