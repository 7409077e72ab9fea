#include "callcontrol/dss1/Dss1Decoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/TableScriptPath.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/TableFile.h"
#include "framework/ValueText.h"
#include "framework/config/ConfigText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

constexpr std::string_view kUnknownElement = "UNKNOWN Information Element";
constexpr int kDefaultDiscriminator = 8;

// The protocol marker and the label alignment, restored when the decoder
// ends wherever it ends.
class PrintSettings {
  public:
    PrintSettings(DecodeContext& ctx, std::string_view marker)
        : ctx_(ctx),
          marker_(ctx.Printer().SetProtocolName(marker)),
          align_(ctx.Printer().SetPrintAlignLeft(0)) {}
    ~PrintSettings() {
        ctx_.Printer().SetProtocolName(marker_);
        ctx_.Printer().SetPrintAlignLeft(align_);
    }
    PrintSettings(const PrintSettings&) = delete;
    PrintSettings& operator=(const PrintSettings&) = delete;

  private:
    DecodeContext& ctx_;
    std::string marker_;
    int align_;
};

// ---- The table file -----------------------------------------------------------------

enum class Section {
    kNone,
    kBlock,
    kIgnored,
    kFinished,
    kHeader,
    kMessage,
    kElement,
    kSetup,
    kMessageMap,
    kElementMap
};

struct DiscriminatorKeyword {
    std::string_view prefix;
    Section section;
};

constexpr std::array<DiscriminatorKeyword, 5> kDiscriminatorKeywords = {{
    {":MSG ", Section::kMessage},
    {":PARA ", Section::kElement},
    {":MSG_SETUP ", Section::kSetup},
    {":MSG_MAP ", Section::kMessageMap},
    {":PARA_MAP ", Section::kElementMap},
}};

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

// An identifier in binary digits; "-" marks a don't-care bit from the first
// one on.
void ReadBinaryIdentifier(std::string token, Dss1Element& element) {
    const std::size_t dash = token.find('-');
    element.dontCare =
        dash == std::string::npos ? 0 : std::min(static_cast<int>(token.size() - dash), 8);
    std::replace(token.begin(), token.end(), '-', '0');
    element.code = Bin2Decimal(token) & 0xFF;
}

Dss1Element* FindElementByShortName(Dss1State& s, std::string_view name) {
    for (Dss1Element& e : s.elements) {
        if (e.shortName == name) return &e;
    }
    return nullptr;
}

Dss1Element* FindElementByCode(Dss1State& s, int code) {
    for (Dss1Element& e : s.elements) {
        if (e.code == code) return &e;
    }
    return nullptr;
}

// An even number of double quotes and no single quote or bracket: the
// tokenizer's split of such a row cannot show a box.
bool CannotShowBox(std::string_view line) {
    return std::ranges::count(line, '"') % 2 == 0 &&
           line.find_first_of("'()") == std::string_view::npos;
}

// A line of the table file as readings keep it while the file stays as it
// was.
struct KeptLine {
    explicit KeptLine(std::string cleaned) : text(std::move(cleaned)), quiet(CannotShowBox(text)) {}
    std::string text;  // cleaned
    bool quiet;        // its split cannot show a box
    // The tokens of a keyword line, or of a row whose split cannot show a
    // box, once split.
    std::optional<std::vector<std::string>> tokens;
};

class TableReader {
  public:
    TableReader(DecodeContext& ctx, Dss1State& s, bool headerMode, int discriminator)
        : ctx_(ctx), s_(s), headerMode_(headerMode), discriminator_(discriminator) {}

