// Dispatch hub: hands a message's octets to its first layer decoder by data-type code.
//
// The caller names the first octet of the message in the message octet
// buffer and its SignalDataType. The hub prints the message header lines,
// sets the SIF values and the audit range, calls the first decoder, prints the
// end lines, hands the message to the capture export, runs the audit of
// unread octets and sets the message direction back to "not known". Inner
// layers hand it the next layer's octets as a view (MTP2 and M2PA their MSU
// with code 0, LAPD its information field with 1030, IPv4 its SCTP payload
// with 1025 ...).
#pragma once

#include "framework/ContextPart.h"
#include "framework/DataTypes.h"

namespace quorvan {

struct DecodeProgress;
namespace hub {
struct HubMessage;
}
class OctetView;

class DispatchHub : public ContextPart {
  public:
    // index: the buffer index of the first octet as the data type defines it.
    // msgDir: the direction flag handed to the SCCP decoders (-1 or 0).
    // traceType: stored in the SCCP record before SCCP and M3UA decode.
    // length: used by the data types 30 and 1031 to 1037 only.
    void DecodeMessageOctets(int index, int msgDir, int dataType, int traceType = 0,
                             int length = 0);

    // An inner layer's message: exactly the view's octets, from its cursor to
    // its end. The hub takes the message's bounds from the view; nothing is
    // written to the buffer or the MTP record beforehand. An MTP3 message is
    // its SIO and SIF (the SIF length is what follows the SIO); an MTP3 user
    // without MTP3 header is its user part alone.
    void DecodeNested(const OctetView& octets, int msgDir, DataType type, int traceType = 0);

    // Where the hub counts the messages it is handed (nullptr: not counted).
    void CountMessagesIn(DecodeProgress* progress) { progress_ = progress; }

  private:
    void Decode(hub::HubMessage& msg);

    DecodeProgress* progress_ = nullptr;
};

}  // namespace quorvan
