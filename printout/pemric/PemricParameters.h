// The built-in Pemric parameter decoders, one per decode number of the
// dispatcher (printout/pemric/Pemric.h). Each takes a view of exactly the
// parameter's octets and the print indent, and prints its lines one blank
// deeper than the indent unless it says otherwise.
#pragma once

#include <string>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// Values: user service information, call type, identities, counters (7190 uses 7114).
void DecodePemric7002(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7008(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7029(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7070(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7086(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7101(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7113(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7114(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Indicator octets cut into bit fields.
void DecodePemric7012(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7038(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7039(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7040(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7041(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7042(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7049(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7056(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7072(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7105(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7129(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7130(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7131(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Numbers and subscriber identities (7274 uses 7005, 7124 uses 7054).
void DecodePemric7005(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7007(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7024(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7026(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7054(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7074(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7088(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7097(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7104(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7125(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Cause, basic service codes, national supplementary information, cell or location area.
void DecodePemric7010(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7084(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7110(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7115(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7116(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Call indicators, carrier, event and exchange indicators, internal service key.
void DecodePemric7132(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7146(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7147(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7149(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7151(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7155(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7159(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7160(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7166(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7171(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7172(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7173(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Origin, priority, end of selection, protection, traffic activity codes,
// user-to-user indicators and user group call; a value least significant
// octet first.
void DecodePemric7175(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7177(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7180(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7184(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7185(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7197(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7198(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7202(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7203(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7204(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7206(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7208(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7209(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Switch view, language, precedence, echo control, device and route
// selection, locking, counters, jurisdiction, supervision and alerting.
void DecodePemric7210(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7214(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7223(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7239(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7240(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7244(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7245(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7246(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7251(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7252(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7253(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7255(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7258(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7260(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Traffic type groups, monitoring, bearer direction, media gateway selection
// and group, preferred carriers, carrier indicators, IN and CAMEL suppression.
void DecodePemric7273(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7282(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7284(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7286(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7287(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7306(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7307(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7308(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7322(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

// Global call reference, IMEISV, classmark 2, codecs, IMS charging identity;
// one parameter left undecoded.
void DecodePemric7357(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7360(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7364(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7369(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7370(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7373(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7387(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);
void DecodePemric7388(DecodeContext& ctx, const OctetView& parameter, const std::string& indent);

}  // namespace quorvan
