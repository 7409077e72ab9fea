// Pieces of the dispatch hub shared by its data-type decoders: the call being
// dispatched, the end lines, the data dump and the exchange-signal layouts
// (data types 2 to 20), whose octets carry a fixed exchange header before the
// signalling message.
#pragma once

#include <string_view>

namespace quorvan {

class QuorvanDecoder;

namespace hub {

// One call of DecodeMessageOctets.
struct HubMessage {
    int index = 0;
    int msgDir = 0;
    int dataType = 0;
    int traceType = 0;
    int lengthArgument = 0;
    // Set by the data type's decoder for the common end.
    int length = 0;            // message length; 0 skips the capture export
    int exportType = 0;        // data type handed to the capture export
    bool exportItself = true;  // false when an inner call exports the message
};

// "END - DATA." and two empty lines; cleared ones after the protocol name
// is set to empty.
void PrintEndLines(QuorvanDecoder& qd, bool cleared);

// Hex dump "DATA" of count octets from start without marking them; marking
// is on afterwards.
void DumpData(QuorvanDecoder& qd, int start, int count);

// Audit range first to end (end exclusive).
void SetAuditRange(QuorvanDecoder& qd, int first, int end);

// The octet at index without marking it; 0 outside the buffer.
int Octet(QuorvanDecoder& qd, int index);

// The length limited to what the buffer holds from first on (0 when first
// lies outside it); an "Error : " line reports a cut.
int FitLength(QuorvanDecoder& qd, int first, int length);

// MTP3 message with two length octets at msg.index and the SIO after them,
// from the recording of its export values on (data types 0 and 18).
void DecodeMtp3FromLength(QuorvanDecoder& qd, HubMessage& msg, int length);

// Data types 2 to 20; false for any other code.
bool DecodeExchangeSignalLayout(QuorvanDecoder& qd, HubMessage& msg);

}  // namespace hub
}  // namespace quorvan
