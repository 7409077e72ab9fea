// Hands the user protocol data of an M3UA Protocol Data parameter to the MTP3
// user that the service-indicator table names for the current MTP standard.
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;
struct SccpMessageInfo;

// userData: the user data, from the octet after the SLS octet to the end of
// the parameter. While the user decodes, the MTP record describes the user
// data as the SIF of an MTP3 message would, so that no user reads beyond the
// parameter; the record is restored afterwards. Returns true when a user was
// called.
bool HandOffM3uaUserData(DecodeContext& ctx, int si, const OctetView& userData,
                         SccpMessageInfo& sccp);

}  // namespace quorvan