    // false: the reading ends (a failed row, or a row of the finished section).
    // A line's tokens are kept with it for the next reading of the file: a
    // keyword line, or a row that cannot show a box, is not split again.
    bool Line(KeptLine& kept) {
        const std::string_view line = kept.text;
        if (IsTableKeywordLine(line, kDss1TableGrammar)) {
            Keyword(kept);
            return true;
        }
        // A row of a section that takes no rows is split only for the boxes
        // its split may show.
        if (kept.quiet && !TakesRows()) return section_ != Section::kFinished;
        if (!kept.tokens || !kept.quiet) {
            TableRowSplit split = SplitTableRow(&ctx_, line, kDss1TableGrammar);
            kept.tokens = std::move(split.tokens);
            if (split.mismatched) boxRows_.push_back(kept.text);
        }
        return Row(*kept.tokens);
    }
    bool Failed() const { return failed_; }
    // The rows split that found mismatched quotes or brackets (each may have
    // shown a tokenizer box), in the order they were split; taken once, at
    // the end.
    std::vector<std::string> TakeBoxRows() { return std::move(boxRows_); }
    bool AllSectionsSeen() const {
        return std::ranges::all_of(seen_, [](bool b) { return b; });
    }
    // The discriminators the reading compared with its own: a reading for
    // any discriminator that is not among them goes the same way.
    const std::vector<int>& NamedDiscriminators() const { return named_; }

  private:
    void Keyword(KeptLine& kept) {
        const std::string_view line = kept.text;
        const std::string block = ":" + s_.blockKey + " ";
        if (line.starts_with(block)) {
            section_ = WithoutBlanks(line) == ":" + s_.blockKey + "BEGIN" ? Section::kBlock
                                                                          : Section::kFinished;
            return;
        }
        if (line.starts_with(":UNDERLINE_MSG_PARA_NAME")) {
            s_.underline = true;
            return;
        }
        if (headerMode_) {
            if (line.starts_with(":PROTMSG")) section_ = Section::kHeader;
            if (line.starts_with(":MSG ")) section_ = Section::kFinished;
            return;
        }
        for (std::size_t k = 0; k < kDiscriminatorKeywords.size(); ++k) {
            if (!line.starts_with(kDiscriminatorKeywords[k].prefix)) continue;
            if (!kept.tokens) kept.tokens = SplitTableRow(nullptr, line, kDss1TableGrammar).tokens;
            const std::vector<std::string>& tokens = *kept.tokens;
            if (tokens.size() != 3 || tokens[1] != "PD") return;
            const int named = config::NumericValue(tokens[2]);
            if (std::ranges::find(named_, named) == named_.end()) named_.push_back(named);
            if (named == discriminator_) {
                section_ = kDiscriminatorKeywords[k].section;
                seen_[k] = true;
            }
            return;
        }
        if (line.starts_with(":PARA_DECODE ")) section_ = Section::kIgnored;
    }

    bool Fail() {
        failed_ = true;
        return false;
    }

    // Whether the section reads its rows' tokens (Row of any other section
    // ends the reading or goes on without looking at them).
    bool TakesRows() const {
        switch (section_) {
            case Section::kNone:
            case Section::kBlock:
            case Section::kIgnored:
            case Section::kFinished:
                return false;
            default:
                return true;
        }
    }

    bool Row(const std::vector<std::string>& t) {
        switch (section_) {
            case Section::kNone:
            case Section::kBlock:
            case Section::kIgnored:
                return true;
            case Section::kFinished:
                return false;
            case Section::kHeader:
                return HeaderRow(t);
            case Section::kMessage:
                if (t.size() == 2) s_.messages.push_back({Bin2Decimal(t[0]), t[1], {}});
                return true;
            case Section::kElement:
                if (t.size() == 5) {
                    Dss1Element e;
                    ReadBinaryIdentifier(t[0], e);
                    e.format = t[1];
                    e.fixedLength = config::NumericValue(t[2]);
                    e.shortName = t[3];
                    e.fullName = t[4];
                    s_.elements.push_back(std::move(e));
                }
                return true;
            case Section::kSetup:
                return SetupRow(t);
            case Section::kMessageMap:
                if (t.size() != 3) return true;
                for (const Dss1Message& m : s_.messages) {
                    if (m.type == config::NumericValue(t[0])) return true;
                }
                return Fail();
            case Section::kElementMap:
                return ElementMapRow(t);
        }
        return true;
    }

