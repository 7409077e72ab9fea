// The built-in decoders of the UK ISUP national parameters, under the
// decode numbers 4009 (calling party's category) and 4244 to 4254 (4000 +
// the UK parameter code). Each takes a view of exactly the parameter's
// octets, tests the length first and prints with an empty indent.
#pragma once

namespace quorvan {

// Start-up: registers the decoders with the call-control dispatcher.
void RegisterUkIsupDecoders();

}  // namespace quorvan
