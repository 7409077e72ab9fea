#include "dorvant/DravelRecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "asn1/BerTagList.h"
#include "dorvant/DravelPrintouts.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileInMemory.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "platform/MappedFile.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

constexpr int kHexRecordLimit = 4096;

std::string Asn1TextFile() {
    return (platform::ProgramFolder() / "TEMP" / "PRINTASN1.txt").string();
}

void CountRecord(DravelRun& run) {
    ++run.records;
    ++run.inputRecords;
}

void InterpretRecord(DravelRun& run, CASN1& tags, CASN1MOD* modules) {
    const DravelSettings& s = Dravel(run.ctx).settings;
    CountRecord(run);
    if (tags.DecodeBER() == -1) tags.VerifyBER();
    if (s.printRawAsn1) tags.PrintBER();
    if (s.interpretAsn1 && modules != nullptr) {
        modules->NewInterpretBER(tags, -1);
        tags.PrintInterpretedBER();
    }
}

// One record of a binary input, numbered k.
void DecodeBinaryRecord(DravelRun& run, CASN1MOD* modules, std::span<const std::uint8_t> record,
                        int k) {
    DecodeContext& ctx = run.ctx;
    const int length = static_cast<int>(record.size());
    ctx.Buffer().SaveArrayByte(record, length);
    CASN1& tags = run.TagList();
    tags.StoreOctets(0, length - 1, record);
    ctx.Printer().PrintPlain("");
    static constexpr std::string_view kRule =
        "--------------------------------------------------------------------------------";
    static_assert(kRule.size() == 80);
    ctx.Printer().PrintPlain(kRule);
    PrintBlankAround(ctx, "Block #" + std::to_string(k));
    if (Dravel(ctx).settings.printHex) {
        ctx.Printer().PrintPlain("");
        tags.HexDump(0, length, "Hex Dump", 32, true);
        ctx.Printer().PrintPlain("");
    }
    InterpretRecord(run, tags, modules);
}

// A record that the input does not hold whole: the text goes to the output
// and into a box, and the run counts it.
void ReportCut(DravelRun& run, const std::string& text) {
    PrintBlankAround(run.ctx, text);
    DravelBox(run.ctx, text);
    ++Dravel(run.ctx).lastRun.recordsCut;
}

