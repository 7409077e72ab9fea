// Texts of the ITU-T Q.931 bearer capability fields that the ISUP user
// service information and the H.248 user service information property
// print alike.
#pragma once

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

}  // namespace quorvan::bearertexts
