// Message and session headers, the Sorrap command file and the printer's
// session state.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "framework/DecodeContext.h"
#include "framework/MessageContext.h"
#include "framework/OutputPrinter.h"
#include "framework/SubsystemSeams.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

void OutputPrinter::StartPrinterSession() {
    printColumn_ = 50;
    markerWidth_ = 10;
    alignLeft_ = -1;
    markerOn_ = false;
    markerStale_ = false;
    protocolName_.clear();
    protocolMarker_.clear();
    parameterType_ = "   ";
    UpdateMarkerLead();
    doNotPrint_ = 0;
    messageNumber_ = 0;
    messageNumberSwitch_ = -1;
    capturedPacketText_.clear();
}

int OutputPrinter::SetPrintMsgDirAndTimestamp(int flag) {
    const int previous = printMsgDirAndTimestamp_;
    printMsgDirAndTimestamp_ = static_cast<std::int16_t>(flag);
    return previous;
}

void OutputPrinter::PrintMessageNumber() {
    ++messageNumber_;
    if (messageNumberSwitch_ != 0) {
        // Built in the printer's reused line buffer (a line a message).
        char number[16];
        const auto end = std::to_chars(number, number + sizeof number, messageNumber_).ptr;
        line_.assign("QUORVAN DECODED MESSAGE NUMBER : ");
        line_.append(number, end);
        if (!capturedPacketText_.empty()) {
            line_ += ", ";
            line_ += capturedPacketText_;
        }
        PrintPlain(line_);
    }
}

void OutputPrinter::PrintMessageDirectionAndTimestamp(int which) {
    DecodeContext& ctx = Ctx();
    if (printMsgDirAndTimestamp_ == 0 || Seams().capture->GetTopLevelMessage(ctx) != -1) return;
    PrintMessageNumber();
    if (which == 0 || which == 2) {
        const int direction = ctx.Message().Get_MsgDir();
        if (direction == 1) {
            PrintPlain("QUORVAN MESSAGE DIRECTION : RECEIVED");
        } else if (direction == 2) {
            PrintPlain("QUORVAN MESSAGE DIRECTION : SENT");
        } else {
            PrintPlain("QUORVAN MESSAGE DIRECTION : NOT KNOWN(" + std::to_string(direction) + ")");
        }
    }
    if (which == 0 || which == 1) {
        // A valid stamp of pieces only builds no line; nothing is printed then.
        std::string line;
        if (Seams().paramInterp->GetTimeStampLine(ctx, line) == -1 && !line.empty())
            PrintPlain(line);
    }
}

void OutputPrinter::DateAndTimeStamp() {
    if (program_ != nullptr) {
        program_->DateAndTimeStamp();
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    char time[32];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    const std::string rule(80, '-');
    PrintPlain("");
    PrintPlain(rule);
    PrintPlain("QUORVAN.EXE");
    PrintPlain("");
    PrintPlain("Last Updated on : " + lastUpdateDate_);
    PrintPlain("");
    PrintPlain(std::string("Date : ") + date);
    PrintPlain(std::string("Time : ") + time);
    PrintPlain(rule);
    PrintPlain("");
}

// ---- Sorrap command file ----

std::string OutputPrinter::SwapSORRAPOctetDigits(std::string_view hex) {
    if (hex.size() % 2 != 0) return {};
    std::string out(hex);
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

void OutputPrinter::PrintSORRAP(std::string_view indent, std::string_view hex,
                                std::string_view label) {
    sorrapOctetCount_ += static_cast<std::int32_t>(std::nearbyint(hex.size() / 2.0));
    char count[32];
    std::snprintf(count, sizeof count, "%03d", static_cast<int>(sorrapOctetCount_));
    if (!sorrapFile_.IsOpen()) return;
    const std::size_t width = static_cast<std::size_t>(std::max(0, 2 * sorrapTab_ + 26));
    std::string line;
    for (std::size_t pos = 0; pos < hex.size(); pos += 10) {
        const std::string piece = SwapSORRAPOctetDigits(hex.substr(pos, 10));
        line.clear();
        if (pos == 0) {
            line += '!';
            line += count;
            line += '!';
        } else {
            line.assign(5, ' ');
        }
        line += indent;
        line += "EXTSIF=H'";
        line += piece;
        line += ';';
        if (pos == 0) {
            if (line.size() < width) line.resize(width, ' ');
            line += " ! ";
            line += label;
            line += " !";
        }
        sorrapFile_.WriteLine(line);
    }
}

void OutputPrinter::PrintSORRAPLine(std::string_view text) {
    if (sorrapFile_.IsOpen()) sorrapFile_.WriteLine(text);
}

void OutputPrinter::OpenSORRAPFile() {
    if (sorrapOption_ == 0 || sorrapFile_.IsOpen()) return;
    const std::filesystem::path folder = platform::ProgramFolder() / "TEMP";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    sorrapFile_.Open(folder / "SORRAP.txt");
}

void OutputPrinter::CloseSORRAPFile() {
    sorrapFile_.Close();
}

}  // namespace quorvan
