// Built-in decoders of the Q.931 information elements (ETSI DSS1) whose
// coding no ITU-T ISUP parameter shares: numbers and subaddresses, channel
// identification, progress, call state, display, date/time, keypad, signal,
// restart, segmentation, network selection, user-user and the packet-mode
// elements. Each takes a view of exactly the element's contents (from
// octet 3 on) and prints one octet line per octet (named as Q.931 numbers
// them: 3, 3a, 4 ...) followed by its field lines.
//
// They are registered under the call-control dispatcher with the decode
// number 9000 + the element identifier, which the table file DSS1.ICF names
// in its element map; the elements coded as ISUP parameters (bearer
// capability, cause, facility, notification, low and high layer
// compatibility) keep their ISUP decode numbers there.
#pragma once

namespace quorvan {

class QuorvanDecoder;

inline constexpr int kDss1ElementDecodeBase = 9000;

// Start-up: registers the decoders above under their decode numbers.
void RegisterDss1ElementDecoders();

}  // namespace quorvan
