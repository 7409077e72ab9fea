// PRINT CB and PRINT VAR LAD printouts through the line router in the
// default decoder mode, after print setup lines that use every key (signal,
// IA and block choice, indexes as numbers, hex, registers and expressions,
// byte counts, the ASN.1 length mode, zero-octet ends, the Pemric, SIP and
// raw-decode outputs, DEBUGSCRIPT and VARSAVE), with the PRINT CB debug
// listing on for inputs whose first octet is odd.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kUserConfig =
    ":MTP3_USER ITU 5 ISUP\n"
    ":MTP3_USER ITU 3 SCCP\n"
    ":SIGNAL_SETUP SIGA - - - X X 0 0 0 0 0 0 6 0 N 0 0 0 0 Y - N N - -\n"
    ":SIGNAL_SETUP SIGB - - - X X 0 0 0 0 0 0 5 0 N 0 0 0 0 N - N N - -\n"
    ":PRINT_CB_SETUP SIGNAL=SIGA, BLOCK=BLKA, CBPOINTERIN=DR10, STARTOCTETPROTOCOL=0, "
    "CBDATASTARTINDEX=PR0-4, INDEXCOUNT=8, OCTETSPERWORD=1, OCTETPOSITION=H0LS, "
    "MESSAGEDIRECTION=S\n"
    ":PRINT_CB_SETUP SIGNAL=SIGA, STARTOCTETPROTOCOL=2, INDEXCOUNT=Dorvant, OCTETSPERWORD=2, "
    "OCTETPOSITION=H0MS, MESSAGEDIRECTION=R\n"
    ":PRINT_CB_SETUP SIGNAL=SIGB, STARTOCTETPROTOCOL=253, PEMRICCONFIG=X\n"
    ":PRINT_CB_SETUP SIGNAL=SIGB, BLOCK=BLKB, STARTOCTETPROTOCOL=255, VARSAVE=MSGID-DR1, "
    "BYTECOUNT=76, OCTETSPERWORD=2\n"
    ":PRINT_CB_SETUP SIGNAL=SIGB, BLOCK=BLKC, STARTOCTETPROTOCOL=1, DATAENDSATZEROBYTE, "
    "OCTETSPERWORD=2, CBDATAENDINDEX=0X20, CBDATASTARTINDEX=DR2*2+1, DEBUGSCRIPT\n"
    ":PRINT_CB_SETUP IA=1234, BLOCK=BLKA, STARTOCTETPROTOCOL=100, DATASTARTAFTERINDEX=DR3, "
    "LASTINDEX=WR1, OCTETSPERWORD=1\n"
    ":PRINT_CB_SETUP IA=99, BLOCK=BLKA, STARTOCTETPROTOCOL=254, CBDATASTARTINDEX=0, "
    "CBDATAENDINDEX=DR1 AND 15, OCTETSPERWORD=2\n"
    ":PRINT_LAD_VAR_SETUP SIGNAL=SIGA, STARTOCTETPROTOCOL=2, INDEXCOUNT=Dorvant, "
    "DELNULLLEADOCTETS, OCTETSPERWORD=1, DATASTARTINDEX=1\n"
    ":PRINT_LAD_VAR_SETUP SIGNAL=SIGB, STARTOCTETPROTOCOL=0, DATASTARTINDEX=0, "
    "DATAENDINDEX=7, OCTETSPERWORD=2\n"
    ":PRINT_LAD_VAR_SETUP IA=1234, BLOCK=BLKA, STARTOCTETPROTOCOL=1, INDEXCOUNT=4, "
    "OCTETSPERWORD=1\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoderWithUserConfig(kUserConfig);
    // The tables of the usual messages read once (every module state goes
    // back before each input).
    static const bool warm = (d.WarmUpWithCommonMessages(), true);
    (void)warm;
    d.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
    d.qd.SetDecoderMode(0);
    d.qd.SetVastrelBlock(false, 0);
    d.qd.SetPrintCbDebug((data[0] & 1) != 0);
    quorvanfuzz::FeedLinesToRouter(d.qd, data + 1, size - 1);
    return 0;
}
