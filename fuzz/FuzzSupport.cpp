#include "fuzz/FuzzSupport.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "apps/common/RegisterSubsystems.h"
#include "capture/PcapExportState.h"
#include "framework/OctetBuffer.h"
#include "framework/Startup.h"
#include "platform/ProgramFolder.h"
#include "tcap/TcapAsn1Seam.h"
#include "transport/sccp/SccpState.h"

namespace quorvanfuzz {

namespace {

// The reset check: the input now running and the last two finished ones.
struct ResetCheck {
    bool on = false;
    std::string current;
    std::string previous;
    std::string previousText;
    bool havePrevious = false;
    // The input whose output the sink collects, once one has begun.
    std::string finished;
    bool haveCurrentOutput = false;
};

ResetCheck& Check() {
    static ResetCheck check = [] {
        ResetCheck c;
        const char* value = std::getenv("QUORVAN_FUZZ_CHECK_RESET");
        c.on = value != nullptr && std::string_view(value) == "1";
        return c;
    }();
    return check;
}

bool SameSccpSsnTables(const quorvan::SccpState& a, const quorvan::SccpState& b) {
    // The tables as plain octets: one comparison each, not one a row.
    return a.ssnTablesFilled == b.ssnTablesFilled &&
           std::memcmp(a.cl.data(), b.cl.data(), sizeof a.cl) == 0 &&
           std::memcmp(a.co.data(), b.co.data(), sizeof a.co) == 0 && a.cdmaSsn == b.cdmaSsn &&
           a.cdmaSsnValid == b.cdmaSsnValid && a.savedCl == b.savedCl && a.savedCo == b.savedCo &&
           a.cdmaSaved == b.cdmaSaved;
}

void RestoreSccpSsnTables(quorvan::SccpState& to, const quorvan::SccpState& from) {
    to.ssnTablesFilled = from.ssnTablesFilled;
    to.cl = from.cl;
    to.co = from.co;
    to.cdmaSsn = from.cdmaSsn;
    to.cdmaSsnValid = from.cdmaSsnValid;
    to.savedCl = from.savedCl;
    to.savedCo = from.savedCo;
    to.cdmaSaved = from.cdmaSaved;
}

}  // namespace

bool FormatsOutput(const std::uint8_t* data, std::size_t size) {
    ResetCheck& check = Check();
    if (check.on) {
        check.current.assign(reinterpret_cast<const char*>(data), size);
        return true;
    }
    unsigned mix = static_cast<unsigned>(size);
    if (size > 0) mix += data[size - 1];
    return (mix & 7) == 0;
}

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0) {
            base = std::filesystem::temp_directory_path(ec);
            if (ec) base = "/tmp";
        }
        std::string pattern = (base / "quorvan-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        const std::filesystem::path made(pattern);
        std::filesystem::copy(std::filesystem::path(QUORVAN_SOURCE_DIR) / "data", made,
                              std::filesystem::copy_options::recursive, ec);
        std::filesystem::create_directories(made / "FUZZ", ec);
        // The copy's folders are dated as an installed program's are, well
        // before the first input: a folder changed a moment ago is listed
        // again at every lookup until its time has settled, which would
        // otherwise cost the first seconds of every run a listing per name
        // looked up without regard to case.
        const auto settled = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(made, settled, ec);
        for (std::filesystem::recursive_directory_iterator it(made, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code ignored;
            if (it->is_directory(ignored))
                std::filesystem::last_write_time(it->path(), settled, ignored);
        }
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

// What start-up left: the copyable parts of the decoder, the values of the
// flags input lines can switch, and a snapshot of the module states (taken
// once, rather than starting a second decoder alike).
struct StartedDecoder::StartState {
    explicit StartState(quorvan::QuorvanDecoder& qd)
        : options(qd),
          context(qd),
          config(qd),
          rawReader(qd),
          decoderMode(qd.GetDecoderMode()),
          vastrelSavedStandard(qd.VastrelSavedStandard()),
          errorLogPath(qd.GetErrorLogPath()),
          errorLogging(qd.GetErrorLogging()),
          reportResult(qd.GetReportResult()),
          reportError(qd.GetReportError()),
          delayPrint(qd.GetDecodingDelayPrintState()),
          scriptDialogFolder(qd.GetScriptDialogFolder()),
          startupScriptApp(qd.GetStartupScriptApp()),
          startupScriptUser(qd.GetStartupScriptUser()),
          printoutFormat(qd.GetPrintoutFormat()),
          printDirAndTime(qd.GetPrintMsgDirAndTimestamp()),
          sorrap(qd.GetSORRAP()),
          interpretedValues(qd.printDecodedInterpretedValues()),
          pcap(quorvan::PcapState(qd).run) {}

    quorvan::OptionSet options;
    quorvan::MessageContext context;
    quorvan::ConfigInterpreter config;
    quorvan::RawDecodeReader rawReader;
    std::int16_t decoderMode;
    std::int16_t vastrelSavedStandard;
    std::string errorLogPath;
    bool errorLogging;
    bool reportResult;
    bool reportError;
    bool delayPrint;
    std::string scriptDialogFolder;
    std::string startupScriptApp;
    std::string startupScriptUser;
    int printoutFormat;
    int printDirAndTime;
    int sorrap;
    bool interpretedValues;
    // The capture export's program-run settings, which configuration lines
    // set (":ETH_PCAP_FILE" ...): the restore of the module states cannot
    // copy them back, as the state also holds the open capture file.
    quorvan::PcapRunSettings pcap;

    quorvan::ModuleStore modules;
};

SubsystemsRegistered::SubsystemsRegistered() {
    quorvan::RegisterSubsystems();
}

StartedDecoder::StartedDecoder(bool runStartup) {
    quorvan::RegisterSubsystems();
    (void)ProgramFolder();
    (void)Check();  // made first, so that it outlives every decoder
    qd.SetOutputSink(&sink);
    if (runStartup) {
        quorvan::RunStartup(qd, std::string_view{});
        // The SCCP tables are read once, here, rather than again after
        // every restore: the block of every standard (kept by the SCCP part
        // for when a message of that standard comes), the start-up
        // standard's last. A kept block holds for the message type name it
        // was read after, and the first read of the run follows no block:
        // a second round keeps each block as a later switch finds it.
        auto& mtp = qd.GetMTPData();
        const std::int16_t startStandard = mtp.mtp3Standard;
        for (int round = 0; round < 2; ++round) {
            for (std::int16_t standard = 1; standard <= 4; ++standard) {
                mtp.mtp3Standard = standard;
                quorvan::LoadSccpTablesForStandard(qd);
            }
        }
        mtp.mtp3Standard = startStandard;
        quorvan::LoadSccpTablesForStandard(qd);
    } else {
        // What the first session start builds once per run (the IS-41
        // label tables, from their file) is then in the module states the
        // inputs go back to, rather than built again after every restore.
        qd.StartNewSession();
    }
    ui.ClearBoxes();
    start_ = std::make_unique<StartState>(qd);
    start_->modules = qd.SnapshotModuleStates();
}

// Called when an input has finished (its output is in the sink): compares
// it with the output of the input before when both inputs are the same.
void StartedDecoder::CheckRepeatedOutput() {
    ResetCheck& check = Check();
    if (!check.on || !check.haveCurrentOutput) return;
    const std::string_view text = sink.Text();
    if (check.havePrevious && check.previous == check.finished && check.previousText != text) {
        std::size_t at = 0;
        while (at < text.size() && at < check.previousText.size() &&
               text[at] == check.previousText[at]) {
            ++at;
        }
        const std::size_t lineStart =
            text.rfind('\n', at) == std::string_view::npos ? 0 : text.rfind('\n', at) + 1;
        std::fprintf(stderr,
                     "reset check: the same input gave another output the second time, from:\n"
                     "  first:  %s\n  second: %s\n",
                     check.previousText.substr(lineStart, 120).c_str(),
                     std::string(text.substr(lineStart, 120)).c_str());
        std::abort();
    }
    check.previous = check.finished;
    check.previousText = text;
    check.havePrevious = true;
}

StartedDecoder::~StartedDecoder() {
    CheckRepeatedOutput();
    qd.SetOutputSink(nullptr);
}

void StartedDecoder::RestoreStart(Reset reset) {
    StartState& s = *start_;
    // The SCCP user chosen in the box for an SSN without one ("Apply to
    // this session") stays in the SSN tables, which the SCCP part keeps for
    // the whole program run; every target goes back to the start tables.
    // (Looked at first: asking for the state to write it counts it as
    // changed, and the restore below then copies all of it back.)
    const quorvan::SccpState& startSccp = start_->modules.Peek<quorvan::SccpState>();
    if (!SameSccpSsnTables(qd.PeekModule<quorvan::SccpState>(), startSccp)) {
        RestoreSccpSsnTables(quorvan::GetSccpState(qd), startSccp);
    }
    if (reset != Reset::Session) {
        static_cast<quorvan::OptionSet&>(qd) = s.options;
        static_cast<quorvan::MessageContext&>(qd) = s.context;
        static_cast<quorvan::RawDecodeReader&>(qd) = s.rawReader;
        qd.SetDecoderMode(s.decoderMode);
        qd.SetConfigBlock(false);
        if (qd.GetClipboardCopy()) qd.CopyToClipboard(2, {});
        qd.SetClipboardCopy(false);
        qd.SetVastrelBlock(false, 0);
        qd.VastrelSavedStandard() = s.vastrelSavedStandard;
        qd.SetErrorLogPath(s.errorLogPath);
        qd.SetErrorLogging(s.errorLogging);
        qd.SetReportResult(s.reportResult);
        qd.SetReportError(s.reportError);
        qd.SetDecodingDelayPrintState(s.delayPrint);
        qd.SetRunScriptForDecoding(false, {});
        qd.SetScriptDialogFolder(s.scriptDialogFolder);
        qd.SetStartupScriptApp(s.startupScriptApp);
        qd.SetStartupScriptUser(s.startupScriptUser);
        qd.SetPrintoutFormat(s.printoutFormat);
        qd.SetPrintMsgDirAndTimestamp(s.printDirAndTime);
        qd.SetSORRAP(s.sorrap);
        qd.SetPrintDecodedInterpretedValues(s.interpretedValues);
        qd.SetPrintToArray(0);
    }
    if (reset == Reset::Everything) {
        static_cast<quorvan::ConfigInterpreter&>(qd) = s.config;
        // The states no decoder asked for since the last restore still
        // hold their start value: only the others are copied back.
        qd.RestoreUsedModuleStates(s.modules);
        if (!(qd.PeekModule<quorvan::PcapExportState>().run == s.pcap)) {
            quorvan::PcapState(qd).run = s.pcap;
        }
    }
}

quorvan::ModuleStore& StartedDecoder::StartModules() {
    return start_->modules;
}

void StartedDecoder::EndInput(Reset reset) {
    RestoreStart(reset);
    quorvan::TcapAsn1SeamLog().Clear();
    ui.ClearBoxes();
    restoredAtEnd_ = reset;
}

void StartedDecoder::EndInputAndOpenSession(Reset reset) {
    EndInput(reset);
    OpenSession();
    ui.ClearBoxes();
    sessionOpenedAtEnd_ = true;
}

void StartedDecoder::BeginInput(Reset reset, bool formatOutput) {
    CheckRepeatedOutput();
    ResetCheck& check = Check();
    if (check.on) {
        check.finished = check.current;
        check.haveCurrentOutput = true;
    }
    const bool restore = !restoredAtEnd_ || *restoredAtEnd_ < reset;
    if (restore) RestoreStart(reset);
    if (restore || !sessionOpenedAtEnd_) OpenSession();
    restoredAtEnd_.reset();
    sessionOpenedAtEnd_ = false;
    ui.ClearBoxes();
    sink.SetFormatting(formatOutput);
}

void StartedDecoder::OpenSession() {
    // The message clear covers cells 0 to 4095, as in the program; the last
    // cell keeps the octet and the read mark of an earlier message that
    // reached it, which would show in the unread-octet listing of the next
    // input whose declared length runs to the end of the buffer.
    qd.SetOctetDecimal(quorvan::kOctetBufferLastIndex, 0);
    qd.Reset_arrayOctetAccounting(quorvan::kOctetBufferLastIndex, quorvan::kOctetBufferLastIndex);
    qd.StartNewSession();
    // The last cell of the octet buffer (4096) lies outside the clear of the
    // whole buffer (cells 0 to 4095), which the program does so on purpose:
    // a message that reached it left its octet and read mark, which an
    // audit of a later message lists. Back to their start value.
    qd.SetOctetDecimal(quorvan::kOctetBufferLastIndex, 0);
    qd.Reset_arrayOctetAccounting(quorvan::kOctetBufferLastIndex, quorvan::kOctetBufferLastIndex);
    // What the TCAP hooks were handed is recorded for the process (the tests
    // read it), not for a session: left alone it grows with every input up
    // to its bound, and each input then ends with more blocks allocated
    // than freed, which sends the fuzzer into a full leak scan.
    quorvan::TcapAsn1SeamLog().Clear();
}

void StartedDecoder::WarmUpWithCommonMessages() {
    static constexpr const char* kMessages[] = {
        ":RAW_DECODE_ON",
        ":START_MTP_SIO",
        "83 01 40 00 00 09 00 03 05 07 02 42 08 02 42 08 04 01 02 03 04",
        "",
        "85 01 40 00 00 01 00 01 02 03 04",
        "",
        ":START_SCCP",
        "09 00 03 05 07 02 42 08 02 42 08 03 01 02 03",
        "",
        ":START_MTP2",
        "01 80 0E 83 01 40 00 00 09 00 03 05 07 02 42 08 02 42 08",
        "",
        ":RAW_DECODE_OFF",
    };
    // Once under each MTP standard, the start-up standard's last: the
    // call-control loads are kept per configuration, so that an input that
    // switches the standard finds its configuration read too.
    auto& mtp = qd.GetMTPData();
    const std::int16_t startStandard = mtp.mtp3Standard;
    for (std::int16_t standard = 1; standard <= 5; ++standard) {
        mtp.mtp3Standard = standard <= 4 ? standard : startStandard;
        if (standard == startStandard) continue;
        qd.StartNewSession();
        for (const char* line : kMessages) qd.WriteLineToDecoder(line, false);
        qd.WriteLineToDecoder(std::string(), true);
    }
    SnapshotAfterWarmUp();
}

void StartedDecoder::SnapshotAfterWarmUp() {
    qd.StartNewSession();
    ui.ClearBoxes();
    start_->modules = qd.SnapshotModuleStates();
    start_->pcap = quorvan::PcapState(qd).run;
}

StartedDecoder& SharedDecoder() {
    static StartedDecoder decoder;
    return decoder;
}

void WriteProgramFile(const std::filesystem::path& relative, std::string_view text) {
    const std::filesystem::path path = ProgramFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void RewriteFile(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

StartedDecoder& SharedDecoderWithUserConfig(const char* userConfig) {
    static StartedDecoder& decoder = [userConfig]() -> StartedDecoder& {
        WriteProgramFile(std::filesystem::path("QUORVAN") / "USER" / "QUORVANUSER.ICF", userConfig);
        return SharedDecoder();
    }();
    return decoder;
}

void FeedLinesToRouter(quorvan::QuorvanDecoder& qd, const std::uint8_t* data, std::size_t size) {
    // The lines as SplitLines cuts them, each in turn in one string, as the
    // program reads a file: made and freed within the input (a string kept
    // from input to input would grow with the longest line so far, and an
    // input with a longer line than any before would end with more blocks
    // allocated).
    std::string line;
    std::size_t begin = 0;
    while (begin < size) {
        const void* newline = std::memchr(data + begin, '\n', size - begin);
        std::size_t end =
            newline == nullptr
                ? size
                : static_cast<std::size_t>(static_cast<const std::uint8_t*>(newline) - data);
        const std::size_t next = newline == nullptr ? size : end + 1;
        if (end > begin && data[end - 1] == '\r' && end < size) --end;
        line.assign(reinterpret_cast<const char*>(data + begin), end - begin);
        qd.WriteLineToDecoder(line, false);
        begin = next;
    }
    qd.WriteLineToDecoder(std::string(), true);
    qd.WriteLineToDecoder(":RAW_DECODE_OFF", false);
}

void SplitLines(const std::uint8_t* data, std::size_t size, std::vector<std::string>& lines) {
    std::size_t count = 0;
    std::size_t begin = 0;
    const auto take = [&](std::size_t end) {
        if (count == lines.size()) lines.emplace_back();
        std::string& line = lines[count++];
        if (end > begin && data[end - 1] == '\r' && end < size) --end;
        line.assign(reinterpret_cast<const char*>(data + begin), end - begin);
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            take(i);
            begin = i + 1;
        }
    }
    if (begin < size) take(size);
    lines.resize(count);
}

std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    SplitLines(data, size, lines);
    return lines;
}

bool HoldsWordIgnoringCase(const std::uint8_t* data, std::size_t size, std::string_view word) {
    const auto upper = [](std::uint8_t c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    };
    if (word.empty()) return true;
    if (word.size() > size) return false;
    // Candidates are found by memchr, for the first letter in either case
    // (the next place of each kept): the scan is over every input.
    const auto upperFirst = static_cast<std::uint8_t>(word[0]);
    const auto lowerFirst = static_cast<std::uint8_t>(
        upperFirst >= 'A' && upperFirst <= 'Z' ? upperFirst - 'A' + 'a' : upperFirst);
    const std::size_t last = size - word.size();  // the last place a match can start
    const auto next = [&](std::uint8_t c, std::size_t from) {
        if (from > last) return size;
        const void* at = std::memchr(data + from, c, last - from + 1);
        return at == nullptr
                   ? size
                   : static_cast<std::size_t>(static_cast<const std::uint8_t*>(at) - data);
    };
    std::size_t nextUpper = next(upperFirst, 0);
    std::size_t nextLower = lowerFirst == upperFirst ? size : next(lowerFirst, 0);
    while (true) {
        const std::size_t i = std::min(nextUpper, nextLower);
        if (i >= size) return false;
        std::size_t k = 1;
        while (k < word.size() && upper(data[i + k]) == word[k]) ++k;
        if (k == word.size()) return true;
        if (i == nextUpper) nextUpper = next(upperFirst, i + 1);
        if (i == nextLower) nextLower = next(lowerFirst, i + 1);
    }
}

void DecodeRawMessages(quorvan::QuorvanDecoder& qd, std::string_view startKeyword,
                       const std::vector<std::string>& messages) {
    // Straight to the raw-decode reader, as the line router hands it the
    // lines of a raw-decode block: the router would also echo each line and
    // try it against every printout reader first, which took as long as the
    // decoding of a table target's messages (raw_decode and the printout
    // targets fuzz those readers on lines of every shape).
    qd.RawDecode(":RAW_DECODE_ON");
    qd.RawDecode(startKeyword);
    for (const std::string& message : messages) {
        qd.RawDecode(message);
        qd.RawDecode({});
    }
    qd.RawDecode(":RAW_DECODE_OFF");
}

TableAndMessages SplitTableAndMessages(const std::uint8_t* data, std::size_t size,
                                       std::string_view separator,
                                       const std::vector<std::string>& defaults,
                                       std::vector<std::string>& given) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(separator);
    TableAndMessages out{input.substr(0, split), &defaults};
    if (split != std::string_view::npos) {
        const std::string_view rest = input.substr(split + separator.size());
        SplitLines(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size(), given);
        out.messages = &given;
    }
    return out;
}

bool TableThroughFile(const std::uint8_t* data, std::size_t size) {
    unsigned mix = static_cast<unsigned>(size) * 131U;
    if (size > 0) mix += data[0] + 7U * data[size - 1];
    return mix % 64 == 0;
}

std::filesystem::path FuzzFilePath(std::string_view name) {
    return ProgramFolder() / "FUZZ" / std::string(name);
}

std::filesystem::path TableFile(std::string_view name, std::string_view table, bool throughFile) {
    if (!throughFile) {
        const std::filesystem::path file(name);
        return FuzzFilePath(file.stem().string() + "-FROM-MEMORY" + file.extension().string());
    }
    return WriteInputFile(name, reinterpret_cast<const std::uint8_t*>(table.data()), table.size());
}

std::filesystem::path WriteInputFile(std::string_view name, const std::uint8_t* data,
                                     std::size_t size) {
    const std::filesystem::path path = FuzzFilePath(name);
    RewriteFile(path.string(), std::string_view(reinterpret_cast<const char*>(data), size));
    return path;
}

int LoadHexOctets(quorvan::QuorvanDecoder& qd, std::string_view hex, int first, int maxOctets) {
    int count = 0;
    int digit = -1;
    for (const char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (v < 0) continue;
        if (digit < 0) {
            digit = v;
        } else if (count < maxOctets) {
            qd.SetOctetDecimal(first + count++, digit * 16 + v);
            digit = -1;
        }
    }
    return count;
}

void HexText(const std::uint8_t* data, std::size_t size, std::string& hex) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    hex.clear();
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex += kDigits[data[i] >> 4];
        hex += kDigits[data[i] & 0x0F];
    }
}

}  // namespace quorvanfuzz

