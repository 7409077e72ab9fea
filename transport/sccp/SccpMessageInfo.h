// The record of the current SCCP message: what the SCCP decoders found in the
// message being decoded, read by the SCCP users (TCAP, BSSAP ...) and by the
// framework's subsystem-number queries.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class QuorvanDecoder;

// One called or calling party address.
struct SccpAddressFields {
    std::int16_t length = 0;
    std::int16_t indexBefore = 0;  // index of the address length octet
    std::int16_t addressIndicator = 0;
    std::int16_t pointCodePresent = 0;    // -1 / 0
    std::int16_t ssnPresent = 0;          // -1 / 0
    std::int16_t globalTitlePresent = 0;  // -1 / 0
    std::int16_t globalTitleIndicator = 0;
    std::string routing;  // "SPC+SSN" or "GT"
    std::int16_t nationalIndicator = 0;
    std::int32_t pointCode = 0;  // 14-bit and 16-bit layouts
    std::int16_t ssn = 0;
    std::string digits;
    std::int16_t encodingScheme = 0;
    std::int16_t translationType = 0;
    std::int16_t numberingPlan = 0;
    std::int16_t natureOfAddress = 0;
    std::string pointCodeText;  // 24-bit layout: "a-b-c"
};

struct SccpMessageInfo {
    std::int16_t messageType = 0;
    std::int16_t protocolClass = 2;
    std::int16_t messageHandling = 0;
    std::string dlrText;  // "03 02 01": third octet first
    std::string slrText;
    std::int32_t hopCounter = 0;
    std::int16_t importance = 0;
    std::int16_t dataPointer = 0;  // above 0 when the message carries data
    std::int16_t optionalPointer = 0;
    std::int16_t dataLengthIndex = 0;  // index of the data length octet (0 after reassembly)
    std::int16_t dataLength = 0;
    std::int16_t totalDataOctets = 0;
    std::int16_t optionalPartStart = 0;
    std::int16_t lengthIndicatorSize = 0;  // 1, 2 (long data), 0 after reassembly
    SccpAddressFields called;
    SccpAddressFields calling;
    std::string dlrHex;  // "030201"
    std::string slrHex;
    std::int16_t directionFlag = 0;  // -1 / 0 take part in connection tracking
    std::string segmentationLocalReference;
    std::int16_t firstSegment = 0;
    std::int16_t lastSegment = 0;
    std::int16_t traceType = 0;
    std::string signalBlockName;
};

// The record of the current message, kept by the decoder for its whole life.
SccpMessageInfo& CurrentSccpMessage(QuorvanDecoder& qd);

}  // namespace quorvan
