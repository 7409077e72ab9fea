#include "transport/mtp/Mtp3Common.h"

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {

namespace {

constexpr ValueText kItuSiNames[] = {
    {0, "Signalling network management"},
    {1, "Signalling network testing and maintenance"},
    {2, "Signalling network testing and maintenance"},
    {3, "SCCP"},
    {4, "Telephone User Part (TUP)"},
    {5, "ISDN User Part (ISUP)"},
    {6, "Data User Part, call and circuit related messages (DUP)"},
    {7, "Data User Part, facility registration and cancellation messages (DUP)"},
    {8, "MTP Testing User Part"},
    {9, "Spare"},
    {10, "Spare"},
    {11, "Spare"},
    {12, "Q.AAL2"},
    {13, "BICC, Bearer Independent Call Control Protocol"},
    {14, "GCP, Gateway Control Protocol."},
    {15, "Spare"},
};

// Where the ANSI column differs from the ITU-T one.
constexpr ValueText kAnsiSiDifferences[] = {
    {9, "Broadband ISDN User Part (ISUP)"},
    {10, "Satellite ISDN User Part (ISUP)"},
    {11, "Unknown User Part"},
    {13, "Reserved for individual network use."},
    {14, "Reserved for individual network use."},
};

constexpr ValueText kNiTexts[] = {{0, ", International Network"},
                                  {1, ", Spare (for international use only)"},
                                  {2, ", National Indicator"},
                                  {3, ", Reserved for national use"}};
constexpr ValueText kJapanNiTexts[] = {
    {0, ", National Indicator"}, {1, ", Spare"}, {2, ", Spare"}, {3, ", Spare"}};

}  // namespace

std::span<const ValueText> ItuServiceIndicatorTexts() {
    return kItuSiNames;
}

std::string_view ItuServiceIndicatorName(int si) {
    return LookupText(kItuSiNames, si, kUnknownUserPart);
}

std::string_view AnsiServiceIndicatorName(int si) {
    const ValueText* differs = FindValueText(kAnsiSiDifferences, si);
    return differs != nullptr ? differs->text : ItuServiceIndicatorName(si);
}

std::string_view NetworkIndicatorText(int mtpStandard, int ni) {
    const auto rows = mtpStandard == kMtpJapan ? std::span<const ValueText>(kJapanNiTexts)
                                               : std::span<const ValueText>(kNiTexts);
    return LookupText(rows, ni);
}

std::string GetServiceIndicatorName(DecodeContext& ctx, int si) {
    switch (ctx.Message().Get_MTPSCCPType()) {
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

void PrintMessageEndError(DecodeContext& ctx, std::string_view indent, std::string_view what) {
    ctx.Printer().PrintLine(indent, "Error : " + std::string(what), "", 0);
}

bool SifHolds(DecodeContext& ctx, const OctetView& sif, int offset, std::string_view indent) {
    if (sif.Has(offset + 1)) return true;
    PrintMessageEndError(ctx, indent, "Message ends before this field");
    return false;
}

std::string HexOctetText(int value) {
    return TwoHexDigits(value);
}

}  // namespace quorvan
