// The BICC application transport parameter (decode number 5120) and the
// walker of the BAT ASE information elements it carries for context 5.
#include <algorithm>
#include <string>
#include <string_view>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/bicc/BiccDecoders.h"
#include "callcontrol/bicc/BiccElements.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;
constexpr int kBatAse = 5;
constexpr int kCodecList = 4;
constexpr int kShortest = 4;
constexpr int kEncapsulatedOctet = 5;

// Codec lists and signals hold elements themselves. Real lists go one level
// down; the walk stops descending after a few levels, so that a parameter of
// nested lists cannot make each level dump and walk the rest of the message
// again (the contents stay in the "Data Octets" dump of the outer element).
constexpr int kMaxElementNesting = 4;
thread_local int elementNesting = 0;

constexpr std::string_view kElementName = "BAT ASE INFORMATION ELEMENT NAME";
constexpr std::string_view kPastTheEnd =
    "Error : BAT ASE element runs past the end of the message.";

constexpr RangeText kExtension[] = {{0, 0, "further octet exists"}, {1, 1, "last octet"}};

constexpr RangeText kGeneralAction[] = {{0, 1, "Pass on information element"},
                                        {2, 2, "Discard information element"},
                                        {3, 3, "Release call"}};
constexpr RangeText kNotification[] = {{0, 0, "Do not send notification"},
                                       {1, 1, "Send notification"}};
constexpr RangeText kReserved[] = {{0, 1, "reserved"}};
constexpr RangeText kPassOnNotPossible[] = {{0, 0, "Release call"},
                                            {1, 1, "Discard information element"},
                                            {2, 2, "Discard BICC data"},
                                            {3, 3, "reserved (interpreted as 00)"}};
constexpr BitField kCompatibility[] = {
    {0, 0, 1, "Instruction indicator for general action", kGeneralAction, ""},
    {0, 2, 2, "Send notification indicator for general action", kNotification, ""},
    {0, 3, 3, "Reserved", kReserved, ""},
    {0, 4, 5, "Instruction indicator for pass-on not possible", kPassOnNotPossible, ""},
    {0, 6, 6, "Send notification indicator for pass-on not possible", kNotification, ""},
    {0, 7, 7, "Extension indicators", kExtension, ""},
};

// A stored number of the walker (0 when none is stored).
long long ReadNumber(DecodeContext& ctx, const char* name) {
    return BiccVarNumber(ctx, kBiccGroup, name);
}

// The element's name line: numbered inside a codec list, else the
// left-aligned header line with the parameter-type marker.
void PrintElementName(DecodeContext& ctx, const std::string& name) {
    const long long n = ReadNumber(ctx, kCodecNumber);
    std::string label;
    if (n < 1) {
        label = "  " + std::string(kElementName);
        ctx.Printer().SetPrintAlignLeft(-1);
        ctx.Printer().SetParameterType("+++");
        ctx.Printer().PrintLine("", label, name);
        ctx.Printer().SetParameterType("");
        ctx.Printer().SetPrintAlignLeft(0);
        if (GetUnderlineOption(ctx))
            ctx.Printer().PrintLine("", "  " + std::string(kElementName.size(), '-'), "");
        return;
    }
    label = "INFORMATION ELEMENT NAME No. " + std::to_string(n);
    ctx.Printer().SetParameterType("+++");
    ctx.Printer().PrintLine("", label, name);
    ctx.Printer().SetParameterType("");
    BiccVarSave(ctx, kBiccGroup, kCodecNumber, std::to_string(n + 1));
    if (GetUnderlineOption(ctx)) ctx.Printer().PrintLine("", std::string(label.size(), '-'), "");
}

}  // namespace

void DecodeBiccApplicationTransport(DecodeContext& ctx, int index, int length) {
    if (length < kShortest) {
        PrintIsupInvalidLength(ctx, index, length);
        return;
    }
    // The codec numbering starts afresh at every parameter; so does the end
    // of the codec list it belongs to.
    BiccVarDelete(ctx, kBiccGroup, kCodecNumber);
    BiccVarDelete(ctx, kBiccGroup, kCodecListLastIndex);
    const int context = CellView(ctx.Buffer(), index).Peek().value_or(0) & 0x7F;
    PrintApplicationTransportHeader(ctx, index);
    if (length < kEncapsulatedOctet) return;
    const int first = index + kEncapsulatedOctet - 1;
    ctx.Printer().HexDump(first, length - kEncapsulatedOctet,
                          "Encapsulated Application Information", 0, "   ", -1);
    if (context != kBatAse) return;
    const OctetView pointerOctet = CellView(ctx.Buffer(), first);
    const int optionalPointer = pointerOctet.Peek().value_or(0);
    std::string pointer =
        " " + HexFieldText(pointerOctet, 0) + ", " + std::to_string(optionalPointer);
    if (optionalPointer == 0) pointer += ", no optional data";
    ctx.Printer().PrintLine("", "Pointer to optional data", pointer);
    DecodeBatAseElements(ctx, first + 1, kEncapsulatedOctet, length);
}

