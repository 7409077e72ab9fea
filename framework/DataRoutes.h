// The routes of the dispatch hub: what it does with a message of each data
// type (framework/DataTypes.h). Every data type's protocol owns its route:
// the subsystem that decodes it registers a DataRoute record from its
// Register... function, and the hub looks the record up. A data type with no
// route gets only the hub's common end (the export and the audit). Also here:
// the pieces of the hub that route decoders share (the end lines, the data
// dump, the audit range, the length check and the MTP3 message).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/DataTypes.h"
#include "framework/OctetView.h"

namespace quorvan {

class QuorvanDecoder;
class DecodeContext;

namespace hub {

// One call of DecodeMessageOctets or DecodeNested.
struct HubMessage {
    int index = 0;
    // One past the message's last octet when the caller handed the message
    // as a view (DecodeNested); the message is then bounded by it alone.
    std::optional<int> end;
    int msgDir = 0;
    int dataType = 0;
    int traceType = 0;
    int lengthArgument = 0;
    // Set by the data type's decoder for the common end; for a payload
    // route the hub sets it to the payload's length before the decoder.
    int length = 0;            // message length; 0 skips the capture export
    int exportType = 0;        // data type handed to the capture export
    bool exportItself = true;  // false when an inner call exports the message
};

// "END - DATA." and two empty lines; cleared ones after the protocol name
// is set to empty.
void PrintEndLines(DecodeContext& ctx, bool cleared);

// Hex dump "DATA" of count octets from start without marking them; marking
// is on afterwards.
void DumpData(DecodeContext& ctx, int start, int count);

// Audit range first to end (end exclusive).
void SetAuditRange(DecodeContext& ctx, int first, int end);

// The octet at index without marking it; 0 outside the buffer.
int Octet(DecodeContext& ctx, int index);

// The length limited to what the buffer holds from first on (0 when first
// lies outside it); an "Error : " line reports a cut.
int FitLength(DecodeContext& ctx, int first, int length);

// The payload's octets: msg.length octets from msg.index on (what the hub
// framed for a payload route).
OctetView PayloadView(DecodeContext& ctx, const HubMessage& msg);

// MTP3 message with its SIO at cell sio and sifLength SIF octets after it
// (the count as the message's framing gave it; cut to the buffer), from the
// recording of its export values on (data types 0 and 18).
void DecodeMtp3Msu(DecodeContext& ctx, HubMessage& msg, int sio, int sifLength);

}  // namespace hub

// How the hub frames a message before the route's decoder runs.
enum class RouteFrame {
    // The decoder takes the message as the reader gave it: it prints the
    // direction and time stamp line, and sets the message's length and
    // export type for the common end itself.
    kWhole,
    // Data types 513 and above: the hub prints the direction line, fits the
    // payload's length to the buffer (msg.length), sets the SIF, the audit
    // range, the marking and the protocol name as the route says, and after
    // the decoder prints the route's end lines, audits and records the
    // export under the route's export type.
    kPayload,
    // An MTP3 user without MTP3 header (data types 243 to 255): the hub takes
    // the length in the two octets before msg.index + 1, or of the view of a
    // nested call (msg.length), puts msg.index one cell before the user part,
    // sets the SIF and the export, and prints plain end lines after the
    // decoder.
    kWithoutMtp3Header,
};

// The end lines of a payload route.
enum class RouteEndLines { kNone, kPlain, kCleared };

using DataRouteDecoder = void (*)(DecodeContext&, hub::HubMessage&);

struct DataRoute {
    DataType type = DataType::None;
    RouteFrame frame = RouteFrame::kWhole;
    // The rest applies to payload routes.
    std::string_view name{};  // protocol name set before the decoder; empty leaves it
    bool markingOn = true;    // octet marking switched on before the decoder
    bool auditRange = true;   // the audit range is set to the payload
    RouteEndLines endLines = RouteEndLines::kCleared;
    DataType exportType = DataType::None;  // what the capture export is told
    // The payload length is the reader's length argument; false: the SIF
    // octet count the reader stored.
    bool lengthFromCall = false;
    // The SIF's last octet is index + length; false: index + length - 1.
    bool lastAtLength = false;
    DataRouteDecoder decode = nullptr;
};

// A later registration of the same data type replaces the earlier one.
void RegisterDataRoute(const DataRoute& route);
const DataRoute* FindDataRoute(DataType type);
// Every registered route, in data-type order (for the start-up checks).
std::vector<DataRoute> RegisteredDataRoutes();

// Registers the routes the framework decodes itself: the MTP3 message, text
// and end lines only (called by RegisterFrameworkDecoders).
void RegisterHubRoutes();

}  // namespace quorvan
