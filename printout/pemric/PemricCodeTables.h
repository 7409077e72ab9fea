// Code tables that several Pemric parameters share: the two numbering plan
// tables, the release cause table, the mobile basic service codes and the
// call indicators' fields.
#pragma once

#include <array>
#include <string_view>

#include "printout/pemric/PemricFieldTable.h"

namespace quorvan {

// The rows of the shared meanings below.
extern const RangeText kPemricPlanARows[3];
extern const RangeText kPemricPlanBRows[7];
extern const RangeText kPemricCauseRows[127];
extern const RangeText kPemricEndToEndMethodRows[4];
extern const RangeText kPemricEndToEndInformationRows[2];
extern const RangeText kPemricIsdnUserPartRows[2];
extern const RangeText kPemricSccpMethodRows[4];

// Plan table A: ISDN, data and private plans, every other value "Reserved".
inline constexpr PemricMeaning kPemricPlanA{kPemricPlanARows, "Reserved"};
// Plan table B: unknown to national plan, every other value "Spare (reserved/market use)".
inline constexpr PemricMeaning kPemricPlanB{kPemricPlanBRows, "Spare (reserved/market use)"};
// Release causes, each text ending in two blanks; no text for the values
// it does not list.
inline constexpr PemricMeaning kPemricCause{kPemricCauseRows};
// Teleservice codes ("plmn-specificTS-1" to "plmn-specificTS-F" built from
// the value), every other value "unknown".
extern const PemricMeaning kPemricTeleservice;
// Bearer service codes ("plmn-specificBS-1" to "plmn-specificBS-F"); no text
// for the values it does not list.
extern const PemricMeaning kPemricBearerService;
// The call indicators' end-to-end method, end-to-end information, ISDN user
// part and SCCP method fields.
inline constexpr PemricMeaning kPemricEndToEndMethod{kPemricEndToEndMethodRows};
inline constexpr PemricMeaning kPemricEndToEndInformation{kPemricEndToEndInformationRows};
inline constexpr PemricMeaning kPemricIsdnUserPart{kPemricIsdnUserPartRows};
inline constexpr PemricMeaning kPemricSccpMethod{kPemricSccpMethodRows};
// Originating codes 0 to 9, which the originating code and the operation and
// maintenance originating code share, and code 10 as each of them names it.
constexpr std::array<RangeText, 11> PemricOriginatingCodes(std::string_view code10) {
    return {{
        {0, 0, "Originating call, own A-subscriber in SSN"},
        {1, 1, "Originating call, own A-subscriber in GSN"},
        {2, 2, "Call from incoming trunk"},
        {3, 3, "Originating call from SUS-block"},
        {4, 4, "Originating call from OMS-block except testcall with individual selection"},
        {5, 5, "Testcall towards IL/OL/BL"},
        {6, 6, "Testcall with individual selection of BJ"},
        {7, 7, "Testcall with individual selection except BJ"},
        {8, 8, "Testcall with selection in specified route"},
        {9, 9, "Operator"},
        {10, 10, code10},
    }};
}

}  // namespace quorvan
