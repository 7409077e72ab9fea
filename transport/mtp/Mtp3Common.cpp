#include "transport/mtp/Mtp3Common.h"

#include <array>
#include <cstdio>

#include "framework/QuorvanDecoder.h"

namespace quorvan {

namespace {

struct SiNames {
    std::string_view itu;
    std::string_view ansi;
};

constexpr std::array<SiNames, 16> kSiNames{{
    {"Signalling network management", "Signalling network management"},
    {"Signalling network testing and maintenance", "Signalling network testing and maintenance"},
    {"Signalling network testing and maintenance", "Signalling network testing and maintenance"},
    {"SCCP", "SCCP"},
    {"Telephone User Part (TUP)", "Telephone User Part (TUP)"},
    {"ISDN User Part (ISUP)", "ISDN User Part (ISUP)"},
    {"Data User Part, call and circuit related messages (DUP)",
     "Data User Part, call and circuit related messages (DUP)"},
    {"Data User Part, facility registration and cancellation messages (DUP)",
     "Data User Part, facility registration and cancellation messages (DUP)"},
    {"MTP Testing User Part", "MTP Testing User Part"},
    {"Spare", "Broadband ISDN User Part (ISUP)"},
    {"Spare", "Satellite ISDN User Part (ISUP)"},
    {"Spare", "Unknown User Part"},
    {"Q.AAL2", "Q.AAL2"},
    {"BICC, Bearer Independent Call Control Protocol", "Reserved for individual network use."},
    {"GCP, Gateway Control Protocol.", "Reserved for individual network use."},
    {"Spare", "Spare"},
}};

constexpr std::string_view kUnknownUserPart = "Unknown User Part";

constexpr std::array<std::string_view, 4> kNiTexts{
    ", International Network", ", Spare (for international use only)", ", National Indicator",
    ", Reserved for national use"};
constexpr std::array<std::string_view, 4> kJapanNiTexts{", National Indicator", ", Spare",
                                                        ", Spare", ", Spare"};

}  // namespace

std::string_view ItuServiceIndicatorName(int si) {
    return si >= 0 && si < 16 ? kSiNames[static_cast<std::size_t>(si)].itu : kUnknownUserPart;
}

std::string_view AnsiServiceIndicatorName(int si) {
    return si >= 0 && si < 16 ? kSiNames[static_cast<std::size_t>(si)].ansi : kUnknownUserPart;
}

std::string GetServiceIndicatorName(QuorvanDecoder& qd, int si) {
    switch (qd.Get_MTPSCCPType()) {
        case kMtpAnsi:
            return std::string(AnsiServiceIndicatorName(si));
        case kMtpItu:
        case kMtpChina:
        case kMtpJapan:
            return std::string(ItuServiceIndicatorName(si));
        default:
            return std::string(kUnknownUserPart);
    }
}

std::string_view NetworkIndicatorText(int mtpStandard, int ni) {
    if (ni < 0 || ni > 3) return {};
    const auto at = static_cast<std::size_t>(ni);
    return mtpStandard == kMtpJapan ? kJapanNiTexts[at] : kNiTexts[at];
}

void PrintMessageEndError(QuorvanDecoder& qd, std::string_view indent, std::string_view what) {
    qd.PrintLine(indent, "Error : " + std::string(what), "", 0);
}

bool SifHolds(QuorvanDecoder& qd, int last, std::string_view indent) {
    if (last <= qd.Get_SIFLastOctet()) return true;
    PrintMessageEndError(qd, indent, "Message ends before this field");
    return false;
}

std::string HexOctetText(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

}  // namespace quorvan
