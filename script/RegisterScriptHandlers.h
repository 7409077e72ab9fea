// Start-up registration of the script engine.
#pragma once

namespace quorvan {

void RegisterScriptHandlers();

}  // namespace quorvan