// Where the block's elements end, element after element from its start
// (pairs of zero octets are filler): the first one that runs past the
// block's end, as its offset and whole length (identifier, length and
// contents octets; a header itself cut counts one octet past the end).
// Nothing when each ends within the block or an indefinite length or a
// length of more than eight octets stops the walk.
struct ElementPastEnd {
    std::size_t offset = 0;
    std::uint64_t length = 0;
};
std::optional<ElementPastEnd> FindElementPastEnd(std::span<const std::uint8_t> block) {
    const std::size_t size = block.size();
    std::size_t at = 0;
    while (at + 1 < size) {
        if (block[at] == 0 && block[at + 1] == 0) {
            at += 2;
            continue;
        }
        std::size_t p = at + 1;
        if ((block[at] & 0x1F) == 0x1F) {
            while (p < size && (block[p] & 0x80) != 0) ++p;
            ++p;
        }
        if (p >= size) return ElementPastEnd{at, size - at + 1};
        const std::uint8_t first = block[p++];
        if (first == 0x80) return std::nullopt;
        std::uint64_t length = first;
        if ((first & 0x80) != 0) {
            const std::size_t count = first & 0x7F;
            if (count > 8) return std::nullopt;
            if (p + count > size) return ElementPastEnd{at, size - at + 1};
            length = 0;
            for (std::size_t n = 0; n < count; ++n) length = length << 8 | block[p++];
        }
        if (length > size - p) return ElementPastEnd{at, p - at + length};
        at = p + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

void DecodeFixedBlocks(DravelRun& run, CASN1MOD* modules, std::istream& file, int blockLength) {
    std::vector<std::uint8_t> block(static_cast<std::size_t>(blockLength));
    for (int k = 0;; ++k) {
        file.read(reinterpret_cast<char*>(block.data()), blockLength);
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got == 0) return;
        // A short last block is handed on at full length, zero-filled.
        std::fill(block.begin() + static_cast<std::ptrdiff_t>(got), block.end(), 0);
        DecodeBinaryRecord(run, modules, block, k);
        // A record longer than its block is cut at the block's end (its rest
        // opens the next block): the user hears of it.
        if (const auto cut = FindElementPastEnd(block)) {
            ReportCut(run, "Error : Record at octet " + std::to_string(cut->offset) +
                               " of block #" + std::to_string(k) + " is " +
                               std::to_string(cut->length) + " octets long, longer than the " +
                               std::to_string(blockLength) +
                               " octets of its block: cut at the block's end. File " +
                               Dravel(run.ctx).settings.inputPath);
        }
        if (got < block.size()) return;
    }
}

void DecodeAutoTagFile(DravelRun& run, CASN1MOD& modules, std::istream& file) {
    DecodeContext& ctx = run.ctx;
    const DravelSettings& s = Dravel(ctx).settings;
    if (s.printHex) {
        ctx.Printer().BinFileHexDump(file, "", 32, 0);
        file.clear();
        file.seekg(0);
    }
    CAsn1Bin reader(*run.host);
    reader.SaveInBinFileNum(file);
    reader.SaveOutTextFileName(Asn1TextFile());
    const int16_t matched = reader.PrintAllTags(s.printRawAsn1 ? -1 : 0, 0, 0, 0, 0, {});
    if (matched != -1) {
        PrintBlankAround(ctx, "Error : Invalid ASN.1 structure.");
        return;
    }
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streampos end = file.tellg();
    if (end > 0) CountRecord(run);
    if (!s.interpretAsn1) return;
    reader.Reset();
    // The engine interprets one top-level element a call: walk after walk
    // while the reader moves on in the file.
    for (std::streampos last = -1;;) {
        modules.InterpretAutoTagBERBinFile(reader);
        file.clear();
        const std::streampos at = file.tellg();
        if (at == last || at < 0 || at >= end) break;
        last = at;
    }
    run.TagList().PrintInterpretedBER();
}

// The number of zero octets at the start of the octets, compared a page at
// a time while they last.
std::size_t LeadingZeros(std::span<const char> octets) {
    static constexpr std::size_t kPage = 4096;
    static constexpr std::array<char, kPage> kZeros{};
    std::size_t at = 0;
    while (octets.size() - at >= kPage &&
           std::memcmp(octets.data() + at, kZeros.data(), kPage) == 0)
        at += kPage;
    while (at < octets.size() && octets[at] == 0) ++at;
    return at;
}

// A binary file read record by record through its stream.
class StreamRecords {
  public:
    explicit StreamRecords(std::istream& file) : file_(file) {
        file_.clear();
        file_.seekg(0, std::ios::end);
        size_ = std::max<std::int64_t>(file_.tellg(), 0);
    }
    std::int64_t Size() const { return size_; }
    std::int32_t Length(CASN1& tags, std::int32_t position) {
        return tags.FindUnknownBlockLength(position, file_);
    }
    // The number of zero octets from `offset` on, counted up to the first
    // other octet (or the end of the file), read in pieces that grow while
    // the zeros go on (a record's first octet costs one small read).
    std::int64_t Zeros(std::int64_t offset) {
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        std::int64_t count = 0;
        for (std::size_t size = 16;; size = std::min(size * 2, kLargestPiece)) {
            zeros_.resize(size);
            file_.read(zeros_.data(), static_cast<std::streamsize>(size));
            const auto got = static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0));
            const std::size_t zeros = LeadingZeros(std::span<const char>(zeros_.data(), got));
            count += static_cast<std::int64_t>(zeros);
            if (zeros < got || got < size) return count;
        }
    }
    // The `count` octets from `offset` on (fewer at the end of the file).
    std::span<const std::uint8_t> Record(std::int64_t offset, std::int64_t count) {
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        record_.resize(static_cast<std::size_t>(count));
        file_.read(reinterpret_cast<char*>(record_.data()), static_cast<std::streamsize>(count));
        record_.resize(static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0)));
        return record_;
    }

  private:
    std::istream& file_;
    std::int64_t size_ = 0;
    static constexpr std::size_t kLargestPiece = std::size_t{256} << 10;
    std::vector<std::uint8_t> record_;
    std::vector<char> zeros_;
};

