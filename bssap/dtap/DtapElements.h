// The built-in decoders of DTAP element contents (3GPP TS 24.008): call
// control capabilities, keypad, the mobility-management fields, bearer
// capability, cause, progress indicator and the called and calling numbers.
// Each takes its first contents octet (the octet after the length octet, or
// the field's own octet for an untagged field) as a view from that octet on,
// the contents' length and the print indent, prints the element's lines
// (IeLines.h) and returns the octets it took. The half-octet fields read
// only their half and leave the step past the octet to the element walk.
#pragma once

#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// Small fields, read through a view from the first contents octet on (see
// BssElementViewDecoder); each returns the count of octets it took (0 for a
// half octet).
int DecodeCallControlCapabilities(DecodeContext& ctx, const OctetView& octets, int length,
                                  std::string_view indent);
int DecodeKeypadFacility(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent);
int PrintDecodingNotImplemented(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent);
int DecodeRejectCause(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent);
int DecodeIdentityType(DecodeContext& ctx, const OctetView& octets, int length,
                       std::string_view indent);
int DecodeLocationUpdatingType(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent);
// The key bits 0-2 (spare bit 3) of the low half, or 4-6 (spare bit 7) of the
// high half; value 7 is named by the message direction.
int DecodeCipheringKeySequenceNumber(DecodeContext& ctx, const OctetView& octets, bool highHalf,
                                     std::string_view indent);
int DecodeSpareHalfOctet(DecodeContext& ctx, const OctetView& octets, bool highHalf,
                         std::string_view indent);
int DecodeNotificationIndicator(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent);
// A field shown by its octets only: prints nothing, reads nothing.
int SkipDtapField(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent);
int DecodeCmServiceType(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent);

// The GSM bearer capability from octet 3 on; also the entry of the
// bearer-capability dialog.
int DecodeGsmBearerCapability(DecodeContext& ctx, const OctetView& octets, int length,
                              std::string_view indent);

// Cause and progress indicator.
int DecodeDtapCause(DecodeContext& ctx, const OctetView& octets, int length,
                    std::string_view indent);
int DecodeDtapProgressIndicator(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent);

// Called and calling party BCD numbers.
int DecodeCalledPartyBcdNumber(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent);
int DecodeCallingPartyBcdNumber(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent);

// Registers the decoders above, and the BSSMAP element decoders the DTAP
// table reuses, under the DTAP numbers.
void RegisterDtapElementDecoders();
// The few-field elements of bssap/dtap/DtapFieldElements.cpp (called by the
// function above).
void RegisterDtapFieldElementDecoders();

}  // namespace quorvan