    bool HeaderRow(const std::vector<std::string>& t) {
        if (headerMode_ == false || t.size() != 6) return true;
        if (t[0] != "PARA") return Fail();
        Dss1Element e;
        e.code = config::NumericValue(t[1]) & 0xFF;
        e.format = t[2];
        e.fixedLength = config::NumericValue(t[3]);
        e.shortName = t[4];
        e.fullName = t[5];
        s_.elements.push_back(std::move(e));
        s_.headerRows = s_.elements.size();
        return true;
    }

    bool SetupRow(const std::vector<std::string>& t) {
        if (t.size() == 2 && t[0] == "MSG") {
            message_ = kNoMessage;
            for (std::size_t k = 0; k < s_.messages.size(); ++k) {
                if (s_.messages[k].name == t[1]) {
                    message_ = k;
                    break;
                }
            }
            return message_ != kNoMessage || Fail();
        }
        if (t.size() == 4 && t[0] == "PARA") {
            const Dss1Element* e = FindElementByShortName(s_, t[1]);
            if (e == nullptr || message_ == kNoMessage || (t[3] != "O" && t[3] != "M"))
                return Fail();
            s_.messages[message_].setup.push_back(
                {static_cast<std::size_t>(e - s_.elements.data()), t[3] == "M"});
        }
        return true;
    }

    bool ElementMapRow(const std::vector<std::string>& t) {
        if (t.size() != 3 && t.size() != 4) return true;
        Dss1Element* e = FindElementByCode(s_, config::NumericValue(t[0]));
        if (e == nullptr) return Fail();
        e->decodeNumber = config::NumericValue(t[1]);
        e->script = t.size() == 4 ? t[3] : "-";
        return true;
    }

    DecodeContext& ctx_;
    Dss1State& s_;
    bool headerMode_;
    int discriminator_;
    Section section_ = Section::kNone;
    std::array<bool, 5> seen_{};
    std::vector<int> named_;
    bool failed_ = false;
    std::vector<std::string> boxRows_;
    // The message of the setup rows, by its place: a message section of the
    // discriminator after the setup section adds messages, which may move
    // them all.
    static constexpr std::size_t kNoMessage = static_cast<std::size_t>(-1);
    std::size_t message_ = kNoMessage;
};

// ---- Printing -----------------------------------------------------------------------

constexpr RangeText kDiscriminators[] = {
    {0, 7, "value not available for use in the message protocol discriminator"},
    {8, 8, "Recommendation Q.931/I.451 user-network call control messages"},
    {9, 9, "Recommendation Q.2931 user-network call control messages"},
    {10, 15, "Unknown"},
    {16, 63,
     "Reserved for other network layer or layer 3 protocols, including Recommendation X.25"},
    {64, 79, "National use"},
    {80, 254,
     "Reserved for other network layer or layer 3 protocols, including Recommendation X.25"},
    {255, 255, "Unknown"},
};

void Underline(DecodeContext& ctx, std::size_t width, char c = '-') {
    if (GetDss1State(ctx).underline) ctx.Printer().PrintLine("", std::string(width, c), "");
}

// The view of the message octets from `first` to the end of `message`;
// empty before the buffer.
OctetView From(const OctetView& message, int first) {
    return first < 0 ? OctetView(message.Buffer(), 0, 0)
                     : OctetView(message.Buffer(), first, message.End());
}

// How many of `length` octets from buffer cell `first` lie in the message.
int Available(const OctetView& message, int first, int length) {
    return std::clamp(message.End() - first, 0, std::max(length, 0));
}

// The octets of `length` from buffer cell `first` on that lie in the message.
OctetView Contents(const OctetView& message, int first, int length) {
    return OctetView(message.Buffer(), first, first + Available(message, first, length));
}

// Where a walk goes on after `length` octets from `first`: no further than
// just past the message's last octet (a table's length can be any number).
int After(int first, int length, int last) {
    const long long next = static_cast<long long>(first) + std::max(length, 0);
    return static_cast<int>(std::min(next, static_cast<long long>(last) + 1));
}

