// The built-in decoders of BSSMAP element values (3GPP TS 48.008), which the
// DTAP decoders reuse for the mobile identity, classmarks and cell elements.
// Each takes the buffer index of the first value octet, the value's length
// and the print indent, prints the element's lines (IeLines.h) and returns
// the index of the octet after the element.
#pragma once

#include <string>
#include <string_view>

#include "framework/ValueText.h"

namespace quorvan {

class QuorvanDecoder;

// The call priority levels of three bits: the eMLPP priority and group call
// reference of 48.008 and the priority element of 24.008 code them alike.
inline constexpr ValueText kCallPriorities[] = {
    {0, "No priority applied"},   {1, "Call priority level 4"}, {2, "Call priority level 3"},
    {3, "Call priority level 2"}, {4, "Call priority level 1"}, {5, "Call priority level 0"},
    {6, "Call priority level B"}, {7, "Call priority level A"},
};

using BssElementDecoder = int (*)(QuorvanDecoder& qd, int index, int length,
                                  std::string_view indent);

// Small fixed-layout elements.
int DecodeBssmapNotImplemented(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeBssmapPriority(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeLayer3HeaderInformation(QuorvanDecoder& qd, int index, int length,
                                  std::string_view indent);
int DecodeBssmapTmsi(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeEncryptionInformation(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeDownlinkDtxFlag(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeChosenChannel(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeCipherResponseMode(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeChosenEncryptionAlgorithm(QuorvanDecoder& qd, int index, int length,
                                    std::string_view indent);
int DecodeServiceHandover(QuorvanDecoder& qd, int index, int length, std::string_view indent);

// Classmarks. Kind 1 decodes the first octet only, kind 2 up to three octets.
int DecodeClassmark(QuorvanDecoder& qd, int index, int length, std::string_view indent, int kind);
int DecodeClassmark1(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeClassmark2(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeClassmark3(QuorvanDecoder& qd, int index, int length, std::string_view indent);

// Channel type, speech version, speech codec list.
int DecodeChannelType(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeSpeechVersion(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeSpeechCodecList(QuorvanDecoder& qd, int index, int length, std::string_view indent);

// Cell identification.
int DecodeCellIdentifier(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeCellIdentifierList(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeLocationAreaIdentification(QuorvanDecoder& qd, int index, int length,
                                     std::string_view indent);
int DecodeCellDescription(QuorvanDecoder& qd, int index, int length, std::string_view indent);
// The three PLMN octets after `index`: on return index stands on the third of
// them and count has grown by 3. MCC digits 1-3; MNC digits 1, 2 and 3
// unless 3 is the filler.
void ReadPlmnDigits(QuorvanDecoder& qd, int& index, int& count, std::string& mcc, std::string& mnc);
// "MCC-MNC" of the three PLMN octets from first (ReadPlmnDigits' reading).
std::string PlmnText(QuorvanDecoder& qd, int first);
// "MCC-MNC-LAC-CI" (CGI) or "MCC-MNC-LAC-SAC" (SAI) of the seven octets from
// `at`, as one line.
void PrintCgi(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int at);
// PLMN-ID, LAC and RNC-ID of seven octets from index; nothing with fewer
// than seven available. Returns the index after them (index when nothing).
int DecodePlmnLacRncId(QuorvanDecoder& qd, int index, int available, std::string_view indent);

// Circuit identity code and causes.
int DecodeCircuitIdentityCode(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeBssmapCause(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeRrCause(QuorvanDecoder& qd, int index, int length, std::string_view indent);

// Identities, location services, transport address, containers.
int DecodeMobileIdentity(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeLayer3MessageContents(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeLcsClientType(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeApdu(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeAoipTransportAddress(QuorvanDecoder& qd, int index, int length, std::string_view indent);
int DecodeOldToNewBssInformation(QuorvanDecoder& qd, int index, int length,
                                 std::string_view indent);

// Registers the decoders above under the BSSMAP numbers (1000 + IEI).
void RegisterBssmapElementDecoders();
// The few-field elements of bssap/bssmap/BssmapFieldElements.cpp (called by the
// function above).
void RegisterBssmapFieldElementDecoders();

}  // namespace quorvan
