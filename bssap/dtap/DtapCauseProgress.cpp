// The call-control cause and progress indicator elements, which share the
// location and coding standard layout of their first octet. Octets 3 and 4
// are read whatever the length; diagnostics only within the element.
#include <algorithm>
#include <string>

#include "bssap/IeLines.h"
#include "bssap/dtap/DtapElements.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kCauseLocations[] = {
    {0, ", User"},
    {1, ", Private network serving the local user"},
    {2, ", Public network serving the local user"},
    {3, ", Transit network"},
    {4, ", Public network serving the remote user"},
    {5, ", Private network serving the remote user"},
    {7, ", International network"},
    {10, ", Network beyond interworking point"},
};

constexpr ValueText kProgressLocations[] = {
    {0, ", User"},
    {1, ", Private network serving the local user"},
    {2, ", Public network serving the local user"},
    {4, ", Public network serving the remote user"},
    {5, ", Private network serving the remote user"},
    {10, ", Network beyond interworking point"},
};

constexpr ValueText kCauseCodingStandards[] = {
    {0, ", Standard as described in CCITT Recommendation Q.931"},
    {1, ", Reserved for other international standards"},
    {2, ", National standard"},
    {3, ", Standard defined for the GSM PLMNS / PCS PCNS"},
};

constexpr ValueText kProgressCodingStandards[] = {
    {0, ", Standardized coding, as described in CCITT Recommendation Q.931"},
    {1, ", Reserved for other international standards"},
    {2, ", National standard"},
    {3, ", Standard defined for the GSM PLMNS as described below"},
};

constexpr ValueText kCauseClasses[] = {
    {0, ", Normal event"},
    {1, ", Normal event"},
    {2, ", Resource unavailable"},
    {3, ", Service or option not available"},
    {4, ", Service or option not implemented"},
    {5, ", Invalid message"},
    {6, ", Protocol error"},
    {7, ", Interworking"},
};

// The named values first; each class's "unspecified" text covers the rest
// of its range.
constexpr RangeText kCauseValues[] = {
    {1, 1, ", Unassigned (unallocated) number"},
    {3, 3, ", No route to destination"},
    {6, 6, ", Channel unacceptable"},
    {8, 8, ", Operator determined barring"},
    {16, 16, ", Normal call clearing"},
    {17, 17, ", User busy"},
    {18, 18, ", No user responding"},
    {19, 19, ", User alerting, no answer"},
    {21, 21, ", Call rejected"},
    {22, 22, ", Number changed"},
    {26, 26, ", Non-selected user clearing"},
    {27, 27, ", Destination out of order"},
    {28, 28, ", Invalid number format (incomplete number)"},
    {29, 29, ", Facility rejected"},
    {30, 30, ", Response to STATUS ENQUIRY"},
    {0, 31, ", Normal, unspecified"},
    {34, 34, ", No circuit/channel available"},
    {38, 38, ", Network out of order"},
    {41, 41, ", Temporary failure"},
    {42, 42, ", Switching equipment congestion"},
    {43, 43, ", Access information discarded"},
    {44, 44, ", Requested circuit/channel not available"},
    {32, 47, ", Resources unavailable, unspecified"},
    {49, 49, ", Quality of service unavailable"},
    {50, 50, ", Requested facility not subscribed"},
    {55, 55, ", Incoming calls barred within the CUG"},
    {57, 57, ", Bearer capability not authorized"},
    {58, 58, ", Bearer capability not presently available"},
    {48, 63, ", Service or option not available, unspecified"},
    {65, 65, ", Bearer service not implemented"},
    {68, 68, ", ACM equal to or greater than ACMmax"},
    {69, 69, ", Requested facility not implemented"},
    {70, 70, ", Only restricted digital information bearer capability is available"},
    {64, 79, ", Service or option not implemented, unspecified"},
    {81, 81, ", Invalid transaction identifier value"},
    {87, 87, ", User not member of a CUG"},
    {88, 88, ", Incompatible destination"},
    {91, 91, ", Invalid transit network selection"},
    {80, 95, ", Semantically incorrect message"},
    {96, 96, ", Invalid mandatory information"},
    {97, 97, ", Message type non-existent or not implemented"},
    {98, 98, ", Message type not compatible with protocol state"},
    {99, 99, ", Information element non-existent or not implemented"},
    {100, 100, ", Conditional information element error"},
    {101, 101, ", Message not compatible with protocol state"},
    {102, 102, ", Recovery on timer expiry"},
    {103, 111, ", Protocol error, unspecified"},
    {112, 127, ", Interworking, unspecified"},
};

