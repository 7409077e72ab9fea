// The small DTAP fields: an optional octet line, then one line per bit field.
#include <string>

#include "bssap/dtap/DtapElements.h"
#include "bssap/IeLines.h"
#include "framework/Conversions.h"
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

int DecodeCallControlCapabilities(QuorvanDecoder& qd, int index, int length,
                                  std::string_view indent) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(qd, indent, " Octet-3", index);
    PrintIeFlag(qd, inner, " DTMF", index, 0, ", MS supports DTMF",
                ", reserved for earlier versions");
    PrintIeFlag(qd, inner, " Prolonged clearing procedure (PCP)", index, 1, ", MS supports PCP",
                ", MS does not support PCP");
    PrintIeFlag(qd, inner, " Enhanced Network-initiated In-Call Modification procedure (ENICM)",
                index, 2, ", MS supports ENICM", ", MS does not support ENICM");
    PrintIeFlag(qd, inner, " Multimedia CAT (MCAT)", index, 3, ", MS supports MCAT",
                ", MS does not support MCAT");
    PrintIeField(qd, inner, " Maximum number of supported bearers", index, 4, 7);
    if (length > 1) {
        PrintIeOctet(qd, indent, " Octet-4", index + 1);
        PrintIeField(qd, inner, " Maximum number of speech bearers", index + 1, 0, 3);
        PrintIeField(qd, inner, " Spare", index + 1, 4, 7, ", Spare");
    }
    return index + length;
}

int DecodeKeypadFacility(QuorvanDecoder& qd, int index, int /*length*/, std::string_view indent) {
    const std::string inner = IeIndent(indent, 1);
    PrintIeOctet(qd, indent, " Octet-1", index);
    int digit = 0;
    std::string value = IeFieldValue(qd, index, 0, 6, &digit);
    value += ", ";
    value += PrintableChar(digit);
    qd.PrintLine(inner, " Digit", value);
    PrintIeField(qd, inner, " Spare", index, 7, 7);
    return index + 1;
}

int PrintDecodingNotImplemented(QuorvanDecoder& qd, int index, int length,
                                std::string_view indent) {
    qd.PrintLine(indent, "  Decoding not implemented", "");
    return index + length;
}

int DecodeRejectCause(QuorvanDecoder& qd, int index, int /*length*/, std::string_view indent) {
    PrintIeField(qd, indent, " Reject Cause Value", index, 0, 7, kRejectCauses, ", Value reserved");
    return index + 1;
}

int DecodeIdentityType(QuorvanDecoder& qd, int index, int /*length*/, std::string_view indent) {
    PrintIeField(qd, indent, " Type", index, 0, 3, kIdentityTypes,
                 ", Error : Unknown Identity Type");
    return index;
}

int DecodeLocationUpdatingType(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    const std::string inner = IeIndent(indent, 2);
    PrintIeField(qd, inner, "Location Update Type", index, 0, 1, kLocationUpdateTypes, "");
    PrintIeField(qd, inner, "Spare", index, 2, 2);
    PrintIeFlag(qd, inner, "Follow-on Request", index, 3, ", Follow-on request pending",
                ", No follow-on request pending");
    return index + length;
}

int DecodeCipheringKeySequenceNumber(QuorvanDecoder& qd, int index, bool highHalf,
                                     std::string_view indent) {
    const int first = highHalf ? 4 : 0;
    int key = 0;
    std::string value = IeFieldValue(qd, index, first, first + 2, &key);
    const std::string_view meaning = key == kNoKey
                                         ? LookupText(kNoKeyByDirection, qd.Get_MsgDir(),
                                                      ", No Key MS->MSC/VLR, Reserved MSC/VLR->MS.")
                                         : ", Sequence number.";
    qd.PrintLine(indent, " Ciphering Key Sequence Number",
                 IeWithMeaning(std::move(value), meaning));
    PrintIeField(qd, indent, " Spare", index, first + 3, first + 3);
    return index;
}

int DecodeSpareHalfOctet(QuorvanDecoder& qd, int index, bool highHalf, std::string_view indent) {
    const int first = highHalf ? 4 : 0;
    PrintIeField(qd, indent, " Spare Half Octet", index, first, first + 3);
    return index;
}

int DecodeNotificationIndicator(QuorvanDecoder& qd, int index, int /*length*/,
                                std::string_view indent) {
    PrintIeField(qd, indent, " Notification description", index, 0, 6, kNotifications,
                 ", Reserved");
    PrintIeFlag(qd, indent, " Extension Indicator", index, 7, ", no extension", ", Octet extended");
    return index + 1;
}

int SkipDtapField(QuorvanDecoder& /*qd*/, int index, int length, std::string_view /*indent*/) {
    return index + length;
}

int DecodeCmServiceType(QuorvanDecoder& qd, int index, int /*length*/, std::string_view indent) {
    PrintIeField(qd, IeIndent(indent, 2), "CM Service Type", index, 0, 3, kCmServiceTypes,
                 ", Error : Unknown CM-Service Type");
    return index;
}

}  // namespace quorvan
