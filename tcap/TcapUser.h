// The TCAP user of a message and the operation names of the raw printout.
#pragma once

#include <string>
#include <string_view>

#include "framework/MessageRecords.h"

namespace quorvan {

class CASN1;
class DecodeContext;
class QuorvanDecoder;

// "INAP", "CAP", "MAP" or "MOVRIN" from the subsystem-number table (INAP
// before CAP before MAP before MOVRIN, over both addresses); "???" when
// neither address has an entry.
std::string GetTcapUserBySsn(DecodeContext& ctx, const SccpMessageInfo& info);
// The full choice: the table, the application contexts of the tag list
// looked up in the OID table file, the user's answer (or the default) and
// the session memory. May ask the user.
std::string ChooseTcapUser(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags);
// The user word of the OID table file's current row for the OID: an exact
// match wins, else the last match with wildcards; "" when none.
std::string LookupTcapUserInOidFile(DecodeContext& ctx, std::string_view oid);
std::string GetTcapUserOidConfigFile(DecodeContext& ctx);
// Checks the OID table file that a configuration named, each time it
// changed: one that is missing, no regular file or faulty fails a batch run
// with one line naming it (framework/TableFile.h).
void CheckTcapOidTable(DecodeContext& ctx);

// The MAP version of the message being interpreted: 1 unless the TCAP user
// is MAP; then the version of the matched OID-table row (0 when it is not a
// number).
int GetMapVersion(DecodeContext& ctx);

// Operation names by code given as hex text; a value above 255 names the
// invalid code.
std::string GetMapOperationName(DecodeContext& ctx, std::string_view hex);
std::string GetInapOperationName(DecodeContext& ctx, std::string_view hex);
std::string GetCapOperationName(DecodeContext& ctx, std::string_view hex);

}  // namespace quorvan
