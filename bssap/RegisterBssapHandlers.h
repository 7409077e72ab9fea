// Start-up registration of the BSSAP family.
#pragma once

namespace quorvan {

void RegisterBssapHandlers();

}  // namespace quorvan
