// Start-up registration of parameter interpretation.
#pragma once

namespace quorvan {

void RegisterParamInterpHandlers();

}  // namespace quorvan
