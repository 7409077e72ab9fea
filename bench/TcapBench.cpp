// TCAP messages a second: the fifteen TCAP messages of the corpus's CAMEL
// and MAP sample captures (their TCAP octets as tshark shows them), decoded
// over and over as raw TCAP data through the hub, with the delivered TCAP
// module and OID table file. Once with the raw tree only, once also
// interpreted against the module (read once: it is read again only when the
// file changes), and once with the TCAP user found by application context,
// which interprets the MAP components with the MAP modules and the CAMEL
// components with the CAP phase 2 modules (also alone: the nine CAMEL
// messages). Lines are counted, not kept. Compare with tshark -V on whole
// captures: bench/capture_throughput.sh.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tcap/TcapAsn1Seam.h"

namespace {

class CountingSink : public quorvan::OutputSink {
  public:
    void WriteLine(std::string_view line) override { bytes_ += line.size(); }
    std::size_t bytes_ = 0;
};

// The nine CAMEL messages come first.
constexpr std::size_t kCamelMessages = 9;
constexpr std::array<std::string_view, 15> kMessages = {
    "628187480206f76b1e281c060700118605010101a011600f80020780a1090607040000010032016c61a1"
    "5f020101020100305780012a830884111487095040f79c01029f32061487572586f9bf34148107913366"
    "020000f0a3098007313233343536379f3605a12345678f9f3707913366020000f09f3807111487085040"
    "f79f39080230900211223370",
    "6581be480213b8490206f76b2a2828060700118605010101a01d611b80020780a1090607040000010032"
    "01a203020100a305a1030201006c8187a165020101020117305da05b300b800104810100a20380010230"
    "0b800105810100a203800102300b800106810100a203800102300b800107810101a203800102300b8001"
    "09810100a203800101300b800109810100a203800102300b80010a810101a203800101a1160201020201"
    "23300e8007a0058003008ca0a203800101a10602010302011f",
    "651c480206f7490213b86c12a1100201020201183008800107a403800101",
    "653a4802ec0f49020d7c6c30a117020103020124040fa00da003810101a10380011a820100a115020104"
    "020118300d800109a303810101a403800100",
    "64124902ec0f6c0ca10a02010402011604028490",
    "6281994804070004006b1a2818060700118605010101a00d600ba1090607040000010032016c75a17302"
    "0101020100306b80016e8208839021721090000f830303975785010a8c06831407010900bb0580038090"
    "a39c01029d068314070109009e0203619f320806079209100491f9bf35038301119f360513fa3d3dea9f"
    "37069122705700709f39080250114231016500bf3b088106912270570070",
    "6581b24802047b4904070004006b2a2828060700118605010101a01d611b80020780a109060704000001"
    "003201a203020100a305a1030201006c7aa165020101020117305da05b300b800104810100a203800102"
    "300b800105810100a203800102300b800106810100a203800102300b800107810101a203800102300b80"
    "0109810100a203800101300b800109810100a203800102300b80010a810101a203800101a11102010202"
    "01143009a00704050210792210",
    "65264804070004004902047b6c1aa1180201020201183010800104a206a20480028490a303810102",
    "64144904070004006c0ca10a02010302011604028495",
    "626a48042f3b46026b3a2838060700118605010101a02d602b80020780a109060704000001001302be1a"
    "2818060704000001010101a00da00b80099656051124006913f66c26a12402010102013b301c04010f04"
    "0eaa180da682dd6c31192d36bbdd468007917267415827f2",
    "626448046d5307026b1e281c060700118605010101a011600f80020780a1090607040000010001036c3c"
    "a13a0201000201023032040821431559116230f7810791907334250186040791907334250186a6088002"
    "0780850205e0ad0a80086835613051868427",
    "624548049a37020e6b1e281c060700118605010101a011600f80020780a109060704000001001b036c1d"
    "a11b020101020143a313040821038177392457f18107916005328636f5",
    "643d4904485a072d6b262824060700118605010101a0196117a109060704000001000103a203020100a3"
    "05a1030201006c0da30b02010002012230030a0101",
    "6250480465424d9f6b1e281c060700118605010101a011600f80020780a1090607040000010020036c28"
    "a126020101020117301e040862002103576065f30407912143550903f9040504d7765924a0028300",
    "6581d74804102b2e0f4904100108736c81c8a181c50201020201073081bca781b9a30904011184010581"
    "0101a309040112840105820102a30b0401418401053003830110a30b0401418401043003820110a30b04"
    "01418401043003820118a306040114840100a01d04012930183006830110840104300682011084010430"
    "06820118840104a01d04012a3018300683011084010430068201108401043006820118840104a01d0401"
    "2b3018300683011084010430068201108401043006820118840104a01504012130103006830110840104"
    "3006820110840104",
};

std::vector<std::uint8_t> Octets(std::string_view hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(k, 2)), nullptr, 16)));
    }
    return out;
}

