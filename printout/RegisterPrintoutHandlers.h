// Start-up registration of the exchange-printout readers.
#pragma once

namespace quorvan {

void RegisterPrintoutHandlers();

}  // namespace quorvan
