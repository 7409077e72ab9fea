// Quorvan's window library: the program loads it only to open its window.
#include <string>
#include <type_traits>
#include <vector>

#include "apps/common/ui/RegisterWindowItems.h"
#include "framework/ui/QuorvanApp.h"
#include "platform/WindowLibrary.h"

extern "C" __attribute__((visibility("default"))) int RunProgramWindow(
    int* argc, char** argv, const std::vector<std::string>* args) {
    static_assert(std::is_same_v<decltype(&RunProgramWindow), platform::WindowEntry>);
    quorvan::ui::RegisterWindowItems();
    return quorvan::ui::RunQuorvanWindow(*argc, argv, *args);
}
