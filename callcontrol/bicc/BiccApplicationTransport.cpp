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

void DecodeBiccApplicationTransport(DecodeContext& ctx, const OctetView& parameter) {
    const int length = parameter.Remaining();
    if (length < kShortest) {
        PrintIsupInvalidLength(ctx.Printer(), parameter);
        return;
    }
    // The codec numbering starts afresh at every parameter; so does the end
    // of the codec list it belongs to.
    BiccVarDelete(ctx, kBiccGroup, kCodecNumber);
    BiccVarDelete(ctx, kBiccGroup, kCodecListLastIndex);
    const int context = parameter.Peek().value_or(0) & 0x7F;
    PrintApplicationTransportHeader(ctx.Printer(), parameter);
    if (length < kEncapsulatedOctet) return;
    const OctetView pointerOctet = OctetsAt(parameter, kEncapsulatedOctet - 1, 1);
    ctx.Printer().HexDump(pointerOctet.Position(), length - kEncapsulatedOctet,
                          "Encapsulated Application Information", 0, "   ", -1);
    if (context != kBatAse) return;
    const int optionalPointer = pointerOctet.Peek().value_or(0);
    std::string pointer =
        " " + HexFieldText(pointerOctet, 0) + ", " + std::to_string(optionalPointer);
    if (optionalPointer == 0) pointer += ", no optional data";
    ctx.Printer().PrintLine("", "Pointer to optional data", pointer);
    // The elements are walked as far as the parameter's length says, but
    // never past the message's last octet.
    DecodeBatAseElements(ctx, MessageView(ctx, pointerOctet.Position() + 1),
                         length - kEncapsulatedOctet);
}

void DecodeBatAseElements(DecodeContext& ctx, OctetView elements, int count) {
    if (elementNesting > kMaxElementNesting) return;
    struct NestingLevel {
        NestingLevel() { ++elementNesting; }
        ~NestingLevel() { --elementNesting; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;
    } const level;
    OutputPrinter& printer = ctx.Printer();
    const auto pastTheEnd = [&printer] { printer.PrintLine("", "", std::string(kPastTheEnd)); };
    for (int walked = 0; walked < count;) {
        // An element never starts past the message's last octet.
        if (elements.AtEnd()) return pastTheEnd();
        // The end of a codec list is kept as a buffer position.
        const int start = elements.Position();
        const OctetView identifierOctet = elements.Sub(1);
        const int identifier = identifierOctet.Peek().value_or(0);
        const std::string name =
            config::Upper(" " + HexFieldText(identifierOctet, 0) + ", " +
                          std::string(LookupText(std::span<const RangeText>(kBatIdentifierNames),
                                                 identifier, "spare")));
        if (start >= ReadNumber(ctx, kCodecListLastIndex))
            BiccVarDelete(ctx, kBiccGroup, kCodecNumber);
        PrintElementName(ctx, name);
        if (identifier == kCodecList) BiccVarSave(ctx, kBiccGroup, kCodecNumber, "1");

        if (elements.AtEnd()) return pastTheEnd();
        const OctetView firstLength = elements.Sub(1);
        PrintField(printer, firstLength, "", {0, 0, 7, "Length Octet-1"}, kIsupHexFieldForm);
        PrintIsupField(printer, firstLength, {0, 7, 7, "Extension indicators", kExtension});
        int length = 0;
        const int lengthOctet = firstLength.Peek().value_or(0);
        if ((lengthOctet & 0x80) != 0) {
            length = lengthOctet & 0x7F;
            printer.PrintLine("", "Length",
                              " " + GetBitmapAndDecimalValue(length, 0, 6, kOctetBits));
            walked += 1;
            if (ReadNumber(ctx, kCodecNumber) == 1) {
                BiccVarSave(ctx, kBiccGroup, kCodecListLastIndex,
                            std::to_string(firstLength.Position() + length));
            }
        } else {
            if (elements.AtEnd()) return pastTheEnd();
            const int low =
                PrintField(printer, firstLength, "", {0, 0, 6, "Length (LSB)"}, kIsupBareFieldForm);
            const OctetView secondLength = elements.Sub(1);
            PrintField(printer, secondLength, "", {0, 0, 7, "Length Octet-2"}, kIsupHexFieldForm);
            PrintIsupField(printer, secondLength, {0, 7, 7, "Extension indicators", kExtension});
            const int high = PrintField(printer, secondLength, "", {0, 0, 6, "Length (MSB)"},
                                        kIsupBareFieldForm);
            length = low + 128 * high;
            printer.PrintLine("", "Length", " " + GetBitmapAndDecimalValue(length, 0, 13, 14));
            walked += 2;
        }
        // The compatibility octet and the contents must lie in the message.
        if (!elements.Has(std::max(length, 1))) return pastTheEnd();
        const OctetView compatibility = OctetsAt(elements, 0, 1);
        PrintField(printer, compatibility, "", {0, 0, 7, "Compatibility Information"},
                   kIsupHexFieldForm);
        PrintFields(printer, compatibility, "", kCompatibility, kIsupFieldForm);
        if (length > 1) {
            const OctetView contents = OctetsAt(elements, 1, length - 1);
            printer.HexDump(contents.Position(), length - 2, "Data Octets", 0, "   ", -1);
            if (const BatElementDecoder decode = FindBatElementDecoder(identifier)) {
                decode(ctx, contents);
            }
        }
        // A length of 0 leaves the next element at the compatibility octet.
        elements.Skip(length);
        walked += 1 + length;
    }
}

}  // namespace quorvan
