#include "pellavue/RenderModel.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "pellavue/TextOps.h"

namespace pellavue {

using text::InStr;
using text::Len;

const std::vector<SectionColour> kSectionColours = {
    {"(MTPL3)", false, {0, 102, 255}},  {"(M3UA)", false, {0, 51, 255}},
    {"(ABIS)", false, {153, 0, 51}},    {"(ALCAP)", false, {204, 51, 0}},
    {"(SCCP)", false, {153, 0, 255}},   {"(ISUP)", false, {204, 0, 0}},
    {"(IUP)", false, {153, 0, 51}},     {"(BICC)", false, {153, 0, 102}},
    {"(INAP)", true, {255, 102, 0}},    {"(CAP)", true, {200, 102, 0}},
    {"(MOVRIN)", true, {255, 80, 80}},  {"(BSSAP+)", false, {25, 25, 112}},
    {"(BSSAP)", false, {25, 25, 112}},  {"(BSSMAP)", false, {51, 153, 255}},
    {"(RANAP)", true, {0, 204, 153}},   {"value RANAP-PDU", true, {0, 204, 153}},
    {"(DTAP)", false, {102, 153, 204}}, {"(GSM ", false, {0, 153, 153}},
    {"(UMTS ", false, {0, 153, 153}},   {"(CDMA ", false, {0, 153, 153}},
    {"(MAP)", true, {51, 153, 0}},      {"(GCP)", true, {153, 153, 0}},
    {"(PEMRIC)", true, {54, 95, 145}},
};

namespace {

constexpr std::string_view kBssapWarning = "WARNING : Can not find application, assuming BSSAP";

struct Look {
    Rgb colour = kBlack;
    bool bold = false;
    bool underline = false;
};

// Character looks of the pane, formatted by 1-based inclusive ranges. The
// looks are kept as spans of equal look (where each begins), not one a
// character: a message of thousands of characters takes a few dozen
// ranges. The find hits are not among them (RenderedMessage::hitStarts).
class Formatter {
  public:
    explicit Formatter(int length) : length_(std::max(length, 0)) {
        if (length_ > 0) spans_.push_back({0, Look{}});
    }

    void Colour(int from, int to, Rgb colour) {
        Apply(from, to, [&](Look& l) { l.colour = colour; });
    }
    void Header(int from, int to) {
        Apply(from, to, [](Look& l) {
            l.colour = kBlack;
            l.bold = true;
            l.underline = true;
        });
    }

    std::vector<StyledRun> Runs() const {
        std::vector<StyledRun> runs;
        for (size_t k = 0; k < spans_.size(); ++k) {
            const Span& span = spans_[k];
            const int end = k + 1 < spans_.size() ? spans_[k + 1].start : length_;
            const Look& l = span.look;
            if (!runs.empty()) {
                StyledRun& last = runs.back();
                if (last.colour == l.colour && last.bold == l.bold &&
                    last.underline == l.underline) {
                    last.length += end - span.start;
                    continue;
                }
            }
            runs.push_back({span.start, end - span.start, l.colour, l.bold, l.underline});
        }
        return runs;
    }

  private:
    struct Span {
        int start = 0;  // 0-based; the span runs to the next one's start
        Look look;
    };

    // The index of the span that begins at the 0-based position `at` (made
    // by splitting the span holding it); spans_.size() for the end.
    size_t SplitAt(int at) {
        if (at >= length_) return spans_.size();
        auto next = std::upper_bound(spans_.begin(), spans_.end(), at,
                                     [](int a, const Span& s) { return a < s.start; });
        auto holder = std::prev(next);
        if (holder->start == at) return static_cast<size_t>(holder - spans_.begin());
        const Look look = holder->look;
        // The insert may move the spans: begin() is read only after it (the
        // two operands of one subtraction would be evaluated in either order).
        const auto made = spans_.insert(next, Span{at, look});
        return static_cast<size_t>(made - spans_.begin());
    }

    template <typename F>
    void Apply(int from, int to, F f) {
        const int first = std::max(from, 1) - 1;
        const int end = std::min(to, length_);
        if (first >= end) return;
        const size_t k = SplitAt(first);
        const size_t stop = SplitAt(end);
        for (size_t i = k; i < stop; ++i) f(spans_[i].look);
    }

