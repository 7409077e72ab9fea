// MTP3 users of MTP3 itself: signalling network management ("SNMM") and
// signalling network testing and maintenance ("SNTMM"), in the ITU-T (also
// China and Japan), ANSI and Japanese TTC forms.
//
// Each decoder takes the index of the last routing-label octet; the heading
// H0/H1 follows it. No field is read beyond the last SIF octet of the current
// message: a message that ends early gets an "Error : " line there. Each
// returns the index after the last octet it read.
#pragma once

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

int DecodeItuNetworkManagement(DecodeContext& ctx, int lastLabelOctet);
int DecodeAnsiNetworkManagement(DecodeContext& ctx, int lastLabelOctet);
int DecodeItuSignallingTest(DecodeContext& ctx, int lastLabelOctet);
int DecodeAnsiSignallingTest(DecodeContext& ctx, int lastLabelOctet);
int DecodeTtcSignallingTest(DecodeContext& ctx, int lastLabelOctet);

}  // namespace quorvan
