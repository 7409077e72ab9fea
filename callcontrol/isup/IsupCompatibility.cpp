// ITU-T ISUP message and parameter compatibility information: what an
// exchange does with a message or parameter it does not understand. The
// parameter list names each upgraded parameter from the loaded call-control
// configuration.
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr RangeText kTransit[] = {{0, 0, "transit interpretation"},
                                  {1, 1, "end node interpretation"}};
constexpr RangeText kReleaseCall[] = {{0, 0, "do not release call"}, {1, 1, "release call"}};
constexpr RangeText kSendNotification[] = {{0, 0, "do not send notification"},
                                           {1, 1, "send notification"}};
constexpr RangeText kDiscardMessage[] = {{0, 0, "do not discard message (pass on)"},
                                         {1, 1, "discard message"}};
constexpr RangeText kContinues[] = {
    {0, 0, "information continues through the next octet"},
    {1, 1, "last octet"},
};

// ---- Message compatibility information ----

constexpr RangeText kMessagePassOnNotPossible[] = {{0, 0, "release call"},
                                                   {1, 1, "discard information"}};
constexpr RangeText kMessageInterworking[] = {
    {0, 0, "pass on"},
    {1, 1, "discard message"},
    {2, 2, "release call"},
    {3, 3, "reserved, assume 00"},
};
constexpr BitField kMessageInstructions[] = {
    {0, 0, 0, "Transit at intermediate exchange indicator (A)", kTransit, ""},
    {0, 1, 1, "Release call indicator (B)", kReleaseCall, ""},
    {0, 2, 2, "Send notification indicator (C)", kSendNotification, ""},
    {0, 3, 3, "Discard message indicator (D)", kDiscardMessage, ""},
    {0, 4, 4, "Pass on not possible indicator (E)", kMessagePassOnNotPossible, ""},
    {0, 5, 6, "Broadband/narrowband interworking indicator (GF)", kMessageInterworking, ""},
    {0, 7, 7, "Extension indicator (H)", kContinues, ""},
};

// ---- Parameter compatibility information ----

constexpr RangeText kDiscardParameter[] = {{0, 0, "do not discard parameter (pass on)"},
                                           {1, 1, "discard parameter"}};
constexpr RangeText kParameterPassOnNotPossible[] = {
    {0, 0, "release call"},
    {1, 1, "discard message"},
    {2, 2, "discard parameter"},
    {3, 3, "reserved (interpreted as 00)"},
};
constexpr BitField kParameterInstructions[] = {
    {0, 0, 0, "Transit at intermediate exchange indicator (A)", kTransit, ""},
    {0, 1, 1, "Release call indicator (B)", kReleaseCall, ""},
    {0, 2, 2, "Send notification indicator (C)", kSendNotification, ""},
    {0, 3, 3, "Discard message indicator (D)", kDiscardMessage, ""},
    {0, 4, 4, "Discard parameter indicator (E)", kDiscardParameter, ""},
    {0, 5, 6, "Pass on not possible indicator (GF)", kParameterPassOnNotPossible, ""},
    {0, 7, 7, "Ext ind (ext)", kContinues, ""},
};
constexpr RangeText kParameterInterworking[] = {
    {0, 0, "pass on"},
    {1, 1, "discard message"},
    {2, 2, "release call"},
    {3, 3, "discard parameter"},
};
constexpr RangeText kSpareCapital[] = {{0, 255, "Spare"}};
constexpr BitField kFirstFurtherInstructions[] = {
    {0, 0, 1, "Broadband/narrowband interworking indicator (JI)", kParameterInterworking, ""},
    {0, 2, 6, "Spare (ONMLK)", kSpareCapital, ""},
};
constexpr BitField kFurtherExtension[] = {{0, 7, 7, "Ext ind (ext)", kContinues, ""}};

constexpr int kParameterShortest = 2;
constexpr char kFirstFurtherLetter = 'A';

// "<label>" with " <bit map>, 0x<hex>" of the view's octet `offset` and
// nothing after it.
void PrintInstructionOctetLine(OutputPrinter& printer, const OctetView& octets, int offset,
                               std::string_view label) {
    printer.PrintLine("", label, " " + HexFieldText(octets, offset));
}

bool LastOctet(const OctetView& octets, int offset) {
    return octets.Bits(offset, 7, 1) == 1;
}

}  // namespace

void DecodeItuMessageCompatibilityInformation(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 1)) return;
    PrintInstructionOctetLine(printer, parameter, 0, "Instruction indicators Octet-1");
    PrintFields(printer, parameter, "", kMessageInstructions, kIsupFieldForm);
    for (int k = 1; k < parameter.Remaining(); ++k) {
        std::string label = "Instruction indicators Octet-1";
        label += static_cast<char>(kFirstFurtherLetter + k - 1);
        PrintInstructionOctetLine(printer, parameter, k, label);
    }
}

void DecodeItuParameterCompatibilityInformation(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, kParameterShortest)) return;
    OctetView upgraded = parameter;
    while (!upgraded.AtEnd()) {
        const int code = upgraded.Bits(0, 0, 8);
        std::string value = " " + HexFieldText(upgraded, 0);
        value += " ( PI = " + std::to_string(code);
        if (IsIsupParameterDefined(ctx, code)) value += ", " + GetIsupParameterName(ctx, code);
        value += " )";
        printer.PrintLine("", "Nth upgraded parameter", value);

        PrintInstructionOctetLine(printer, upgraded, 1, "Instruction indicators-1");
        PrintFields(printer, OctetsAt(upgraded, 1, 1), "", kParameterInstructions, kIsupFieldForm);
        int taken = 2;
        bool last = LastOctet(upgraded, 1);
        while (!last && taken < upgraded.Remaining()) {
            const OctetView further = OctetsAt(upgraded, taken, 1);
            PrintInstructionOctetLine(printer, further, 0, "Instruction indicators-n");
            if (taken == 2)
                PrintFields(printer, further, "", kFirstFurtherInstructions, kIsupFieldForm);
            PrintFields(printer, further, "", kFurtherExtension, kIsupFieldForm);
            last = LastOctet(further, 0);
            ++taken;
        }
        upgraded.Skip(taken);
    }
}

}  // namespace quorvan
