// The records of the current message that every layer reads and fills: the
// MTP record of the routing label and SIF, and the SCCP record, read by the
// SCCP users (TCAP, BSSAP ...) and by the framework's subsystem-number queries.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// MtpStandard codes.
inline constexpr int kMtpAnsi = 1;
inline constexpr int kMtpItu = 2;
inline constexpr int kMtpChina = 3;
inline constexpr int kMtpJapan = 4;

// Routing-label record of the current message. The label decoders fill SI,
// NI, MP, SLS and the point codes; the hub and the raw-decode reader the SIF
// values.
struct MTPData {
    std::int16_t totalSifOctets = 0;  // octets of the signalling information field
    std::int16_t sifLastOctet = 0;    // buffer index of the last SIF octet
    std::int16_t mtp3Standard = kMtpItu;
    std::int16_t si = 0;
    std::int16_t mp = 0;  // ITU-T, China and Japan labels
    std::int16_t ni = 0;
    std::int32_t ituDpc = 0;
    std::int32_t ituOpc = 0;
    std::int32_t japanDpc = 0;
    std::int32_t japanOpc = 0;
    std::int16_t ansiNi = 0;
    std::int16_t ansiMp = 0;
    std::int32_t dpc24 = 0;  // 24-bit labels: ANSI and China
    std::int32_t opc24 = 0;
    std::int16_t sls = 0;
    std::int16_t dataOctetIndex = 0;  // first octet after the routing label
};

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
SccpMessageInfo& CurrentSccpMessage(DecodeContext& ctx);

}  // namespace quorvan
