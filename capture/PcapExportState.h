// The capture export state: what the program run keeps (export switch, link
// type, conversion rules, viewer, capture file path) and what one decoding
// session keeps (its capture file, the counters and the silenced boxes).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileWriter.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// What the program run keeps: the configuration lines and menus set it, a
// decoding session leaves it as it is.
struct PcapRunSettings {
    bool exportOn = false;
    std::int16_t linkType = 141;
    bool interconvert = true;
    bool dummyTimestamps = false;
    bool viewerOption = false;
    std::string viewerPath;
    std::string capturePath;
    bool silenceGroup4 = false;  // DSS1, IUA and SIP refusals; only program start clears it
    bool operator==(const PcapRunSettings&) const = default;
};

struct PcapExportState {
    // Program run.
    bool initialised = false;
    PcapRunSettings run;
    // Recorded by the hub for the current message.
    std::int16_t topLevel = -1;
    std::int16_t firstOctet = 0;
    std::int16_t octetCount = 0;
    std::int16_t dataType = 0;
    // The time stamp of a message that carries an inner one (an Ethernet
    // frame) was valid when the inner message began: the hub clears the flag
    // after the inner message, before the outer one is exported.
    bool outerStampValid = false;

    // Session.
    bool createPending = true;
    bool fileOpen = false;
    bool finished = false;
    bool headerPending = false;
    std::uint32_t received = 0;
    std::uint32_t written = 0;
    std::uint32_t discarded = 0;
    std::uint32_t dummySeconds = 0;
    std::uint32_t localReference = 0;
    std::array<bool, 3> silenced{};  // refusal box groups 1 to 3
    platform::FileWriter file;
    // The record being assembled; it grows with the wrapped message.
    std::vector<std::uint8_t> record;
};

// The state of this decoder, with the start-up defaults applied on first use.
PcapExportState& PcapState(DecodeContext& ctx);

}  // namespace quorvan
