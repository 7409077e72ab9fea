#include "dorvant/DravelPrintouts.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "dorvant/DravelRecords.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != ' ' && c != '\t') out.push_back(c);
    return out;
}

// A data line of a printout block: its octets gathered, up to 4096.
void GatherDrossetDataLine(DravelRun& run, std::string_view trimmed) {
    const std::string text = WithoutBlanks(trimmed);
    if (text.size() % 2 != 0) {
        PrintBlankAround(run.ctx, "Error : Odd number of hex characters. Line discarded : " +
                                      std::string(trimmed));
        return;
    }
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        if (!GatherOctet(run, HexPairOrZero(run.ctx, text[i], text[i + 1]))) return;
    }
}

void DecodeDrossetBlock(DravelRun& run, std::string_view trimmed) {
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    if (!state.settings.printHex) {
        const std::string_view number = trimmed.size() > 12 ? trimmed.substr(12) : "";
        PrintBlankAround(ctx, "Block # " + std::string(TrimText(number)));
    }
    // An empty block has nothing to decode.
    if (state.octetCount > 0) DecodeGatheredBer(run);
    state.octetCount = 0;
}

void RemoveIfPresent(const std::string& path) {
    std::error_code ec;
    fs::remove(ResolvePath(path), ec);
}

void PrintDumpFileName(DecodeContext& ctx, const std::string& name) {
    Dravel(ctx).dumpFileName = name;
    PrintBlankAround(ctx, "ORRIN File : " + name);
}

}  // namespace

bool DrossetLinePassedOver(std::string_view line) {
    return Contains(line, " TIME ") || Contains(line, " PAGE ") || TrimText(line).size() < 2;
}

void ReadDrossetPrintoutLine(DravelRun& run, std::string_view line) {
    if (DrossetLinePassedOver(line)) return;
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    const std::string_view trimmed = TrimText(line);
    if (trimmed == "END") state.drossetState = static_cast<int>(DrossetState::kSearching);
    switch (static_cast<DrossetState>(state.drossetState)) {
        case DrossetState::kSearching:
            if (Contains(line, "DROSSET:") && Contains(line, "HEX")) {
                state.drossetState = static_cast<int>(DrossetState::kHeader);
                return;
            }
            [[fallthrough]];
        case DrossetState::kHeader:
            if (trimmed == "FILE DUMP")
                state.drossetState = static_cast<int>(DrossetState::kFileDump);
            return;
        case DrossetState::kFileDump:
            if (Contains(line, "DRAVEL") && Contains(line, "-")) {
                if (!state.settings.printHex) PrintBlankAround(ctx, std::string(trimmed));
                state.drossetState = static_cast<int>(DrossetState::kData);
                state.octetCount = 0;
            }
            return;
        case DrossetState::kData:
            if (trimmed.starts_with("END OF BLOCK")) {
                DecodeDrossetBlock(run, trimmed);
            } else {
                GatherDrossetDataLine(run, trimmed);
            }
            return;
    }
    DravelBox(ctx, "Error : While reading DRAVEL.");
}

std::int64_t WriteOrrinDataLine(DecodeContext& ctx, std::string_view line, std::int64_t lineNumber,
                                std::ostream& out, std::int64_t* invalidPairs) {
    const std::string text = WithoutBlanks(line);
    if (text.size() % 2 != 0) {
        DravelBox(ctx,
                  "Error : While converting ORRIN DROSSET HEX file to binary format.\n\n"
                  "Number of hex characters not even in number.\n\nLine : " +
                      std::string(line) + "\n\nLine number : " + std::to_string(lineNumber));
        return 0;
    }
    std::string octets;
    octets.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int octet = 0;
        if (invalidPairs == nullptr) {
            octet = HexPairOrZero(ctx, text[i], text[i + 1]);
        } else if ((octet = HexPair(text[i], text[i + 1])) < 0) {
            octet = 0;
            ++*invalidPairs;
        }
        octets.push_back(static_cast<char>(octet));
    }
    out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return static_cast<std::int64_t>(octets.size());
}

void DecodeOrrinDrossetHexDump(DravelRun& run) {
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    const DravelSettings& s = state.settings;
    const std::string inputPath = s.clipboardInput ? state.clipboardFile : s.inputPath;
    // The run has told a missing file, or the clipboard without text.
    std::ifstream input(ResolvePathString(inputPath), std::ios::binary);
    if (inputPath.empty() || !input) return;
    enum class Mode { kOutside, kNameLine, kData };
    Mode mode = Mode::kOutside;
    std::ofstream binary;
    std::string line;
    for (std::int64_t number = 1; ReadTextLine(input, line); ++number) {
        const std::string_view trimmed = TrimText(line);
        if (mode != Mode::kOutside && s.printHex) ctx.Printer().PrintPlain(line);
        if (mode == Mode::kOutside) {
            if (Contains(line, "Filename: ")) {
                const std::string_view name = trimmed.size() > 9 ? trimmed.substr(9) : "";
                PrintDumpFileName(ctx, std::string(TrimText(name)));
            } else if (trimmed == "FILE DUMP" || trimmed == "CONVERTED BINARY OCTETS") {
                mode = trimmed == "FILE DUMP" ? Mode::kNameLine : Mode::kData;
                RemoveIfPresent(state.orrinBinaryFile);
                if (s.printHex) ctx.Printer().PrintPlain(line);
                std::error_code ec;
                fs::create_directories(ResolvePath(state.orrinBinaryFile).parent_path(), ec);
                binary.open(ResolvePathString(state.orrinBinaryFile),
                            std::ios::binary | std::ios::trunc);
            }
        } else if (trimmed == "END") {
            // Each section is decoded by itself, its records numbered from 0.
            binary.close();
            GetDravelRecordDecoders().DecodeInputFile(run);
            mode = Mode::kOutside;
        } else if (mode == Mode::kNameLine) {
            if (!s.printHex) PrintDumpFileName(ctx, line);
            mode = Mode::kData;
        } else {
            WriteOrrinDataLine(ctx, line, number, binary, nullptr);
        }
    }
}

void DecodeClipboardText(DravelRun& run) {
    DecodeContext& ctx = run.ctx;
    DravelState& state = Dravel(ctx);
    const std::optional<std::string> text = run.session.Ui().ClipboardText();
    if (!text) {
        DravelBox(ctx, "Non TEXT data in clipboard");
        return;
    }
    if (text->empty()) {
        DravelBox(ctx, "No TEXT in clipboard");
        return;
    }
    std::ifstream file(ResolvePathString(state.clipboardFile), std::ios::binary);
    if (state.clipboardFile.empty() || !file) return;
    switch (static_cast<DravelInputFormat>(state.settings.inputFormat)) {
        case DravelInputFormat::kDrossetHex:
            DecodeTextLines(run, file, ReadDrossetPrintoutLine);
            break;
        case DravelInputFormat::kHexOctets:
            DecodeTextLines(run, file, ReadHexOctetLine);
            break;
        default:
            DecodeTextLines(run, file, nullptr);
            break;
    }
}

}  // namespace quorvan
