// Start-up registration of Dorvant's configuration command.
#pragma once

namespace quorvan {

void RegisterDorvantHandlers();

}  // namespace quorvan
