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
#include "framework/DecodeContext.h"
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

bool Refused(DecodeContext& ctx, int index, int length, bool accepted) {
    if (accepted) return false;
    PrintIsupInvalidLength(ctx, index, length);
    return true;
}

}  // namespace

void DecodeItuCircuitGroupSupervisionMessageType(DecodeContext& ctx, int index, int length) {
    if (Refused(ctx, index, length, length >= 1)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    PrintIsupField(ctx, "", "Circuit group supervision message type indicator (BA)", index, 0, 1,
                   kSupervisionTypes, "");
    PrintIsupField(ctx, "", "Spare (HGFEDC)", index, 2, 7, "Spare");
}

void DecodeItuRangeAndStatus(DecodeContext& ctx, int index, int length) {
    if (Refused(ctx, index, length, length >= 1)) return;
    int range = 0;
    std::string text = IsupFieldValue(ctx, index, 0, 7, &range);
    text.resize(text.size() - 2);  // no meaning: the value ends with the number
    ctx.Printer().PrintLine("", "Range", text);
    const std::int64_t cic = GetMessageCic(ctx);
    const StatusTexts* texts = FindStatusTexts(GetMessageTypeCode(ctx));
    std::int64_t circuit = cic;
    int remaining = range + 1;
    for (int j = 1; j < length; ++j) {
        const int at = index + j;
        ctx.Printer().PrintLine("", "Status (Octet-" + std::to_string(j) + ")",
                                " " + CellView(ctx.Buffer(), at).BitMap(0, 0, 7));
        if (cic == -1) continue;
        for (int bit = 0; bit < 8 && remaining > 0; ++bit, ++circuit, --remaining) {
            const OctetView::BitMapValue field =
                CellView(ctx.Buffer(), at).BitMapAndValue(0, bit, bit);
            std::string value = " " + field.map;
            if (texts != nullptr) value += field.value != 0 ? texts->set : texts->clear;
            ctx.Printer().PrintLine("", "CIC-" + std::to_string(circuit), value);
        }
    }
}

void DecodeItuCircuitAssignmentMap(DecodeContext& ctx, int index, int length) {
    if (Refused(ctx, index, length, length >= 1)) return;
    PrintIsupOctetLine(ctx, "", index, 1);
    const int mapType = PrintIsupField(ctx, "", "Map type", index, 0, 5, kMapTypes, "Spare");
    PrintIsupField(ctx, "", "Spare", index, 6, 7, "spare");
    int circuit = 1;
    for (int k = 1; k < length; ++k, circuit += 8) {
        const int at = index + k;
        std::string value;
        if (mapType != k1544MapType && circuit == kLastMapCircuit) {
            value = "CIC-31 ->" + CellView(ctx.Buffer(), at).BitMap(0, 0, 6);
        } else {
            value = "CIC-" + std::to_string(circuit + 7) + " ->" +
                    CellView(ctx.Buffer(), at).BitMap(0, 0, 7);
        }
        value += "<- CIC-" + std::to_string(circuit);
        ctx.Printer().PrintLine("", "Circuit assignment map", value);
    }
}

void DecodeItuCallReference(DecodeContext& ctx, int index, int length) {
    if (Refused(ctx, index, length, length >= 5)) return;
    PrintIsupRangeLine(ctx, "", 1, 3);
    ctx.Printer().PrintLine("", "Call Identity", IsupHexOctets(ctx, index, kPointCodeOctet));
    int at = index + kPointCodeOctet;
    PrintIsupPointCode(ctx, at, length - kPointCodeOctet);
}

void DecodeItuConnectionRequest(DecodeContext& ctx, int index, int length) {
    if (Refused(ctx, index, length, length >= 3)) return;
    std::string reference = IsupHexOctets(ctx, index, kPointCodeOctet);
    reference.pop_back();
    ctx.Printer().PrintLine("", "SCCP Local Reference", " " + reference);
    // The point code takes two octets; a shorter parameter hands over only
    // what it holds, so that no octet of the next parameter is read.
    int at = index + kPointCodeOctet;
    const int pointCodeOctets = std::min(kItuPointCodeOctets, length - kPointCodeOctet);
    PrintIsupPointCode(ctx, at, pointCodeOctets);
    const int last = index + length - 1;
    if (at + 1 > last) return;
    const OctetView after = CellView(ctx.Buffer(), at);
    ctx.Printer().PrintLine("", "Protocol class",
                            " " + std::to_string(after.ReadAt(1).value_or(0)));
    if (at + 2 > last) return;
    ctx.Printer().PrintLine("", "Credit", " " + std::to_string(after.ReadAt(2).value_or(0)));
}

void DecodeItuAccessTransport(DecodeContext& ctx, int index, int length) {
    if (Refused(ctx, index, length, length >= 1)) return;
    // The Q.931 elements it carries, by the DSS1 element decoders; as hex
    // octets when the DSS1 table is not there.
    if (DecodeDss1ElementRun(ctx, index, length)) return;
    ctx.Printer().PrintLine(
        "", "", length == 1 ? std::string("Octet-1") : "Octet-1 to " + std::to_string(length));
    ctx.Printer().PrintLine("", "Access Transport", IsupHexOctets(ctx, index, length));
}

void DecodeItuClosedUserGroupInterlockCode(DecodeContext& ctx, int index, int length) {
    if (Refused(ctx, index, length, length == 4)) return;
    const OctetView code = CellView(ctx.Buffer(), index);
    ctx.Printer().PrintLine("", "Network Identity (NI)", " " + code.Hex(0, 2));
    ctx.Printer().PrintLine("", "Binary Code", " 0x" + code.Hex(2, 2));
}

}  // namespace quorvan
