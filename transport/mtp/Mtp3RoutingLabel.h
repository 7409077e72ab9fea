// MTP3 routing label: the SIF length, the service information octet and the
// label in the four MTP standards (ITU-T, ANSI, China, Japan), with the
// conversion of 24-bit labels found in link-layer trace logs of ITU-T
// networks. The values go into the MTP record of the current message.
#pragma once

#include "framework/MessageContext.h"

namespace quorvan {

class DecodeContext;
class OctetView;

// msu: the MSU from its SIO to its last SIF octet, the label after the SIO;
// sifLength: the SIF octet count as the message's framing gave it, printed
// as it stands. The caller has stored the SIF octet count and the last SIF
// octet in the record. ITU-T, China and Japan (and the 24-bit trace form).
// Returns the buffer cell of the last routing-label octet as the buffer holds
// it on return; when the SIF is too short for the label, an error line is
// printed and the last SIF octet is returned, so that no user part follows.
int DecodeRoutingLabel(DecodeContext& ctx, const OctetView& msu, int sifLength, MTPData& mtp);

// ANSI. Returns the cell 7 octets after the SIO (or the last SIF octet when
// the SIF is too short).
int DecodeAnsiRoutingLabel(DecodeContext& ctx, const OctetView& msu, int sifLength, MTPData& mtp);

}  // namespace quorvan