// The call reference whose length octet starts the view.
void PrintCallReference(DecodeContext& ctx, const OctetView& m, int length) {
    if (length > 2) return;
    ctx.Printer().PrintLine("", "CALL REFERENCE", HexFieldText(m, 0) + ", Octet-1");
    Underline(ctx, 14);
    ctx.Printer().PrintLine("", "Call Reference Length", HexFieldText(m, 0, 0, 3));
    if (length == 0) {
        ctx.Printer().PrintLine("", "Call Reference Dummy Value", HexFieldText(m, 0, 4, 7));
        return;
    }
    ctx.Printer().PrintLine("", "Spare", HexFieldText(m, 0, 4, 7));
    ctx.Printer().PrintLine("", "", HexFieldText(m, 1) + ", Octet-2");
    const bool toOriginator = m.Peek(1).value_or(0) >= 0x80;
    const std::string flag =
        HexFieldText(m, 1, 7, 7) + ", " +
        (toOriginator ? "The message is sent to the side that originates the call reference"
                      : "The message is sent from the side that originates the call reference");
    ctx.Printer().PrintLine("", "Call Reference Flag", flag);
    if (length == 1) {
        ctx.Printer().PrintLine("", "Call Reference", HexFieldText(m, 1, 0, 6) + ", " + flag);
        return;
    }
    ctx.Printer().PrintLine("", "Call Reference (MSB)", HexFieldText(m, 1, 0, 6));
    ctx.Printer().PrintLine("", "Call Reference (LSB)", HexFieldText(m, 2));
    const int high = m.Peek(1).value_or(0) & 0x7F;
    const int low = m.Peek(2).value_or(0);
    ctx.Printer().PrintLine("", "Call Reference", std::to_string(high * 256 + low));
}

// The protocol discriminator that starts the view.
void PrintDiscriminator(DecodeContext& ctx, const OctetView& m) {
    const int value = m.Peek().value_or(0);
    ctx.Printer().PrintLine(
        "", "PROTOCOL DISCRIMINATOR",
        HexFieldText(m, 0) + ", " + std::string(LookupText(kDiscriminators, value, "")));
    Underline(ctx, 22);
}

// The element's contents: those of its `length` octets that lie in the
// message.
void DecodeElementContents(DecodeContext& ctx, const Dss1Element& element,
                           const OctetView& contents, int length, bool fixed, bool printHeader) {
    if (printHeader) {
        const std::string name = config::Upper(element.fullName);
        ctx.Printer().PrintLine("", name, "0x" + GetDec2Hex(element.code, 0));
        Underline(ctx, name.size());
        ctx.Printer().PrintLine("", "Length Indicator", std::to_string(length));
    }
    const std::string_view script = TrimText(element.script, " ");
    if (!script.empty() && script != "-") {
        const std::string path = ResolveDss1ScriptPath(ctx, script);
        if (FileExists(path)) {
            const std::array<ScriptParameter, 3> parameters = {{
                {"intIndex", std::to_string(contents.Position()), "NUMBER"},
                {"intParaLength", std::to_string(contents.Remaining()), "NUMBER"},
                {"strTab", "", "STRING"},
            }};
            Seams().script->RunDecodeScript(ctx, path, parameters);
        }
        return;
    }
    if (fixed && length == 1) return;
    PrintDss1ElementOctets(ctx, element.decodeNumber, contents);
}

// What a reading of the table file gave: the header rows, or the sections of
// one discriminator. A trace that alternates between discriminators (or
// opens many sessions) then reads the file again only when it has changed
// (other size, times or file). The cache cannot be copied, so that it
// outlives a restore of the module states.
struct Dss1TableCache {
    struct Entry {
        // What the reading depends on.
        std::string path;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        std::uint64_t file = 0;
        std::string blockKey;
        bool headerMode = false;
        int discriminator = 0;
        // The discriminators the file's sections name, as far as the reading
        // went: one reading serves every discriminator the file does not name
        // (a trace of many unknown discriminators then keeps the others).
        std::vector<int> named;
        std::vector<Dss1Element> headerRowsBefore;
        // What it gave.
        std::vector<Dss1Element> elements;
        std::vector<Dss1Message> messages;
        std::size_t headerRows = 0;
        bool underlineSeen = false;
        bool result = false;
        // The rows the reading split that found mismatched quotes or brackets,
        // in their order: a reading taken from the cache splits them again,
        // so that each box shows as often as a reading of the file shows it
        // (a row without them shows none).
        std::vector<std::string> boxRows;
    };
    static constexpr std::size_t kEntries = 8;

