// What start-up asks of the call-control table loaders.
#pragma once

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Start-up: the AAL2 table file path (ICF/AAL2/AAL2.ICF), not loaded.
void InitAal2Module(DecodeContext& ctx);
// Start-up: the DSS1 table file path (ICF/DSS1/DSS1.ICF), not loaded.
void InitDss1Module(DecodeContext& ctx);

}  // namespace quorvan
