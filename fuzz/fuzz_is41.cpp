// The IS-41 side of ANSI TCAP. The first input octet picks what the rest is:
//   0  an ANSI TCAP message through the dispatch hub (data type 514, TCAP
//      type ANSI, interpretation on), stored from buffer index 2 as the
//      raw-decode reader stores it; labelled by package, transaction memory
//      and the IS-41 tag table;
//   1  a parameter: the next octet picks the type name, the rest is the
//      value (as hex of the octets, or as the text itself when the first
//      octet's bit 2 is set) for the IS-41 parameter decoders;
//   2  the text of an IS41.ICF file for its reader, then the built-in
//      fallback of the table set-up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "tcap/Is41Parameters.h"
#include "tcap/Is41Tables.h"
#include "tcap/TcapSessionSeam.h"
#include "tcap/TcapState.h"

namespace {

constexpr int kMaxOctets = 4000;

constexpr std::string_view kTypes[] = {"IS41_DIGITS",
                                       "IS41_MIN",
                                       "IS41_BILLING_ID",
                                       "IS41_MSCID",
                                       "IS41_PC_SSN",
                                       "IS41_CALLING_PARTY_ID1",
                                       "IS41_SMS_TELESERV_IDENT",
                                       "IS41_AUTH_PERIOD",
                                       "IS41_ACTUAL_DURATION",
                                       "IS41_ALLOWED_CAL_DUR",
                                       "IS41_START_TIME",
                                       "IS41_MWI_MSG_COUNT",
                                       "IS41_CALL_BARRING_INF",
                                       "IS41_CALLING_FEAT_IND",
                                       "IS41_CALLING_FEAT_IND2",
                                       "IS41_CALLING_FEAT_IND3",
                                       "IS41_MOB_FEAT_IND",
                                       "IS41_TDMA_DATA_FEAT_IND",
                                       "IS41_SYS_CAP",
                                       "IS41_TRANSACT_CAP",
                                       "IS41_TRIG_CAP",
                                       "IS41_WIN_OP_CAP",
                                       "IS41_TRIG_TYPE",
                                       "IS41_WIN_TRIG_TYPE_LIST",
                                       "IS41_MWI_FEAT_INF",
                                       "IS41_SMS_ORIG_REST",
                                       "IS41_SMS_TERM_REST",
                                       "IS41_SERV_DIR",
                                       "IS41_SETUP_CODE",
                                       "IS41_QUERY_TYPE",
                                       "IS41_ORIG_IND",
                                       "IS41_TERM_REST_CODE",
                                       "IS41_REL_REASON",
                                       "IS41_QUAL_INF_CODE",
                                       "IS41_SYSTEM_MY_TYPE_CODE",
                                       "IS41_SYS_ACC_TYPE",
                                       "IS41_AUTH_CAP",
                                       "IS41_AUTH_ALGO_VER",
                                       "IS41_SMS_NOT_IND",
                                       "IS41_FAIL_REASON",
                                       "IS41_TERM_TYPE",
                                       "IS41_SMS_CAUSE_CODE",
                                       "IS41_ICI_IND",
                                       "IS41_MS_STATUS",
                                       "IS41_CONTROL_CH_MODE",
                                       "IS41_ORIG_CALL_TYPE_IND",
                                       "IS41_TDMA_SERV_CODE",
                                       "IS41_OTHER"};

void Message(quorvan::QuorvanDecoder& qd, const std::uint8_t* data, std::size_t size) {
    const int n = static_cast<int>(size);
    qd.Set_TCAPType(1);
    qd.SetInterpretTcapAsn1(true);
    qd.ClearOctetArray();
    for (int i = 0; i < n; ++i) qd.SetOctetDecimal(2 + i, data[i]);
    qd.SetOctetDecimal(0, n & 0xFF);
    qd.SetOctetDecimal(1, (n >> 8) & 0xFF);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(n + 1);
    auto& info = qd.GetSccpMessageInfo();
    info.called.ssnPresent = 0;
    info.calling.ssnPresent = 0;
    info.dataLengthIndex = 2;
    info.lengthIndicatorSize = 0;
    info.dataLength = static_cast<std::int16_t>(n);
    info.totalDataOctets = static_cast<std::int16_t>(n);
    qd.DecodeMessageOctets(2, 0, 514, 0, n);
    qd.ClearOctetArray();
}

void Parameter(quorvan::QuorvanDecoder& qd, bool asText, const std::uint8_t* data,
               std::size_t size) {
    if (size == 0) return;
    const std::string_view type = kTypes[data[0] % std::size(kTypes)];
    std::string value;
    if (asText) {
        value.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        static constexpr char kHex[] = "0123456789ABCDEF";
        for (std::size_t i = 1; i < size; ++i) {
            value += kHex[data[i] >> 4];
            value += kHex[data[i] & 15];
        }
    }
    quorvan::DecodeIs41Parameter(qd, type, value);
}

void ConfigFile(quorvan::QuorvanDecoder& qd, const std::uint8_t* data, std::size_t size) {
    const auto path = quorvanfuzz::WriteInputFile("IS41.ICF", data, size);
    auto& st = quorvan::GetIs41State(qd);
    st.tags.clear();
    st.opcodes.clear();
    quorvan::ReadIs41Config(qd, path.string());
    quorvan::InitIs41Tables(qd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size - 1 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    // The IS-41 and TCAP states as start-up left them: the transaction
    // memory fills from message to message, a file replaces the label
    // tables, and a message's TCAP user is written into the subsystem table.
    static const quorvan::TcapState startedTcap = quorvan::GetTcapState(d.qd);
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    // The first session start built the tables and nothing used the memory;
    // only an input that read a file changed the tables.
    static const quorvan::Is41State startedIs41 = quorvan::GetIs41State(d.qd);
    static bool tablesChanged = false;
    quorvan::Is41State& is41 = quorvan::GetIs41State(d.qd);
    if (tablesChanged) {
        is41 = startedIs41;
        tablesChanged = false;
    } else {
        is41.memory = startedIs41.memory;
    }
    quorvan::TcapState& tcap = quorvan::GetTcapState(d.qd);
    tcap.ssnUser = startedTcap.ssnUser;
    tcap.sessionUserValid = false;
    switch (data[0] % 3) {
        case 0:
            Message(d.qd, data + 1, size - 1);
            break;
        case 1:
            Parameter(d.qd, (data[0] & 4) != 0, data + 1, size - 1);
            break;
        default:
            tablesChanged = true;
            ConfigFile(d.qd, data + 1, size - 1);
            break;
    }
    return 0;
}