    // The lines of the file last read, kept while it stays as it was: a
    // reading for another discriminator (or the header rows) walks them
    // without reading the file, and takes the tokens of each line from the
    // reading before (which rows can show a box is found once).
    struct Lines {
        std::string path;
        FileStamp stamp;
        std::vector<KeptLine> text;
    };

    Dss1TableCache() = default;
    Dss1TableCache(const Dss1TableCache&) = delete;
    Dss1TableCache& operator=(const Dss1TableCache&) = delete;

    std::vector<Entry> entries;  // the oldest is replaced first
    std::size_t next = 0;
    std::optional<Lines> lines;
};

// Whether a kept reading stands for a reading of the discriminator: its own,
// or one its file does not name when the kept one was not named either.
bool SameReading(const Dss1TableCache::Entry& e, int discriminator) {
    if (e.discriminator == discriminator) return true;
    const auto named = [&e](int d) { return std::ranges::find(e.named, d) != e.named.end(); };
    return !named(e.discriminator) && !named(discriminator);
}

// What the header walk found.
struct HeaderWalk {
    int discriminator = kNoDss1Discriminator;
    int messageType = 0;
};

// The elements of a message, as the message walker finds them in its setup
// rows: each with its name line, its length line (an element with a length
// octet) and its contents; an element no row takes is unknown (a single
// octet when its identifier has the top bit set).
class ElementWalk final : public ElementSequenceDecoder {
  public:
    ElementWalk(DecodeContext& ctx, const Dss1State& s, const OctetView& m, int last)
        : ctx_(ctx), s_(s), m_(m), last_(last) {}

    int Identifier(int position) override { return From(m_, position).ReadAt(0).value_or(0); }
    bool Matches(const SequenceRow& row, int identifier) const override {
        return MatchDss1ElementIdentifier(s_.elements[row.element], identifier);
    }
    int Element(int position, const SequenceRow* row) override {
        const Dss1Element* element = row != nullptr ? &s_.elements[row->element] : nullptr;
        const OctetView octets = From(m_, position);
        const int identifier = octets.Peek().value_or(0);
        int p = position;
        bool fixed = false;
        int length = 0;
        if (element != nullptr && element->format == "F") {
            fixed = true;
            length = element->fixedLength;
        } else if (element == nullptr && identifier >= 0x80) {
            fixed = true;
            length = 1;
        } else {
            length = octets.ReadAt(1).value_or(0);
            p += 2;
        }
        const std::string name =
            config::Upper(element != nullptr ? element->fullName : std::string(kUnknownElement));
        ctx_.Printer().PrintLine("", name, HexFieldText(octets, 0));
        Underline(ctx_, name.size());
        if (!fixed) ctx_.Printer().PrintLine("", "Length indicator", HexFieldText(octets, 1));
        const OctetView contents = Contents(m_, p, length);
        if (element != nullptr) {
            DecodeElementContents(ctx_, *element, contents, length, fixed, false);
        } else if (!fixed) {
            PrintDss1ElementOctets(ctx_, 0, contents);
        }
        // A fixed element of no length still moves past its identifier.
        return After(p, fixed ? std::max(length, 1) : length, last_);
    }

  private:
    DecodeContext& ctx_;
    const Dss1State& s_;
    const OctetView& m_;
    int last_;
};

}  // namespace

Dss1State& GetDss1State(DecodeContext& ctx) {
    return ctx.Module<Dss1State>();
}

