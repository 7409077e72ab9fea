// The item reader of Dorvant's settings file and decoder scripts. The file
// is read item by item as sequential input reads it: a line is split at
// commas, an item in double quotes is taken without them (commas inside
// belong to it), leading blanks are skipped. A comma therefore ends a
// keyword's value, and a keyword after a comma on a comment line counts.
#pragma once

#include <functional>
#include <istream>
#include <string>

namespace quorvan {

// Calls `item` with every item of the stream, in order, as read.
void ForEachSettingsItem(std::istream& in, const std::function<void(const std::string&)>& item);

}  // namespace quorvan
