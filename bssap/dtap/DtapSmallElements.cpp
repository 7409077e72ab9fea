// The small DTAP fields: an optional octet line, then one line per bit field.
#include <string>

#include "bssap/IeLines.h"
#include "bssap/dtap/DtapElements.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kRejectCauses[] = {
    {1, ", Unallocated TMSI"},
    {2, ", IMSI unknown in HLR"},
    {3, ", Illegal MS"},
    {4, ", IMSI unknown in VLR"},
    {5, ", IMEI not accepted"},
    {6, ", Illegal ME"},
    {11, ", PLMN not allowed"},
    {12, ", Location area not allowed"},
    {13, ", Roaming not allowed in this location area"},
    {17, ", Network failure"},
    {20, ", MAC failure"},
    {21, ", Synch failure"},
    {22, ", Congestion"},
    {32, ", Service option not supported"},
    {33, ", Requested service option not subscribed"},
    {34, ", Service option temporarily out of order"},
    {38, ", Call cannot be identified"},
    {95, ", Semantically incorrect message"},
    {96, ", Invalid Mandatory information"},
    {97, ", Message type non-existent or not implemented"},
    {98, ", Message type not compatible with"},
    {99, ", Information element non-existent or not implemented"},
    {100, ", Conditional information element error"},
    {101, ", Message not compatible with protocol state"},
    {111, ", Protocol error, unspecified"},
};

constexpr ValueText kIdentityTypes[] = {
    {1, ", IMSI"},
    {2, ", IMEI"},
    {3, ", IMEISV"},
    {4, ", TMSI"},
};

constexpr ValueText kLocationUpdateTypes[] = {
    {0, ", Normal"},
    {1, ", Periodic"},
    {2, ", IMSI Attach"},
    {3, ", Reserved"},
};

constexpr ValueText kNotifications[] = {
    {0, ", User suspended"},
    {1, ", User resumed"},
    {2, ", Bearer change"},
};

constexpr ValueText kCmServiceTypes[] = {
    {1, ", Mobile originating call establishment or packet mode connection establishment"},
    {2, ", Emergency call establishment"},
    {4, ", Short message service"},
    {8, ", Supplementary service activation"},
};

// Key sequence number 7 by the message direction (1 received, 2 sent).
constexpr ValueText kNoKeyByDirection[] = {
    {1, ", No Key."},
    {2, ", Reserved."},
};
constexpr int kNoKey = 7;

}  // namespace

int DecodeCallControlCapabilities(DecodeContext& ctx, const OctetView& octets, int length,
                                  std::string_view indent) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(ctx, indent, " Octet-3", octets, 0);
    PrintIeFlag(ctx, inner, " DTMF", octets, 0, 0, ", MS supports DTMF",
                ", reserved for earlier versions");
    PrintIeFlag(ctx, inner, " Prolonged clearing procedure (PCP)", octets, 0, 1,
                ", MS supports PCP", ", MS does not support PCP");
    PrintIeFlag(ctx, inner, " Enhanced Network-initiated In-Call Modification procedure (ENICM)",
                octets, 0, 2, ", MS supports ENICM", ", MS does not support ENICM");
    PrintIeFlag(ctx, inner, " Multimedia CAT (MCAT)", octets, 0, 3, ", MS supports MCAT",
                ", MS does not support MCAT");
    PrintIeField(ctx, inner, " Maximum number of supported bearers", octets, 0, 4, 7);
    if (length > 1) {
        PrintIeOctet(ctx, indent, " Octet-4", octets, 1);
        PrintIeField(ctx, inner, " Maximum number of speech bearers", octets, 1, 0, 3);
        PrintIeField(ctx, inner, " Spare", octets, 1, 4, 7, ", Spare");
    }
    return length;
}

int DecodeKeypadFacility(DecodeContext& ctx, const OctetView& octets, int /*length*/,
                         std::string_view indent) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(ctx, indent, " Octet-1", octets, 0);
    int digit = 0;
    std::string value = IeFieldValue(octets, 0, 0, 6, &digit);
    value += ", ";
    value += PrintableChar(digit);
    ctx.Printer().PrintLine(inner, " Digit", value);
    PrintIeField(ctx, inner, " Spare", octets, 0, 7, 7);
    return 1;
}

int PrintDecodingNotImplemented(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent) {
    ctx.Printer().PrintLine(indent, "  Decoding not implemented", "");
    return length;
}

int DecodeRejectCause(DecodeContext& ctx, const OctetView& octets, int /*length*/,
                      std::string_view indent) {
    PrintIeField(ctx, indent, " Reject Cause Value", octets, 0, 0, 7, kRejectCauses,
                 ", Value reserved");
    return 1;
}

int DecodeIdentityType(DecodeContext& ctx, const OctetView& octets, int /*length*/,
                       std::string_view indent) {
    PrintIeField(ctx, indent, " Type", octets, 0, 0, 3, kIdentityTypes,
                 ", Error : Unknown Identity Type");
    return 0;
}

int DecodeLocationUpdatingType(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent) {
    const std::string inner = IeIndent(indent, 2);
    PrintIeField(ctx, inner, "Location Update Type", octets, 0, 0, 1, kLocationUpdateTypes, "");
    PrintIeField(ctx, inner, "Spare", octets, 0, 2, 2);
    PrintIeFlag(ctx, inner, "Follow-on Request", octets, 0, 3, ", Follow-on request pending",
                ", No follow-on request pending");
    return length;
}

int DecodeCipheringKeySequenceNumber(DecodeContext& ctx, const OctetView& octets, bool highHalf,
                                     std::string_view indent) {
    const int first = highHalf ? 4 : 0;
    int key = 0;
    std::string value = IeFieldValue(octets, 0, first, first + 2, &key);
    const std::string_view meaning = key == kNoKey
                                         ? LookupText(kNoKeyByDirection, ctx.Message().Get_MsgDir(),
                                                      ", No Key MS->MSC/VLR, Reserved MSC/VLR->MS.")
                                         : ", Sequence number.";
    ctx.Printer().PrintLine(indent, " Ciphering Key Sequence Number",
                            IeWithMeaning(std::move(value), meaning));
    PrintIeField(ctx, indent, " Spare", octets, 0, first + 3, first + 3);
    return 0;
}

int DecodeSpareHalfOctet(DecodeContext& ctx, const OctetView& octets, bool highHalf,
                         std::string_view indent) {
    const int first = highHalf ? 4 : 0;
    PrintIeField(ctx, indent, " Spare Half Octet", octets, 0, first, first + 3);
    return 0;
}

int DecodeNotificationIndicator(DecodeContext& ctx, const OctetView& octets, int /*length*/,
                                std::string_view indent) {
    PrintIeField(ctx, indent, " Notification description", octets, 0, 0, 6, kNotifications,
                 ", Reserved");
    PrintIeFlag(ctx, indent, " Extension Indicator", octets, 0, 7, ", no extension",
                ", Octet extended");
    return 1;
}

int SkipDtapField(DecodeContext& /*ctx*/, const OctetView& /*octets*/, int length,
                  std::string_view /*indent*/) {
    return length;
}

int DecodeCmServiceType(DecodeContext& ctx, const OctetView& octets, int /*length*/,
                        std::string_view indent) {
    PrintIeField(ctx, IeIndent(indent, 2), "CM Service Type", octets, 0, 0, 3, kCmServiceTypes,
                 ", Error : Unknown CM-Service Type");
    return 0;
}

}  // namespace quorvan
