// BTAP data (the octet after the length octet first) through the BTAP entry,
// with a fixed BTAP table file in the program folder (no BTAP table file is
// shipped); the data length is the input's first octet.
#include <cstddef>
#include <cstdint>

#include "bssap/Btap.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kTable =
    ":BTAP\n"
    ":IE \n"
    "5 <CL RESET>\n"
    "6 <CO SETUP>\n"
    "7 <CL UNIT DATA>\n"
    ":IEI \n"
    "4 1 <Cause>\n"
    "8 2 <Fixed>\n"
    ":IESETUP \n"
    "IE 5 RESET\n"
    "IEI 4 M TV - <Cause>\n"
    "IEI 9 O TLV - <Cell>\n"
    "IE 6 SETUP\n"
    "IEI 9 M TLV - <Cell> OR\n"
    "IEI 10 M TDV - <Long>\n"
    "IEI 8 O TV - <Fixed>\n"
    "IE 7 UNIT\n"
    "IEI 11 M LV - <Data>\n"
    "IEI 12 O TLV - <Skipped>\n"
    ":IEIMAP \n"
    "4 1004 CAUSE\n"
    "9 1005 CELL\n"
    "10 3010 LONG\n"
    "11 2999 DATA\n"
    "12 7000 SKIPPED\n"
    ":END\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 272) return -1;
    static const bool written = [] {
        quorvanfuzz::WriteProgramFile("ICF/BTAP/BTAP.ICF", kTable);
        return true;
    }();
    (void)written;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(size) - 1;
    qd.SetOctetDecimal(0, data[0]);
    for (int k = 0; k < n; ++k) qd.SetOctetDecimal(1 + k, data[1 + k]);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(n);
    quorvan::DecodeBtap(qd, quorvan::IeCellsFrom(qd, 0), data[0], " ");
    d.EndInput();
    return 0;
}
