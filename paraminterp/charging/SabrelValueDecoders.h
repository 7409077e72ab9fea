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

class DecodeContext;
class QuorvanDecoder;

using SabrelValueDecoder = void (*)(DecodeContext& ctx, std::string_view value,
                                    std::string_view attributeName, std::string_view labelType);

// ---- Digit-string attributes: four header octets, then digits or fields ----
void DecodeNumberWithIndicators(DecodeContext& ctx, std::string_view value,
                                std::string_view attributeName, std::string_view labelType);
void DecodePlainNumber(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                       std::string_view labelType);
void DecodeAmount(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                  std::string_view labelType);
void DecodeAnnouncementDate(DecodeContext& ctx, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeDateTimeWithZone(DecodeContext& ctx, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeCarrierPic(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                      std::string_view labelType);
void DecodeUsageAccumulatorDelta(DecodeContext& ctx, std::string_view value,
                                 std::string_view attributeName, std::string_view labelType);
void DecodeUsageAccumulators1(DecodeContext& ctx, std::string_view value,
                              std::string_view attributeName, std::string_view labelType);
void DecodeUsageAccumulators2(DecodeContext& ctx, std::string_view value,
                              std::string_view attributeName, std::string_view labelType);
void DecodeDedicatedAccountId(DecodeContext& ctx, std::string_view value,
                              std::string_view attributeName, std::string_view labelType);
void DecodeDedicatedAccountInfo(DecodeContext& ctx, std::string_view value,
                                std::string_view attributeName, std::string_view labelType);
void DecodeExtensionIntegers(DecodeContext& ctx, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);

// ---- Coded values, numbers, durations, result codes, texts ----
void DecodeTrafficCase(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                       std::string_view labelType);
void DecodeTeleServiceCode(DecodeContext& ctx, std::string_view value,
                           std::string_view attributeName, std::string_view labelType);
void DecodeCallSetUpResultCode(DecodeContext& ctx, std::string_view value,
                               std::string_view attributeName, std::string_view labelType);
void DecodeAccountOrder(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                        std::string_view labelType);
void DecodeUnitType(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                    std::string_view labelType);
void DecodeSmsDeliveryStatus(DecodeContext& ctx, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);
void DecodeSubscriptionType(DecodeContext& ctx, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeNetworkId(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                     std::string_view labelType);
void DecodeFamilyAndFriends(DecodeContext& ctx, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);
void DecodeGprsQos(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                   std::string_view labelType);
void DecodeInteger(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                   std::string_view labelType);
void DecodeReservationLifeTime(DecodeContext& ctx, std::string_view value,
                               std::string_view attributeName, std::string_view labelType);
void DecodeSeconds(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                   std::string_view labelType);
void DecodeFlag(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                std::string_view labelType);
void DecodeTimeOfDay(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                     std::string_view labelType);
void DecodeLongInteger(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                       std::string_view labelType);
void DecodeMilliSecond100(DecodeContext& ctx, std::string_view value,
                          std::string_view attributeName, std::string_view labelType);
void DecodeServiceKey(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                      std::string_view labelType);
void DecodeFirstInterrogationResult(DecodeContext& ctx, std::string_view value,
                                    std::string_view attributeName, std::string_view labelType);
void DecodeIntermediateInterrogationResult(DecodeContext& ctx, std::string_view value,
                                           std::string_view attributeName,
                                           std::string_view labelType);
void DecodeFinalReportResult(DecodeContext& ctx, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);
void DecodeAnnouncementLogic(DecodeContext& ctx, std::string_view value,
                             std::string_view attributeName, std::string_view labelType);
void DecodeTextString(DecodeContext& ctx, std::string_view value, std::string_view attributeName,
                      std::string_view labelType);
void DecodeAnnouncementData(DecodeContext& ctx, std::string_view value,
                            std::string_view attributeName, std::string_view labelType);

// Every decoder above with its name, in the order declared.
struct NamedSabrelValueDecoder {
    std::string_view name;
    SabrelValueDecoder decode;
};
std::span<const NamedSabrelValueDecoder> SabrelValueDecoders();

}  // namespace quorvan
