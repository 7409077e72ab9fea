// The built-in Pemric parameter decoders, one per decode number of the
// dispatcher (printout/pemric/Pemric.h). Each takes the buffer index of the
// parameter's first octet, its length and the print indent, and prints its
// lines one blank deeper than the indent unless it says otherwise.
#pragma once

#include <string>

namespace quorvan {

class QuorvanDecoder;

// Values: user service information, call type, identities, counters (7190 uses 7114).
void DecodePemric7002(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7008(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7029(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7070(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7086(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7101(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7113(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7114(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Indicator octets cut into bit fields.
void DecodePemric7012(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7038(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7039(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7040(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7041(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7042(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7049(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7056(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7072(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7105(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7129(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7130(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7131(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Numbers and subscriber identities (7274 uses 7005, 7124 uses 7054).
void DecodePemric7005(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7007(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7024(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7026(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7054(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7074(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7088(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7097(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7104(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7125(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Cause, basic service codes, national supplementary information, cell or location area.
void DecodePemric7010(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7084(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7110(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7115(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7116(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Call indicators, carrier, event and exchange indicators, internal service key.
void DecodePemric7132(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7146(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7147(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7149(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7151(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7155(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7159(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7160(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7166(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7171(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7172(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7173(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Origin, priority, end of selection, protection, traffic activity codes,
// user-to-user indicators and user group call; a value least significant
// octet first.
void DecodePemric7175(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7177(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7180(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7184(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7185(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7197(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7198(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7202(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7203(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7204(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7206(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7208(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7209(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Switch view, language, precedence, echo control, device and route
// selection, locking, counters, jurisdiction, supervision and alerting.
void DecodePemric7210(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7214(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7223(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7239(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7240(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7244(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7245(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7246(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7251(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7252(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7253(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7255(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7258(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7260(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Traffic type groups, monitoring, bearer direction, media gateway selection
// and group, preferred carriers, carrier indicators, IN and CAMEL suppression.
void DecodePemric7273(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7282(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7284(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7286(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7287(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7306(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7307(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7308(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7322(QuorvanDecoder& qd, int first, int length, const std::string& indent);

// Global call reference, IMEISV, classmark 2, codecs, IMS charging identity;
// one parameter left undecoded.
void DecodePemric7357(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7360(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7364(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7369(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7370(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7373(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7387(QuorvanDecoder& qd, int first, int length, const std::string& indent);
void DecodePemric7388(QuorvanDecoder& qd, int first, int length, const std::string& indent);

}  // namespace quorvan
