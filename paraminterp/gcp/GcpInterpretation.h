// GCP (H.248) messages interpreted against the H.248 module: the module
// read once per run, the tag list of each message interpreted and printed.
#pragma once

namespace quorvan {

class CASN1;
class DecodeContext;
class QuorvanDecoder;

// Start-up: the module file's path below the program folder, not loaded.
void InitGcpModule(DecodeContext& ctx);
// Interprets and prints the tag list of one decoded GCP message. Without
// the module file it prints four lines saying so and tries again at the
// next message.
void InterpretGCPMessage(DecodeContext& ctx, CASN1& tags);
// How many times the module file has been read (once per run).
int GcpModuleReads(DecodeContext& ctx);

}  // namespace quorvan