    int length_ = 0;
    std::vector<Span> spans_;
};

// The caret near position x: at the first line feed at or after x - 300 when
// x is 302 or more, else x itself.
int CaretNear(const std::string& t, int x) {
    if (x >= 302) return InStr(x - 300, t, "\n");
    return x;
}

// The 1-based position of each marker's first line in the text (of the
// line break before it: "\r\n" for BICC, "\n" for the others), 0 for none,
// in the order of kSectionColours: one walk over the line starts, rather
// than a search of the whole text a marker.
std::vector<int> FirstMarkerLines(std::string_view t) {
    std::vector<int> first(kSectionColours.size(), 0);
    std::size_t left = first.size();
    // The bracket of the last line looked at, and whether a CR came before
    // it: a line that begins with the same bracket is passed over (its
    // markers began that line), but for the BICC marker's CR.
    std::string_view last;
    bool lastAfterCr = false;
    for (std::size_t nl = t.find('\n'); nl != std::string_view::npos && left > 0;
         nl = t.find('\n', nl + 1)) {
        const std::string_view line = t.substr(nl + 1);
        // Every marker starts with "(" but one, "value RANAP-PDU".
        if (line.empty() || (line.front() != '(' && line.front() != 'v')) continue;
        if (line.front() == '(') {
            const bool afterCr = nl > 0 && t[nl - 1] == '\r';
            const std::string_view bracket = text::LeadingBracket(line);
            if (bracket == last && (lastAfterCr || !afterCr)) continue;
            last = bracket;
            lastAfterCr = afterCr;
        }
        for (std::size_t k = 0; k < first.size(); ++k) {
            const std::string_view marker = kSectionColours[k].marker;
            if (first[k] != 0 || marker.front() != line.front() ||
                (line.size() > 1 && marker[1] != line[1]) || !line.starts_with(marker)) {
                continue;
            }
            if (marker == "(BICC)") {
                if (nl == 0 || t[nl - 1] != '\r') continue;
                first[k] = static_cast<int>(nl);
            } else {
                first[k] = static_cast<int>(nl) + 1;
            }
            --left;
        }
    }
    return first;
}

void ColourSections(const std::string& t, Formatter& f) {
    const int len = Len(t);
    const std::vector<int> first = FirstMarkerLines(t);
    for (std::size_t k = 0; k < kSectionColours.size(); ++k) {
        const SectionColour& row = kSectionColours[k];
        const int p = first[k];
        if (p > 0) {
            if (row.toEndOfText) {
                f.Colour(p, len - 1, row.colour);
            } else {
                const int e = LastMarkerLineEnd(t, row.marker);
                if (e > p) f.Colour(p, e - 1, row.colour);
            }
        } else if (row.marker == "(BSSAP)") {
            if (const int w = InStr(t, kBssapWarning); w > 0) f.Colour(w, len - 1, row.colour);
        }
    }
}

int AutoFocusCaret(const std::string& t, const std::string& type, const std::string& name,
                   bool autoFocus) {
    if (!autoFocus || type.empty()) return 0;
    const int p = InStr(t, "\n(" + type);
    if (p == 0) return 0;
    const int q = p + 1;
    std::string s = name;
    if (!s.empty() && s.front() == '[') {
        const int d = InStr(s, "-");
        if (d > 7) s = text::Trim(text::Mid(s, 4, d - 6));
    }
    if (type == "ISUP" || type == "BICC") s = text::Left(name, 3);
    const int r = InStr(q, t, s);
    if (r >= 302) return InStr(r - 300, t, "\n");
    return q;
}

// The find hits of the text into the message's hit starts; the caret.
int MarkFindHits(const clsC7Messages& store, const std::string& t, RenderedMessage& out) {
    const std::string find = store.FindStringData();
    const int length = Len(find);
    const bool exact = store.FindCaseSensitive();
    const bool wholeWord = store.FindWholeWordOnly();
    // One upper-cased copy of the text serves both the search (unless it
    // heeds the case) and the word test.
    const std::string upperText = !exact || wholeWord ? text::Upper(t) : std::string();
    const std::string_view haystack = exact ? std::string_view(t) : std::string_view(upperText);
    const std::string needle = exact ? find : text::Upper(find);
    const int b = InStr(t, "\r");
    if (length == 0 || b == 0) return 0;
    out.hitLength = length;
    int start = b;
    for (;;) {
        const int x = InStr(start, haystack, needle);
        if (x == 0) break;
        bool mark = true;
        if (wholeWord) {
            mark = !text::IsUpperAsciiLetter(text::CharAt(upperText, x - 1)) &&
                   !text::IsUpperAsciiLetter(text::CharAt(upperText, x + length));
        }
        if (mark) out.hitStarts.push_back(x - 1);
        start = x + length + 1;
    }
    return CaretNear(t, InStr(b, haystack, needle));
}

bool SameLook(const StyledRun& a, const StyledRun& b) {
    return a.colour == b.colour && a.bold == b.bold && a.underline == b.underline;
}

}  // namespace

void RenderedMessage::ForEachRun(const std::function<void(const StyledRun&)>& f) const {
    // The run being made: it goes out when a stretch of another look follows.
    StyledRun made;
    bool any = false;
    const auto add = [&](int start, int end, const StyledRun& look) {
        if (end <= start) return;
        if (any && SameLook(made, look)) {
            made.length += end - start;
            return;
        }
        if (any) f(made);
        made = {start, end - start, look.colour, look.bold, look.underline};
        any = true;
    };
    std::size_t h = 0;  // the first hit not yet drawn to its end
    for (const StyledRun& look : looks) {
        StyledRun hitLook = look;
        hitLook.colour = kFindHitRed;
        hitLook.bold = true;
        const int end = look.start + look.length;
        int at = look.start;
        while (at < end) {
            if (h == hitStarts.size() || hitStarts[h] >= end) {
                add(at, end, look);
                break;
            }
            const int hitEnd = hitStarts[h] + hitLength;
            const int from = std::max(hitStarts[h], at);
            const int to = std::min(hitEnd, end);
            add(at, from, look);
            add(from, to, hitLook);
            at = std::max(from, to);
            if (to == hitEnd) ++h;  // else it goes on into the next look
        }
    }
    if (any) f(made);
}

std::vector<StyledRun> RenderedMessage::Runs() const {
    std::vector<StyledRun> runs;
    ForEachRun([&runs](const StyledRun& run) { runs.push_back(run); });
    return runs;
}

int LastMarkerLineEnd(std::string_view text, std::string_view marker) {
    const int p = text::InStrRev(text, marker);
    if (p == 0) return 0;
    const int lineBreak = InStr(p, text, "\r\n");
    return lineBreak == 0 ? 1 : lineBreak + 1;
}

int32_t NonTestMessagePosition(clsC7Messages& store, int32_t i) {
    if (i < 1 || i > store.TotC7Messages()) return 0;
    int32_t count = 0;
    for (int m = 1; m <= i; ++m) {
        store.MessageNbr(m);
        if (!store.bC7TestMsg()) ++count;
    }
    return count;
}

FindCount ShowFindCount(clsC7Messages& store, int32_t n) {
    store.MessageNbr(n);
    const int c = store.CountFindFilterItems();
    if (c <= 0) return {};
    return {text::Str(c) + " occurences found in message (" + std::to_string(n) + ")", c > 1};
}

RenderedMessage RenderMessage(clsC7Messages& store, int32_t n, const RenderOptions& options) {
    if (n < 1) return {};
    int k = n;
    if (options.filterTestMessages) {
        k = NonTestMessagePosition(store, n);
        if (k == 0) return {};
    }
    return RenderMessageNumbered(store, n, k, options);
}

RenderedMessage RenderMessageNumbered(clsC7Messages& store, int32_t n, int k,
                                      const RenderOptions& options) {
    RenderedMessage out;
    store.MessageNbr(n);
    const std::string type = store.C7MessageType();
    const std::string name = store.C7ComponentType();

    std::string t = "Message " + text::Str(k) + ": " + type;
    if (!name.empty()) t += " , " + name;
    t += "\r\n\r\n";
    const int h = Len(t);

    const std::string direction = store.sQUORVANDirection();
    const bool dss1 = type == "DSS1";
    if (direction == "SENT") {
        t += dss1 ? "From MSC to PBX\r\n" : "From BSC to BTS\r\n";
    } else if (direction == "RECEIVED") {
        t += dss1 ? "From PBX to MSC\r\n" : "From BTS to BSC\r\n";
    }
    if (const std::string stamp = store.TimeStamp(); !stamp.empty()) {
        out.timePanel = "Time: " + stamp;
        t += "QUORVAN TIMESTAMP: " + stamp + "\r\n\r\n";
    }
    t += store.C7MessageData();

    Formatter f(Len(t));
    f.Header(1, h);
    ColourSections(t, f);
    if (store.FindFilterActive() && store.FoundString()) {
        out.caret = MarkFindHits(store, t, out);
    } else {
        out.caret = AutoFocusCaret(t, type, name, options.autoFocus);
    }
    if (store.FindFilterActive()) {
        const FindCount count = ShowFindCount(store, n);
        out.findPanel = count.panelText;
        out.findNextEnabled = count.findNextEnabled;
    }
    out.shown = true;
    out.looks = f.Runs();
    out.text = std::move(t);
    return out;
}

}  // namespace pellavue
