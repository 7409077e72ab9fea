// The table-driven message engine of ISUP, BICC and Wendrik: the
// configuration line, the circuit (or call instance) code, the message type,
// and the walk of the message's layout from the loaded configuration through
// its mandatory fixed, mandatory variable and optional parts, each parameter
// decoded by its script or by the decoder its decode number names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// Decodes the message of the view: from its first circuit code octet, or
// from its message-type octet when skipCic is not 0. loaderFlag is not used.
void DecodeCallControlMessage(DecodeContext& ctx, const OctetView& message,
                              const std::string& tableFilePath, const std::string& protocolWord,
                              std::int16_t loaderFlag, std::int16_t skipCic);

// The layout of a defined message; the view starts at the octet after the
// message type.
void WalkMessageLayout(DecodeContext& ctx, int messageCode, const OctetView& parameters);

// Parameter kinds of the layout walk.
enum class LayoutParameterKind { kFixed = 1, kVariable = 2, kOptional = 3 };

// The name and length lines of one parameter and its decoding; for fixed
// parameters index is the first octet (the length the layout entry's when
// fixedLengthFlag is -1), for the others the length octet.
void DecodeParameterHeader(DecodeContext& ctx, std::string_view indentText, int messageCode,
                           int parameterCode, int index, LayoutParameterKind kind,
                           int fixedLengthFlag, int entry);
// The same, then the parameter-type marker cleared.
void DecodeLayoutParameter(DecodeContext& ctx, std::string_view indentText, int messageCode,
                           int parameterCode, int index, LayoutParameterKind kind,
                           int fixedLengthFlag, int entry);

// The full path of a script name of the table file: "APP.PATH\..." below
// the program folder, a bare name beside the table file, anything holding a
// folder separator or ":" as it stands ("\" and "/" alike).
std::string ResolveScriptPath(DecodeContext& ctx, std::string_view scriptName);

// Runs the parameter's script when the table names one that exists, else
// its decode number's decoder; the view holds the parameter's contents.
void DecodeParameterContents(DecodeContext& ctx, int parameterCode, const OctetView& parameter,
                             std::string_view indentText);

// The circuit (or call instance) code and message-type code of the current
// message, -1 when not valid. A call instance code of 2^31 or more is
// answered as it stands (unsigned).
std::int64_t GetMessageCic(DecodeContext& ctx);
void SaveMessageCic(DecodeContext& ctx, std::uint32_t value);
int GetMessageTypeCode(DecodeContext& ctx);
void SaveMessageTypeCode(DecodeContext& ctx, int code);

}  // namespace quorvan
