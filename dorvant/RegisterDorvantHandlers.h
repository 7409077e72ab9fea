// Start-up registration of the file decoding driver's command language.
#pragma once

namespace quorvan {

void RegisterDorvantHandlers();

}  // namespace quorvan
