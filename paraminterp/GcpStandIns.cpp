// Bodies of the GCP value decoders that have not landed yet: they print
// nothing, as a keyword without a decoder does.
#include "paraminterp/GcpDecoders.h"
#include "paraminterp/GcpValueTexts.h"

namespace quorvan {

void DecodeGcpBearerCapability(QuorvanDecoder&, std::string_view) {}
void DecodeGcpCodecType(QuorvanDecoder&, std::string_view) {}
void DecodeGsmChannelCoding(QuorvanDecoder&, std::string_view) {}
std::string GetTmrText(std::string_view) {
    return {};
}
void DecodePlmnBearerCapability(QuorvanDecoder&, ScriptHost&, std::string_view) {}

}  // namespace quorvan