void InitDss1Module(DecodeContext& ctx, const std::string& tableFolder) {
    Dss1State& s = GetDss1State(ctx);
    s = Dss1State{};
    s.tableFolder = tableFolder.empty()
                        ? (platform::ProgramFolder() / "ICF" / "DSS1").generic_string()
                        : tableFolder;
    s.loaded = LoadDss1Table(ctx, true, kNoDss1Discriminator);
}

bool LoadDss1Table(DecodeContext& ctx, bool headerMode, int discriminator) {
    Dss1State& s = GetDss1State(ctx);
    s.messages.clear();
    if (headerMode) s.headerRows = 0;
    s.elements.resize(s.headerRows);
    const std::string path = s.tableFolder + "/" + s.fileName;
    // The path as this system writes it, kept as text: a path object would
    // be split into its parts at every reading.
    std::string native = path;
    if (native.find('\\') != std::string::npos) std::ranges::replace(native, '\\', '/');
    const FileStamp stamp = FileStampOf(native);
    if (!stamp.regular) return headerMode;

    Dss1TableCache& cache = ctx.Module<Dss1TableCache>();
    const auto same = [&](const Dss1TableCache::Entry& e) {
        return e.size == stamp.size && e.modified == stamp.modified && e.changed == stamp.changed &&
               e.file == stamp.file && e.headerMode == headerMode &&
               SameReading(e, discriminator) && e.path == path && e.blockKey == s.blockKey &&
               e.headerRowsBefore == s.elements;
    };
    const auto apply = [&](const Dss1TableCache::Entry& e) {
        s.elements = e.elements;
        s.messages = e.messages;
        s.headerRows = e.headerRows;
        s.underline = s.underline || e.underlineSeen;
        if (!headerMode && e.result) s.loadedDiscriminator = discriminator;
        return e.result;
    };
    const auto kept = std::ranges::find_if(cache.entries, same);
    if (kept != cache.entries.end()) {
        // While errors are not reported no split shows a box.
        if (ctx.Reports().ReportErrors() && ctx.Reports().ReportScriptErrors()) {
            for (const std::string& row : kept->boxRows)
                SplitTableRow(&ctx, row, kDss1TableGrammar);
        }
        return apply(*kept);
    }

    Dss1TableCache::Entry e;
    e.path = path;
    e.size = stamp.size;
    e.modified = stamp.modified;
    e.changed = stamp.changed;
    e.file = stamp.file;
    e.blockKey = s.blockKey;
    e.headerMode = headerMode;
    e.discriminator = discriminator;
    e.headerRowsBefore = s.elements;
    const bool underlineBefore = s.underline;
    s.underline = false;
    if (!cache.lines || cache.lines->stamp != stamp || cache.lines->path != path) {
        cache.lines.reset();
        std::ifstream in(native, std::ios::binary);
        if (in.is_open()) {
            Dss1TableCache::Lines read{path, stamp, {}};
            std::string line;
            while (NextTableLine(in, kDss1TableGrammar, line)) read.text.emplace_back(line);
            cache.lines = std::move(read);
        }
    }
    // A file that cannot be opened gives no lines.
    const bool opened = cache.lines.has_value();
    TableReader reader(ctx, s, headerMode, discriminator);
    for (std::size_t k = 0; opened && k < cache.lines->text.size(); ++k) {
        if (!reader.Line(cache.lines->text[k])) break;
    }
    e.named = reader.NamedDiscriminators();
    e.underlineSeen = s.underline;
    s.underline = underlineBefore || e.underlineSeen;
    e.result = !reader.Failed() && (headerMode || reader.AllSectionsSeen());
    if (!headerMode && e.result) s.loadedDiscriminator = discriminator;
    const bool result = e.result;
    // A file that cannot be opened now may be readable later: its reading is
    // not kept.
    if (opened) {
        e.boxRows = reader.TakeBoxRows();
        e.elements = s.elements;
        e.messages = s.messages;
        e.headerRows = s.headerRows;
        if (cache.entries.size() < Dss1TableCache::kEntries) {
            cache.entries.push_back(std::move(e));
        } else {
            cache.entries[cache.next] = std::move(e);
            cache.next = (cache.next + 1) % Dss1TableCache::kEntries;
        }
    }
    return result;
}

