// The value decoders of Sabrel interrogation attributes. The attribute
// lists call them with the attribute's value (upper-case hex, two digits an
// octet), the attribute name and the label type; each checks the value's
// length, prints its lines through the central object's PrintPlain (into
// the interpreted printout of the current parameter) and returns nothing.
// A value of a length a decoder does not accept prints nothing.
#pragma once

#include <span>
#include <string_view>

namespace quorvan {

class QuorvanDecoder;

using SabrelValueDecoder = void (*)(QuorvanDecoder& qd, std::string_view value,
                                    std::string_view attributeName, std::string_view labelType);

// ---- Digit-string attributes: four header octets, then digits or fields ----
void DecodeNumberWithIndicators(QuorvanDecoder& qd, std::string_view value,
                                std::string_view attributeName, std::string_view labelType);
void DecodePlainNumber(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                       std::string_view labelType);
void DecodeAmount(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                  std::string_view labelType);
void DecodeAnnouncementDate(QuorvanDecoder& qd, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeDateTimeWithZone(QuorvanDecoder& qd, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeCarrierPic(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                      std::string_view labelType);
void DecodeUsageAccumulatorDelta(QuorvanDecoder& qd, std::string_view value,
                                 std::string_view attributeName, std::string_view labelType);
void DecodeUsageAccumulators1(QuorvanDecoder& qd, std::string_view value,
                              std::string_view attributeName, std::string_view labelType);
void DecodeUsageAccumulators2(QuorvanDecoder& qd, std::string_view value,
                              std::string_view attributeName, std::string_view labelType);
void DecodeDedicatedAccountId(QuorvanDecoder& qd, std::string_view value,
                              std::string_view attributeName, std::string_view labelType);
void DecodeDedicatedAccountInfo(QuorvanDecoder& qd, std::string_view value,
                                std::string_view attributeName, std::string_view labelType);
void DecodeExtensionIntegers(QuorvanDecoder& qd, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);

// ---- Coded values, numbers, durations, result codes, texts ----
void DecodeTrafficCase(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                       std::string_view labelType);
void DecodeTeleServiceCode(QuorvanDecoder& qd, std::string_view value,
                           std::string_view attributeName, std::string_view labelType);
void DecodeCallSetUpResultCode(QuorvanDecoder& qd, std::string_view value,
                               std::string_view attributeName, std::string_view labelType);
void DecodeAccountOrder(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                        std::string_view labelType);
void DecodeUnitType(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                    std::string_view labelType);
void DecodeSmsDeliveryStatus(QuorvanDecoder& qd, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);
void DecodeSubscriptionType(QuorvanDecoder& qd, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeNetworkId(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                     std::string_view labelType);
void DecodeFamilyAndFriends(QuorvanDecoder& qd, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeGprsQos(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                   std::string_view labelType);
void DecodeInteger(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                   std::string_view labelType);
void DecodeReservationLifeTime(QuorvanDecoder& qd, std::string_view value,
                               std::string_view attributeName, std::string_view labelType);
void DecodeSeconds(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                   std::string_view labelType);
void DecodeFlag(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                std::string_view labelType);
void DecodeTimeOfDay(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                     std::string_view labelType);
void DecodeLongInteger(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                       std::string_view labelType);
void DecodeMilliSecond100(QuorvanDecoder& qd, std::string_view value,
                          std::string_view attributeName, std::string_view labelType);
void DecodeServiceKey(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                      std::string_view labelType);
void DecodeFirstInterrogationResult(QuorvanDecoder& qd, std::string_view value,
                                    std::string_view attributeName, std::string_view labelType);
void DecodeIntermediateInterrogationResult(QuorvanDecoder& qd, std::string_view value,
                                           std::string_view attributeName,
                                           std::string_view labelType);
void DecodeFinalReportResult(QuorvanDecoder& qd, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);
void DecodeAnnouncementLogic(QuorvanDecoder& qd, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);
void DecodeTextString(QuorvanDecoder& qd, std::string_view value, std::string_view attributeName,
                      std::string_view labelType);
void DecodeAnnouncementData(QuorvanDecoder& qd, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);

// Every decoder above with its name, in the order declared.
struct NamedSabrelValueDecoder {
    std::string_view name;
    SabrelValueDecoder decode;
};
std::span<const NamedSabrelValueDecoder> SabrelValueDecoders();

}  // namespace quorvan
