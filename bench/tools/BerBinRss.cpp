// Peak memory of PrintAllTags over a generated file of charging-style
// records, without printing: "ber_bin_rss N" prints the record count, the
// seconds taken and the peak RSS in KiB. "ber_bin_rss N PATH" only writes
// the file.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "bench/BerRecords.h"
#include "platform/HeadlessUi.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ber_bin_rss RECORDS [PATH]\n");
        return 2;
    }
    const auto records = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    if (argc > 2) {
        berbench::WriteRecordFile(argv[2], records);
        return 0;
    }
    const auto path = std::filesystem::temp_directory_path() /
                      ("quorvan-ber-rss-" + std::to_string(::getpid()) + ".ber");
    berbench::WriteRecordFile(path.string(), records);
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host(ui, std::filesystem::temp_directory_path());
    host.SetDiscard(true);
    std::ifstream in(path, std::ios::binary);
    quorvan::CAsn1Bin reader(host);
    reader.SaveInBinFileNum(in);
    const auto start = std::chrono::steady_clock::now();
    const int16_t check = reader.PrintAllTags(0, 0, 0, 0, 0, {});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(path);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("records %u seconds %.3f records_per_s %.0f peak_rss_kb %ld eoc_check %d\n",
                records, seconds, records / seconds, usage.ru_maxrss, check);
    return check == -1 ? 0 : 1;
}
