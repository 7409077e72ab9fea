// The user settings file: read, written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/UserSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16 * 1024) return -1;
    quorvanfuzz::StartedDecoder d(false);
    std::string path = quorvanfuzz::WriteInputFile("UserSettings.txt", data, size).string();
    quorvan::ReadUserSettings(d.qd, path);
    const std::string written = (quorvanfuzz::ProgramFolder() / "FUZZ" / "Written.txt").string();
    quorvan::WriteUserSettings(d.qd, written);
    std::string again = written;
    quorvan::ReadUserSettings(d.qd, again);
    return 0;
}
