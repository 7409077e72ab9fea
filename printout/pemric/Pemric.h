// Pemric messages: the exchange-internal messages that communication buffers
// carry between the exchange's blocks. A buffer is a sequence of 16-bit
// words, each handed in as its four hex digits. This header is the module's
// interface: the table file (PEMRIC.ICF), the message decoder with its
// parameter dispatcher, the compatibility information, the tag index, the
// cell global identity and the communication-buffer trace-log reader of
// decoder mode 5.
#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>

#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"

namespace quorvan {

class QuorvanDecoder;

// Dispatcher name of the Pemric decode numbers in the decode-number registry.
inline constexpr std::string_view kPemricDispatcher = "PEMRIC";

// ---- Table file ----------------------------------------------------------------------------

// Start-up: table file not loaded, default path ICF/PEMRIC/PEMRIC.ICF below
// the program folder, empty tables, the four print options on, the mode-5
// reader waiting.
void InitPemricModule(DecodeContext& ctx);
// A new table file (":CONFIG_FILE_PEMRIC"); a name without a folder restores
// the default. The next message loads it.
void SavePemricConfigFileName(DecodeContext& ctx, const std::string& path);
// The folder, "\" and the file name.
std::string GetPemricConfigFilePath(DecodeContext& ctx);
// Reads the table file: -1 when the active (or requested) configuration was
// found and both its :TAGS and :MESSAGES sections are valid, else 0.
// `problem`, when given, receives the first fault met, as a failure line
// says it ("cannot read table file (REASON)", "faulty table: message number
// 70000 not in 0 to 65535 at line 9"); empty when there was none.
int LoadPemricConfiguration(DecodeContext& ctx, const std::string& path,
                            const std::string& requested, std::string* problem = nullptr);
// The same from text already open (the file reader and the fuzz target).
int LoadPemricConfigurationText(DecodeContext& ctx, std::istream& text,
                                const std::string& requested, std::string* problem = nullptr);
// Whether the tables hold a usable configuration, and its name.
bool PemricConfigurationLoaded(DecodeContext& ctx);
std::string PemricActiveConfiguration(DecodeContext& ctx);

// What the table file says about one tag; a tag above the table's top is
// "UNKNOWN PARAMETER", one octet a word, low-order octet, decode number 0.
struct PemricTagInfo {
    std::string name;
    bool known = false;
    int octetsPerWord = 1;
    bool lowOctetFirst = true;  // H0LS; false for H0MS
    bool hasScript = false;     // a :DECODE_TAG_DATA line names a script (maybe empty)
    std::string script;
    int decodeNumber = 0;
};
PemricTagInfo GetPemricTagInfo(DecodeContext& ctx, int tag);
// The name of a message number, or "UNKNOWN MESSAGE".
std::string GetPemricMessageName(DecodeContext& ctx, int number);

// ---- Message decoder -------------------------------------------------------------------------

// Prints the Pemric message the buffer words hold; an empty requested name
// uses the table file's :ACTIVE_CONFIG. Prints nothing while the table file
// has no usable configuration.
void DecodePemricMessage(DecodeContext& ctx, std::span<const std::string> words,
                         const std::string& requested);
// The text shown for the word at position `word` of the current message:
// the word, or its details; "0000" with four error lines for a word at or
// above the First Free Position or outside the words handed in.
std::string FormatPemricWord(DecodeContext& ctx, int word);
// One parameter instance whose octets stand in the message octet buffer (a
// view of exactly them): its script, the not-implemented line, or the
// decoder of its decode number.
void DecodePemricParameterData(DecodeContext& ctx, int tag, const OctetView& parameter,
                               const std::string& indent);
// The dispatcher: the decoder registered for the decode number, else the
// not-implemented line.
void DecodePemricTagByNumber(DecodeContext& ctx, const OctetView& parameter,
                             const std::string& indent, int number);
// The parameter's script, handed the parameter's place in the buffer and its length.
void RunPemricParameterScript(DecodeContext& ctx, const std::string& scriptName,
                              const OctetView& parameter, const std::string& indent);
// The shared value printer: "Parameter Value", the octets in hex last first
// and their value with the first octet least significant.
void PrintPemricParameterValue(DecodeContext& ctx, const OctetView& parameter,
                               const std::string& indent);

// Every decode number the dispatcher knows, with its decoder once one is
// built (the others print the not-implemented line until then).
struct PemricDecodeNumber {
    int number;
    DecodeNumberDecoder decode;  // nullptr: not built yet
};
// The view of a parameter of `length` octets from buffer cell `first` on
// (empty, at `first`, for a length below 1), cut to the buffer.
inline OctetView PemricParameterView(OctetBuffer& buffer, int first, int length) {
    return OctetView(buffer, first, first + std::max(length, 0));
}
// A parameter decoder (view of its octets, indent) in the registry's form.
template <void (*Decode)(DecodeContext&, const OctetView&, const std::string&)>
int PemricEntry(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, call.octets, std::string(call.indent));
    return call.octets.Remaining();
}
std::span<const PemricDecodeNumber> PemricDecodeNumbers();
// Registers the built decoders of the table under the Pemric dispatcher.
void RegisterPemricDecoders();

// ---- Compatibility information -----------------------------------------------------------------

// Message compatibility information: word 2 (internal, -1) or 3 (external, 0).
void PrintPemricMci(DecodeContext& ctx, int wordIndex, const std::string& indent, int internal);
// Parameter compatibility information at the word the pointer names.
void PrintPemricPci(DecodeContext& ctx, int pointer, const std::string& indent, int internal,
                    int instance);

// ---- Tag index and cell identity ------------------------------------------------------------

// Tag number, or -1 for the tag being printed. -1 when the tag has an
// instance in the current message, else 0.
int IsPemricTagPresent(DecodeContext& ctx, int tag);
// The octets of instance k (from 1) of the tag as hex pairs separated by
// blanks, or the empty text.
std::string GetPemricTagInstanceData(DecodeContext& ctx, int tag, int instance);
// Seven octets: the cell global identity; any other length: the
// invalid-length report.
void DecodePemricCellGlobalIdentity(DecodeContext& ctx, const OctetView& identity,
                                    const std::string& indent);
// "MCC-MNC-LAC" of the five octets of a location area identification at the
// start of the view (read and marked), with "-<cell identity>" of the next
// two when withCell is set; octets the view does not hold count as 0.
std::string ReadPemricLocationText(const OctetView& location, bool withCell);

// ---- Communication-buffer trace log (decoder mode 5) -------------------------------------------

void ReadPemricCbTraceLine(QuorvanDecoder& qd, const std::string& line);
// The input ended: a buffer cut short is reported, and an input without any
// buffer printout decoded nothing.
void FinishPemricCbTraceInput(QuorvanDecoder& qd);

}  // namespace quorvan
