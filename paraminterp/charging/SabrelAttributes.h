// Sabrel interrogation messages: the application identifier remembered per
// transaction, and the attribute lists that name an attribute by its number
// for each application identifier (operation and protocol version) and
// direction, with the value decoders that print it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "paraminterp/charging/SabrelValueDecoders.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
class ScriptHost;
struct ParameterValue;

enum class SabrelDirection { kArgument, kResult };

// The eleven attributes most argument lists begin with, and how they print.
enum class SabrelHead { kNone, kDecoded, kDecodedAllNumbers, kNamesOnly };

struct SabrelAttribute {
    int number;
    std::string_view name;
    std::string_view format;  // empty: the name alone
};

struct SabrelList {
    SabrelHead head;
    std::span<const SabrelAttribute> entries;
};

// The list of the application identifier in the direction; nullptr when it
// has none.
const SabrelList* FindSabrelList(std::int32_t applicationId, SabrelDirection direction);
// The list of the set-up of a USSD call-back (application identifier 10).
const SabrelList& SabrelUssdCallBackList();
// The attribute of the number in the list (its head included).
std::optional<SabrelAttribute> FindSabrelAttribute(const SabrelList& list, int number);
// The decoders a format code runs, in order (none for an unknown code).
std::span<const SabrelValueDecoder> SabrelDecodersOf(std::string_view format);

// "applicationId : " line of the operation and version ("Unknown" for a
// code that names none).
std::string SabrelOperationName(std::int32_t applicationId);
// The decimal number after the first "-" of the parameter name; 0 without.
int SabrelAttributeNumber(std::string_view parameterName);

// One attribute of a request of operation code "10", of an answer, and of
// a request of operation code "15".
void DecodeArgumentAttribute(DecodeContext& ctx, std::int32_t applicationId,
                             std::string_view parameterName, std::string_view value,
                             std::string_view labelType);
void DecodeResultAttribute(DecodeContext& ctx, std::int32_t applicationId,
                           std::string_view parameterName, std::string_view value,
                           std::string_view labelType);
void DecodeSetUpUssdCbAttribute(DecodeContext& ctx, std::int32_t applicationId,
                                std::string_view parameterName, std::string_view value,
                                std::string_view labelType);

// The two keyword entries: they read the message's "otid", "dtid" and
// "operationCode" through the tag list the printer is switched into, and
// keep the application identifier in the host's session variables.
void DecodeInterrogationOperation(DecodeContext& ctx, ScriptHost& host, std::string_view value);
void DecodeInterrogationAttribute(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                                  std::string_view parameterName, std::string_view labelType);

}  // namespace quorvan
