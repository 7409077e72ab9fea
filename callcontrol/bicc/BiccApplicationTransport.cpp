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
long long ReadNumber(QuorvanDecoder& qd, const char* name) {
    return BiccVarNumber(qd, kBiccGroup, name);
}

// The element's name line: numbered inside a codec list, else the
// left-aligned header line with the parameter-type marker.
void PrintElementName(QuorvanDecoder& qd, const std::string& name) {
    const long long n = ReadNumber(qd, kCodecNumber);
    std::string label;
    if (n < 1) {
        label = "  " + std::string(kElementName);
        qd.SetPrintAlignLeft(-1);
        qd.SetParameterType("+++");
        qd.PrintLine("", label, name);
        qd.SetParameterType("");
        qd.SetPrintAlignLeft(0);
        if (GetUnderlineOption(qd))
            qd.PrintLine("", "  " + std::string(kElementName.size(), '-'), "");
        return;
    }
    label = "INFORMATION ELEMENT NAME No. " + std::to_string(n);
    qd.SetParameterType("+++");
    qd.PrintLine("", label, name);
    qd.SetParameterType("");
    BiccVarSave(qd, kBiccGroup, kCodecNumber, std::to_string(n + 1));
    if (GetUnderlineOption(qd)) qd.PrintLine("", std::string(label.size(), '-'), "");
}

}  // namespace

void DecodeBiccApplicationTransport(QuorvanDecoder& qd, int index, int length) {
    if (length < kShortest) {
        PrintIsupInvalidLength(qd, index, length);
        return;
    }
    // The codec numbering starts afresh at every parameter; so does the end
    // of the codec list it belongs to.
    BiccVarDelete(qd, kBiccGroup, kCodecNumber);
    BiccVarDelete(qd, kBiccGroup, kCodecListLastIndex);
    const int context = CellView(qd, index).Peek().value_or(0) & 0x7F;
    PrintApplicationTransportHeader(qd, index);
    if (length < kEncapsulatedOctet) return;
    const int first = index + kEncapsulatedOctet - 1;
    qd.HexDump(first, length - kEncapsulatedOctet, "Encapsulated Application Information", 0, "   ",
               -1);
    if (context != kBatAse) return;
    const OctetView pointerOctet = CellView(qd, first);
    const int optionalPointer = pointerOctet.Peek().value_or(0);
    std::string pointer =
        " " + HexFieldText(pointerOctet, 0) + ", " + std::to_string(optionalPointer);
    if (optionalPointer == 0) pointer += ", no optional data";
    qd.PrintLine("", "Pointer to optional data", pointer);
    DecodeBatAseElements(qd, first + 1, kEncapsulatedOctet, length);
}

void DecodeBatAseElements(QuorvanDecoder& qd, int index, int offset, int total) {
    if (elementNesting > kMaxElementNesting) return;
    struct NestingLevel {
        NestingLevel() { ++elementNesting; }
        ~NestingLevel() { --elementNesting; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;
    } const level;
    const int last = qd.Get_SIFLastOctet();
    while (offset < total) {
        // An element never starts past the message's last octet.
        if (index > last) {
            qd.PrintLine("", "", std::string(kPastTheEnd));
            return;
        }
        const OctetView element = CellView(qd, index);
        const int identifier = element.Peek().value_or(0);
        const std::string name =
            config::Upper(" " + HexFieldText(CellView(qd, index), 0) + ", " +
                          std::string(LookupText(std::span<const RangeText>(kBatIdentifierNames),
                                                 identifier, "spare")));
        if (index >= ReadNumber(qd, kCodecListLastIndex))
            BiccVarDelete(qd, kBiccGroup, kCodecNumber);
        PrintElementName(qd, name);
        if (identifier == kCodecList) BiccVarSave(qd, kBiccGroup, kCodecNumber, "1");

        const int lengthAt = index + 1;
        if (lengthAt > last) {
            qd.PrintLine("", "", std::string(kPastTheEnd));
            return;
        }
        PrintIsupHexField(qd, "", "Length Octet-1", lengthAt, 0, 7);
        PrintIsupField(qd, "", "Extension indicators", lengthAt, 7, 7, kExtension, "");
        int length = 0;
        int compatibilityAt = 0;
        const int lengthOctet = element.Peek(1).value_or(0);
        if ((lengthOctet & 0x80) != 0) {
            length = lengthOctet & 0x7F;
            qd.PrintLine("", "Length", " " + GetBitmapAndDecimalValue(length, 0, 6, kOctetBits));
            offset += 1;
            if (ReadNumber(qd, kCodecNumber) == 1) {
                BiccVarSave(qd, kBiccGroup, kCodecListLastIndex, std::to_string(lengthAt + length));
            }
            compatibilityAt = lengthAt + 1;
        } else {
            if (lengthAt + 1 > last) {
                qd.PrintLine("", "", std::string(kPastTheEnd));
                return;
            }
            const int low = PrintIsupBareField(qd, "", "Length (LSB)", lengthAt, 0, 6);
            PrintIsupHexField(qd, "", "Length Octet-2", lengthAt + 1, 0, 7);
            PrintIsupField(qd, "", "Extension indicators", lengthAt + 1, 7, 7, kExtension, "");
            const int high = PrintIsupBareField(qd, "", "Length (MSB)", lengthAt + 1, 0, 6);
            length = low + 128 * high;
            qd.PrintLine("", "Length", " " + GetBitmapAndDecimalValue(length, 0, 13, 14));
            offset += 2;
            compatibilityAt = lengthAt + 2;
        }
        // The compatibility octet and the contents must lie in the message.
        if (compatibilityAt + std::max(length, 1) - 1 > last) {
            qd.PrintLine("", "", std::string(kPastTheEnd));
            return;
        }
        PrintIsupHexField(qd, "", "Compatibility Information", compatibilityAt, 0, 7);
        PrintIsupFields(qd, "", compatibilityAt, kCompatibility);
        const int count = length - 1;
        if (count > 0) {
            qd.HexDump(compatibilityAt + 1, count - 1, "Data Octets", 0, "   ", -1);
            if (const BatElementDecoder decode = FindBatElementDecoder(identifier)) {
                decode(qd, compatibilityAt + 1, count);
            }
        }
        index = compatibilityAt + length;
        offset += 1 + length;
    }
}

}  // namespace quorvan
