// The Facility element of DTAP call-control and supplementary-service
// messages: the BER components of the supplementary-service protocol
// (Invoke, Return Result, Return Error, Reject) walked into a tag list,
// labelled where the component's layout is known (ids, operation and error
// codes with their names, the arguments of notifySS and of the USSD
// operations), printed as the labelled raw tree and, with TCAP users
// interpreted through module files, interpreted against the
// supplementary-service module file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

class CASN1;
class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The Facility contents: length octets from the view's cursor on (the view
// runs on to the end of the buffer); returns 0.
int DecodeFacilityIe(DecodeContext& ctx, const OctetView& octets, int length,
                     const std::string& indent);

// Labels the current tag's contents with the operation's name and, for
// notifySS and the two USSD operations, the argument tags that follow.
void LabelSsOperation(int code, CASN1& tags);

// The name of an SS-Code value ("unknownSS" outside the table).
std::string GetSsCodeName(int value);
// The name of a local error code ("Unknown ERROR CODE localvalue" outside it).
std::string_view GetSsErrorName(int value);
// The SS-Status lines of the value added to the current tag.
void LabelSsStatus(int value, CASN1& tags);

// The Facility under its DTAP decode number.
void RegisterFacilityDecoders();

}  // namespace quorvan