void ForgetDss1TableReadings(DecodeContext& ctx) {
    Dss1TableCache& cache = ctx.Module<Dss1TableCache>();
    cache.entries.clear();
    cache.entries.shrink_to_fit();
    cache.next = 0;
    cache.lines.reset();
}

std::size_t KeptDss1TableReadings(DecodeContext& ctx) {
    return ctx.Module<Dss1TableCache>().entries.size();
}

void DecodeDss1Message(DecodeContext& ctx, const OctetView& octets, std::string_view hex) {
    Dss1State& s = GetDss1State(ctx);
    const PrintSettings settings(ctx, "DSS1");
    int index = octets.Position();
    int count = octets.Remaining();
    if (!hex.empty()) {
        const std::string text = RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(hex));
        index = 2;
        count = 0;
        for (std::size_t k = 0; k + 1 < text.size() && index + count <= kOctetBufferLastIndex;
             k += 2) {
            ctx.Buffer().SetOctetDecimal(index + count++, Hex2Decimal(text.substr(k, 2)));
        }
    }
    if (count <= 0 || index < 0) return;
    const OctetView m(ctx.Buffer(), index, index + count);
    ctx.Printer().HexDump(index, std::min(count, kOctetBufferLastIndex + 1 - index) - 1, "DATA", 0,
                          "   ", -1);
    ctx.Buffer().Set_doNotMark(0);

    HeaderWalk h;
    int p = index;
    for (std::size_t row = 0; row < s.headerRows; ++row) {
        if (h.discriminator != kNoDss1Discriminator && h.discriminator != s.loadedDiscriminator) {
            s.loaded = LoadDss1Table(ctx, false, h.discriminator);
        }
        if (!s.loaded) break;
        const std::string& name = s.elements[row].shortName;
        if (name == "PD") {
            h.discriminator = From(m, p).ReadAt(0).value_or(0);
            PrintDiscriminator(ctx, From(m, p));
            p += 1;
        } else if (name == "CR") {
            const int length = From(m, p).Peek().value_or(0) & 0x0F;
            PrintCallReference(ctx, From(m, p), length);
            p += length + 1;
        } else if (name == "MT") {
            h.messageType = From(m, p).ReadAt(0).value_or(0);
            p += 1;
        }
    }
    if (!s.loaded) {
        s.loaded = LoadDss1Table(ctx, false, kDefaultDiscriminator);
        return;
    }
    const auto message = std::ranges::find(s.messages, h.messageType, &Dss1Message::type);
    if (message == s.messages.end()) return;
    const std::string label = "MESSAGE TYPE : " + message->name;
    ctx.Printer().PrintLine("", label, GetBitmapAndHexValue(GetDec2Hex(h.messageType, 0), 0, 7, 8));
    Underline(ctx, label.size(), '=');

    const int last = index + count - 1;
    ElementWalk elements(ctx, s, m, last);
    SequenceWalk walk{message->setup, p, last};
    WalkElementSequence(walk, elements);
}

// The Q.931 tables (discriminator 8) loaded for elements outside a DSS1
// message; false when the table file does not give them.
bool LoadDefaultElementTables(DecodeContext& ctx) {
    Dss1State& s = GetDss1State(ctx);
    if (!s.loaded) return false;
    if (s.loadedDiscriminator != kDefaultDiscriminator) {
        const std::string folder = s.tableFolder;
        InitDss1Module(ctx, folder);
        LoadDss1Table(ctx, false, kDefaultDiscriminator);
        if (s.loadedDiscriminator != kDefaultDiscriminator) return false;
    }
    return true;
}

