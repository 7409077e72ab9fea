// The window of a program lives in a library of its own, loaded only when
// the window is asked for: a batch run never loads the window toolkit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The entry every window library exports (extern "C", by this name): it
// runs the window with the command line and returns the exit status.
inline constexpr const char* kWindowEntry = "RunProgramWindow";
using WindowEntry = int (*)(int* argc, char** argv, const std::vector<std::string>* args);

// Loads the library and runs its window. False, with the system's reason in
// `error`, when the library or its entry cannot be loaded.
bool RunWindowLibrary(const std::filesystem::path& library, int& argc, char** argv,
                      const std::vector<std::string>& args, int& status, std::string& error);

}  // namespace platform
