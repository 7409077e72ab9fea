#pragma once

namespace quorvan {

// Registers what the ASN.1 engine decodes itself, RANAP (data type and SCCP
// user) and RNSAP (SCCP user), and its services for scripts: the object
// identifier converters.
void RegisterAsn1Handlers();

}  // namespace quorvan
