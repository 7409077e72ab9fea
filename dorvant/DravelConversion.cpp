#include "dorvant/DravelConversion.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "dorvant/Dravel.h"
#include "dorvant/DravelPrintouts.h"
#include "dorvant/DravelRecords.h"
#include "framework/Conversions.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

void ReportWritten(DecodeContext& ctx, std::int64_t octets, std::string_view output) {
    DravelBox(ctx, std::to_string(octets) + " bytes written to file : " + std::string(output));
}

// A conversion has no decoded output open: the pairs that were not hex are
// told in one box at its end.
void ReportInvalidPairs(DecodeContext& ctx, std::int64_t pairs) {
    if (pairs == 0) return;
    DravelBox(ctx, "Error : Invalid hex octets stored as 00. Number of octets = " +
                       std::to_string(pairs));
}

}  // namespace

bool TrackDrossetPrintoutState(DecodeContext& ctx, std::string_view line, int& state) {
    if (DrossetLinePassedOver(line)) return false;
    const std::string_view trimmed = TrimText(line);
    if (trimmed == "END") state = static_cast<int>(DrossetState::kSearching);
    switch (static_cast<DrossetState>(state)) {
        case DrossetState::kSearching:
            if (line.find("DROSSET:") != std::string_view::npos &&
                line.find("HEX") != std::string_view::npos) {
                state = static_cast<int>(DrossetState::kHeader);
                return false;
            }
            [[fallthrough]];
        case DrossetState::kHeader:
            if (trimmed == "FILE DUMP") state = static_cast<int>(DrossetState::kFileDump);
            return false;
        case DrossetState::kFileDump: {
            // The file's name line: a "-" inside it, or a word without "-"
            // and blanks.
            const std::size_t dash = trimmed.find('-', 1);
            const bool inner = dash != std::string_view::npos && dash + 1 < trimmed.size();
            const bool word = trimmed.find_first_of("- ") == std::string_view::npos;
            if (inner || word) state = static_cast<int>(DrossetState::kData);
            return false;
        }
        case DrossetState::kData:
            return !trimmed.starts_with("END OF BLOCK");
    }
    DravelBox(ctx, "Error : While reading DRAVEL.");
    return false;
}

std::int64_t ConvertHexTextToBinary(QuorvanDecoder& qd, bool drosset) {
    DecodeContext& ctx = qd;
    const DravelSettings& s = Dravel(ctx).settings;
    std::ofstream out(ResolvePathString(s.conversionOutputFile),
                      std::ios::binary | std::ios::trunc);
    std::string clipboardPath;
    if (s.clipboardInput) {
        clipboardPath = WriteClipboardTextFile(qd);
        if (clipboardPath.empty()) return 0;
    }
    std::int64_t written = 0;
    {
        std::ifstream in(clipboardPath.empty() ? ResolvePathString(s.inputPath) : clipboardPath,
                         std::ios::binary);
        int state = 0;
        std::int64_t invalid = 0;
        std::string line;
        std::string octets;
        while (ReadTextLine(in, line)) {
            if (drosset && !TrackDrossetPrintoutState(ctx, line, state)) continue;
            const std::string clean = RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(line));
            octets.clear();
            for (std::size_t i = 0; i + 1 < clean.size(); i += 2) {
                const int octet = HexPair(clean[i], clean[i + 1]);
                invalid += octet < 0 ? 1 : 0;
                octets.push_back(static_cast<char>(std::max(octet, 0)));
            }
            out.write(octets.data(), static_cast<std::streamsize>(octets.size()));
            written += static_cast<std::int64_t>(octets.size());
        }
        ReportInvalidPairs(ctx, invalid);
    }
    if (!clipboardPath.empty()) {
        std::error_code ec;
        fs::remove(clipboardPath, ec);
    }
    return written;
}

std::int64_t ConvertBinaryToHexText(DecodeContext& ctx, int octetsPerLine) {
    const DravelSettings& s = Dravel(ctx).settings;
    std::error_code ec;
    if (!fs::is_regular_file(ResolvePath(s.inputPath), ec)) {
        DravelBox(ctx,
                  "Error : Binary to Hex conversion\n\n        Input file does not exist. File :" +
                      s.inputPath);
        return 0;
    }
    std::ifstream in(ResolvePathString(s.inputPath), std::ios::binary);
    std::ofstream out(ResolvePathString(s.conversionOutputFile),
                      std::ios::binary | std::ios::trunc);
    const std::int64_t block =
        s.blockLength == static_cast<std::int16_t>(DravelBlockLength::k2048)   ? 2048
        : s.blockLength == static_cast<std::int16_t>(DravelBlockLength::k4096) ? 4096
                                                                               : 0;
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<char, 65536> chunk{};
    std::string line;
    std::int64_t count = 0;
    while (in) {
        in.read(chunk.data(), chunk.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < got; ++i) {
            const auto octet = static_cast<unsigned char>(chunk[i]);
            line.push_back(' ');
            line.push_back(kDigits[octet >> 4]);
            line.push_back(kDigits[octet & 15]);
            ++count;
            if (count % octetsPerLine == 0) {
                out << line << "\r\n";
                line.clear();
            }
            if (block != 0 && count % block == 0) out << "\r\n\r\n";
        }
    }
    if (!line.empty()) out << line << "\r\n";
    return count;
}

std::int64_t ConvertOrrinDrossetHexDump(DecodeContext& ctx, const std::string& input,
                                        const std::string& output, bool report) {
    std::ifstream in(ResolvePathString(input), std::ios::binary);
    std::ofstream out(ResolvePathString(output), std::ios::binary | std::ios::trunc);
    bool inside = false;
    bool nameLineNext = false;
    std::int64_t written = 0;
    std::int64_t invalid = 0;
    std::string line;
    for (std::int64_t number = 1; ReadTextLine(in, line); ++number) {
        const std::string_view trimmed = TrimText(line);
        if (!inside) {
            inside = trimmed == "FILE DUMP" || trimmed == "CONVERTED BINARY OCTETS";
            nameLineNext = inside;
        } else if (nameLineNext) {
            nameLineNext = false;
        } else if (trimmed == "END") {
            inside = false;
        } else {
            written += WriteOrrinDataLine(ctx, line, number, out, &invalid);
        }
    }
    ReportInvalidPairs(ctx, invalid);
    if (report) ReportWritten(ctx, written, output);
    return written;
}

std::int64_t ConvertInputFile(QuorvanDecoder& qd, bool report) {
    DecodeContext& ctx = qd;
    const DravelSettings& s = Dravel(ctx).settings;
    if (s.conversionOutputFile.empty()) return 0;
    std::int64_t written = 0;
    switch (static_cast<DravelInputFormat>(s.inputFormat)) {
        case DravelInputFormat::kDrossetHex:
            written = ConvertHexTextToBinary(qd, true);
            break;
        case DravelInputFormat::kBinary:
            written = ConvertBinaryToHexText(ctx, 32);
            break;
        case DravelInputFormat::kHexOctets:
            written = ConvertHexTextToBinary(qd, false);
            break;
        case DravelInputFormat::kOrrinDrossetHex:
            return ConvertOrrinDrossetHexDump(ctx, s.inputPath, s.conversionOutputFile, report);
        case DravelInputFormat::kNone:
            break;
    }
    if (report) ReportWritten(ctx, written, TrimText(s.conversionOutputFile));
    return written;
}

}  // namespace quorvan