void DecodeEmbeddedDss1Run(DecodeContext& ctx, const OctetView& run, bool printHeader) {
    Dss1State& s = GetDss1State(ctx);
    if (!LoadDefaultElementTables(ctx)) return;
    const std::string marker = ctx.Printer().SetProtocolName("ISDN");
    ctx.Printer().SetPrintAlignLeft(0);
    if (!run.AtEnd()) {
        const int total = run.ReadAt(0).value_or(0);
        // The length octet and the octets it counts.
        const OctetView m = OctetsAt(run, 0, total + 1);
        int p = m.Position() + 1;
        int walked = 0;
        // A run holds an element only when it has its identifier and length.
        while (total >= 2 && walked < total) {
            const OctetView octets = From(m, p);
            const Dss1Element* element = FindElementByCode(s, octets.ReadAt(0).value_or(0));
            if (element == nullptr) break;
            const int length = octets.ReadAt(1).value_or(0);
            DecodeElementContents(ctx, *element, Contents(m, p + 2, length), length, false,
                                  printHeader);
            walked += length + 2;
            p += length + 2;
        }
    }
    ctx.Printer().SetPrintAlignLeft(-1);
    ctx.Printer().SetProtocolName(marker);
}

bool DecodeDss1ElementRun(DecodeContext& ctx, const OctetView& run) {
    if (run.AtEnd() || !LoadDefaultElementTables(ctx)) return false;
    Dss1State& s = GetDss1State(ctx);
    const int align = ctx.Printer().SetPrintAlignLeft(0);
    const OctetView& m = run;
    // p: the buffer cell of the element being read (the view's cells).
    for (int p = m.Position(); p < m.End();) {
        const OctetView octets = From(m, p);
        const int identifier = octets.ReadAt(0).value_or(0);
        if (identifier >= 0x80) {
            // A single-octet element: its name line alone.
            const auto single = std::find_if(
                s.elements.begin() + static_cast<std::ptrdiff_t>(s.headerRows), s.elements.end(),
                [identifier](const Dss1Element& e) {
                    return e.format == "F" && MatchDss1ElementIdentifier(e, identifier);
                });
            const std::string name = config::Upper(
                single != s.elements.end() ? single->fullName : std::string(kUnknownElement));
            ctx.Printer().PrintLine("", name, HexFieldText(octets, 0));
            Underline(ctx, name.size());
            ++p;
            continue;
        }
        const int elementLength = octets.ReadAt(1).value_or(0);
        const OctetView contents = Contents(m, p + 2, elementLength);
        const Dss1Element* element = FindElementByCode(s, identifier);
        if (element != nullptr) {
            DecodeElementContents(ctx, *element, contents, elementLength, false, true);
        } else {
            const std::string name = config::Upper(std::string(kUnknownElement));
            ctx.Printer().PrintLine("", name, "0x" + GetDec2Hex(identifier, 0));
            Underline(ctx, name.size());
            ctx.Printer().PrintLine("", "Length Indicator", std::to_string(elementLength));
            PrintDss1ElementOctets(ctx, 0, contents);
        }
        p = After(p + 2, elementLength, m.End() - 1);
    }
    ctx.Printer().SetPrintAlignLeft(align);
    return true;
}

bool MatchDss1ElementIdentifier(const Dss1Element& element, int identifier) {
    const int k = std::clamp(element.dontCare, 0, 8);
    const int mask = (0xFF << k) & 0xFF;
    return (identifier & mask) == element.code;
}

void DecodeDss1Element(DecodeContext& ctx, const Dss1Element& element, const OctetView& contents,
                       bool fixed, bool printHeader) {
    DecodeElementContents(ctx, element, contents, contents.Remaining(), fixed, printHeader);
}

void PrintDss1ProtocolDiscriminator(DecodeContext& ctx, const OctetView& octet) {
    PrintDiscriminator(ctx, octet);
}

void PrintDss1CallReference(DecodeContext& ctx, const OctetView& reference, int length) {
    PrintCallReference(ctx, reference, length);
}

std::string ResolveDss1ScriptPath(DecodeContext& ctx, std::string_view name) {
    return ResolveTableScriptPath(GetDss1State(ctx).tableFolder, name);
}

}  // namespace quorvan