constexpr ValueText kProgressDescriptions[] = {
    {1,
     ", Call is not end-to-end PLMN/ISDN, further call progress information can be available "
     "in-band"},
    {2, ", Destination address is non-PLMN/ISDN"},
    {3, ", Origination address is non-PLMN/ISDN"},
    {4, ", Call has returned to the PLMN/ISDN"},
    {8, ", In-band information or appropriate pattern now available"},
    {32, ", Call is end-to-end PLMN/ISDN"},
};

}  // namespace

int DecodeDtapCause(DecodeContext& ctx, const OctetView& octets, int length,
                    std::string_view indent) {
    PrintIeOctet(ctx, indent, "  Octet-3", octets, 0);
    PrintIeField(ctx, indent, "   Location", octets, 0, 0, 3, kCauseLocations, ", Reserved value");
    PrintIeField(ctx, indent, "   Spare", octets, 0, 4, 4);
    PrintIeField(ctx, indent, "   Coding Standard", octets, 0, 5, 6, kCauseCodingStandards, "");
    const int noExtension = PrintIeFlag(ctx, indent, "   Extension Ind", octets, 0, 7,
                                        ", Octet not extended.", ", Octet extended.");
    int c = 0;
    if (noExtension == 0) {
        PrintIeOctet(ctx, indent, "  Octet-3a", octets, 1);
        PrintIeField(ctx, indent, "   Recommendation", octets, 1, 0, 6);
        c = 1;
    }
    const int cause = c + 1;
    PrintIeOctet(ctx, indent, "  Octet-4", octets, cause);
    ctx.Printer().PrintLine(indent, "   Cause", "");
    int causeClass = 0;
    std::string classValue = IeBitMap(octets, cause, 4, 6);
    IeFieldValue(octets, cause, 4, 6, &causeClass);
    classValue += ", Class-" + std::to_string(causeClass);
    classValue += LookupText(kCauseClasses, causeClass);
    ctx.Printer().PrintLine(indent, "     Cause : Class", classValue);
    PrintIeField(ctx, indent, "     Cause : Class/Value", octets, cause, 0, 6, kCauseValues, "");
    PrintIeFlag(ctx, indent, "     Extension Indicator", octets, cause, 7, ", no extension",
                ", Octet extended");
    // Diagnostics within the element (and the buffer).
    for (int d = cause + 1; d < length && octets.Has(d + 1); ++d) {
        PrintIeField(ctx, indent, "  Diagnostics", octets, d, 0, 6);
        if ((octets.Peek(d).value_or(0) & 0x80) == 0) break;
    }
    return length;
}

int DecodeDtapProgressIndicator(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent) {
    PrintIeOctet(ctx, indent, "  Octet 3", octets, 0);
    PrintIeField(ctx, indent, "   Location", octets, 0, 0, 3, kProgressLocations, ", Reserved");
    PrintIeField(ctx, indent, "   Spare", octets, 0, 4, 4);
    PrintIeField(ctx, indent, "   Coding standard", octets, 0, 5, 6, kProgressCodingStandards, "");
    PrintIeOctet(ctx, indent, "  Octet 4", octets, 1);
    PrintIeField(ctx, indent, "   Progress description", octets, 1, 0, 6, kProgressDescriptions,
                 ", Unspecific");
    return length;
}

}  // namespace quorvan
