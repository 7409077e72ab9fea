// A TCAP message that another decode worker prints, followed without its
// interpretation: the transaction tracker is told what the TCAP module's
// interpretation would tell it (message type, transaction ids, dialogue
// object identifiers, each component's type, invoke id and operation or
// error code, the component modules asked for), in the same order, read
// straight from the octets.
//
// Only the message shapes whose interpretation is known call for call are
// followed this way: an ITU-T Begin, Continue or End of well-formed BER with
// an AARQ or AARE dialogue without user information and Invoke, ReturnResult
// (last) and ReturnError components with local codes. Anything else is left
// to the whole decode (false, nothing told).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class DecodeContext;

// One call a followed message makes of the tracker: a value saved, or a
// question whose answer changes the tracker (an operation's or error's name,
// a component module).
struct TcapFollowCall {
    bool query = false;
    std::string item;
    std::string value;
    bool operator==(const TcapFollowCall&) const = default;
};

// The calls the interpretation of the message makes of the tracker for the
// TCAP user (MAP, INAP, CAP or MOVRIN); false when the message is not of a
// shape followed this way (calls then holds nothing).
bool PlanTcapFollow(std::span<const std::uint8_t> octets, std::string_view user,
                    std::vector<TcapFollowCall>& calls);

// Follows the message: the planned calls made of the active decoder's
// tracker. False, with nothing told, when the message is not of a shape
// followed this way.
bool FollowTcapMessage(DecodeContext& ctx, std::span<const std::uint8_t> octets,
                       std::string_view user);

}  // namespace quorvan
