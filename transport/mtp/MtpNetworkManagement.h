// MTP3 users of MTP3 itself: signalling network management ("SNMM") and
// signalling network testing and maintenance ("SNTMM"), in the ITU-T (also
// China and Japan), ANSI and Japanese TTC forms.
//
// Each decoder takes the user part, from the octet after the routing label to
// the last SIF octet of the current message; the heading H0/H1 comes first.
// No field is read beyond the view: a message that ends early gets an
// "Error : " line there.
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;

void DecodeItuNetworkManagement(DecodeContext& ctx, const OctetView& user);
void DecodeAnsiNetworkManagement(DecodeContext& ctx, const OctetView& user);
void DecodeItuSignallingTest(DecodeContext& ctx, const OctetView& user);
void DecodeAnsiSignallingTest(DecodeContext& ctx, const OctetView& user);
void DecodeTtcSignallingTest(DecodeContext& ctx, const OctetView& user);

}  // namespace quorvan
