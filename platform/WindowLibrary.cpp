#include "platform/WindowLibrary.h"

#include <dlfcn.h>

namespace platform {

bool RunWindowLibrary(const std::filesystem::path& library, int& argc, char** argv,
                      const std::vector<std::string>& args, int& status, std::string& error) {
    // Kept loaded to the program's end: the window's objects may outlive
    // the call (static objects of the toolkit end at exit).
    void* const handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : library.string();
        return false;
    }
    auto* const entry = reinterpret_cast<WindowEntry>(::dlsym(handle, kWindowEntry));
    if (entry == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : std::string(kWindowEntry);
        return false;
    }
    status = entry(&argc, argv, &args);
    return true;
}

}  // namespace platform
