// The built-in decoders of BSSMAP element values (3GPP TS 48.008), which the
// DTAP decoders reuse for the mobile identity, classmarks and cell elements.
// Each takes a view from the first value octet on (BssElementViewDecoder),
// the value's length and the print indent, prints the element's lines
// (IeLines.h) and returns the count of octets it took.
#pragma once

#include <string>
#include <string_view>

#include "framework/ValueText.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The call priority levels of three bits: the eMLPP priority and group call
// reference of 48.008 and the priority element of 24.008 code them alike.
inline constexpr ValueText kCallPriorities[] = {
    {0, "No priority applied"},   {1, "Call priority level 4"}, {2, "Call priority level 3"},
    {3, "Call priority level 2"}, {4, "Call priority level 1"}, {5, "Call priority level 0"},
    {6, "Call priority level B"}, {7, "Call priority level A"},
};

// A decoder that reads its element through a view: the element's octets
// from its first on, and its length; returns the count of octets it took.
// The view runs on to the end of the buffer, as some elements read a fixed
// count of octets whatever their length says.
using BssElementViewDecoder = int (*)(DecodeContext& ctx, const OctetView& octets, int length,
                                      std::string_view indent);

// Small fixed-layout elements.
int DecodeBssmapNotImplemented(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent);
int DecodeBssmapPriority(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent);
int DecodeLayer3HeaderInformation(DecodeContext& ctx, const OctetView& octets, int length,
                                  std::string_view indent);
int DecodeBssmapTmsi(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent);
int DecodeEncryptionInformation(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent);
int DecodeDownlinkDtxFlag(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent);
int DecodeChosenChannel(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent);
int DecodeCipherResponseMode(DecodeContext& ctx, const OctetView& octets, int length,
                             std::string_view indent);
int DecodeChosenEncryptionAlgorithm(DecodeContext& ctx, const OctetView& octets, int length,
                                    std::string_view indent);
int DecodeServiceHandover(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent);

// Classmarks. Kind 1 decodes the first octet only, kind 2 up to three octets.
int DecodeClassmark(DecodeContext& ctx, const OctetView& octets, int length,
                    std::string_view indent, int kind);
int DecodeClassmark1(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent);
int DecodeClassmark2(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent);
int DecodeClassmark3(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent);

// Channel type, speech version, speech codec list.
int DecodeChannelType(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent);
int DecodeSpeechVersion(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent);
int DecodeSpeechCodecList(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent);

// Cell identification.
int DecodeCellIdentifier(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent);
int DecodeCellIdentifierList(DecodeContext& ctx, const OctetView& octets, int length,
                             std::string_view indent);
int DecodeLocationAreaIdentification(DecodeContext& ctx, const OctetView& octets, int length,
                                     std::string_view indent);
int DecodeCellDescription(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent);
// The three PLMN octets `at` places after the view's cursor: MCC digits 1-3;
// MNC digits 1, 2 and 3 unless 3 is the filler.
void ReadPlmnDigits(const OctetView& octets, int at, std::string& mcc, std::string& mnc);
// "MCC-MNC" of the three PLMN octets from `at` (ReadPlmnDigits' reading).
std::string PlmnText(const OctetView& octets, int at);
// "MCC-MNC-LAC-CI" (CGI) or "MCC-MNC-LAC-SAC" (SAI) of the seven octets from
// `at`, as one line.
void PrintCgi(DecodeContext& ctx, std::string_view indent, std::string_view label,
              const OctetView& octets, int at);
// PLMN-ID, LAC and RNC-ID of seven octets from `at`; nothing with fewer
// than seven available. Returns the count of octets read (0 when nothing).
int DecodePlmnLacRncId(DecodeContext& ctx, const OctetView& octets, int at, int available,
                       std::string_view indent);

// Circuit identity code and causes.
int DecodeCircuitIdentityCode(DecodeContext& ctx, const OctetView& octets, int length,
                              std::string_view indent);
int DecodeBssmapCause(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent);
int DecodeRrCause(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent);

// Identities, location services, transport address, containers.
int DecodeMobileIdentity(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent);
int DecodeLayer3MessageContents(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent);
int DecodeLcsClientType(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent);
int DecodeApdu(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent);
int DecodeAoipTransportAddress(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent);
int DecodeOldToNewBssInformation(DecodeContext& ctx, const OctetView& octets, int length,
                                 std::string_view indent);

// Registers the decoders above under the BSSMAP numbers (1000 + IEI).
void RegisterBssmapElementDecoders();
// The few-field elements of bssap/bssmap/BssmapFieldElements.cpp (called by the
// function above).
void RegisterBssmapFieldElementDecoders();

}  // namespace quorvan
