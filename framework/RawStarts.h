// The ":START_" keywords of raw-decode input. A keyword announces what the
// octets of the following messages are: the hub's data type, where the
// message starts in the buffer and how the raw-decode reader lays it out.
// The subsystem of each protocol registers its keywords from its
// Register... function, next to its data route; the raw-decode reader looks
// a keyword up here, and the trace readers the keyword of their start octet
// types. A keyword nobody registered is not a start: the reader passes over
// it and the start chosen before stays.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/DataTypes.h"

namespace quorvan {

// How the raw-decode reader lays a collected message of n octets (stored
// from buffer index 2 on) out for its decoder.
enum class RawLayout : std::int16_t {
    Discard,         // octets collected and dropped
    MtpSio,          // length n-1 in octets 0-1, direction by the outgoing option
    LengthInHead,    // length n in octets 0-1, marks cleared, direction known or not, audit after
    Tcap,            // as LengthInHead, with the SCCP record of a raw TCAP message
    Bssap,           // length octet n in octet 1, marks cleared, audit after
    BssapPlus,       // as Bssap, handed to the BSSAP+ entry without the hub
    SifOnly,         // SIF set from n, marks cleared, direction known or not, audit after
    LastAsSif,       // length n in octets 0-1, SIF total and last = last index
    LastAsSifLast,   // length n in octets 0-1, SIF total n, SIF last = last index
    LengthArgument,  // n handed to the hub as its length argument
    Mtp2,            // n-1 handed to the hub as its length argument
    ChargingInfo,    // hex text from octet 4 on to the charging-information decoder
};

// The trace readers' start octet type of a keyword that none of them names
// by number: every type no other keyword claims (MTP from the service
// information octet).
constexpr int kEveryOtherOctetType = -1;

struct RawStart {
    std::string_view keyword{};          // upper case, as the reader compares it
    DataType dataType = DataType::None;  // the hub's data type of the message
    std::int16_t firstIndex = 2;         // the buffer index handed to the hub
    RawLayout layout = RawLayout::LengthArgument;
    std::int16_t mtp2Type = 0;  // 0 leaves the MTP2 type alone
    // The start octet type (1, 2 ...) by which the trace readers announce a
    // message with this keyword; 0 when none does.
    int octetType = 0;
};

// Adds a keyword after those registered before (the order the reader tries
// them in); a keyword registered again keeps its place and takes the new
// row. An empty keyword is refused.
void RegisterRawStart(const RawStart& start);

// Removes a keyword (for tests that register their own).
void UnregisterRawStart(std::string_view keyword);

// Every registered keyword, in registration order.
std::span<const RawStart> RawStarts();

// The row of a keyword; nullptr when nobody registered it.
const RawStart* FindRawStart(std::string_view keyword);

// The ":START_" keyword by which a trace reader announces a message of a
// start octet type: the keyword registered for the type, else the one for
// every other type; empty when neither is registered.
std::string_view StartKeywordOfOctetType(int startOctetType);

}  // namespace quorvan
