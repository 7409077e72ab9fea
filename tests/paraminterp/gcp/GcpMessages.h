// H.248 messages in the binary encoding, encoded outside this repository
// by an independent ASN.1 encoder from the Recommendation's module text.
#pragma once

namespace gcptest {

// Add to context CHOOSE of termination 40C00005 (wildcard 83) with a media
// descriptor (echo cancellation on; USI 8090A3), an events descriptor (g/cause
// with parameter 0002) and a signals descriptor (busy tone, play direction
// external); the sender is MTP address 00003E9D.
inline constexpr const char* kAddWithDescriptors =
    "3081A2A1819F800102A106840400003E9DA28191A1818EA0818B80021234A18184308181800500FFFFFFFEA378"
    "3076A074A072A00D300BA003040183810440C00005A161A028A126A024A022A320300D8004000D0008A1050403"
    "010101300F800400009023A107040504038090A3A31C800101A1173015800400010001A30D300B80020002A105"
    "0403020105A517A015800400230042A60D300B80020001A10504030A0101";

// Notify in context 5 from the ephemeral termination 21C01234 with the
// observed event g/cause and parameter 0002; the sender is 10.0.0.1:2944.
inline constexpr const char* kNotifyObservedEvent =
    "3055A153800102A10CA00A80040A00000181020B80A240A13EA03C800101A1373035800105A330302EA02CA62A"
    "A00A3008A000810421C01234A11C800107A1173015800400010001A20D300B80020002A1050403020110";

// Service change (restart) of the root termination in the NULL context,
// naming the controller by MTP address 04080E.
inline constexpr const char* kServiceChangeWithMtpAddress =
    "3044A142800102A106840400003E9DA235A133A031800163A12C302A800100A3253023A021A71FA00A3008A000"
    "8104E0000000A111800103A4050403393031A605840304080E";

// Service change (restart) of the root termination given by its reserved id
// of eight octets of ones, with a wildcard field ALL at position 31.
inline constexpr const char* kServiceChangeOfRootId =
    "304BA149800102A106840400003E9DA23CA13AA038800163A133303180010"
    "0A32C302AA028A726A011300FA00304019F8108FFFFFFFFFFFFFFFFA111800103A4050403393031A605840304080E";

// Reply in context ALL with error 447 and an add reply for 40C00005.
inline constexpr const char* kReplyWithError =
    "303FA13D800102A106840400003E9DA230A12EA22C800163A227A1253023800500FFFFFFFFA107800201BF8101"
    "78A311A00FA00D300BA003040183810440C00005";

}  // namespace gcptest
