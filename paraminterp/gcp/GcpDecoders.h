// The GCP (H.248) value decoders behind the "GCP_" type keywords: the
// identifiers (termination id, wildcard, context id, MTP address), the
// package, event and signal names, and the property and parameter values.
// Each prints plain lines under the value in the interpreted tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
class ScriptHost;

// One value with what the interpreted printout knows around it.
struct GcpValue {
    std::string_view value;      // contents as upper-case hex
    std::string_view name;       // the parameter name (the label's last word)
    std::string_view labelType;  // the ASN.1 type that defined the tag
    std::string descriptor;      // saved parameter 1: the enclosing descriptor's type
    std::string packageItem;     // saved parameter 2: the package-and-item name in force
    std::string parameterName;   // saved parameter 3: the parameter name in force
    int mtpStandard = 0;         // of the current message (1 ANSI ... 4 Japan)
};

// Hands the value to the decoder of the keyword; any other keyword, and
// "GCP_MEDIAPROP", print nothing.
void DecodeGcpValueByKeyword(DecodeContext& ctx, ScriptHost& host, std::string_view keyword,
                             const GcpValue& v);

// Identifiers.
void DecodeGcpTerminationId(DecodeContext& ctx, const GcpValue& v);  // "GCP_TERMID"
void DecodeGcpWildcard(DecodeContext& ctx, const GcpValue& v);       // "GCP_WILDCARD"
void DecodeGcpContextId(DecodeContext& ctx, const GcpValue& v);      // "GCP_CONTEXTID"
void DecodeGcpMtpAddress(DecodeContext& ctx, const GcpValue& v);     // "GCP_MTPADDR"

// Package-and-item names and parameter names.
void DecodeGcpPackageName(DecodeContext& ctx, const GcpValue& v);          // "GCP_PKGNAME"
void DecodeGcpEventParameterName(DecodeContext& ctx, const GcpValue& v);   // "GCP_EVENTPARA"
void DecodeGcpSignalParameterName(DecodeContext& ctx, const GcpValue& v);  // "GCP_SIGPARA"

// The signal's own name for the packages whose parameter lines name the
// signal; empty for the other packages.
std::optional<std::string_view> GcpSignalNamedByPackage(int package, int signal);

// Property and parameter values.
void DecodeGcpParameterValue(DecodeContext& ctx, ScriptHost& host,
                             const GcpValue& v);  // "GCP_PARAVALUE"

// The value of hex digits as a number (at most the last 16 digits count; a
// character that is not a hex digit counts as 0).
std::uint64_t GcpHexNumber(std::string_view hex);
// The 16-bit number of exactly four hex digits (a package, item or
// parameter id); -1 for any other text, which matches no table row.
int GcpId16(std::string_view text);

}  // namespace quorvan
