// Start-up registration of TCAP and GCP.
#pragma once

namespace quorvan {

void RegisterTcapHandlers();

}  // namespace quorvan
