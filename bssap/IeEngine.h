// The table-driven element walk of the BSS-dialect engines (BSSMAP, BSSAP+,
// BTAP and the script decoder object): the elements of one message in the
// order its table lists them, each printed with its tag and length and handed
// to the built-in decoder its number names or to its script. The engines
// differ only in the parameters below.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "bssap/IeTableFile.h"
#include "framework/OctetView.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
struct ParameterCall;

// The decoder-number tables an element value can be handed to.
enum class IeNumberTable : std::uint8_t { kBssmap, kDtap, kBssapPlus, kNone };

// Numbers from `from` upward (up to the next row's `from`) go to `table`.
struct IeNumberRoute {
    int from;
    IeNumberTable table;
};

// One engine's parameters.
struct IeEngine {
    const IeTables* tables = nullptr;
    std::span<const IeNumberRoute> routes;  // ascending `from`, the first row covers all below
    bool underline = false;                 // a "-" line under every element name
    std::string scriptFolder;               // where relative script names are looked for
};

// The element decoders by number, with the hex dump for every number no
// decoder is registered for: the value's `length` octets from the view's
// cursor on; the view runs on to the end of the buffer. The result of the
// decoder (the hex dump: 0). The DTAP table's own dump is in
// bssap/dtap/Dtap.cpp.
int DecodeBssmapIeByNumber(DecodeContext& ctx, int number, const OctetView& value, int length,
                           const std::string& indent);
int DecodeDtapIeByNumber(DecodeContext& ctx, int number, const OctetView& value, int length,
                         const std::string& indent);
int DecodeBssapPlusIeByNumber(DecodeContext& ctx, int number, const OctetView& value, int length,
                              const std::string& indent);

// The decoder registered under (dispatcher, number) called for the value's
// `length` octets from the view's cursor on; nothing when none is.
std::optional<int> CallIeDecoder(DecodeContext& ctx, std::string_view dispatcher, int number,
                                 const OctetView& value, int length, std::string_view indent);
// What an element decoder by number reads: the buffer from the value's first
// octet on (its ParameterCall holds exactly the value's octets).
OctetView IeCallOctets(DecodeContext& ctx, const ParameterCall& call);
// For the entries that still receive a buffer cell (the
// scripts, the SCCP users): the view from the cell to the end of the buffer.
// A cell past the end gives an empty view there, so that a nested call made
// from it never leads back into the buffer.
OctetView IeCellsFrom(OctetBuffer& buffer, int cell);

// The registry names of the three number tables.
inline constexpr std::string_view kBssmapDispatcher = "BSSMAP";
inline constexpr std::string_view kDtapDispatcher = "DTAP";
inline constexpr std::string_view kBssapPlusDispatcher = "BSSAP+";

// Walks the elements of the message type in the first `count` octets from
// the view's cursor; direction 1 takes the BSS-MSC list when there is no
// BOTH list. The view runs on to the end of the buffer: an element's
// octets are read where they lie, past the count too.
void DecodeIeSequence(DecodeContext& ctx, const IeEngine& engine, int messageType,
                      const OctetView& octets, int count, const std::string& indent, int direction);

// Decodes one listed element at the view's cursor (the view running on to
// the end of the buffer); returns the octets it took.
int DecodeIe(DecodeContext& ctx, const IeEngine& engine, const IeSetupEntry& entry,
             const OctetView& octets, const std::string& indent);

// The walk's octet count cut where the message array ends: no walk goes past
// its last cell, whatever a length says.
int IeWalkCount(const OctetView& octets, int count);

// The full path of an element script: "APP.PATH\" (or "/") names the
// program folder, an absolute name ("/", "\\", a drive colon) stays as it is,
// any other name lies in the engine's script folder.
std::string GetIeScriptPath(const std::string& folder, const std::string& scriptName);

// Runs an element script with "intIndex" (the buffer cell of the view's
// cursor), "intLenInd" and "strTab"; nothing when the file does not exist.
void RunIeScript(DecodeContext& ctx, const std::string& folder, const OctetView& value, int length,
                 const std::string& indent, const std::string& scriptName);

// Sets the printer's protocol name and puts the previous one back on every
// path out of the scope.
class ProtocolNameScope {
  public:
    ProtocolNameScope(DecodeContext& ctx, std::string_view name);
    ~ProtocolNameScope();
    ProtocolNameScope(const ProtocolNameScope&) = delete;
    ProtocolNameScope& operator=(const ProtocolNameScope&) = delete;

  private:
    DecodeContext& ctx_;
    std::string previous_;
};

// An engine whose tables did not load: the text in the error log, and in a
// message box (OK only) while errors are reported.
void ReportIeTablesNotLoaded(DecodeContext& ctx, std::string_view text);

}  // namespace quorvan