// A binary file read whole: its records are looked at where they lie.
class MemoryRecords {
  public:
    explicit MemoryRecords(std::span<const std::uint8_t> file) : file_(file) {}
    std::int64_t Size() const { return static_cast<std::int64_t>(file_.size()); }
    std::int32_t Length(CASN1& tags, std::int32_t position) {
        return tags.FindUnknownBlockLength(position, file_);
    }
    std::int64_t Zeros(std::int64_t offset) {
        const std::span<const std::uint8_t> rest = Record(offset, Size());
        return static_cast<std::int64_t>(LeadingZeros(
            std::span<const char>(reinterpret_cast<const char*>(rest.data()), rest.size())));
    }
    std::span<const std::uint8_t> Record(std::int64_t offset, std::int64_t count) {
        const auto from = static_cast<std::size_t>(std::clamp<std::int64_t>(offset, 0, Size()));
        return file_.subspan(from, std::min(static_cast<std::size_t>(count), file_.size() - from));
    }

  private:
    std::span<const std::uint8_t> file_;
};

// A big binary file mapped into memory: its records are looked at where
// they lie, as in a file read whole, and the pages behind the record being
// decoded are given back as the walk moves on, so memory stays flat however
// long the file is.
class MappedRecords : public MemoryRecords {
  public:
    explicit MappedRecords(platform::MappedFile& file)
        : MemoryRecords(file.Octets()), file_(file) {}
    std::span<const std::uint8_t> Record(std::int64_t offset, std::int64_t count) {
        const auto at = static_cast<std::size_t>(std::max<std::int64_t>(offset, 0));
        if (at >= released_ + kReleaseStep) {
            file_.ReleaseBefore(at);
            released_ = at;
        }
        return MemoryRecords::Record(offset, count);
    }
    // Zero filler is counted a stretch at a time, each stretch given back
    // once counted.
    std::int64_t Zeros(std::int64_t offset) {
        std::int64_t count = 0;
        for (;;) {
            const std::span<const std::uint8_t> stretch =
                MemoryRecords::Record(offset + count, static_cast<std::int64_t>(kReleaseStep));
            const std::size_t zeros = LeadingZeros(std::span<const char>(
                reinterpret_cast<const char*>(stretch.data()), stretch.size()));
            count += static_cast<std::int64_t>(zeros);
            if (zeros < stretch.size() || stretch.empty()) return count;
            file_.ReleaseBefore(static_cast<std::size_t>(offset + count));
        }
    }

  private:
    static constexpr std::size_t kReleaseStep = std::size_t{16} << 20;
    platform::MappedFile& file_;
    std::size_t released_ = 0;
};

template <class Records>
void DecodeUnknownLengthRecords(DravelRun& run, CASN1MOD* modules, Records& file) {
    DecodeContext& ctx = run.ctx;
    CASN1& tags = run.TagList();
    std::int64_t nulls = 0;
    bool nullsPending = false;
    const auto reportNulls = [&] {
        if (!nullsPending) return;
        PrintBlankAround(ctx, "Null octets discarded. Number of octets = " + std::to_string(nulls));
        nulls = 0;
        nullsPending = false;
    };
    const std::int64_t fileSize = file.Size();
    std::int64_t position = 1;  // counted from 1, as the engine asks
    for (int k = 0;;) {
        // Filler is passed over at the speed of reading: the engine would
        // answer 2 for each pair of zero octets (and is asked for a single
        // one left over).
        if (const std::int64_t zeros = file.Zeros(position - 1); zeros >= 2) {
            nulls += zeros / 2 * 2;
            nullsPending = true;
            position += zeros / 2 * 2;
        }
        if (position - 1 >= fileSize) break;
        // The engine counts positions in 32 bits: a file is decoded up to
        // 2 GB, and a longer one says where it stopped.
        if (position > std::numeric_limits<std::int32_t>::max()) {
            reportNulls();
            ReportCut(run, "Error : Octets from " + std::to_string(position - 1) +
                               " on are not decoded: records are decoded in the first 2 GB of "
                               "a file only. File " +
                               Dravel(ctx).settings.inputPath);
            break;
        }
        const std::int32_t length = file.Length(tags, static_cast<std::int32_t>(position));
        if (length == 1 || length == 2) {
            nulls += length;
            nullsPending = true;
            position += length;
            continue;
        }
        reportNulls();
        if (length <= 0) break;
        // A record running past the end of the file keeps the octets present
        // (and is the last); a length beyond the file takes no memory.
        const std::int64_t present = std::min<std::int64_t>(length, fileSize - (position - 1));
        if (present <= 0) break;
        const std::span<const std::uint8_t> record = file.Record(position - 1, present);
        if (record.empty()) break;
        DecodeBinaryRecord(run, modules, record, k++);
        if (present < length) break;
        position += length;
    }
    reportNulls();
}

