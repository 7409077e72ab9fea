#include "callcontrol/isup/IsupLines.h"

#include <algorithm>

#include "callcontrol/ParameterDispatch.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OutputPrinter.h"

namespace quorvan {
namespace {

IsupBerPrinter& BerPrinter() {
    static IsupBerPrinter printer = nullptr;
    return printer;
}

void PrintOctetLine(OutputPrinter& printer, std::string_view indent, const OctetView& octets,
                    int offset, std::string_view octetName) {
    std::string value = " " + HexFieldText(octets, offset);
    value += ", Octet-";
    value += octetName;
    printer.PrintLine(indent, "", value);
}

}  // namespace

void PrintIsupOctetLine(OutputPrinter& printer, std::string_view indent, const OctetView& octets,
                        int offset, std::string_view octetName) {
    PrintOctetLine(printer, indent, octets, offset, octetName);
}

void PrintIsupOctetLine(OutputPrinter& printer, std::string_view indent, const OctetView& octets,
                        int offset, int octetNumber) {
    PrintOctetLine(printer, indent, octets, offset, std::to_string(octetNumber));
}

std::string IsupFieldValue(const OctetView& octets, int offset, int firstBit, int lastBit,
                           int* value) {
    const auto octet = octets.ReadAt(offset);
    FieldLineText text;
    const int field = FormatField(text, octet ? &*octet : nullptr,
                                  BitField{0, firstBit, lastBit, {}}, kIsupFieldForm);
    if (value != nullptr) *value = field;
    return std::string(text.View());
}

OctetView ParameterOctetsOnward(const ParameterCall& call) {
    return CellRange(call.octets.Buffer(), call.octets.Position(), kToBufferEnd);
}

bool IsupLengthBelow(OutputPrinter& printer, const OctetView& parameter, int minimum) {
    if (parameter.Remaining() >= minimum) return false;
    PrintIsupInvalidLength(printer, parameter);
    return true;
}

void DecodeIsupSingleOctet(OutputPrinter& printer, const OctetView& parameter,
                           std::span<const BitField> fields) {
    if (IsupLengthBelow(printer, parameter, 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintFields(printer, parameter, "", fields, kIsupFieldForm);
}

void DecodeIsupIndicators(OutputPrinter& printer, const OctetView& parameter,
                          const IsupIndicatorParameter& p) {
    const int length = parameter.Remaining();
    if (length < p.shortest || (p.exact && length != p.shortest)) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    const int octets = std::min(p.octets, length);
    for (int octet = 0; octet < octets; ++octet) {
        if (p.connectionPrefix) printer.SetParameterType(" --");
        PrintIsupOctetLine(printer, "", parameter, octet, octet + 1);
        if (p.connectionPrefix) printer.SetParameterType("  -");
        for (const BitField& f : p.fields) {
            if (f.octet == octet) PrintField(printer, parameter, "", f, kIsupFieldForm);
        }
    }
}

void DecodeIsupRequestResponse(OutputPrinter& printer, const OctetView& parameter,
                               const IsupRequestResponseFields& fields) {
    if (IsupLengthBelow(printer, parameter, 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    const int type = PrintIsupField(printer, parameter, {0, 0, 0, "Type (A)", fields.types});
    PrintFields(printer, parameter, "", type == 1 ? fields.response : fields.request,
                kIsupFieldForm);
}

void SetIsupBerPrinter(IsupBerPrinter printer) {
    BerPrinter() = printer;
}

void PrintIsupBerComponents(DecodeContext& ctx, const OctetView& components) {
    if (BerPrinter() != nullptr) BerPrinter()(ctx, components);
}

void PrintIsupRangeLine(DecodeContext& ctx, std::string_view indent, int firstOctet,
                        int lastOctet) {
    ctx.Printer().PrintLine(
        indent, "", "Octet-" + std::to_string(firstOctet) + " to " + std::to_string(lastOctet));
}

std::string IsupDigitString(const OctetView& view, int count, bool odd) {
    std::string digits;
    for (int k = 0; k < count; ++k) {
        const std::string hex = view.Hex(k);
        digits += hex[1];
        digits += hex[0];
    }
    if (odd && !digits.empty()) digits.pop_back();
    return digits;
}

std::string IsupHexOctets(const OctetView& view, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) {
        out += view.Hex(k);
        out += ' ';
    }
    return out;
}

}  // namespace quorvan
