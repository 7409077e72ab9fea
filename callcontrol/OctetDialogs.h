// The decoding behind the two typed-octet dialogs of the Decode menu: a
// bearer capability (GSM/PLMN element contents or ISDN user service
// information) and one Wendrik message (version octet, length octet, then
// the message through the Wendrik table). Headless: the dialogs only
// collect the text and the mode; bad input is reported in a box through the
// user interface and nothing is printed.
#pragma once

#include <functional>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The bearer-capability dialog's option buttons.
enum class BearerCapabilityMode { kNone = 0, kPlmn = 1, kIsdn = 2 };

// Empties the output pane before the lines (the window keeps it while its
// direct output is on); without one the pane is emptied through the user
// interface.
using ClearOutputPane = std::function<void()>;

// The bearer capability typed as hex octets ("80 90 A3", "80,90,a3" ...).
// PLMN: the GSM bearer capability decoder finds the octet count at buffer
// index 0 and the octets from index 1; ISDN: the octets from index 0 go to
// the ANSI user service information decoder under the ANSI standard, to
// the ITU-T one under every other.
void DecodeBearerCapability(DecodeContext& ctx, std::string_view text, BearerCapabilityMode mode,
                            const ClearOutputPane& clearPane = {});

// A Wendrik message typed as blank-separated hex octets: octet 1 the
// version, octet 2 the length indicator, octets 3 and 4 the circuit code,
// octet 5 the message type. A token that is not one or two hex digits is
// refused with a box.
void DecodeWendrikOctets(DecodeContext& ctx, std::string_view text,
                         const ClearOutputPane& clearPane = {});

// The GSM bearer capability decoder is the DTAP element decoder of this
// number, found in the element registry of the DTAP dispatcher; while none
// is registered the contents print nothing.
inline constexpr std::string_view kDtapElementDispatcher = "DTAP";
inline constexpr int kGsmBearerCapabilityNumber = 2004;

}  // namespace quorvan
