// The user settings file: read, written back and read again. The settings
// are options and module states, all returned to their start values before
// each input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/UserSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16 * 1024) return -1;
    static quorvanfuzz::StartedDecoder d(false);
    d.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
    std::string path = quorvanfuzz::WriteInputFile("UserSettings.txt", data, size).string();
    quorvan::ReadUserSettings(d.qd, path);
    static const std::string written =
        (quorvanfuzz::ProgramFolder() / "FUZZ" / "Written.txt").string();
    quorvan::WriteUserSettings(d.qd, written);
    std::string again = written;
    quorvan::ReadUserSettings(d.qd, again);
    d.EndInput(quorvanfuzz::Reset::Everything);
    return 0;
}
