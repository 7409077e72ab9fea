// Calls per second of the interpretation by parameter type on a
// parameter-type file of 2,000 entries, for a keyword that prints nothing
// ("APN"): the name's lookup, the keyword's decoder and the type filter,
// as the BER printer pays them for every value. The figure to reach is a
// million calls a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ParameterByType.h"
#include "platform/HeadlessUi.h"

namespace {

void BM_DecodeParameterByType(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("quorvan-para-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream para(dir / "Bench.PARA.txt", std::ios::binary);
        const char* const keywords[] = {"TBCD-String", "DEC", "OID", "ADDR-STR", "APN"};
        for (int k = 0; k < 5; ++k) {
            para << ":" << keywords[k] << "\n";
            for (int i = 0; i < 400; ++i) para << "parameter" << k << "_" << i << "\n";
        }
    }
    std::ofstream(dir / "Bench.ASN1.txt", std::ios::binary) << "";
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvan::DecoderAsn1Host host(qd);
    quorvan::ParaFiles& files = quorvan::ParaFilesOf(qd);
    quorvan::LoadParaFileForAsn1Module(files, (dir / "Bench.ASN1.txt").string(), ui);
    if (files.table.Entries().size() != 2000) state.SkipWithError("the file has not 2000 entries");
    quorvan::CASN1 list(host);
    list.StoreHexOctetString("0403616263");
    list.DecodeBER();
    list.SetInterpretationCursor(0);
    const std::string labels[] = {"[0] parameter4_17", "[1] parameter4_399", "parameter4_200"};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string folder;
        quorvan::DecodeParameterByType(host, list, labels[i], "Apn", "616263", "OCTET STRING",
                                       folder);
        benchmark::DoNotOptimize(folder);
        i = (i + 1) % 3;
    }
    if (list.Entry(0).blnHasValueLines != 0) state.SkipWithError("the keyword printed a line");
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DecodeParameterByType);

}  // namespace
