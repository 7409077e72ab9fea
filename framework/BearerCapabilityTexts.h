// Texts of the ITU-T Q.931 bearer capability fields that the ISUP user
// service information and the H.248 user service information property
// print alike.
#pragma once

#include "framework/FieldPrinter.h"
#include "framework/ValueText.h"

namespace quorvan::bearertexts {

inline constexpr ValueText kCodingStandards[] = {
    {0, "ITU-T standardized coding as described below"},
    {1, "ISO/IEC Standard"},
    {2, "National standard"},
    {3,
     "Standard defined for the network (either public or private) present on the network "
     "side of the interface"},
};

inline constexpr ValueText kTransferCapabilities[] = {
    {0, "Speech"},
    {8, "Unrestricted digital information"},
    {9, "Restricted digital information"},
    {16, "3.1 kHz audio"},
    {17, "Unrestricted digital information with tones/announcements"},
    {24, "Video"},
};

inline constexpr ValueText kTransferModes[] = {{0, "Circuit mode"}, {1, "Packet mode"}};

inline constexpr ValueText kPacketRates[] = {{0, "This code shall be used for packet-mode calls"}};

inline constexpr ValueText kSynchronous[] = {{0, "Synchronous data"}, {1, "Asynchronous data"}};

inline constexpr ValueText kNegotiation[] = {{0, "In-band negotiation not possible"},
                                             {1, "In-band negotiation possible"}};

inline constexpr ValueText kUserRates[] = {
    {0, "See other fields for user rate value"},
    {1, "0.6 kbit/s Recommendation X.1"},
    {2, "1.2 kbit/s"},
    {3, "2.4 kbit/s Recommendation X.1"},
    {4, "3.6 kbit/s"},
    {5, "4.8 kbit/s Recommendation X.1"},
    {6, "7.2 kbit/s"},
    {7, "8 kbit/s Recommendation I.460"},
    {8, "9.6 kbit/s Recommendation X.1"},
    {9, "14.4 kbit/s"},
    {10, "16 kbit/s Recommendation I.460"},
    {11, "19.2 kbit/s"},
    {12, "32 kbit/s Recommendation I.460"},
    {13, "38.4 kbit/s Recommendation V.110"},
    {14, "48 kbit/s Recommendations X.1"},
    {15, "56 kbit/s"},
    {16, "Reserved"},
    {17, "Reserved"},
    {18, "57.6 kbit/s Recommendation V.14 extended "},
    {19, "28.8 kbit/s Recommendation V.110 "},
    {20, "24 kbit/s Recommendation V.110"},
    {21, "0.1345 kbit/s Recommendation X.1"},
    {22, "0.100 kbit/s Recommendation X.1"},
    {23, "0.075/1.2 kbit/s Recommendation X.1"},
    {24, "1.2/0.075 kbit/s Recommendation X.1"},
    {25, "0.050 kbit/s Recommendation X.1"},
    {26, "0.075 kbit/s Recommendation X.1"},
    {27, "0.110 kbit/s Recommendation X.1"},
    {28, "0.150 kbit/s Recommendation X.1"},
    {29, "0.200 kbit/s Recommendation X.1"},
    {30, "0.300 kbit/s Recommendation X.1"},
    {31, "12 kbit/s"},
};

inline constexpr ValueText kIntermediateRates[] = {
    {0, "Not used"}, {1, "8 kbit/s"}, {2, "16 kbit/s"}, {3, "32 kbit/s"}};

inline constexpr ValueText kStopBits[] = {
    {0, "Not used"}, {1, "1 bit"}, {2, "1.5 bits"}, {3, "2 bits"}};

inline constexpr ValueText kDataBits[] = {
    {0, "Not used"}, {1, "5 bit"}, {2, "7 bits"}, {3, "8 bits"}};

inline constexpr ValueText kParity[] = {
    {0, "Odd"}, {2, "Even"}, {3, "None"}, {4, "Forced to 0"}, {5, "Forced to 1"}};

inline constexpr ValueText kDuplex[] = {{0, "Half duplex"}, {1, "Full duplex"}};

inline constexpr ValueText kLayer2Protocols[] = {{2, "Recommendation Q.921/I.441 [3]"},
                                                 {6, "Recommendation X.25, link layer"},
                                                 {12, "LAN logical link control (ISO/IEC 8802-2)"}};

inline constexpr ValueText kHeaderTexts[] = {{0, "Rate adaption header not included"},
                                             {1, "Rate adaption header included"}};
inline constexpr ValueText kMultipleFrameTexts[] = {
    {0, "Multiple frame establishment not supported. Only UI frames allowed"},
    {1, "Multiple frame establishment supported"}};
inline constexpr ValueText kModeTexts[] = {{0, "Bit transparent mode of operation"},
                                           {1, "Protocol sensitive mode of operation"}};
inline constexpr ValueText kLliTexts[] = {{0, "Default, LLI = 256 only"},
                                          {1, "Full protocol negotiation"}};
inline constexpr ValueText kAssignorTexts[] = {{0, "Message originator Is 'Default assignee'"},
                                               {1, "Message originator Is 'Assignor only'"}};
inline constexpr ValueText kInBandTexts[] = {
    {0,
     "Negotiation is done with USER INFORMATION messages on a temporary signalling "
     "connection"},
    {1, "Negotiation is done in-band using logical link zero"}};
inline constexpr ValueText kNicTxTexts[] = {
    {0, "Not required to send data with network independent clock"},
    {1, "Required to send data with network independent clock"}};
inline constexpr ValueText kNicRxTexts[] = {
    {0,
     "Cannot accept data with network independent clock (i.e. sender does not support this "
     "optional procedure)."},
    {1,
     "Can accept data with network independent clock (i.e. sender does support this "
     "optional procedure)."}};
inline constexpr ValueText kFlowTxTexts[] = {
    {0, "Not required to send data with flow control mechanism"},
    {1, "Required to send data with flow control mechanism"}};
inline constexpr ValueText kFlowRxTexts[] = {
    {0,
     "Cannot accept data with flow control mechanism (i.e. sender does not support this "
     "optional procedure)"},
    {1,
     "Can accept data with flow control mechanism (i.e. sender does support this optional "
     "procedure)"}};

// The field lines of both: a blank before the bit map, ", " before the text.
inline constexpr FieldForm kFieldForm{.lead = " "};

// Octet 5b with rate adaption V.120: bits G to B.
inline constexpr BitField kV120Fields[] = {
    {0, 6, 6, "Rate adaption header/no header (G)", kHeaderTexts},
    {0, 5, 5, "Multiple frame establishment support in data link (F)", kMultipleFrameTexts},
    {0, 4, 4, "Mode of operation (E)", kModeTexts},
    {0, 3, 3, "Logical link identifier negotiation (D)", kLliTexts},
    {0, 2, 2, "Assignor/assignee (C)", kAssignorTexts},
    {0, 1, 1, "In-band/out-band negotiation (B)", kInBandTexts},
};

// Octet 5b with any other rate adaption: bits E to B after the intermediate rate.
inline constexpr BitField kV110Fields[] = {
    {0, 4, 4, "Network Independent Clock (NIC) on transmission (Tx) (E)", kNicTxTexts},
    {0, 3, 3, "Network Independent Clock (NIC) on reception (Rx) (D)", kNicRxTexts},
    {0, 2, 2, "Flow control on transmission (Tx) (C)", kFlowTxTexts},
    {0, 1, 1, "Flow control on reception (Rx) (B)", kFlowRxTexts},
};

}  // namespace quorvan::bearertexts
