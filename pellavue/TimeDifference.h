// The time between two messages, as the status bar shows it after a right
// click on the message tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pellavue/MessageStore.h"

namespace pellavue {

// The text for status panel 1: the time between the shown message and
// message m. Nothing when a time stamp cannot be read (the panel is then
// cleared). Moves the store's current message.
std::optional<std::string> TimeDifferenceText(clsC7Messages& store, int32_t shownMessage,
                                              int32_t m);

// A date and time read from text, as seconds from a fixed origin; nothing when
// the text is not a date, a time, or a date followed by a time.
std::optional<long long> ParseDateTime(std::string_view text);

// A duration in seconds written as a time of day (HH:MM:SS); a duration of a
// day or more is preceded by the number of days.
std::string TimeOfDayText(long long seconds);

}  // namespace pellavue
