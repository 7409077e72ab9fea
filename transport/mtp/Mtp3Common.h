// Texts and small helpers shared by the MTP3 decoders and M3UA: service
// indicator names, network indicator texts and the error line printed when a
// field would lie beyond the end of the message.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;
struct ValueText;

// Name of the service indicator for the current routing-label layout (ANSI
// column under ANSI, ITU-T column under ITU-T, China and Japan).
std::string GetServiceIndicatorName(DecodeContext& ctx, int si);

// The two columns of the service indicator names; "Unknown User Part"
// outside 0..15.
std::string_view ItuServiceIndicatorName(int si);
std::string_view AnsiServiceIndicatorName(int si);
inline constexpr std::string_view kUnknownUserPart = "Unknown User Part";
// The ITU-T column as a value table.
std::span<const ValueText> ItuServiceIndicatorTexts();

// The network indicator text (", International Network" ...) by standard.
std::string_view NetworkIndicatorText(int mtpStandard, int ni);

// Prints the label-only line "Error : " + what with the indent.
void PrintMessageEndError(DecodeContext& ctx, std::string_view indent, std::string_view what);

// True when the view of SIF octets holds the octet `offset` places after its
// cursor; otherwise prints the error line with the indent.
bool SifHolds(DecodeContext& ctx, const OctetView& sif, int offset, std::string_view indent);

// Two upper-case hex digits of a value 0..255.
std::string HexOctetText(int value);

}  // namespace quorvan
