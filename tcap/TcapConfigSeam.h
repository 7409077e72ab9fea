// What the configuration commands ask of the TCAP user resolver.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Find the ITU TCAP user by the dialogue's application-context name.
void SetFindTcapUserByAcName(DecodeContext& ctx, bool on);
// ":TCAP_OPEN_TRANSACTIONS_MAX": the most transactions the tracker keeps open.
void SetOpenTransactionLimit(DecodeContext& ctx, std::int32_t limit);
// ":TCAP_SSN" and ":ITU-TCAP_USER": the keyword token and up to three value
// tokens (missing ones empty).
void ApplyTcapUserSetup(DecodeContext& ctx, const std::string& keyword, const std::string& token2,
                        const std::string& token3, const std::string& token4);
// The TCAP-user OID table file.
void SetTcapUserOidConfigFile(DecodeContext& ctx, const std::string& path);
// One ":TCAP_ACN_SETUP " line as written.
void ApplyTcapAcnSetup(DecodeContext& ctx, const std::string& line);

}  // namespace quorvan
