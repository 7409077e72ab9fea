#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "apps/common/RegisterSubsystems.h"
#include "framework/Startup.h"
#include "platform/ProgramFolder.h"

namespace quorvanfuzz {

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "quorvan-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        const std::filesystem::path made(pattern);
        std::filesystem::copy(std::filesystem::path(QUORVAN_SOURCE_DIR) / "data", made,
                              std::filesystem::copy_options::recursive, ec);
        std::filesystem::create_directories(made / "FUZZ", ec);
        platform::SetProgramFolder(made);
        // The folder goes when the process ends normally.
        static struct Remover {
            std::filesystem::path path;
            ~Remover() {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        } remover{made};
        return made;
    }();
    return folder;
}

StartedDecoder::StartedDecoder(bool runStartup) {
    quorvan::RegisterSubsystems();
    (void)ProgramFolder();
    qd.SetOutputSink(&sink);
    if (runStartup) quorvan::RunStartup(qd, std::string_view{});
    ui.ClearBoxes();
}

StartedDecoder::~StartedDecoder() {
    qd.SetOutputSink(nullptr);
}

void StartedDecoder::BeginInput() {
    qd.StartNewSession();
    ui.ClearBoxes();
}

StartedDecoder& SharedDecoder() {
    static StartedDecoder decoder;
    return decoder;
}

std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::filesystem::path WriteInputFile(std::string_view name, const std::uint8_t* data,
                                     std::size_t size) {
    const std::filesystem::path path = ProgramFolder() / "FUZZ" / std::string(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace quorvanfuzz

// Each input builds and drops decoders of several megabytes: a smaller
// quarantine and no fill of new blocks keep the runs fast; use-after-free
// within one input is still caught.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=64:max_malloc_fill_size=0";
}
