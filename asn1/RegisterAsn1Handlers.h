#pragma once

namespace quorvan {

// The ASN.1 engine's services for scripts: the object identifier converters.
void RegisterAsn1Handlers();

}  // namespace quorvan