// The sanitizer runtime's allocation hooks, when the program has one (weak:
// a fuzz build without sanitizers has none).
extern "C" __attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, std::size_t), void (*freeHook)(const volatile void*));

namespace {

// After every execution libFuzzer looks up each feature the input reached
// (one per edge and hit-count bucket, tens of thousands for the targets
// that reach most decoders) in its tables of 2^21 cells: the sizes and
// frequencies of its corpus, one block of about 20 MB made when it starts.
// Those look-ups land all over the block, a page-table walk each with
// 4 KB pages; with 2 MB pages the block takes a handful of TLB entries.
// Every block of 8 MB or more is therefore asked for in huge pages, before
// it is first written. (The decoders' blocks are far smaller: in a run of
// capture the tables were the only block asked for so.)
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

void AdviseHugePages(const volatile void* block, std::size_t size) {
    if (size < 4 * kHugePage) return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + size) & ~(kHugePage - 1);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void IgnoreFree(const volatile void* /*block*/) {}

// Installed before main, so before libFuzzer makes its tables.
[[maybe_unused]] const int kHugePageHook =
    __sanitizer_install_malloc_and_free_hooks != nullptr
        ? __sanitizer_install_malloc_and_free_hooks(AdviseHugePages, IgnoreFree)
        : 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Before the first input: one input of zero octets, so that each target's
// once-per-process set-up (decoder start, program folder, module files read)
// runs here and not inside the first real input, whose time-out would count
// it. On a loaded machine reading the RNSAP module in an unoptimised build
// took longer than the time-out of a whole input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    static constexpr std::uint8_t kWarmUp[16] = {};
    LLVMFuzzerTestOneInput(kWarmUp, sizeof kWarmUp);
    return 0;
}

// Freed blocks wait in a small quarantine (1 MB, 64 KB a thread): the
// decoder is built once, so the blocks an input frees are few, and a small
// quarantine keeps reusing warm memory instead of faulting in fresh pages
// (with 16 MB a third of an execution went to page faults and to the
// release of recycled pages); a use after free within an input is still
// caught. Freed memory stays with the process (no release to the system
// every few seconds). No fill of new blocks keeps large buffers cheap.
// Every allocation and release records its call stack: ten frames (rather
// than thirty) still place a report, and cost a tenth of an execution less.
// ASAN_OPTIONS=malloc_context_size=30 gives whole stacks when re-running a
// finding.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=1:thread_local_quarantine_size_kb=64:"
           "allocator_release_to_os_interval_ms=-1:max_malloc_fill_size=0:"
           "malloc_context_size=10";
}