void DecodeBatAseElements(DecodeContext& ctx, int index, int offset, int total) {
    if (elementNesting > kMaxElementNesting) return;
    struct NestingLevel {
        NestingLevel() { ++elementNesting; }
        ~NestingLevel() { --elementNesting; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;
    } const level;
    const int last = ctx.Message().Get_SIFLastOctet();
    while (offset < total) {
        // An element never starts past the message's last octet.
        if (index > last) {
            ctx.Printer().PrintLine("", "", std::string(kPastTheEnd));
            return;
        }
        const OctetView element = CellView(ctx.Buffer(), index);
        const int identifier = element.Peek().value_or(0);
        const std::string name =
            config::Upper(" " + HexFieldText(CellView(ctx.Buffer(), index), 0) + ", " +
                          std::string(LookupText(std::span<const RangeText>(kBatIdentifierNames),
                                                 identifier, "spare")));
        if (index >= ReadNumber(ctx, kCodecListLastIndex))
            BiccVarDelete(ctx, kBiccGroup, kCodecNumber);
        PrintElementName(ctx, name);
        if (identifier == kCodecList) BiccVarSave(ctx, kBiccGroup, kCodecNumber, "1");

        const int lengthAt = index + 1;
        if (lengthAt > last) {
            ctx.Printer().PrintLine("", "", std::string(kPastTheEnd));
            return;
        }
        PrintIsupHexField(ctx, "", "Length Octet-1", lengthAt, 0, 7);
        PrintIsupField(ctx, "", "Extension indicators", lengthAt, 7, 7, kExtension, "");
        int length = 0;
        int compatibilityAt = 0;
        const int lengthOctet = element.Peek(1).value_or(0);
        if ((lengthOctet & 0x80) != 0) {
            length = lengthOctet & 0x7F;
            ctx.Printer().PrintLine("", "Length",
                                    " " + GetBitmapAndDecimalValue(length, 0, 6, kOctetBits));
            offset += 1;
            if (ReadNumber(ctx, kCodecNumber) == 1) {
                BiccVarSave(ctx, kBiccGroup, kCodecListLastIndex,
                            std::to_string(lengthAt + length));
            }
            compatibilityAt = lengthAt + 1;
        } else {
            if (lengthAt + 1 > last) {
                ctx.Printer().PrintLine("", "", std::string(kPastTheEnd));
                return;
            }
            const int low = PrintIsupBareField(ctx, "", "Length (LSB)", lengthAt, 0, 6);
            PrintIsupHexField(ctx, "", "Length Octet-2", lengthAt + 1, 0, 7);
            PrintIsupField(ctx, "", "Extension indicators", lengthAt + 1, 7, 7, kExtension, "");
            const int high = PrintIsupBareField(ctx, "", "Length (MSB)", lengthAt + 1, 0, 6);
            length = low + 128 * high;
            ctx.Printer().PrintLine("", "Length",
                                    " " + GetBitmapAndDecimalValue(length, 0, 13, 14));
            offset += 2;
            compatibilityAt = lengthAt + 2;
        }
        // The compatibility octet and the contents must lie in the message.
        if (compatibilityAt + std::max(length, 1) - 1 > last) {
            ctx.Printer().PrintLine("", "", std::string(kPastTheEnd));
            return;
        }
        PrintIsupHexField(ctx, "", "Compatibility Information", compatibilityAt, 0, 7);
        PrintIsupFields(ctx, "", compatibilityAt, kCompatibility);
        const int count = length - 1;
        if (count > 0) {
            ctx.Printer().HexDump(compatibilityAt + 1, count - 1, "Data Octets", 0, "   ", -1);
            if (const BatElementDecoder decode = FindBatElementDecoder(identifier)) {
                decode(ctx, compatibilityAt + 1, count);
            }
        }
        index = compatibilityAt + length;
        offset += 1 + length;
    }
}

}  // namespace quorvan
