#pragma once

namespace quorvan {

// Registers what the ASN.1 engine decodes itself: RANAP (data type and SCCP
// user) and RNSAP (SCCP user).
void RegisterAsn1Handlers();

}  // namespace quorvan
