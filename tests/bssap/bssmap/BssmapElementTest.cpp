// The BSSMAP element decoders by number, as golden tables: every example of
// the elements' edge cases, lengths below the minimum, the hex dump of
// numbers without a decoder, and elements at the end of the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bssap/bssmap/BssmapElements.h"
#include "framework/OctetView.h"
#include "tests/bssap/bssmap/BssmapElementFixture.h"

namespace quorvan::bssaptest {
namespace {

// Priority, layer 3 header, TMSI, encryption, DTX, chosen channel, cipher mode, algorithm, service
// handover, the placeholder and the hex dump.
TEST_F(BssmapElementTest, SmallElements) {
    const std::vector<ElementCase> cases = {
        {1006,
         "14",
         -1,
         kMtpItu,
         {"Octet 1 = 00010100, 0x14",
          "Pre-emption Vulnerability Indicator ( PVI) = .......0, 0, this connection will not be "
          "pre-empted by another allocation request",
          "Queueing Allowed indicator (QA) = ......0., 0, queueing not allowed",
          "Priority Level = ..0101.., 5,  5th highest Priority",
          "Pre-emption Capability Indicator (PCI) = .0......, 0, this allocation request will not "
          "pre-empt an existing connection",
          "Spare = 0......., 0"}},
        {1006,
         "08",
         -1,
         kMtpItu,
         {"Octet 1 = 00001000, 0x08",
          "Pre-emption Vulnerability Indicator ( PVI) = .......0, 0, this connection will not be "
          "pre-empted by another allocation request",
          "Queueing Allowed indicator (QA) = ......0., 0, queueing not allowed",
          "Priority Level = ..0010.., 2,  2th highest Priority",
          "Pre-emption Capability Indicator (PCI) = .0......, 0, this allocation request will not "
          "pre-empt an existing connection",
          "Spare = 0......., 0"}},
        {1009, "12 34 56 78", 2, kMtpItu, {"TMSI = 12345678"}},
        {1080, "01 02", -1, kMtpItu, {"ERROR : Invalid Length Indicator = "}},
        {1007,
         "07 01",
         -1,
         kMtpItu,
         {"Octet-1 = 00000111, 0x07",
          "Protocol discriminator (PD) = ....0111, 7 = Error : Unknown Protocol Discriminator "
          "value",
          "Spare = 0000...., 0", "Octet-2 = 00000001, 0x01"}},
        {1007,
         "05 01",
         -1,
         kMtpItu,
         {"Octet-1 = 00000101, 0x05",
          "Protocol discriminator (PD) = ....0101, 5 = Mobility Management messages",
          "Spare = 0000...., 0", "Octet-2 = 00000001, 0x01", "Skip Indicator = ....0001, 1",
          "Spare = 0000...., 0"}},
        {1007,
         "03 89",
         -1,
         kMtpItu,
         {"Octet-1 = 00000011, 0x03",
          "Protocol discriminator (PD) = ....0011, 3 = Call Control, Call Related SS messages",
          "Spare = 0000...., 0", "Octet-2 = 10001001, 0x89",
          "Transaction identifier (TI) = .....001, 1",
          "Transaction identifier flag = ....1..., 1, Sent to TI originator",
          "Spare = 1000...., 8"}},
        {1010,
         "03",
         -1,
         kMtpItu,
         {"Permitted Algorithms = 00000011, 0x03", "No encryption = .......1, 1, supported",
          "GSM A5/1 = ......1., 1, supported", "GSM A5/2 = .....0.., 0, not supported",
          "GSM A5/3 = ....0..., 0, not supported", "GSM A5/4 = ...0...., 0, not supported",
          "GSM A5/5 = ..0....., 0, not supported", "GSM A5/6 = .0......, 0, not supported",
          "GSM A5/7 = 0......., 0, not supported"}},
        {1010,
         "FF 01 02 03 04 05 06 07 08",
         -1,
         kMtpItu,
         {"Permitted Algorithms = 11111111, 0xFF", "No encryption = .......1, 1, supported",
          "GSM A5/1 = ......1., 1, supported", "GSM A5/2 = .....1.., 1, supported",
          "GSM A5/3 = ....1..., 1, supported", "GSM A5/4 = ...1...., 1, supported",
          "GSM A5/5 = ..1....., 1, supported", "GSM A5/6 = .1......, 1, supported",
          "GSM A5/7 = 1......., 1, supported", "Key 1 = 00000001, 0x01", "Key 2 = 00000010, 0x02",
          "Key 3 = 00000011, 0x03", "Key 4 = 00000100, 0x04", "Key 5 = 00000101, 0x05",
          "Key 6 = 00000110, 0x06", "Key 7 = 00000111, 0x07", "Key 8 = 00001000, 0x08"}},
        {1002, "00", -1, kMtpItu, {"Decoding not implemented = "}},
        {1025,
         "01",
         -1,
         kMtpItu,
         {"Octet 1 = 00000001, 0x01",
          "Downlink DTX Flag = .......1, 1, DTX is disabled in the downlink direction",
          "Spare = 0000000."}},
        {1033,
         "98",
         -1,
         kMtpItu,
         {"Channel = ....1000, 8, 1 Full rate TCH",
          "Channel Mode = 1001...., 9, speech (full rate or half rate)"}},
        {1035,
         "01",
         -1,
         kMtpItu,
         {"Octet-1 = 00000001, 0x01",
          "Cipher response mode = .......1, 1, IMEISV must be included by the MS",
          "Spare = 0000000., 0"}},
        {1044, "02", -1, kMtpItu, {"Algorithm identifier = 00000010, 0x02, GSM A5/1"}},
        {1044, "09", -1, kMtpItu, {"Algorithm identifier = 00001001, 0x09, Reserved"}},
        {1080,
         "01",
         -1,
         kMtpItu,
         {"Service Handover = .....001, 1, Handover to UTRAN or cdma2000 should not be performed. "
          "Handover to GSM is preferred.",
          "Spare = 00000..., 0"}},
        {1015,
         "01 02",
         -1,
         kMtpItu,
         {"Hex octets = Octet-1 to 2", "Octet-1 = 00000001, 0x01", "Octet-2 = 00000010, 0x02"}},
        {1015, "01", -1, kMtpItu, {"Hex octet = Octet-1", "Octet-1 = 00000001, 0x01"}},
    };
    ExpectGolden(cases);
}

// Classmarks 1, 2 and 3.
TEST_F(BssmapElementTest, Classmarks) {
    const std::vector<ElementCase> cases = {
        {1029,
         "57",
         -1,
         kMtpItu,
         {"RF power capability = .....111, Class 8",
          "A5/1 algorithm support = ....0..., 0, Encryption algorithm A5/1 available",
          "ES IND = ...1...., 1, Controlled Early Classmark Sending option is implemented",
          "Revision Level = .10....., 2, MS supporting R99 or later versions of the protocol",
          "Spare Bit = 0......., 0"}},
        {1018,
         "57",
         -1,
         kMtpItu,
         {"Octet 1 = 01010111, 0x57", "RF power capability = .....111, Class 8",
          "A5/1 algorithm support = ....0..., 0, Encryption algorithm A5/1 available",
          "ES IND = ...1...., 1, Controlled Early Classmark Sending option is implemented",
          "Revision Level = .10....., 2, MS supporting R99 or later versions of the protocol",
          "Spare Bit = 0......., 0"}},
        {1018,
         "57 26 13 FF",
         -1,
         kMtpItu,
         {"Octet 1 = 01010111, 0x57",
          "RF power capability = .....111, Class 8",
          "A5/1 algorithm support = ....0..., 0, Encryption algorithm A5/1 available",
          "ES IND = ...1...., 1, Controlled Early Classmark Sending option is implemented",
          "Revision Level = .10....., 2, MS supporting R99 or later versions of the protocol",
          "Spare Bit = 0......., 0",
          "Octet 2 = 00100110, 0x26",
          "Frequency capability = .......0, 0, The mobile station does not support the E-GSM or "
          "R-GSM.",
          "VGCS notification reception = ......1., 1, VGCS capability and notifications wanted",
          "VBS notification reception = .....1.., 1, VBS capability and notifications wanted",
          "Short Message capability = ....0..., 0, SM capability not present",
          "SS screening indicator = ..10...., 2, for future use, interpreted as 1",
          "Pseudo-synchronisation capability = .0......, 0, PS capability not present",
          "Spare = 0......., 0",
          "Octet 3 = 00010011, 0x13",
          "A5/2 algorithm support = .......1, 1, encryption algorithm A5/2 available",
          "A5/3 algorithm support = ......1., 1, encryption algorithm A5/3 available",
          "CM Service Prompt = .....0.., 0, Network initiated MO CM connection request not "
          "supported",
          "SoLSA = ....0..., 0, The ME does not support SoLSA",
          "UCS2 treatment = ...1...., 1, has no preference between the use of the default "
          "alphabet and the use of UCS2",
          "LCS VA capability support = ..0....., 0, LCS value added location request notification "
          "capability not supported",
          "Spare = .0......, 0",
          "ClassMark 3 Indicator = 0......., 0, No additional MS capability information "
          "available"}},
        {1019,
         "00 00",
         -1,
         kMtpItu,
         {"Octet = 00000000, 0x00", "Spare = 0......., 0",
          "Band 3 = .0......, 0, DCS 1800 not supported",
          "Band 2 = ..0....., 0, E-GSM or R-GSM not supported",
          "Band 1 = ...0...., 0, P-GSM not supported",
          "GSM A5/7 algorithm = ....0..., 0, not supported",
          "GSM A5/6 algorithm = .....0.., 0, not supported",
          "GSM A5/5 algorithm = ......0., 0, not supported",
          "GSM A5/4 algorithm = .......0, 0, not supported", "Octet = 00000000, 0x00",
          "R-GSM band Support = 0......., 0, not supported",
          "HSCSD Multi Slot Support = .0......, 0, not supported",
          "UCS2 Treatment = ..0....., 0, ME has a preference for the default alphabet (defined in "
          "3GPP TS 23.038 [8b]) over UCS2",
          "Extended Measurement Capability = ...0...., 0, not supported",
          "MS measurement capability = ....0..., 0, not supported",
          "MS Positioning Method Capability = .....0.., 0, not supported",
          "ECSD Multi Slot Capability = ......0., 0, not supported",
          "8-PSK Modulation Capability = .......0, 0, not supported"}},
        {1019,
         "A8 F0 88",
         -1,
         kMtpItu,
         {"Octet = 10101000, 0xA8", "Spare = 1......., 1",
          "Band 3 = .0......, 0, DCS 1800 not supported",
          "Band 2 = ..1....., 1, E-GSM or R-GSM supported",
          "Band 1 = ...0...., 0, P-GSM not supported",
          "GSM A5/7 algorithm = ....1..., 1, supported",
          "GSM A5/6 algorithm = .....0.., 0, not supported",
          "GSM A5/5 algorithm = ......0., 0, not supported",
          "GSM A5/4 algorithm = .......0, 0, not supported", "Octet = 11110000, 0xF0",
          "Spare = 1111...., 15", "Associated Radio Capability 1 = ....0000, 0",
          "Octet = 10001000, 0x88", "R-GSM band Support = 1......., 1, supported",
          "R-GSM band Associated Radio Capability = .000...., 0",
          "HSCSD Multi Slot Support = ....1..., 1, supported", "Octet = 00000000, 0x00",
          "HSCSD Multi Slot Capability = .....000 00......, 0"}},
        {1018,
         "57 20",
         -1,
         kMtpItu,
         {"Octet 1 = 01010111, 0x57", "RF power capability = .....111, Class 8",
          "A5/1 algorithm support = ....0..., 0, Encryption algorithm A5/1 available",
          "ES IND = ...1...., 1, Controlled Early Classmark Sending option is implemented",
          "Revision Level = .10....., 2, MS supporting R99 or later versions of the protocol",
          "Spare Bit = 0......., 0", "Octet 2 = 00100000, 0x20",
          "Frequency capability = .......0, 0, The mobile station does not support the E-GSM or "
          "R-GSM.",
          "VGCS notification reception = ......0., 0, no VGCS capability or no notifications "
          "wanted",
          "VBS notification reception = .....0.., 0, no VBS capability or no notifications wanted",
          "Short Message capability = ....0..., 0, SM capability not present",
          "SS screening indicator = ..10...., 2, for future use, interpreted as 1",
          "Pseudo-synchronisation capability = .0......, 0, PS capability not present",
          "Spare = 0......., 0"}},
        {1019,
         "50 34 1F 91 E5 5C 20 40 00 00",
         -1,
         kMtpItu,
         {"Octet = 01010000, 0x50",
          "Spare = 0......., 0",
          "Band 3 = .1......, 1, DCS 1800 supported",
          "Band 2 = ..0....., 0, E-GSM or R-GSM not supported",
          "Band 1 = ...1...., 1, P-GSM supported",
          "GSM A5/7 algorithm = ....0..., 0, not supported",
          "GSM A5/6 algorithm = .....0.., 0, not supported",
          "GSM A5/5 algorithm = ......0., 0, not supported",
          "GSM A5/4 algorithm = .......0, 0, not supported",
          "Octet = 00110100, 0x34",
          "Associated Radio Capability 2 = 0011...., 3",
          "Associated Radio Capability 1 = ....0100, 4",
          "Octet = 00011111, 0x1F",
          "R-GSM band Support = 0......., 0, not supported",
          "HSCSD Multi Slot Support = .0......, 0, not supported",
          "UCS2 Treatment = ..0....., 0, ME has a preference for the default alphabet (defined in "
          "3GPP TS 23.038 [8b]) over UCS2",
          "Extended Measurement Capability = ...1...., 1, supported",
          "MS measurement capability = ....1..., 1, supported",
          "Octet = 10010001, 0x91",
          "SMS_VALUE (Switch-Measure-Switch) = .....111 1......., 15, 16/4 timeslot (~2304 "
          "microseconds)",
          "SM_VALUE (Switch-Measure) = .0010..., 2, 3/4 timeslot (~432 microseconds)",
          "MS Positioning Method Capability = .....0.., 0, not supported",
          "ECSD Multi Slot Capability = ......0., 0, not supported",
          "8-PSK Modulation Capability = .......1, 1, supported",
          "Octet = 11100101, 0xE5",
          "8-PSK Modulation Capability = 1......., 1, 8-PSK supported for uplink transmission and "
          "downlink reception",
          "8-PSK RF Power Capability 1 = .1......, 1, included",
          "8-PSK RF Power Capability 1 = ..10...., 2",
          "8-PSK RF Power Capability 2 = ....0..., 0, not included",
          "GSM 400 Bands Supported = .....1.., 1, supported",
          "GSM 400 Band = ......01, 1",
          "Octet = 01011100, 0x5C",
          "GSM 400 Associated Radio Capability = 0101...., 5",
          "GSM 850 Associated Radio Capability = ....1..., 1, present",
          "Octet = 00100000, 0x20",
          "GSM 850 Associated Radio Capability = .....100 0......., 8",
          "GSM 1900 Associated Radio Capability = .0......, 0, not present",
          "UMTS FDD Radio Access Technology Capability = ..1....., 1, supported",
          "3.84 Mcps TDD Radio Access Technology Capability = ...0...., 0, not supported",
          "CDMA 2000 Radio Access Technology Capability = ....0..., 0, not supported",
          "DTM GPRS Multi Slot Class = .....0.., 0, not supported",
          "Single Band Support = ......0., 0, not supported",
          "GSM 750 Associated Radio Capability = .......0, 0, not supported",
          "Octet = 01000000, 0x40",
          "UMTS 1.28 Mcps TDD Radio Access Technology Capability = 0......., 0, not supported",
          "GERAN Feature Package 1 = .1......, 1, supported",
          "Extended DTM GPRS Multi Slot Class = ..0....., 0, not supported",
          "High Multislot Capability = ...0...., 0, not supported",
          "GERAN Iu Mode Capabilities = ....0..., 0, not supported",
          "GMSK Multislot Power Profile = .....00., 0",
          "Octet = 00000000, 0x00",
          "8-PSK Multislot Power Profile = .......0 0......., 0",
          "T-GSM 400 Bands Supported = .0......, 0, not supported",
          "T-GSM 900 Associated Radio Capability = ..0....., 0, not supported",
          "Downlink Advanced Receiver Performance = ...00..., 0, not supported",
          "DTM Enhancements Capability = .....0.., 0, not supported",
          "DTM GPRS High Multi Slot Class = ......0., 0, not supported",
          "Repeated ACCH Capability = .......0, 0, not supported",
          "Octet = 00000000, 0x00",
          "GSM 710 Associated Radio Capability = 0......., 0, not supported",
          "T-GSM 810 Associated Radio Capability = .0......, 0, not supported"}},
        {1019,
         "FF FF FF FF FF FF FF FF FF FF FF FF FF",
         -1,
         kMtpItu,
         {"Octet = 11111111, 0xFF",
          "Spare = 1......., 1",
          "Band 3 = .1......, 1, DCS 1800 supported",
          "Band 2 = ..1....., 1, E-GSM or R-GSM supported",
          "Band 1 = ...1...., 1, P-GSM supported",
          "GSM A5/7 algorithm = ....1..., 1, supported",
          "GSM A5/6 algorithm = .....1.., 1, supported",
          "GSM A5/5 algorithm = ......1., 1, supported",
          "GSM A5/4 algorithm = .......1, 1, supported",
          "Octet = 11111111, 0xFF",
          "R-GSM band Support = 1......., 1, supported",
          "R-GSM band Associated Radio Capability = .111...., 7",
          "HSCSD Multi Slot Support = ....1..., 1, supported",
          "Octet = 11111111, 0xFF",
          "HSCSD Multi Slot Capability = .....111 11......, 31",
          "UCS2 Treatment = ..1....., 1, has no preference between the use of the default alphabet "
          "and the use of UCS2",
          "Extended Measurement Capability = ...1...., 1, supported",
          "MS measurement capability = ....1..., 1, supported",
          "Octet = 11111111, 0xFF",
          "SMS_VALUE (Switch-Measure-Switch) = .....111 1......., 15, 16/4 timeslot (~2304 "
          "microseconds)",
          "SM_VALUE (Switch-Measure) = .1111..., 15, 16/4 timeslot (~2304 microseconds)",
          "MS Positioning Method Capability = .....1.., 1, supported",
          "MS assisted E-OTD = ......1., 1, supported",
          "MS based E-OTD = .......1, 1, supported",
          "Octet = 11111111, 0xFF",
          "MS assisted GPS = 1......., 1, supported",
          "MS based GPS = .1......, 1, supported",
          "MS Conventional GPS = ..1....., 1, supported",
          "ECSD Multi Slot Capability = ...1...., 1, supported",
          "Octet = 11111111, 0xFF",
          "ECSD Multi Slot class = ....1111 1......., 31",
          "8-PSK Modulation Capability = .1......, 1, supported",
          "8-PSK Modulation Capability = ..1....., 1, 8-PSK supported for uplink transmission and "
          "downlink reception",
          "8-PSK RF Power Capability 1 = ...1...., 1, included",
          "8-PSK RF Power Capability 1 = ....11.., 3",
          "8-PSK RF Power Capability 2 = ......1., 1, included",
          "Octet = 11111111, 0xFF",
          "8-PSK RF Power Capability 2 = .......1 1......., 3",
          "GSM 400 Bands Supported = .1......, 1, supported",
          "GSM 400 Band = ..11...., 3",
          "GSM 400 Associated Radio Capability = ....1111, 15",
          "Octet = 11111111, 0xFF",
          "GSM 850 Associated Radio Capability = 1......., 1, present",
          "GSM 850 Associated Radio Capability = .1111..., 15",
          "GSM 1900 Associated Radio Capability = .....1.., 1, present",
          "Octet = 11111111, 0xFF",
          "GSM 1900 Associated Radio Capability = ......11 11......, 15",
          "UMTS FDD Radio Access Technology Capability = ..1....., 1, supported",
          "3.84 Mcps TDD Radio Access Technology Capability = ...1...., 1, supported",
          "CDMA 2000 Radio Access Technology Capability = ....1..., 1, supported",
          "DTM GPRS Multi Slot Class = .....1.., 1, supported",
          "DTM GPRS Multi Slot Class = ......11, 3",
          "Octet = 11111111, 0xFF",
          "Single Slot DTM = 1......., 1",
          "DTM EGPRS Multi Slot Class = .1......, 1, supported",
          "DTM EGPRS Multi Slot Class = ..11...., 3",
          "Single Band Support = ....1..., 1, supported",
          "GSM 750 Associated Radio Capability = .....1.., 1, supported",
          "Octet = 11111111, 0xFF",
          "GSM 750 Associated Radio Capability = ......11 11......, 15",
          "UMTS 1.28 Mcps TDD Radio Access Technology Capability = ..1....., 1, supported",
          "GERAN Feature Package 1 = ...1...., 1, supported",
          "Extended DTM GPRS Multi Slot Class = ....1..., 1, supported",
          "Extended DTM GPRS Multi Slot Class = .....11., 3",
          "Octet = 11111111, 0xFF",
          "Extended DTM EGPRS Multi Slot Class = .......1 1......., 3",
          "High Multislot Capability = .1......, 1, supported",
          "High Multislot Capability = ..11...., 3",
          "GERAN Iu Mode Capabilities = ....1..., 1, supported",
          "GERAN Iu Mode Capabilities = .....11., 3",
          "Octet = 11111111, 0xFF",
          "GMSK Multislot Power Profile = .......1 1......., 3",
          "8-PSK Multislot Power Profile = .11....., 3",
          "T-GSM 400 Bands Supported = ...1...., 1, supported",
          "T-GSM 400 Bands Supported = ....11.., 3",
          "Octet = 00000000, 0x00",
          "T-GSM 400 Bands Supported = ......11 00......, 12"}},
    };
    ExpectGolden(cases);
}

// Channel type (speech, multislot and other data, signalling), speech version, codec lists.
TEST_F(BssmapElementTest, ChannelTypeSpeechVersionCodecList) {
    const std::vector<ElementCase> cases = {
        {1011,
         "01 08 01",
         -1,
         kMtpItu,
         {"Octet 3 = 00000001, 0x01", "Speech or data indicator = ....0001, 1, Speech",
          "Spare = 0000...., 0", "Octet-4 = 00001000, 0x08",
          "Channel rate and type = 00001000, 8, Full rate TCH channel Bm. Pereference as in octet "
          "5 and 5a.",
          "Octet 5 = 00000001, 0x01",
          "permitted speech version identifier/ = .0000001, 1, speech full rate version 1",
          "extension = 0......., 0, not extended"}},
        {1011,
         "01 08 81",
         -1,
         kMtpItu,
         {"Octet 3 = 00000001, 0x01", "Speech or data indicator = ....0001, 1, Speech",
          "Spare = 0000...., 0", "Octet-4 = 00001000, 0x08",
          "Channel rate and type = 00001000, 8, Full rate TCH channel Bm. Pereference as in octet "
          "5 and 5a.",
          "Octet 5 = 10000001, 0x81",
          "permitted speech version identifier/ = .0000001, 1, speech full rate version 1",
          "extension = 1......., 1, extended"}},
        {1011,
         "02 21 05",
         -1,
         kMtpItu,
         {"Octet 3 = 00000010, 0x02", "Speech or data indicator = ....0010, 2, Data",
          "Spare = 0000...., 0", "Octet-4 = 00100001, 0x21",
          "Channel rate and type = 00100001, 33, Full rate TCH channels in a multi-slot "
          "configuration, changes by the BSS of the number of TCHs and, if applicable, the used "
          "radio interface rate for each channel allowed after first channel allocation as a "
          "result of the request.",
          "Number of TCH = 2", "Octet-5 = 00000101, 0x05"}},
        {1011,
         "02 08 10",
         -1,
         kMtpItu,
         {"Octet 3 = 00000010, 0x02", "Speech or data indicator = ....0010, 2, Data",
          "Spare = 0000...., 0", "Octet-4 = 00001000, 0x08",
          "Channel rate and type = 00001000, 8, Full rate TCH channel Bm.",
          "Octet-5 = 00010000, 0x10",
          "Extension Indicator = 0......., 0, Extension octet not present",
          "Transparent/Non-transparent Ind = .0......, 0, Transparent Service",
          "Radio Interface Data Rate = ..010000, 16, 9.6kbit/s"}},
        {1011,
         "02 08 D0 8A",
         -1,
         kMtpItu,
         {"Octet 3 = 00000010, 0x02", "Speech or data indicator = ....0010, 2, Data",
          "Spare = 0000...., 0", "Octet-4 = 00001000, 0x08",
          "Channel rate and type = 00001000, 8, Full rate TCH channel Bm.",
          "Octet-5 = 11010000, 0xD0", "Extension Indicator = 1......., 1, Extension octet present",
          "Transparent/Non-transparent Ind = .1......, 1, Non-Transparent Service",
          "Wanted Radio Interface Data Rate = ..010000, 16, 12 kbit/s", "Octet-5a = 10001010, 0x8A",
          "Extension Indicator = 1......., 1, Extension octet present", "Spare = .000...., 0",
          "Other Allowed Radio Interface Rates = ....1010, 10",
          "14.5 kbit/s (TCH/F14.4) = ....1..., 1, allowed", "Spare = .....0.., 0,",
          "12.0 kbit/s (TCH/F9.6) = ......1., 1, allowed",
          "6.0 kbit/s (TCH/F4.8) = .......0, 0, not allowed"}},
        {1011,
         "03 01 00",
         -1,
         kMtpItu,
         {"Octet 3 = 00000011, 0x03", "Speech or data indicator = ....0011, 3, Signalling",
          "Spare = 0000...., 0", "Octet-4 = 00000001, 0x01",
          "Channel rate and type = 00000001, 1, SDCCH", "Octet-5 (spare) = 00000000, 0x00"}},
        {1064,
         "11",
         -1,
         kMtpItu,
         {"Speech Version = .0010001, 17, speech full rate version 2", "Spare = 0......., 0"}},
        {1125,
         "03 FF 03",
         -1,
         kMtpItu,
         {"Octet-3 = 00000011, 0x03",
          "Codec Type = ....0011, 3, FR_AMR",
          "TFO support (TF) = ...0...., 0, Not supported",
          "PCMoTDM (PT) = ..0....., 0, Not supported",
          "PCMoIP (PI) = .0......, 0, Not supported",
          "Full IP (FI) = 0......., 0, Not supported",
          "Octet-4 = 11111111, 0xFF",
          "Config-NB-Code 0 = .......1, 1, Supported ( 4.75 (OM=F) )",
          "Config-NB-Code 1 = ......1., 1, Supported ( 4.75, 5.90, 7.40, 12.20 (OM=F) )",
          "Config-NB-Code 2 = .....1.., 1, Supported ( 5.90 (OM=F) )",
          "Config-NB-Code 3 = ....1..., 1, Supported ( 6.70 (OM=F) )",
          "Config-NB-Code 4 = ...1...., 1, Supported ( 7.40 (OM=F) )",
          "Config-NB-Code 5 = ..1....., 1, Supported ( 7.95 (OM=F) )",
          "Config-NB-Code 6 = .1......, 1, Supported ( 10.20 (OM=F) )",
          "Config-NB-Code 7 = 1......., 1, Supported ( 12.20 (OM=F) )",
          "Octet-5 = 00000011, 0x03",
          "Config-NB-Code 8 = .......1, 1, Supported ( 4.75, 5.90 (OM=F) )",
          "Config-NB-Code 9 = ......1., 1, Supported ( 4.75, 5.90, 6.70 (OM=F) )",
          "Config-NB-Code 10 = .....0.., 0, Not supported ( 4.75, 5.90, 6.70, 7.40 (OM=F) )",
          "Config-NB-Code 11 = ....0..., 0, Not supported ( 4.75, 5.90, 6.70, 7.40 (OM=A) )",
          "Config-NB-Code 12 = ...0...., 0, Not supported ( 4.75, 5.90, 6.70, 10.20 (OM=F) )",
          "Config-NB-Code 13 = ..0....., 0, Not supported ( 4.75, 5.90, 6.70, 10.20 (OM=A) )",
          "Config-NB-Code 14 = .0......, 0, Not supported ( 4.75, 5.90, 7.95, 12.20 (OM=F) )",
          "Config-NB-Code 15 = 0......., 0, Not supported ( 4.75, 5.90, 7.95, 12.20 (OM=A) )"}},
        {1125,
         "0F FD 00 02",
         -1,
         kMtpItu,
         {"Octet-3 = 00001111, 0x0F", "Codec Type = ....1111, 15, Extension", "Spare = ...0...., 0",
          "PCMoTDM (PT) = ..0....., 0, Not supported", "PCMoIP (PI) = .0......, 0, Not supported",
          "Spare = 0......., 0", "Octet-4 = 11111101, 0xFD", "Codec Type = 11111101, 253, CSData",
          "Octet-5 = 00000000, 0x00", "Spare = ..000000, 0, Spare",
          "Redundancy Level 2 = .0......, 0, Not supported",
          "Redundancy Level 3 = 0......., 0, Not supported", "Octet-6 = 00000010, 0x02",
          "Codec Type = ....0010, 2, GSM_EFR", "TFO support (TF) = ...0...., 0, Not supported",
          "PCMoTDM (PT) = ..0....., 0, Not supported", "PCMoIP (PI) = .0......, 0, Not supported",
          "Full IP (FI) = 0......., 0, Not supported"}},
        {1125,
         "09 FF 05",
         -1,
         kMtpItu,
         {"Octet-3 = 00001001, 0x09", "Codec Type = ....1001, 9, FR_AMR_WB",
          "TFO support (TF) = ...0...., 0, Not supported",
          "PCMoTDM (PT) = ..0....., 0, Not supported", "PCMoIP (PI) = .0......, 0, Not supported",
          "Full IP (FI) = 0......., 0, Not supported", "Octet-4 = 11111111, 0xFF",
          "Config-NB-Code 0 = .......1, 1, Supported ( 6.60, 8.85, 12.65 (OM=F) )",
          "Config-NB-Code 1 = ......1., 1, Supported ( 6.60, 8.85, 12.65 (OM=A) )",
          "Config-NB-Code 2 = .....1.., 1, Supported ( 6.60, 8.85, 12.65, 15.85 (OM=F) )",
          "Config-NB-Code 3 = ....1..., 1, Supported ( 6.60, 8.85, 12.65, 15.85 (OM=A) )",
          "Config-NB-Code 4 = ...1...., 1, Supported ( 6.60, 8.85, 12.65, 23.85 (OM=F) )",
          "Config-NB-Code 5 = ..1....., 1, Supported ( 6.60, 8.85, 12.65, 23.85 (OM=A) )",
          "Config-NB-Code 6 = .1......, 1, Supported ( ? )",
          "Config-NB-Code 7 = 1......., 1, Supported ( ? )", "Octet-5 = 00000101, 0x05"}},
    };
    ExpectGolden(cases);
}

// Cell identifier and cell identifier list by discriminator, under ITU-T and ANSI.
TEST_F(BssmapElementTest, CellIdentification) {
    const std::vector<ElementCase> cases = {
        {1005,
         "00 42 F5 10 00 01 00 02",
         -1,
         kMtpItu,
         {"Octet 1 = 00000000, 0x00", "Cell Identification discrimination = ....0000, 0, CGI",
          "Spare = 0000...., 0", "Octet 2 - Octet 8 = 0x42 0xF5 0x10 0x00 0x01 0x00 0x02",
          "CGI = 245-01-1-2"}},
        {1005,
         "01 00 0A 00 14",
         -1,
         kMtpItu,
         {"Octet 1 = 00000001, 0x01",
          "Cell Identification discrimination = ....0001, 1, LAC and CI", "Spare = 0000...., 0",
          "Octet 2 - Octet 5 = 0x00 0x0A 0x00 0x14", "LAC = 10-20"}},
        {1005,
         "05 00 0A",
         -1,
         kMtpItu,
         {"Octet 1 = 00000101, 0x05",
          "Cell Identification discrimination = ....0101, 5, Error : Unknown Cell Type",
          "Spare = 0000...., 0", "Octet 2 - Octet 3 = 0x00 0x0A",
          "Octet 2 - Octet 3 = 0x00 0x0A, Error : Unknown Cell Type"}},
        {1005,
         "08 42 F5 10 00 01 00 02",
         -1,
         kMtpAnsi,
         {"Octet 1 = 00001000, 0x08",
          "Cell Identification discrimination = ....1000, 8, PLMN-ID, LAC and RNC-ID",
          "Spare = 0000...., 0", "Octet 2 - Octet 8 = 0x42 0xF5 0x10 0x00 0x01 0x00 0x02",
          "PLMN-ID = 245-01F", "LAC = 1", "RNC-ID = 2"}},
        {1026,
         "02 00 01 00 02",
         -1,
         kMtpItu,
         {"Cell Identification discrimination = ....0010, 2, CI", "Spare = 0000...., 0", "CI = 1",
          "CI = 2"}},
        {1026,
         "08 42 F5 10 00 01 00 02 42 F5 10 00 03 00 04",
         -1,
         kMtpItu,
         {"Cell Identification discrimination = ....1000, 8, PLMN-ID, LAC and RNC-ID",
          "Spare = 0000...., 0", "PLMN-ID = 245-01", "LAC = 1", "RNC-ID = 2", "PLMN-ID = 245-01",
          "LAC = 3", "RNC-ID = 4"}},
        {1026,
         "08 42 F5 10 00 01",
         -1,
         kMtpItu,
         {"Cell Identification discrimination = ....1000, 8, PLMN-ID, LAC and RNC-ID",
          "Spare = 0000...., 0"}},
        {1026,
         "05 00 01 00 02",
         -1,
         kMtpItu,
         {"Cell Identification discrimination = ....0101, 5, LAC", "Spare = 0000...., 0", "LAC = 1",
          "LAC = 2"}},
        {1026,
         "06 00 00",
         -1,
         kMtpItu,
         {"Cell Identification discrimination = ....0110, 6, All cells on the BSS",
          "Spare = 0000...., 0"}},
        {1026,
         "04 42 F5 10 00 01",
         -1,
         kMtpItu,
         {"Cell Identification discrimination = ....0100, 4, LAI", "Spare = 0000...., 0",
          "LAI = 245-01-1"}},
    };
    ExpectGolden(cases);
}

// Circuit identity code under ITU-T and ANSI, causes and RR causes.
TEST_F(BssmapElementTest, CircuitIdentityCodeAndCauses) {
    const std::vector<ElementCase> cases = {
        {1001,
         "00 25",
         -1,
         kMtpItu,
         {"Octet 1 = 00000000, 0x00", "Octet 2 = 00100101, 0x25",
          "Time Slot = 5, 32-Channel PCM(ETSI)", "PCM = 1 (A-Interface CIC = 37)"}},
        {1001,
         "00 25",
         -1,
         kMtpAnsi,
         {"Octet 1 = 00000000, 0x00", "Octet 2 = 00100101, 0x25",
          "CIC = 37, 24-Channel PCM(ANSI)"}},
        {1001, "00", -1, kMtpItu, {"ERROR : Invalid Length Indicator = "}},
        {1004,
         "0D",
         -1,
         kMtpItu,
         {"Octet-1 = 00001101, 13", "Cause value = .0001101, 13, Directed retry",
          "Extension = 0......., 0, Extension octet not present"}},
        {1004,
         "14",
         -1,
         kMtpItu,
         {"Octet-1 = 00010100, 20", "Cause value = .0010100, 20, Reserved for national use",
          "Extension = 0......., 0, Extension octet not present"}},
        {1004,
         "8D 01",
         -1,
         kMtpItu,
         {"Octet-1 = 10001101, 141", "Cause value = .0001101, 13, Directed retry",
          "Extension = 1......., 1, Extension octet present", "Extension Octet = 00000001, 1"}},
        {1004,
         "A0 05",
         -1,
         kMtpItu,
         {"Octet-1 = 10100000, 160", "Cause value = .0100000, 32, Equipment failure",
          "Extension = 1......., 1, Extension octet present", "Extension Octet = 00000101, 5"}},
        {1021,
         "00 05",
         -1,
         kMtpItu,
         {"Octet-1 = 00000101, 5", "RR-Cause = 00000101, 5, Preemptive release"}},
        {1021,
         "06",
         -1,
         kMtpItu,
         {"Octet-1 = 00000110, 6", "RR-Cause = 00000110, 6, Treat as 'Normal event'"}},
    };
    ExpectGolden(cases);
}

// Mobile identities, layer 3 contents, LCS client type, APDU, AoIP addresses, old-to-new BSS
// information.
TEST_F(BssmapElementTest, IdentitiesAndContainers) {
    const std::vector<ElementCase> cases = {
        {1008,
         "29 26 10 21 43 65 87 09",
         -1,
         kMtpItu,
         {"ID Type = .....001, 1, IMSI",
          "Number of digits = ....1..., 1, odd number of identity digits",
          "ID Digits = 262011234567890"}},
        {1041,
         "F4 12 34 56 78",
         -1,
         kMtpItu,
         {"ID Type = .....100, 4, TMSI",
          "Number of digits = ....0..., 0, even number of identity digits", "Spare = 1111...., 15",
          "ID Digits = 12345678"}},
        {1041, "0D", -1, kMtpItu, {"ID Type = .....101, 5, Unknown"}},
        {1032,
         "17 05 F4 12 34 56 78",
         -1,
         kMtpItu,
         {"ID Type = .....100, 4, TMSI",
          "Number of digits = ....0..., 0, even number of identity digits", "Spare = 1111...., 15",
          "ID Digits = 12345678"}},
        {1072,
         "21",
         -1,
         kMtpItu,
         {"Category = 0010...., 2, PLMN Operator", "SubType = ....0001, 1, Broadcast Service"}},
        {1073, "01 AA BB", -1, kMtpItu, {"Protocol ID = 1, BSSLAP", "Embedded Message = AA BB"}},
        {1124, "0A 00 00 01 13 88", -1, kMtpItu, {"IPv4 Address = 10.0.0.1", "UDP Port = 5000"}},
        {1124,
         "20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 01 13 88",
         -1,
         kMtpItu,
         {"IPv6 Address = 20:01:0D:B8:00:00:00:00:00:00:00:00:00:00:00:01", "UPD Port = 5000"}},
        {1124, "0A 00 00 01 13 88 00", -1, kMtpItu, {}},
        {1058,
         "01 01 00",
         -1,
         kMtpItu,
         {"Extra Information = 1", "Length = 1", "Data Octets = 00"}},
        {1058,
         "07 02 AB CD 01 05 00",
         -1,
         kMtpItu,
         {"Inter RAT Handover Info = 7", "Length = 2", "Data Octets = AB CD",
          "Extra Information = 1", "Length = 5"}},
        {1041,
         "43 21 43 65 87 09 21 43 F5",
         -1,
         kMtpItu,
         {"ID Type = .....011, 3, IMEISV",
          "Number of digits = ....0..., 0, even number of identity digits",
          "ID Digits = 4123456789012345"}},
        {1041,
         "3A 21 43 65 87 09 21 43",
         -1,
         kMtpItu,
         {"ID Type = .....010, 2, IMEI",
          "Number of digits = ....1..., 1, odd number of identity digits",
          "ID Digits = 312345678901234"}},
    };
    ExpectGolden(cases);
}

TEST_F(BssmapElementTest, NumbersSharingADecoderAndNumbersWithout) {
    EXPECT_EQ(Decode(1008, "29 26 10 21 43 65 87 09"), Decode(1041, "29 26 10 21 43 65 87 09"));
    for (const int number : {1015, 1155, 1000, 4000}) {
        EXPECT_EQ(Decode(number, "01 02"),
                  (std::vector<std::string>{"Hex octets = Octet-1 to 2", "Octet-1 = 00000001, 0x01",
                                            "Octet-2 = 00000010, 0x02"}))
            << number;
    }
}

TEST_F(BssmapElementTest, LengthBelowTheMinimumReadsNothing) {
    struct Case {
        int number;
        int length;
    };
    // The length error alone.
    const Case errors[] = {{1001, 1}, {1002, 0}, {1004, 0}, {1005, 0}, {1007, 0}, {1010, 0},
                           {1011, 0}, {1018, 0}, {1021, 3}, {1025, 0}, {1026, 0}, {1029, 0},
                           {1032, 0}, {1033, 0}, {1035, 0}, {1041, 0}, {1044, 0}, {1064, 2},
                           {1072, 0}, {1080, 2}, {1080, 0}};
    for (const Case& c : errors) {
        EXPECT_EQ(Decode(c.number, "01 02 03", c.length),
                  std::vector<std::string>{"ERROR : Invalid Length Indicator = "})
            << c.number << " length " << c.length;
        EXPECT_FALSE(Read(kFirst)) << c.number;
        // At indent+1.
        EXPECT_EQ(Lines().front().text.rfind("  ERROR", 0), 0U) << c.number;
    }
    // Nothing at all.
    const Case silent[] = {{1006, 0}, {1019, 1}, {1058, 0}, {1073, 0},
                           {1124, 7}, {1124, 5}, {1125, 0}};
    for (const Case& c : silent) {
        EXPECT_TRUE(Decode(c.number, "01 02 03 04 05 06 07", c.length).empty())
            << c.number << " length " << c.length;
    }
}

TEST_F(BssmapElementTest, FixedReadsPastAShortElement) {
    // A TMSI of length 2 still shows four octets.
    Decode(1009, "12 34 56 78", 2);
    EXPECT_TRUE(Read(kFirst + 3));
    // A codec of unknown size ends the list: its octets stay for the audit.
    EXPECT_EQ(Decode(1125, "05 01 02"), std::vector<std::string>{"Octet-3 = 00000101, 0x05"});
    EXPECT_FALSE(Read(kFirst + 1));
    EXPECT_EQ(Decode(1125, "0F 01 02").size(), 6U);
    EXPECT_FALSE(Read(kFirst + 2));
}

TEST_F(BssmapElementTest, ElementsAtTheEndOfTheBuffer) {
    // Values whose length runs past the buffer's last cell are read up to it
    // and no further: no index error is reported.
    const int numbers[] = {1001, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                           1018, 1019, 1021, 1025, 1026, 1029, 1032, 1033, 1035,
                           1041, 1044, 1058, 1064, 1072, 1073, 1080, 1124, 1125};
    for (const int number : numbers) {
        for (const char* hex : {"FF FF", "00 02", "17 08 29", "0B FF 03", "08 42"}) {
            Decode(number, hex, 40, kMtpItu, kOctetBufferLastIndex - 1);
            EXPECT_EQ(sink.Text().find("Index outside"), std::string::npos)
                << number << " [" << hex << "]\n"
                << sink.Text();
        }
    }
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(BssmapElementTest, LocationAreaAndCellDescription) {
    struct Case {
        const char* hex;
        int standard;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"42 F5 10 00 01", kMtpItu, {"LAI = 245-01", "LAC = 1 (0x0001)"}},
        {"42 F5 10 00 01", kMtpAnsi, {"LAI = 245-01F", "LAC = 1 (0x0001)"}},
        // A three-digit MNC follows the MCC's dash.
        {"04 45 58 12 34", kMtpItu, {"LAI = 405-854", "LAC = 4660 (0x1234)"}},
        {"04 45 58 12 34", kMtpAnsi, {"LAI = 405-854", "LAC = 4660 (0x1234)"}},
    };
    for (const Case& c : cases) {
        ClearOutput();
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(c.standard);
        Lay(kFirst, c.hex);
        DecodeLocationAreaIdentification(qd, CellRange(qd, kFirst, 5), 5, " ");
        EXPECT_EQ(Labelled(), c.lines) << c.hex << " standard " << c.standard;
    }
    ClearOutput();
    DecodeLocationAreaIdentification(qd, CellRange(qd, kFirst, kToBufferEnd), 0, " ");
    EXPECT_EQ(Labelled(), std::vector<std::string>{"ERROR : Invalid Length Indicator = "});

    ClearOutput();
    Lay(kFirst, "9C 7B");
    DecodeCellDescription(qd, CellRange(qd, kFirst, 2), 2, " ");
    EXPECT_EQ(Labelled(), (std::vector<std::string>{
                              "Cell Description (Oct-1) = 10011100, 0x9C", "NCC = .....100, 4",
                              "BCC = ..011..., 3", "BCCH ARFCN (high part) = 10......, 2",
                              "Cell Description (Oct-2) = 01111011, 0x7B",
                              "BCCH ARFCN (low part) = 01111011, 123", "BCCH ARFCN = 635"}));
    ClearOutput();
    DecodeCellDescription(qd, CellRange(qd, kFirst, kToBufferEnd), 1, " ");
    EXPECT_EQ(Labelled(), std::vector<std::string>{"ERROR : Invalid Length Indicator = "});
}

TEST_F(BssmapElementTest, PlmnReadings) {
    Lay(kFirst, "42 F5 10 04 45 58");
    const OctetView octets = CellRange(qd, kFirst, 6);
    struct Case {
        int at;
        const char* mcc;
        const char* mnc;
    };
    for (const Case& c : {Case{0, "245", "01"}, Case{3, "405", "854"}}) {
        std::string mcc, mnc;
        ReadPlmnDigits(octets, c.at, mcc, mnc);
        EXPECT_EQ(mcc, c.mcc);
        EXPECT_EQ(mnc, c.mnc);
    }
    // Fewer than seven octets: nothing printed, nothing taken.
    ClearOutput();
    EXPECT_EQ(DecodePlmnLacRncId(qd, octets, 0, 6, " "), 0);
    EXPECT_TRUE(sink.Text().empty());
}

}  // namespace
}  // namespace quorvan::bssaptest
