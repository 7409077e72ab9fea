// Start-up registration of call control.
#pragma once

namespace quorvan {

void RegisterCallControlHandlers();

}  // namespace quorvan
