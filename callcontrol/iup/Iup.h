// The UK interconnect user part (protocol name "IUP"): the message frame with
// its circuit code and heading codes H0 and H1, the heading table, the
// enveloped ISUP message, and the contents decoders of the set-up,
// information, answer, release and service messages with the field decoders
// the UK ISUP parameters share.
//
// Every contents decoder takes a view whose cursor is on octet 1 of its
// layout and an indent text and returns the count of octets it decoded (the
// cursor is not moved). Layouts are read as they stand: the message decoder
// hands down a view to the end of the buffer, so a layout longer than its
// message reads the octets after it, as it always has. Bits are numbered 1
// (least significant) to 8, as the printed labels number them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// ---- Message frame ----

// Decodes the message of the view: from the last routing-label octet (the
// circuit code's low four bits are its bits 5-8) to the message's last
// octet. printCic -1 prints the CIC line.
void DecodeIupMessage(DecodeContext& ctx, const OctetView& message, std::int16_t printCic);

// The abbreviation of the heading codes, "Unknown" for a pair the table
// does not hold; `name` gets the message name (empty for "Unknown").
std::string GetIupHeadingName(int h0, int h1, std::string& name);

// The heading codes of an abbreviation of the table (exact, case-sensitive):
// sets h0 and h1 and returns -1; any other text returns 0 and leaves them.
std::int16_t GetIupHeadingCodes(std::string_view abbreviation, int& h0, int& h1);

// The abbreviation and name of the message decoded last (empty at first).
const std::string& GetIupCurrentAbbreviation(DecodeContext& ctx);
const std::string& GetIupCurrentName(DecodeContext& ctx);

// EIM contents: the 9-bit length, the octets, then the ISUP message from
// octet 3 through the call-control engine without circuit code.
int DecodeIupEnvelopedIsup(DecodeContext& ctx, const OctetView& octets, std::string_view indent);

// ---- Field decoders ----

// One line each, of the octet at the view's cursor.
void DecodeIupCallingPartyCategory(DecodeContext& ctx, const OctetView& octet,
                                   std::string_view indent);
void DecodeIupCalledPartyCategory(DecodeContext& ctx, const OctetView& octet,
                                  std::string_view indent);

// IAM/IFAM message indicators, 5 octets; cliIncluded gets -1 or 0.
int DecodeIupMessageIndicators(DecodeContext& ctx, const OctetView& octets, std::string_view indent,
                               std::int16_t& cliIncluded, std::string_view abbreviation);

// Called address of IAM/IFAM, translated address of CDB; the count and
// protocol request lines follow the current message abbreviation.
int DecodeIupCalledAddress(DecodeContext& ctx, const OctetView& octets,
                           std::string_view abbreviation, std::string_view indent);
// SAM/FAM contents.
int DecodeIupSubsequentAddress(DecodeContext& ctx, const OctetView& octets,
                               std::string_view abbreviation, std::string_view indent);
int DecodeIupLineIdentity(DecodeContext& ctx, const OctetView& octets, std::string_view indent);
// calling, printHeading, detailed: -1 true, 0 false. The detailed form
// (ACI, ASUI) names octets 5 to 9, the short one prints them as reserved.
int DecodeIupPartialLineIdentity(DecodeContext& ctx, const OctetView& octets,
                                 std::string_view indent, std::int16_t calling,
                                 std::int16_t printHeading, std::int16_t detailed);
int DecodeIupBasicServiceMarks(DecodeContext& ctx, const OctetView& octets, std::int16_t calling,
                               std::string_view indent, std::int16_t printHeading);
int DecodeIupOriginatingFacilityMarks(DecodeContext& ctx, const OctetView& octets,
                                      std::string_view indent, std::int16_t printHeading);
int DecodeIupTerminatingFacilityMarks(DecodeContext& ctx, const OctetView& octets,
                                      std::string_view indent, std::int16_t printHeading);

// ---- Contents of the set-up and information messages ----

int DecodeIupAdditionalCallInformation(DecodeContext& ctx, const OctetView& octets,
                                       std::string_view indent);
int DecodeIupAdditionalSetUpInformation(DecodeContext& ctx, const OctetView& octets,
                                        std::string_view indent);
int DecodeIupSendAdditionalInformation(DecodeContext& ctx, const OctetView& octets,
                                       std::string_view indent);
int DecodeIupSendNDigits(DecodeContext& ctx, const OctetView& octets, std::string_view indent);
int DecodeIupServiceInformation(DecodeContext& ctx, const OctetView& octets,
                                std::string_view indent);
int DecodeIupProtocolNegotiation(DecodeContext& ctx, const OctetView& octets,
                                 std::string_view indent);
int DecodeIupNodalEndToEndData(DecodeContext& ctx, const OctetView& octets,
                               std::string_view indent);
int DecodeIupUserToUser(DecodeContext& ctx, const OctetView& octets, std::string_view indent);

// ---- Contents of the answer, release and service messages ----

// ACM contents, 3 octets.
int DecodeIupAddressComplete(DecodeContext& ctx, const OctetView& octets, std::string_view indent);
// ANS contents, 1 octet.
int DecodeIupAnswer(DecodeContext& ctx, const OctetView& octets, std::string_view indent);
// CNA reason (returned through `reason`) and the diagnostics it selects.
int DecodeIupCnaReason(DecodeContext& ctx, const OctetView& octets, int& reason,
                       std::string_view indent);
int DecodeIupCnaDiagnostics(DecodeContext& ctx, const OctetView& octets, int reason,
                            std::string_view indent);
// CDB contents: call log, SCP information, calling line and the translated
// address.
int DecodeIupCallDropBack(DecodeContext& ctx, const OctetView& octets, std::string_view indent);
// REL release reason, 1 octet.
int DecodeIupReleaseReason(DecodeContext& ctx, const OctetView& octets, std::string_view indent);
// One reserved octet (RES, SAD, SUS, after the SWP service indicator code).
int DecodeIupReservedOctet(DecodeContext& ctx, const OctetView& octets, std::string_view indent);
// SIM contents: the ICC and IRC, the SIM type and its fields.
int DecodeIupCompositeService(DecodeContext& ctx, const OctetView& octets, std::string_view indent);

// The fields of the SIM and SWP contents.
int DecodeIupFacilityIndicatorCode(DecodeContext& ctx, const OctetView& octets, int simType);
int DecodeIupServiceIndicatorCode(DecodeContext& ctx, const OctetView& octets,
                                  std::string_view indent);
int DecodeIupSpareOctet(DecodeContext& ctx, const OctetView& octets);
int DecodeIupCugInterlockCode(DecodeContext& ctx, const OctetView& octets);
int DecodeIupNetworkAddressExtension(DecodeContext& ctx, const OctetView& octets);

// The text of a SIM information contained or requested code.
std::string_view GetIupSimCodeName(int code);
// "   ERROR : Invalid SIM Type".
void PrintIupInvalidSimType(DecodeContext& ctx);

// The text of an ACI information contained or requested code.
std::string_view GetIupInformationCodeName(int code);
// Bit 4 of the octet at the view's cursor (the identity qualifier of a line
// identity), read without marking.
int GetIupIdentityQualifier(const OctetView& octet);
// The name qualifier text of identity qualifier and name qualifier bit.
std::string_view GetIupNameQualifierText(int identityQualifier, int nameQualifierBit);

}  // namespace quorvan
