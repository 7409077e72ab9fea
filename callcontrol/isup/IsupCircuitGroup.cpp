// ITU-T ISUP circuit-group, reference and transport parameters: circuit group
// supervision message type, range and status, circuit assignment map, call
// reference, connection request, access transport and closed user group
// interlock code.
#include <algorithm>
#include <cstdint>
#include <string>

#include "callcontrol/CallControlEngine.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/dss1/Dss1Decoder.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr ValueText kSupervisionTypes[] = {
    {0, "maintenance oriented"},
    {1, "hardware failure oriented"},
    {2, "reserved for national use (used in 1984 version)"},
    {3, "spare"},
};

// The texts of a status bit by message type: bit 1, bit 0.
struct StatusTexts {
    int messageType;
    std::string_view set;
    std::string_view clear;
};
constexpr StatusTexts kStatusTexts[] = {
    {24, ", blocking", ", no blocking"},
    {41, ", blocking", ", no blocking"},
    {25, ", unblocking", ", no unblocking"},
    {26, ", blocking acknowledgement", ", no blocking acknowledgement"},
    {27, ", unblocking acknowledgement", ", no unblocking acknowledgement"},
};

const StatusTexts* FindStatusTexts(int messageType) {
    for (const StatusTexts& t : kStatusTexts) {
        if (t.messageType == messageType) return &t;
    }
    return nullptr;
}

constexpr int k1544MapType = 1;
constexpr ValueText kMapTypes[] = {
    {k1544MapType, "1544 kbit/s digital path map format (64 kbit/s base rate)"},
    {2, "2048 kbit/s digital path map format (64 kbit/s base rate)"},
};
// The map octet of a 2048 kbit/s map whose bit H stands for no circuit.
constexpr int kLastMapCircuit = 25;

// The point code of the call reference and connection request.
constexpr int kPointCodeOctet = 3;  // octets before it
constexpr int kItuPointCodeOctets = 2;

bool Refused(QuorvanDecoder& qd, int index, int length, bool accepted) {
    if (accepted) return false;
    PrintIsupInvalidLength(qd, index, length);
    return true;
}

}  // namespace

void DecodeItuCircuitGroupSupervisionMessageType(QuorvanDecoder& qd, int index, int length) {
    if (Refused(qd, index, length, length >= 1)) return;
    PrintIsupOctetLine(qd, "", index, 1);
    PrintIsupField(qd, "", "Circuit group supervision message type indicator (BA)", index, 0, 1,
                   kSupervisionTypes, "");
    PrintIsupField(qd, "", "Spare (HGFEDC)", index, 2, 7, "Spare");
}

void DecodeItuRangeAndStatus(QuorvanDecoder& qd, int index, int length) {
    if (Refused(qd, index, length, length >= 1)) return;
    int range = 0;
    std::string text = IsupFieldValue(qd, index, 0, 7, &range);
    text.resize(text.size() - 2);  // no meaning: the value ends with the number
    qd.PrintLine("", "Range", text);
    const std::int64_t cic = GetMessageCic(qd);
    const StatusTexts* texts = FindStatusTexts(GetMessageTypeCode(qd));
    std::int64_t circuit = cic;
    int remaining = range + 1;
    for (int j = 1; j < length; ++j) {
        const int at = index + j;
        qd.PrintLine("", "Status (Octet-" + std::to_string(j) + ")",
                     " " + CellView(qd, at).BitMap(0, 0, 7));
        if (cic == -1) continue;
        for (int bit = 0; bit < 8 && remaining > 0; ++bit, ++circuit, --remaining) {
            const OctetView::BitMapValue field = CellView(qd, at).BitMapAndValue(0, bit, bit);
            std::string value = " " + field.map;
            if (texts != nullptr) value += field.value != 0 ? texts->set : texts->clear;
            qd.PrintLine("", "CIC-" + std::to_string(circuit), value);
        }
    }
}

void DecodeItuCircuitAssignmentMap(QuorvanDecoder& qd, int index, int length) {
    if (Refused(qd, index, length, length >= 1)) return;
    PrintIsupOctetLine(qd, "", index, 1);
    const int mapType = PrintIsupField(qd, "", "Map type", index, 0, 5, kMapTypes, "Spare");
    PrintIsupField(qd, "", "Spare", index, 6, 7, "spare");
    int circuit = 1;
    for (int k = 1; k < length; ++k, circuit += 8) {
        const int at = index + k;
        std::string value;
        if (mapType != k1544MapType && circuit == kLastMapCircuit) {
            value = "CIC-31 ->" + CellView(qd, at).BitMap(0, 0, 6);
        } else {
            value = "CIC-" + std::to_string(circuit + 7) + " ->" + CellView(qd, at).BitMap(0, 0, 7);
        }
        value += "<- CIC-" + std::to_string(circuit);
        qd.PrintLine("", "Circuit assignment map", value);
    }
}

void DecodeItuCallReference(QuorvanDecoder& qd, int index, int length) {
    if (Refused(qd, index, length, length >= 5)) return;
    PrintIsupRangeLine(qd, "", 1, 3);
    qd.PrintLine("", "Call Identity", IsupHexOctets(qd, index, kPointCodeOctet));
    int at = index + kPointCodeOctet;
    PrintIsupPointCode(qd, at, length - kPointCodeOctet);
}

void DecodeItuConnectionRequest(QuorvanDecoder& qd, int index, int length) {
    if (Refused(qd, index, length, length >= 3)) return;
    std::string reference = IsupHexOctets(qd, index, kPointCodeOctet);
    reference.pop_back();
    qd.PrintLine("", "SCCP Local Reference", " " + reference);
    // The point code takes two octets; a shorter parameter hands over only
    // what it holds, so that no octet of the next parameter is read.
    int at = index + kPointCodeOctet;
    const int pointCodeOctets = std::min(kItuPointCodeOctets, length - kPointCodeOctet);
    PrintIsupPointCode(qd, at, pointCodeOctets);
    const int last = index + length - 1;
    if (at + 1 > last) return;
    const OctetView after = CellView(qd, at);
    qd.PrintLine("", "Protocol class", " " + std::to_string(after.ReadAt(1).value_or(0)));
    if (at + 2 > last) return;
    qd.PrintLine("", "Credit", " " + std::to_string(after.ReadAt(2).value_or(0)));
}

void DecodeItuAccessTransport(QuorvanDecoder& qd, int index, int length) {
    if (Refused(qd, index, length, length >= 1)) return;
    // The Q.931 elements it carries, by the DSS1 element decoders; as hex
    // octets when the DSS1 table is not there.
    if (DecodeDss1ElementRun(qd, index, length)) return;
    qd.PrintLine("", "",
                 length == 1 ? std::string("Octet-1") : "Octet-1 to " + std::to_string(length));
    qd.PrintLine("", "Access Transport", IsupHexOctets(qd, index, length));
}

void DecodeItuClosedUserGroupInterlockCode(QuorvanDecoder& qd, int index, int length) {
    if (Refused(qd, index, length, length == 4)) return;
    const OctetView code = CellView(qd, index);
    qd.PrintLine("", "Network Identity (NI)", " " + code.Hex(0, 2));
    qd.PrintLine("", "Binary Code", " 0x" + code.Hex(2, 2));
}

}  // namespace quorvan