// How a binary file is cut into records.
enum class BinaryForm { kFixedBlocks, kAutoTag, kUnknownLength };

BinaryForm FormOf(CASN1MOD* modules, DravelBlockLength blockLength) {
    if (blockLength == DravelBlockLength::k2048 || blockLength == DravelBlockLength::k4096)
        return BinaryForm::kFixedBlocks;
    if (modules != nullptr && modules->IsAutoTag() == -1) return BinaryForm::kAutoTag;
    return BinaryForm::kUnknownLength;
}

void DecodeBinaryStream(DravelRun& run, CASN1MOD* modules, std::istream& file,
                        DravelBlockLength blockLength) {
    switch (FormOf(modules, blockLength)) {
        case BinaryForm::kFixedBlocks:
            DecodeFixedBlocks(run, modules, file,
                              blockLength == DravelBlockLength::k2048 ? 2048 : 4096);
            break;
        case BinaryForm::kAutoTag:
            DecodeAutoTagFile(run, *modules, file);
            break;
        case BinaryForm::kUnknownLength: {
            StreamRecords records(file);
            DecodeUnknownLengthRecords(run, modules, records);
            break;
        }
    }
}

// Files up to this size are read whole and walked in memory.
constexpr std::size_t kBinaryFileInMemory = std::size_t{8} << 20;

// A binary file read whole.
void DecodeBinaryOctets(DravelRun& run, CASN1MOD* modules, std::vector<char> octets,
                        DravelBlockLength blockLength) {
    if (FormOf(modules, blockLength) == BinaryForm::kUnknownLength) {
        // Records of unknown length: measured and handed on where they lie.
        MemoryRecords records(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size()));
        DecodeUnknownLengthRecords(run, modules, records);
        return;
    }
    FileInMemoryBuffer buffer(std::move(octets));
    std::istream file(&buffer);
    DecodeBinaryStream(run, modules, file, blockLength);
}

void DecodeBinaryFile(DravelRun& run, CASN1MOD* modules, const std::string& path,
                      DravelBlockLength blockLength) {
    // Records of unknown length are measured and then read, a seek each
    // (and more within a record): a file of usual size is walked in memory.
    std::vector<char> octets;
    if (ReadSmallFile(path, kBinaryFileInMemory, octets)) {
        DecodeBinaryOctets(run, modules, std::move(octets), blockLength);
        return;
    }
    // A big one of records of unknown length is mapped and walked in place
    // (a record's length is found by reading ahead and back again, which
    // costs a seek and a read each time a stream does it).
    if (FormOf(modules, blockLength) == BinaryForm::kUnknownLength) {
        platform::MappedFile mapped;
        if (mapped.Open(path)) {
            MappedRecords records(mapped);
            DecodeUnknownLengthRecords(run, modules, records);
            return;
        }
    }
    // Otherwise it streams, through a small buffer that keeps every seek from
    // reading far ahead again.
    std::array<char, 1024> streamBuffer{};
    std::ifstream file;
    file.rdbuf()->pubsetbuf(streamBuffer.data(), streamBuffer.size());
    file.open(path, std::ios::binary);
    if (!file) {
        DravelBox(run.ctx, "Error : Can not find input file " + Dravel(run.ctx).settings.inputPath);
        return;
    }
    DecodeBinaryStream(run, modules, file, blockLength);
}

// How much of a text input is looked at for octets that no printout holds.
constexpr std::size_t kTextSniffLength = 8192;

