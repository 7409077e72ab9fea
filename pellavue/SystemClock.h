// The system date and time as the viewer writes them.
#pragma once

#include <string>

namespace pellavue {

// Today's date in the short form (YYYY-MM-DD).
std::string CurrentDateText();
// The time of day (HH:MM:SS).
std::string CurrentTimeText();

}  // namespace pellavue
