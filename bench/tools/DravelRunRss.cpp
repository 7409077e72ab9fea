// A decoding run of Dorvant over a generated charging file, timed, with its
// peak memory:
//
//   dravel_run_rss N [raw]        decodes a file of N records of about 300
//                                 octets (records of unknown length, one
//                                 after the other) interpreted against the
//                                 tagged charging module, or with "raw" as
//                                 raw tag trees only; prints the record
//                                 count, seconds, records and MB of input a
//                                 second, the size of the listing and the
//                                 peak RSS in KiB
//   dravel_run_rss N write PATH   only writes the file
//
// The record is the one the Erlang generator encoded for the benchmark
// (tests/dorvant/records/generated/bench_record.hex); its duration field counts the
// records so that no two are alike.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/common/RegisterSubsystems.h"
#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DorvantDecoder.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path RecordsFolder() {
    return fs::path(QUORVAN_BENCH_SOURCE_DIR) / "tests" / "dorvant" / "records";
}

std::vector<std::uint8_t> BenchRecord() {
    std::ifstream in(RecordsFolder() / "generated" / "bench_record.hex");
    std::string hex;
    std::getline(in, hex);
    std::vector<std::uint8_t> out;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(k, 2), nullptr, 16)));
    return out;
}

// The duration field ([3] IMPLICIT INTEGER of two octets, 0E 10) made the
// record number modulo 65536, its length kept.
void WriteFile(const fs::path& path, unsigned long records) {
    std::vector<std::uint8_t> record = BenchRecord();
    std::size_t duration = 0;
    for (std::size_t k = 0; k + 3 < record.size(); ++k) {
        if (record[k] == 0x83 && record[k + 1] == 0x02) {
            duration = k + 2;
            break;
        }
    }
    std::ofstream out(path, std::ios::binary);
    for (unsigned long r = 0; r < records; ++r) {
        if (duration != 0) {
            record[duration] = static_cast<std::uint8_t>((r >> 8) & 0x7F);
            record[duration + 1] = static_cast<std::uint8_t>(r & 0xFF);
        }
        out.write(reinterpret_cast<const char*>(record.data()),
                  static_cast<std::streamsize>(record.size()));
    }
}

// Keeps the size of the listing, not its text.
class ListingUi : public platform::HeadlessUi {
  public:
    void LoadOutputFile(const std::string& path) override {
        std::error_code ec;
        listingBytes = fs::file_size(path, ec);
    }
    std::uintmax_t listingBytes = 0;
};

void Command(quorvan::QuorvanDecoder& qd, const std::string& word, const std::string& argument) {
    quorvan::ParseDecodeAsn1BerCommand(qd, ":DECODE_ASN1_BER", word, argument);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dravel_run_rss RECORDS [raw | write PATH]\n");
        return 2;
    }
    const unsigned long records = std::strtoul(argv[1], nullptr, 10);
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode == "write" && argc > 3) {
        WriteFile(argv[3], records);
        return 0;
    }
    const bool raw = mode == "raw";

    const fs::path folder =
        fs::temp_directory_path() / ("quorvan-dravel-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "ASN1" / "TT");
    fs::copy_file(RecordsFolder() / "ChargingTagged.asn1.txt",
                  folder / "ASN1" / "TT" / "ChargingTagged.asn1.txt");
    WriteFile(folder / "records.bin", records);
    const auto inputBytes = fs::file_size(folder / "records.bin");
    platform::SetProgramFolder(folder);
    quorvan::RegisterSubsystems();

    int status = 0;
    double seconds = 0;
    std::uintmax_t listing = 0;
    {
        ListingUi ui;
        quorvan::DorvantDecoder dv(ui);
        quorvan::QuorvanDecoder& qd = dv.Core();
        Command(qd, "RESET", "");
        Command(qd, "INPUT_BIN", "");
        Command(qd, "BLOCK_SIZE_UNKNOWN", "");
        Command(qd, "ASN1_MODULE", "ChargingTagged.asn1.txt");
        Command(qd, raw ? "INTERPRET_ASN1_OFF" : "INTERPRET_ASN1_ON", "");
        Command(qd, raw ? "PRINT_RAW_ASN1_ON" : "PRINT_RAW_ASN1_OFF", "");
        Command(qd, "PRINT_HEX_OFF", "");
        Command(qd, "INPUT_FILE", "records.bin");
        const auto start = std::chrono::steady_clock::now();
        Command(qd, "START_DECODING", "");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        listing = ui.listingBytes;
        if (!ui.Boxes().empty()) {
            std::fprintf(stderr, "box: %s\n", ui.Boxes().front().text.c_str());
            status = 1;
        }
    }
    fs::remove_all(folder);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "records %lu mode %s seconds %.3f records_per_s %.0f input_mb_per_s %.2f listing_mb %.1f "
        "peak_rss_kb %ld\n",
        records, raw ? "raw" : "interpreted", seconds, records / seconds,
        static_cast<double>(inputBytes) / 1e6 / seconds, static_cast<double>(listing) / 1e6,
        usage.ru_maxrss);
    return status;
}
