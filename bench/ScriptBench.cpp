// Runs per second of a 30-line parameter script, as a table-driven decoder
// starts it for each parameter: a fresh run, three queued parameters, the
// file found in the run's cache by path, size and modification time. A
// second script spends its time in built-ins: octet reads, bit fields,
// string functions and printed lines. A third is one long routine, read,
// loaded and run from a cold cache: its time per line shows that loading
// grows linearly with the length.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "script/CRunScript.h"

namespace {

constexpr const char* kParameterScript =
    "' Decodes a two-octet parameter.\n"
    "Public Sub Param(ByVal intIndex As Integer, ByVal intLenInd As Integer, _\n"
    "                 ByVal strTab As String)\n"
    "  Dim i As Integer\n"
    "  Dim intValue As Long\n"
    "  Dim strText As String\n"
    "  Dim blnOdd As Boolean\n"
    "  intValue = 0\n"
    "  For i = intIndex To intIndex + intLenInd - 1\n"
    "    intValue = intValue * 256 + i Mod 256\n"
    "  Next i\n"
    "  If intValue Mod 2 = 1 Then\n"
    "    blnOdd = True\n"
    "  Else\n"
    "    blnOdd = False\n"
    "  End If\n"
    "  Select Case intLenInd\n"
    "    Case 0\n"
    "      strText = \"empty\"\n"
    "    Case 1, 2\n"
    "      strText = strTab & \"short\"\n"
    "    Case Is > 2\n"
    "      strText = strTab & \"long\"\n"
    "  End Select\n"
    "  Do While i > intIndex\n"
    "    i = i - 1\n"
    "  Loop\n"
    "  strText = strText & \" value\"\n"
    "End Sub\n"
    "\n";

void BM_ScriptParameterRun(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("quorvan-script-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Param.sb").string();
    std::ofstream(path, std::ios::binary) << kParameterScript;
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    int index = 0;
    for (auto _ : state) {
        quorvan::CRunScript run(qd);
        run.SaveInputParameters("intIndex", std::to_string(index), "NUMBER", -1);
        run.SaveInputParameters("intLenInd", "2", "NUMBER", 0);
        run.SaveInputParameters("strTab", "  ", "STRING", 0);
        benchmark::DoNotOptimize(run.Run("", path, 0, -1));
        index = (index + 1) & 1023;
    }
    if (!ui.Boxes().empty()) state.SkipWithError(ui.Boxes().front().text.c_str());
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ScriptParameterRun);

constexpr const char* kBuiltInScript =
    "Public Sub Octets(ByVal intIndex As Integer, ByVal intLenInd As Integer, _\n"
    "                  ByVal strTab As String)\n"
    "  Dim i As Integer\n"
    "  Dim intOctet As Integer\n"
    "  Dim strHex As String\n"
    "  Dim strBits As String\n"
    "  Dim intPos As Integer\n"
    "  For i = intIndex To intIndex + intLenInd - 1\n"
    "    intOctet = QUORVANDECODER.READOCTETDECIMAL(i)\n"
    "    strHex = strHex & QUORVANDECODER.READOCTETHEX(i)\n"
    "    strBits = QUORVANDECODER.READBITMAPANDDECIMALVALUE(i, 0, 3, 8)\n"
    "    Call QUORVANDECODER.PRINTLINE(strTab, \"Octet \" & TRIM(STR(i)), strBits)\n"
    "    intPos = INSTR(strHex, HEX(intOctet)) + LEN(MID(strHex, 1, 2))\n"
    "    strHex = UCASE(REPLACE(strHex, \"0\", \"0\"))\n"
    "  Next i\n"
    "  Call QUORVANDECODER.VARSAVE(\"Bench\", \"Last\", strHex)\n"
    "End Sub\n";

// Runs per second of a script of 8 octets, about a hundred built-in calls a
// run, printing into a sink that keeps nothing.
void BM_ScriptBuiltInRun(benchmark::State& state) {
    class NullSink : public quorvan::OutputSink {
      public:
        void WriteLine(std::string_view line) override { size_ += line.size(); }
        std::size_t size_ = 0;
    };
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("quorvan-script-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Octets.sb").string();
    std::ofstream(path, std::ios::binary) << kBuiltInScript;
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    NullSink sink;
    qd.SetOutputSink(&sink);
    qd.SetOctetHexString(0, "0123456789ABCDEF");
    for (auto _ : state) {
        quorvan::CRunScript run(qd);
        run.SaveInputParameters("intIndex", "0", "NUMBER", -1);
        run.SaveInputParameters("intLenInd", "8", "NUMBER", 0);
        run.SaveInputParameters("strTab", "  ", "STRING", 0);
        benchmark::DoNotOptimize(run.Run("", path, 0, -1));
    }
    qd.SetOutputSink(nullptr);
    if (!ui.Boxes().empty()) state.SkipWithError(ui.Boxes().front().text.c_str());
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ScriptBuiltInRun);

// One routine of the given number of lines: every 40th declares a variable,
// the others are assignments. Each iteration reads, loads and runs it with a
// fresh decoder, so nothing is cached.
void BM_ScriptLongRoutine(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("quorvan-script-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Long.sb").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "Public Sub Long()\n  Dim intN As Integer\n";
        for (int k = 0; k < lines; ++k) {
            if (k % 40 == 0) {
                out << "  Dim intV" << k << " As Integer\n";
            } else {
                out << "  intN = intN + 1\n";
            }
        }
        out << "End Sub\n";
    }
    platform::HeadlessUi ui;
    for (auto _ : state) {
        quorvan::QuorvanDecoder qd(ui);
        quorvan::CRunScript run(qd);
        benchmark::DoNotOptimize(run.Run("", path, 0, -1));
    }
    if (!ui.Boxes().empty()) state.SkipWithError(ui.Boxes().front().text.c_str());
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["lines"] = lines;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ScriptLongRoutine)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