// True when the octets hold, near their start, a control octet that neither
// a hex printout nor a hex-octet file holds: anything below 0x20 but TAB, LF,
// VT, FF, CR, SUB (a DOS end of file) and ESC.
bool LooksBinary(std::span<const char> octets) {
    const std::span<const char> head = octets.first(std::min(octets.size(), kTextSniffLength));
    return std::any_of(head.begin(), head.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet < 0x20 && octet != '\t' && octet != '\n' && octet != 0x0B && octet != 0x0C &&
               octet != '\r' && octet != 0x1A && octet != 0x1B;
    });
}

// The same of a file.
bool LooksBinary(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, kTextSniffLength> head{};
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto got = static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0));
    return LooksBinary(std::span<const char>(head.data(), got));
}

void DecodeTextFile(DravelRun& run, const std::string& path, TextLineReader reader) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        DravelBox(run.ctx, "Error : Can not find input file " + Dravel(run.ctx).settings.inputPath);
        return;
    }
    DecodeTextLines(run, file, reader);
}

}  // namespace

bool ReadTextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void DecodeTextLines(DravelRun& run, std::istream& in, TextLineReader reader) {
    DravelState& state = Dravel(run.ctx);
    state.octetCount = 0;
    std::string line;
    while (ReadTextLine(in, line)) {
        if (state.settings.printHex) run.ctx.Printer().PrintPlain(line);
        if (reader != nullptr) reader(run, line);
    }
    // Octets still gathered: an empty line ends the last record.
    if (reader != nullptr && state.octetCount > 0) reader(run, "");
}