void DecodeTcapMessages(benchmark::State& state, bool interpret, bool byContext = false,
                        std::size_t used = kMessages.size()) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    CountingSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    auto& tcap = *quorvan::Seams().tcap;
    tcap.LoadTcapOpcodeTable(qd);
    tcap.ResetTcapValues(qd);
    tcap.SetTcapUserOidConfigFile(qd, quorvan::ResolvePathString("\\ICF\\TCAP\\TCAPUSEROID.ICF"));
    tcap.ApplyTcapUserSetup(qd, ":TCAP_SSN", "6", "MAP", "");
    qd.SetInterpretTcapAsn1(interpret);
    tcap.SetFindTcapUserByAcName(qd, byContext);
    qd.SetRequestUserInput(false);
    qd.SetReportError(false);
    std::vector<std::vector<std::uint8_t>> messages;
    for (std::size_t m = 0; m < used; ++m) messages.push_back(Octets(kMessages[m]));
    auto& info = qd.GetSccpMessageInfo();
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& message = messages[k];
        k = (k + 1) % messages.size();
        const int count = static_cast<int>(message.size());
        for (int i = 0; i < count; ++i)
            qd.SetOctetDecimal(2 + i, message[static_cast<std::size_t>(i)]);
        qd.Set_MTPData_TotalSIFOctets(count);
        qd.Set_MTPData_SIFLastOctet(1 + count);
        info.called.ssnPresent = -1;
        info.called.ssn = 6;
        info.dataLengthIndex = 2;
        info.lengthIndicatorSize = 0;
        info.dataLength = static_cast<std::int16_t>(count);
        qd.DecodeMessageOctets(2, 0, 514, 0, count);
        quorvan::TcapAsn1SeamLog().Clear();
    }
    benchmark::DoNotOptimize(sink.bytes_);
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_msg"] =
        static_cast<double>(sink.bytes_) / static_cast<double>(state.iterations());
}

void BM_TcapMessagesRaw(benchmark::State& state) {
    DecodeTcapMessages(state, false);
}
BENCHMARK(BM_TcapMessagesRaw);

void BM_TcapMessagesInterpreted(benchmark::State& state) {
    DecodeTcapMessages(state, true);
}
BENCHMARK(BM_TcapMessagesInterpreted);

// The TCAP user by application context: the MAP dialogues' components are
// interpreted against the MAP version 2 and 3 operation modules, the CAMEL
// ones against the CAP phase 2 modules (component modules built in memory,
// each read once).
void BM_TcapMessagesInterpretedByContext(benchmark::State& state) {
    DecodeTcapMessages(state, true, true);
}
BENCHMARK(BM_TcapMessagesInterpretedByContext);

// The CAMEL messages alone, by application context.
void BM_CapMessagesInterpretedByContext(benchmark::State& state) {
    DecodeTcapMessages(state, true, true, kCamelMessages);
}
BENCHMARK(BM_CapMessagesInterpretedByContext);

}  // namespace
