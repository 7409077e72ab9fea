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

bool Refused(OutputPrinter& printer, const OctetView& parameter, bool accepted) {
    if (accepted) return false;
    PrintIsupInvalidLength(printer, parameter);
    return true;
}

}  // namespace

void DecodeItuCircuitGroupSupervisionMessageType(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (Refused(printer, parameter, parameter.Remaining() >= 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintField(
        printer, parameter, "",
        {0, 0, 1, "Circuit group supervision message type indicator (BA)", kSupervisionTypes},
        kIsupFieldForm);
    PrintIsupField(printer, parameter, {0, 2, 7, "Spare (HGFEDC)", {}, "Spare"});
}

void DecodeItuRangeAndStatus(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (Refused(printer, parameter, length >= 1)) return;
    printer.PrintLine("", "Range", FieldText(parameter, {0, 0, 7, {}}, kIsupBareFieldForm));
    const int range = parameter.ReadAt(0).value_or(0);
    const std::int64_t cic = GetMessageCic(ctx);
    const StatusTexts* texts = FindStatusTexts(GetMessageTypeCode(ctx));
    std::int64_t circuit = cic;
    int remaining = range + 1;
    for (int j = 1; j < length; ++j) {
        printer.PrintLine("", "Status (Octet-" + std::to_string(j) + ")",
                          " " + parameter.BitMap(j, 0, 7));
        if (cic == -1) continue;
        for (int bit = 0; bit < 8 && remaining > 0; ++bit, ++circuit, --remaining) {
            const OctetView::BitMapValue field = parameter.BitMapAndValue(j, bit, bit);
            std::string value = " " + field.map;
            if (texts != nullptr) value += field.value != 0 ? texts->set : texts->clear;
            printer.PrintLine("", "CIC-" + std::to_string(circuit), value);
        }
    }
}

void DecodeItuCircuitAssignmentMap(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (Refused(printer, parameter, length >= 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    const int mapType =
        PrintIsupField(printer, parameter, {0, 0, 5, "Map type", kMapTypes, "Spare"});
    PrintIsupField(printer, parameter, {0, 6, 7, "Spare", {}, "spare"});
    int circuit = 1;
    for (int k = 1; k < length; ++k, circuit += 8) {
        std::string value;
        if (mapType != k1544MapType && circuit == kLastMapCircuit) {
            value = "CIC-31 ->" + parameter.BitMap(k, 0, 6);
        } else {
            value = "CIC-" + std::to_string(circuit + 7) + " ->" + parameter.BitMap(k, 0, 7);
        }
        value += "<- CIC-" + std::to_string(circuit);
        printer.PrintLine("", "Circuit assignment map", value);
    }
}

void DecodeItuCallReference(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (Refused(printer, parameter, parameter.Remaining() >= 5)) return;
    PrintIsupRangeLine(ctx, "", 1, 3);
    printer.PrintLine("", "Call Identity", IsupHexOctets(parameter, kPointCodeOctet));
    PrintIsupPointCode(ctx, OctetsAt(parameter, kPointCodeOctet, parameter.Remaining()));
}
void DecodeItuConnectionRequest(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (Refused(printer, parameter, length >= 3)) return;
    std::string reference = IsupHexOctets(parameter, kPointCodeOctet);
    reference.pop_back();
    printer.PrintLine("", "SCCP Local Reference", " " + reference);
    // The point code takes two octets; a shorter parameter hands over only
    // what it holds, so that no octet of the next parameter is read.
    const int pointCodeOctets = std::min(kItuPointCodeOctets, length - kPointCodeOctet);
    const int used = PrintIsupPointCode(ctx, OctetsAt(parameter, kPointCodeOctet, pointCodeOctets));
    // After a refused point code the classes follow its first octet.
    const int protocolClass = kPointCodeOctet + std::max(used, 1);
    if (protocolClass >= length) return;
    printer.PrintLine("", "Protocol class",
                      " " + std::to_string(parameter.ReadAt(protocolClass).value_or(0)));
    if (protocolClass + 1 >= length) return;
    printer.PrintLine("", "Credit",
                      " " + std::to_string(parameter.ReadAt(protocolClass + 1).value_or(0)));
}

void DecodeItuAccessTransport(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (Refused(printer, parameter, length >= 1)) return;
    // The Q.931 elements it carries, by the DSS1 element decoders; as hex
    // octets when the DSS1 table is not there.
    if (DecodeDss1ElementRun(ctx, parameter)) return;
    printer.PrintLine(
        "", "", length == 1 ? std::string("Octet-1") : "Octet-1 to " + std::to_string(length));
    printer.PrintLine("", "Access Transport", IsupHexOctets(parameter, length));
}

void DecodeItuClosedUserGroupInterlockCode(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (Refused(printer, parameter, parameter.Remaining() == 4)) return;
    printer.PrintLine("", "Network Identity (NI)", " " + parameter.Hex(0, 2));
    printer.PrintLine("", "Binary Code", " 0x" + parameter.Hex(2, 2));
}

}  // namespace quorvan
