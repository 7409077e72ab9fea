// The start-up check of a table whose rows the subsystems must fill (script
// built-ins, the window's menu items): a row left empty stops the program
// before it does anything, instead of failing silently when it is used.
#pragma once

#include <span>
#include <string_view>

namespace quorvan {

// When `missing` names some rows, writes "Error : " + what + " " + name + " "
// + lacking for each of them on stderr and stops the program.
void StopWhenUnregistered(std::span<const std::string_view> missing, std::string_view what,
                          std::string_view lacking);

}  // namespace quorvan
