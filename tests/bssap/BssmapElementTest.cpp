// The BSSMAP element decoders by number, as golden tables: every example of
// the elements' edge cases, lengths below the minimum, the hex dump of
// numbers without a decoder, and elements at the end of the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BssmapElementFixture.h"
#include "bssap/BssmapElements.h"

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
        {1003,
         "01 02",
         -1,
         kMtpItu,
         {"Hex octets = Octet-1 to 2", "Octet-1 = 00000001, 0x01", "Octet-2 = 00000010, 0x02"}},
        {1003, "01", -1, kMtpItu, {"Hex octet = Octet-1", "Octet-1 = 00000001, 0x01"}},
    };
    ExpectGolden(cases);
}

}  // namespace
}  // namespace quorvan::bssaptest
