// Texts of the numbering plan indicator, one table for each wording that
// several decoders print alike.
#pragma once

#include "framework/ValueText.h"

namespace quorvan::numberingplans {

// The three-bit plan of ISUP numbers (called, calling, redirecting,
// connected, call transfer, generic ...).
inline constexpr ValueText kIsup[] = {
    {0, "spare"},
    {1, "ISDN (Telephony) numbering plan (Recommendation E.164)"},
    {2, "spare"},
    {3, "Data numbering plan (Recommendation X.121) (national use)"},
    {4, "Telex numbering plan (Recommendation F.69) (national use)"},
    {5, "reserved for national use"},
    {6, "reserved for national use"},
    {7, "spare"},
};

// The four-bit plan of BCD numbers and ISDN address strings, each text led
// by ", " as it follows the field value; the values left out are ", Reserved".
inline constexpr ValueText kBcdLed[] = {
    {0, ", Unknown"},
    {1, ", ISDN/telephony numbering plan (Recommendations E.164/E.163)"},
    {3, ", Data numbering plan (Recommendation X.121)"},
    {4, ", Telex numbering plan (Recommendation F.69)"},
    {8, ", National numbering plan"},
    {9, ", Private numbering plan"},
    {15, ", Reserved for extension"},
};

}  // namespace quorvan::numberingplans
