// The built-in decoders of the Wendrik parameters, under the decode numbers
// 3000 + the Wendrik parameter code. Wendrik repeats several ITU-T ISUP
// parameters: 3036, 3037 and 3063 are the ITU-T decoders of 1036, 1001 and
// 1063 as they stand, 3010 and 3040 those of 1010 and 1040 with a shortest
// length of 3. The others are Wendrik's own; each tests its length first
// and prints with an empty indent.
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The called party number without the second indicator octet: the address
// signals start at octet 2 (shortest length 2).
void DecodeWendrikCalledPartyNumber(DecodeContext& ctx, const OctetView& parameter);

// The user service information as the ITU-T decoder prints it, with an
// empty indent, octets 3, 4 and 5 decoded whatever the count (reading past
// a short parameter, so the view reaches past the count) and modem type 29
// as V.32.
void DecodeWendrikUserServiceInfo(DecodeContext& ctx, const OctetView& octets, int count);

void DecodeWendrikTransmissionMediumRequirement(DecodeContext& ctx, const OctetView& parameter);
// Exactly 20 octets; octet 20 stays unread.
void DecodeWendrikDataSetupInformation(DecodeContext& ctx, const OctetView& parameter);
// Exactly one octet.
void DecodeWendrikIsdnAccessIndicator(DecodeContext& ctx, const OctetView& parameter);
void DecodeWendrikCallingPartysCategory(DecodeContext& ctx, const OctetView& parameter);
// At least two octets; only the first is decoded.
void DecodeWendrikBackwardCallIndicator(DecodeContext& ctx, const OctetView& parameter);
// The first octet as the ITU-T cause value octet; nothing after it.
void DecodeWendrikCauseValue(DecodeContext& ctx, const OctetView& parameter);

// Start-up: registers the decoders with the call-control dispatcher.
void RegisterWendrikDecoders();

}  // namespace quorvan