int HexPair(char high, char low) {
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    const int h = digit(high);
    const int l = digit(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

int HexPairOrZero(DecodeContext& ctx, char high, char low) {
    const int octet = HexPair(high, low);
    if (octet >= 0) return octet;
    // Stored as 0 rather than as whatever the octet held before.
    char line[] = "Error : Invalid hex octet 'XX' stored as 00.";
    constexpr std::size_t kOctetAt = std::string_view("Error : Invalid hex octet '").size();
    line[kOctetAt] = high;
    line[kOctetAt + 1] = low;
    PrintBlankAround(ctx, std::string_view(line, sizeof line - 1));
    return 0;
}

bool GatherOctet(DravelRun& run, int octet) {
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    ctx.Buffer().SetOctetDecimal(state.octetCount, octet);
    ++state.octetCount;
    if (state.octetCount <= kHexRecordLimit) return true;
    PrintBlankAround(ctx, "Error : Can not decode more than 4096 octets. Data discarded.");
    state.octetCount = 0;
    return false;
}

void DecodeGatheredBer(DravelRun& run) {
    DecodeContext& ctx = run.ctx;
    const DravelState& state = Dravel(ctx);
    const int count = state.octetCount;
    CASN1& tags = run.TagList();
    tags.StoreOctets(0, count - 1, OctetView(ctx.Buffer(), 0, count).PeekOctets());
    InterpretRecord(run, tags, state.settings.interpretAsn1 ? run.ModuleSet() : nullptr);
}

void ReadHexOctetLine(DravelRun& run, std::string_view line) {
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    const std::string_view trimmed = TrimText(line);
    if (state.octetCount > 0 && trimmed.empty()) DecodeHexRecord(run);
    if (trimmed.empty()) return;
    const std::string clean = RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(trimmed));
    for (std::size_t i = 0; i + 1 < clean.size(); i += 2) {
        if (!GatherOctet(run, HexPairOrZero(ctx, clean[i], clean[i + 1]))) return;
    }
}

void DecodeHexRecord(DravelRun& run) {
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    const DravelSettings& s = state.settings;
    const int count = state.octetCount;
    const std::span<const std::uint8_t> octets = OctetView(ctx.Buffer(), 0, count).PeekOctets();
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("");
    if (s.perDecoding) {
        // PER has nothing to decode against without the module: it is read
        // here even with interpretation off.
        CASN1MOD* modules = run.ModuleSet();
        if (modules == nullptr) {
            DravelBox(ctx, run.ModuleFailureText());
        } else {
            CountRecord(run);
            CAsn1PER per(*run.host);
            per.SetOctets(octets);
            modules->InterpretAsn1PER(per);
            per.SaveAsn1FileName(s.asn1ModuleFile, s.decodeTagData ? -1 : 0);
            per.PrintAsn1PER();
        }
    } else {
        DecodeGatheredBer(run);
    }
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("");
    state.octetCount = 0;
}

void DravelRecordReaders::DecodeInputFile(DravelRun& run) {
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    const DravelSettings& s = state.settings;
    state.drossetState = 0;
    CASN1MOD* modules = nullptr;
    if (s.interpretAsn1) {
        modules = run.ModuleSet();
        if (modules == nullptr) {
            DravelBox(ctx, run.ModuleFailureText());
            return;
        }
    }
    if (s.clipboardInput &&
        s.inputFormat != static_cast<std::int16_t>(DravelInputFormat::kOrrinDrossetHex)) {
        DecodeClipboardText(run);
        return;
    }
    run.session.SetClipBoard(s.clipboardInput);
    const std::string path = ResolvePathString(s.inputPath);
    const auto format = static_cast<DravelInputFormat>(s.inputFormat);
    const auto blockLength = static_cast<DravelBlockLength>(s.blockLength);
    // A binary file read as a printout would give nothing: it is decoded as
    // binary records of unknown length, and the user is told.
    if (format == DravelInputFormat::kDrossetHex || format == DravelInputFormat::kHexOctets) {
        // A text of usual size is read once, for the look at its start and
        // for its lines.
        std::vector<char> text;
        const bool inMemory = ReadSmallFile(path, kBinaryFileInMemory, text);
        if (inMemory ? LooksBinary(text) : LooksBinary(path)) {
            const std::string notice =
                "Notice : " + s.inputPath +
                " holds octets that no hex printout holds. It is decoded as a binary file of "
                "unknown block length.";
            PrintBlankAround(ctx, notice);
            if (!run.binaryNoticeShown) {
                run.binaryNoticeShown = true;
                DravelBox(ctx, notice);
            }
            if (inMemory) {
                DecodeBinaryOctets(run, modules, std::move(text), DravelBlockLength::kUnknown);
            } else {
                DecodeBinaryFile(run, modules, path, DravelBlockLength::kUnknown);
            }
            return;
        }
        if (inMemory) {
            FileInMemoryBuffer buffer(std::move(text));
            std::istream in(&buffer);
            DecodeTextLines(run, in,
                            format == DravelInputFormat::kHexOctets ? ReadHexOctetLine
                                                                    : ReadDrossetPrintoutLine);
            return;
        }
    }
    switch (format) {
        case DravelInputFormat::kBinary:
            DecodeBinaryFile(run, modules, path, blockLength);
            break;
        case DravelInputFormat::kOrrinDrossetHex:
            DecodeBinaryFile(run, modules, ResolvePathString(state.orrinBinaryFile), blockLength);
            break;
        case DravelInputFormat::kHexOctets:
            DecodeTextFile(run, path, ReadHexOctetLine);
            break;
        case DravelInputFormat::kDrossetHex:
            DecodeTextFile(run, path, ReadDrossetPrintoutLine);
            break;
        default:
            DravelBox(ctx, "Error : Invalid input 'File Format'");
            break;
    }
}

void DravelRecordReaders::DecodeOrrinDrossetHexDump(DravelRun& run) {
    quorvan::DecodeOrrinDrossetHexDump(run);
}

void DravelRecordReaders::PrintRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path) {
    DecodeContext& ctx = qd;
    const bool own = Dravel(ctx).settings.ownOutput;
    if (own) {
        ctx.Printer().SetOutputToFile(-1);
        ctx.Printer().DateAndTimeStamp();
    }
    PrintBlankAround(ctx, "Open file : " + path);
    qd.Set_OpenFileName(path);
    {
        DecoderAsn1Host host(ctx);
        std::ifstream file(ResolvePathString(path), std::ios::binary);
        CAsn1Bin reader(host);
        reader.SaveInBinFileNum(file);
        reader.SaveOutTextFileName(Asn1TextFile());
        reader.PrintAllTags(-1, 0, 0, 0, 0, {});
    }
    PrintBlankAround(ctx, "Close file : " + path);
    if (own) ctx.Printer().SetOutputToFile(0);
}

void RegisterDravelRecordReaders() {
    static DravelRecordReaders readers;
    SetDravelRecordDecoders(&readers);
}

}  // namespace quorvan
