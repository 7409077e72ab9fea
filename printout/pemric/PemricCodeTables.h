// Code tables that several Pemric parameters share: the two numbering plan
// tables, the release cause table, the mobile basic service codes and the
// call indicators' fields.
#pragma once

#include "printout/pemric/PemricFieldTable.h"

namespace quorvan {

// Plan table A: ISDN, data and private plans, every other value "Reserved".
extern const PemricMeaning kPemricPlanA;
// Plan table B: unknown to national plan, every other value "Spare (reserved/market use)".
extern const PemricMeaning kPemricPlanB;
// Release causes, each text ending in two blanks; no text for the values
// it does not list.
extern const PemricMeaning kPemricCause;
// Teleservice codes ("plmn-specificTS-1" to "plmn-specificTS-F" built from
// the value), every other value "unknown".
extern const PemricMeaning kPemricTeleservice;
// Bearer service codes ("plmn-specificBS-1" to "plmn-specificBS-F"); no text
// for the values it does not list.
extern const PemricMeaning kPemricBearerService;
// The call indicators' end-to-end method, end-to-end information, ISDN user
// part and SCCP method fields.
extern const PemricMeaning kPemricEndToEndMethod;
extern const PemricMeaning kPemricEndToEndInformation;
extern const PemricMeaning kPemricIsdnUserPart;
extern const PemricMeaning kPemricSccpMethod;
// Originating codes 0 to 9, which the originating code and the operation and
// maintenance originating code share (they differ from 10 on).
extern const RangeText kPemricOriginatingCodeRows[10];

}  // namespace quorvan
