// ITU-T ISUP cause indicators: location, coding standard, class, cause value
// and diagnostics. Octet 2 is always the cause value octet.
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr RangeText kLocations[] = {
    {0, 0, "user (U)"},
    {1, 1, "private network serving the local user (LPN)"},
    {2, 2, "public network serving the local user (LN)"},
    {3, 3, "transit network (TN)"},
    {4, 4, "public network serving the remote user (RLN)"},
    {5, 5, "private network serving the remote user (RPN)"},
    {7, 7, "international network (INTL)"},
    {10, 10, "network beyond interworking point (BI)"},
    {12, 15, "reserved for national use"},
};

constexpr ValueText kCodingStandards[] = {
    {0, "ITU-T standardized coding"},
    {1, "ISO/IEC standard"},
    {2, "national standard"},
    {3, "standard specific to identified location"},
};

constexpr ValueText kCauseClasses[] = {
    {0, "normal event"},
    {1, "normal event"},
    {2, "resource unavailable"},
    {3, "service or option not available"},
    {4, "service or option not implemented"},
    {5, "invalid message (e.g. parameter out of range)"},
    {6, "protocol error (e.g. unknown message)"},
    {7, "interworking"},
};

constexpr ValueText kCauseValues[] = {
    {1, "Unallocated (unassigned) number"},
    {2, "No route to specified transit network"},
    {3, "No route to destination Condition"},
    {4, "Send special information tone"},
    {5, "Misdialled trunk prefix"},
    {6, "Channel unacceptable"},
    {7, "Call awarded and being delivered in an established channel"},
    {8, "Preemption"},
    {9, "Preemption - circuit reserved for reuse"},
    {16, "Normal call clearing"},
    {17, "User busy"},
    {18, "No user responding"},
    {19, "No answer from user (user alerted)"},
    {20, "Subscriber absent"},
    {21, "Call rejected"},
    {22, "Number changed"},
    {23, "Redirection to new destination"},
    {25, "Exchange routing error"},
    {26, "Non-selected user clearing"},
    {27, "Destination out of order"},
    {28, "Invalid number format (address incomplete)"},
    {29, "Facility rejected"},
    {30, "Response to STATUS ENQUIRY"},
    {31, "Normal, unspecified"},
    {34, "No circuit/channel available"},
    {38, "Network out of order"},
    {39, "Permanent frame mode connection out of service"},
    {40, "Permanent frame mode connection operational"},
    {41, "Temporary failure"},
    {42, "Switching equipment congestion"},
    {43, "Access information discarded"},
    {44, "Requested circuit/channel not available"},
    {46, "Precedence call blocked"},
    {47, "Resource unavailable, unspecified"},
    {49, "Quality of service not available"},
    {50, "Requested facility not subscribed"},
    {53, "Outgoing calls barred within CUG"},
    {55, "Incoming calls barred within CUG"},
    {57, "Bearer capability not authorized"},
    {58, "Bearer capability not presently available"},
    {62, "Inconsistency in designated outgoing access information and subscriber class"},
    {63, "Service or option not available, unspecified"},
    {65, "Bearer capability not implemented"},
    {66, "Channel type not implemented"},
    {69, "Requested facility not implemented"},
    {70, "Only restricted digital information bearer capability is available"},
    {79, "Service or option not implemented, unspecified"},
    {81, "Invalid call reference value"},
    {82, "Identified channel does not exist"},
    {83, "A suspended call exists, but this call identity does not"},
    {84, "Call identity in use"},
    {85, "No call suspended"},
    {86, "Call having the requested call identity has been cleared"},
    {87, "User not member of CUG"},
    {88, "Incompatible destination"},
    {90, "Non-existent CUG"},
    {91, "Invalid transit network selection"},
    {95, "Invalid message, unspecified"},
    {96, "Mandatory information element is missing"},
    {97, "Message type non-existent or not implemented"},
    {98, "Message not compatible with call state or message type non-existent or not implemented"},
    {99, "Information element /parameter non-existent or not implemented"},
    {100, "Invalid information element contents"},
    {101, "Message not compatible with call state"},
    {102, "Recovery on timer expiry"},
    {103, "Parameter non-existent or not implemented, passed on"},
    {110, "Message with unrecognized parameter, discarded"},
    {111, "Protocol error, unspecified"},
    {127, "Interworking, unspecified"},
};

constexpr std::string_view kSpare = "spare";

}  // namespace

std::string_view ItuCauseLocationText(int location) {
    return LookupText(kLocations, location, kSpare);
}

std::string_view ItuCauseValueText(int cause) {
    return LookupText(kCauseValues, cause, kSpare);
}

void PrintItuCauseValueOctet(OutputPrinter& printer, const OctetView& octet, int octetNumber) {
    PrintIsupOctetLine(printer, "", octet, 0, octetNumber);
    PrintIsupField(printer, octet, {0, 4, 6, "Cause Class", kCauseClasses, ""});
    PrintIsupField(printer, octet, {0, 0, 6, "Cause Value", kCauseValues, kSpare});
    PrintIsupField(printer, octet, {0, 7, 7, "Ext ind (ext)", kIsupExtensionTexts, ""});
}

void DecodeItuCauseIndicators(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (length < 2) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 3, "Location", kLocations, kSpare});
    PrintIsupField(printer, parameter, {0, 4, 4, "Spare", {}, ""});
    PrintIsupField(printer, parameter, {0, 5, 6, "Coding standard", kCodingStandards, ""});
    PrintIsupField(printer, parameter, {0, 7, 7, "Ext ind (ext)", kIsupExtensionTexts, ""});
    PrintItuCauseValueOctet(printer, OctetsAt(parameter, 1, 1), 2);
    for (int k = 2; k < length; ++k) {
        printer.PrintLine("", "Diagnostics", " " + HexFieldText(parameter, k));
    }
}

}  // namespace quorvan
