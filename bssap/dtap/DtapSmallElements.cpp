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

int DecodeCallControlCapabilities(DecodeContext& ctx, int index, int length,
                                  std::string_view indent) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(ctx, indent, " Octet-3", index);
    PrintIeFlag(ctx, inner, " DTMF", index, 0, ", MS supports DTMF",
                ", reserved for earlier versions");
    PrintIeFlag(ctx, inner, " Prolonged clearing procedure (PCP)", index, 1, ", MS supports PCP",
                ", MS does not support PCP");
    PrintIeFlag(ctx, inner, " Enhanced Network-initiated In-Call Modification procedure (ENICM)",
                index, 2, ", MS supports ENICM", ", MS does not support ENICM");
    PrintIeFlag(ctx, inner, " Multimedia CAT (MCAT)", index, 3, ", MS supports MCAT",
                ", MS does not support MCAT");
    PrintIeField(ctx, inner, " Maximum number of supported bearers", index, 4, 7);
    if (length > 1) {
        PrintIeOctet(ctx, indent, " Octet-4", index + 1);
        PrintIeField(ctx, inner, " Maximum number of speech bearers", index + 1, 0, 3);
        PrintIeField(ctx, inner, " Spare", index + 1, 4, 7, ", Spare");
    }
    return index + length;
}

int DecodeKeypadFacility(DecodeContext& ctx, int index, int /*length*/, std::string_view indent) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(ctx, indent, " Octet-1", index);
    int digit = 0;
    std::string value = IeFieldValue(ctx, index, 0, 6, &digit);
    value += ", ";
    value += PrintableChar(digit);
    ctx.Printer().PrintLine(inner, " Digit", value);
    PrintIeField(ctx, inner, " Spare", index, 7, 7);
    return index + 1;
}

int PrintDecodingNotImplemented(DecodeContext& ctx, int index, int length,
                                std::string_view indent) {
    ctx.Printer().PrintLine(indent, "  Decoding not implemented", "");
    return index + length;
}

int DecodeRejectCause(DecodeContext& ctx, int index, int /*length*/, std::string_view indent) {
    PrintIeField(ctx, indent, " Reject Cause Value", index, 0, 7, kRejectCauses,
                 ", Value reserved");
    return index + 1;
}

int DecodeIdentityType(DecodeContext& ctx, int index, int /*length*/, std::string_view indent) {
    PrintIeField(ctx, indent, " Type", index, 0, 3, kIdentityTypes,
                 ", Error : Unknown Identity Type");
    return index;
}

int DecodeLocationUpdatingType(DecodeContext& ctx, int index, int length, std::string_view indent) {
    const std::string inner = IeIndent(indent, 2);
    PrintIeField(ctx, inner, "Location Update Type", index, 0, 1, kLocationUpdateTypes, "");
    PrintIeField(ctx, inner, "Spare", index, 2, 2);
    PrintIeFlag(ctx, inner, "Follow-on Request", index, 3, ", Follow-on request pending",
                ", No follow-on request pending");
    return index + length;
}

int DecodeCipheringKeySequenceNumber(DecodeContext& ctx, int index, bool highHalf,
                                     std::string_view indent) {
    const int first = highHalf ? 4 : 0;
    int key = 0;
    std::string value = IeFieldValue(ctx, index, first, first + 2, &key);
    const std::string_view meaning = key == kNoKey
                                         ? LookupText(kNoKeyByDirection, ctx.Message().Get_MsgDir(),
                                                      ", No Key MS->MSC/VLR, Reserved MSC/VLR->MS.")
                                         : ", Sequence number.";
    ctx.Printer().PrintLine(indent, " Ciphering Key Sequence Number",
                            IeWithMeaning(std::move(value), meaning));
    PrintIeField(ctx, indent, " Spare", index, first + 3, first + 3);
    return index;
}

int DecodeSpareHalfOctet(DecodeContext& ctx, int index, bool highHalf, std::string_view indent) {
    const int first = highHalf ? 4 : 0;
    PrintIeField(ctx, indent, " Spare Half Octet", index, first, first + 3);
    return index;
}

int DecodeNotificationIndicator(DecodeContext& ctx, int index, int /*length*/,
                                std::string_view indent) {
    PrintIeField(ctx, indent, " Notification description", index, 0, 6, kNotifications,
                 ", Reserved");
    PrintIeFlag(ctx, indent, " Extension Indicator", index, 7, ", no extension",
                ", Octet extended");
    return index + 1;
}

int SkipDtapField(DecodeContext& /*ctx*/, int index, int length, std::string_view /*indent*/) {
    return index + length;
}

int DecodeCmServiceType(DecodeContext& ctx, int index, int /*length*/, std::string_view indent) {
    PrintIeField(ctx, IeIndent(indent, 2), "CM Service Type", index, 0, 3, kCmServiceTypes,
                 ", Error : Unknown CM-Service Type");
    return index;
}

}  // namespace quorvan
