// What the dispatch hub asks of the exchange printout input: the SEND SIGNAL
// data words of a decoded MTP3 message and the MTP standard switch of the
// exchange layout whose header names the MTP type.
#pragma once

#include <cstdint>

namespace quorvan {

class QuorvanDecoder;

// Builds the data-word text of the message just read (length octets of SIF
// after the two length octets at index).
void CreateSendSignalDataWords(QuorvanDecoder& qd, std::int16_t index, std::int16_t length);
// Prints the data-word text when its option is on and a text exists, then
// clears it.
void PrintSendSignalDataWords(QuorvanDecoder& qd);

// Sets the MTP standard of the current-message context (1 ANSI, 2 ITU-T,
// 3 China, 4 Japan) and returns the previous one; any other value shows
// "Invalid MTP and SCCP type" and keeps the standard.
std::int16_t SetMtp3Standard(QuorvanDecoder& qd, std::int16_t standard);

}  // namespace quorvan
