#include "dorvant/DorvantDecoder.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "dorvant/DorvantScriptHost.h"
#include "framework/SubsystemSeams.h"
#include "platform/ExclusiveFile.h"
#include "platform/ProgramFolder.h"
#include "script/CScriptVar.h"

namespace quorvan {
namespace {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

DorvantDecoder::DorvantDecoder(platform::UserInterface& ui) : core_(ui), clock_(LocalNow) {
    core_.SetProgramPrinter(this);
    InstallProgramHost(core_, std::make_unique<DorvantScriptHost>(core_));
    // The options the ASN.1 interpretation reads, as Dorvant answers them:
    // no dialogue user information, no proprietary MAP module choice, the
    // MAP v3 extension-container choice on with no OID to match.
    core_.Set_ITU_TCAP_DUI_Decoding(false);
    core_.SetQmapAutoResolve(false);
    core_.SetAutoHaldoMapV3ExtConResolve(true);
    core_.SetSORRAP(0);
    core_.SetGrowsForLongRecords(true);
    tcapTypeNames_.fill("Unknown");
}

DorvantDecoder::~DorvantDecoder() {
    DropOutput();
    core_.SetOutputSink(nullptr);
    core_.SetProgramPrinter(nullptr);
}

std::filesystem::path DorvantDecoder::TempFolder() const {
    return platform::ProgramFolder() / "TEMP";
}

int DorvantDecoder::FileExists(const std::string& path) {
    if (path.empty()) return 0;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? -1 : 0;
}

// ---- Output ----

void DorvantDecoder::LayOutFieldLine(std::string& line, const FieldLineLayout& layout,
                                     std::string_view indent, std::string_view label,
                                     std::string_view value, bool hasValue,
                                     std::string_view spacingText) {
    const std::string_view prefix =
        layout.parameterType.size() == 3 ? layout.parameterType : std::string_view("   ");
    std::string_view suffix1;
    std::string_view suffix2;
    int fill = 0;
    if (hasValue) {
        const int column = layout.column;
        const int width = layout.markerWidth;
        if (static_cast<int>(indent.size()) > column - width - 5) indent = {};
        const int indentLength = static_cast<int>(indent.size());
        if (indentLength + static_cast<int>(label.size()) > column + width - 1) {
            label = label.substr(
                0, static_cast<std::size_t>(std::max(0, column - indentLength - width)));
        }
        fill = std::max(0, column + width - indentLength - static_cast<int>(label.size()));
        suffix1 = ": ";
        suffix2 = spacingText;
    } else {
        value = {};
    }
    if (layout.markerOn) {
        line += layout.marker;
        line += prefix;
    }
    if (layout.alignLeft) {
        line += indent;
        line += label;
        line.append(static_cast<std::size_t>(fill), ' ');
    } else {
        bool dropped = false;
        if (!indent.empty()) {
            indent.remove_prefix(1);
            dropped = true;
        } else if (fill > 0) {
            --fill;
            dropped = true;
        }
        line += indent;
        line.append(static_cast<std::size_t>(fill), ' ');
        line += label;
        if (dropped) line += ' ';
    }
    line += suffix1;
    line += suffix2;
    if (!layout.markerOn && !(IsBlank(prefix) && value.empty())) line += prefix;
    line += value;
}

std::filesystem::path DorvantDecoder::OutputTarget() const {
    return commandLineRun_ && !resultFile_.empty() ? resultFile_ : TempFolder() / "OUTPUT.TXT";
}

bool DorvantDecoder::ToStandardOutput() const {
    return commandLineRun_ && resultFile_ == "-";
}

void DorvantDecoder::OutputFails(std::string what) {
    if (outputFailure_.empty()) outputFailure_ = std::move(what);
}

void DorvantDecoder::DropOutput() {
    if (output_ == nullptr) return;
    core_.SetOutputSink(nullptr);
    output_->Close();
    output_.reset();
    std::error_code ec;
    if (!outputPath_.empty()) std::filesystem::remove(outputPath_, ec);
    outputHeld_.Release();
    outputPath_.clear();
}

void DorvantDecoder::SetOutputToFile(int on) {
    namespace fs = std::filesystem;
    if (on == -1) {
        DropOutput();
        outputFailure_.clear();
        outputTarget_ = OutputTarget();
        if (outputTarget_.parent_path() == TempFolder()) {
            std::error_code ec;
            fs::create_directories(TempFolder(), ec);
        }
        // A file of this process's own beside the target; a name another
        // process holds asks for another. A file that cannot be made takes
        // the run's lines without keeping them, and the run fails.
        // Made and held with interruptions held back: an interruption removes it.
        output_ = std::make_unique<FileOutputSink>();
        if (ToStandardOutput()) {
            // "-o -": the text goes to standard output as it is decoded.
            if (!output_->OpenStandardOutput()) {
                OutputFails("output not written (" + output_->Error() + ")");
            }
            core_.SetOutputSink(output_.get());
            Ui().ShowOutputText("\r\nProcessing ...\r\n\r\nPlease wait ...\r\n");
            return;
        }
        const platform::InterruptionsHeld held;
        for (int attempt = 0; attempt < 64; ++attempt) {
            outputPath_ = platform::TemporaryNameBeside(outputTarget_);
            if (output_->OpenNew(outputPath_) || output_->ErrorCode() != std::errc::file_exists) {
                break;
            }
        }
        if (output_->IsOpen()) {
            outputHeld_.Hold(outputPath_, commandLineRun_ ? outputTarget_.string() : "");
        } else {
            OutputFails("cannot create output file (" + output_->Error() + ")");
            outputPath_.clear();
        }
        core_.SetOutputSink(output_.get());
        Ui().ShowOutputText("\r\nProcessing ...\r\n\r\nPlease wait ...\r\n");
    } else if (on == 0) {
        if (output_ == nullptr) return;
        core_.SetOutputSink(nullptr);
        // A text cut short (file size limit, full disk) is no result.
        if (!output_->Close()) {
            if (ToStandardOutput()) {
                OutputFails("output not written completely (" + output_->Error() + ")");
                output_.reset();
                return;
            }
            if (outputPath_.empty()) {
                output_.reset();
                return;
            }
            OutputFails("output file not written completely (" + output_->Error() + "), removed");
            DropOutput();
            return;
        }
        output_.reset();
        if (ToStandardOutput()) return;
        Ui().LoadOutputFile(outputPath_.string());
        const platform::InterruptionsHeld held;
        const fs::path written = std::exchange(outputPath_, {});
        outputHeld_.Release();
        std::error_code ec;
        if (!commandLineRun_) {
            fs::remove(written, ec);
            return;
        }
        if (outputTarget_ == resultFile_) {
            ec = platform::RenameNoReplace(written, outputTarget_);
            if (ec) {
                OutputFails(ec == std::errc::file_exists
                                ? std::string("output file exists, not overwritten")
                                : "output file not written (" + ec.message() + ")");
            }
        } else {
            fs::rename(written, outputTarget_, ec);
            if (ec) OutputFails("output file not written (" + ec.message() + ")");
        }
        if (ec) fs::remove(written, ec);
    }
}

void DorvantDecoder::DateAndTimeStamp() {
    const std::tm now = clock_();
    char date[32];
    char time[32];
    std::strftime(date, sizeof date, "%Y-%m-%d", &now);
    std::strftime(time, sizeof time, "%H:%M:%S", &now);
    const std::string rule(80, '-');
    PrintPlain("");
    PrintPlain(rule);
    PrintPlain(DorvantVersion::kProgram);
    PrintPlain("");
    PrintPlain("Version  : " + std::to_string(DorvantVersion::kMajor) + "." +
               std::to_string(DorvantVersion::kMinor));
    PrintPlain("Revision : " + std::to_string(DorvantVersion::kRevision));
    PrintPlain("");
    PrintPlain("Last Updated on : " + std::string(DorvantVersion::kLastUpdated));
    PrintPlain("");
    PrintPlain(std::string("Date : ") + date);
    PrintPlain(std::string("Time : ") + time);
    PrintPlain(rule);
    PrintPlain("");
}

// ---- Sessions ----

void DorvantDecoder::StartNewSession() {
    core_.SetClipBoard(false);
    core_.StartPrinterSession();
    core_.SetProtocolName("");
    core_.Set_OpenFileName("");
    if (firstSession_) {
        firstSession_ = false;
    } else {
        Ui().ShowOutputText("");
    }
    core_.ClearOctetValues();
    tcapTypeNames_.fill("Unknown");
    tcapTypeNames_[97] = "UNI";
    tcapTypeNames_[98] = "BEGIN";
    tcapTypeNames_[100] = "END";
    tcapTypeNames_[101] = "CONTINUE";
    tcapTypeNames_[103] = "U-ABORT or P-ABORT";
    core_.SetReportAsn1BerInterpreterError(true);
    ScriptHost& host = ProgramHost(core_);
    host.SetReportScriptError(true);
    host.ScriptVars().StartNewSession();
    // The TCAP users' module files are looked at again for this run.
    Seams().tcap->ResetTcapSessionState(core_);
    if (!errorLog_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(TempFolder(), ec);
        errorLog_.open(TempFolder() / "Errors.log", std::ios::binary | std::ios::trunc);
    }
}

void DorvantDecoder::EndNewSession() {
    if (errorLog_.is_open()) errorLog_.close();
}

const std::string& DorvantDecoder::TcapMessageTypeName(int type) const {
    return tcapTypeNames_[static_cast<std::size_t>(type & 0xFF)];
}

// ---- Octet buffer and nested decodes ----

void DorvantDecoder::SaveArrayByte(std::span<const std::uint8_t> octets, int count) {
    core_.SaveArrayByte(octets, count);
}

void DorvantDecoder::DecodeISDNPI(std::string_view hex, int protocol, bool printFlag) {
    ProgramHost(core_).DecodeISDNPI(hex, protocol, printFlag);
}

std::string DorvantDecoder::GetBitMapFromHex(const std::string& hex, int startBit, int stopBit,
                                             int length) {
    return ProgramHost(core_).GetBitMapFromHex(hex, startBit, stopBit, length);
}

}  // namespace quorvan
