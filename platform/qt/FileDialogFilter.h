// Conversion of the "|"-joined dialog filters ("Text Files (*.txt)|*.txt|...")
// into the ";;"-joined form of the Qt file dialogs.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Each name/pattern pair becomes "Name (patterns)": the shown name loses its
// own bracketed pattern list, the patterns are separated by blanks, and "*.*"
// (every file, also one without an extension) becomes "*". A name without
// patterns keeps "*".
std::string QtFileDialogFilter(std::string_view filter);

}  // namespace platform
