// Opening and closing a decoding session: every per-session reset, in order.
#include <filesystem>
#include <system_error>

#include "framework/DecodeProgress.h"
#include "framework/FileCheckRounds.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/session/SessionText.h"

namespace quorvan {

DecodingSession::DecodingSession() = default;
// A decoder gone leaves no session open: later looks at table files see
// the disk again.
DecodingSession::~DecodingSession() {
    EndFileCheckRounds();
}

void DecodingSession::StartNewSession() {
    QuorvanDecoder& qd = Self();
    ++ProgressOf(qd).sessionNumber;

    // Display state and the clipboard-input flag.
    clipboardInput_ = false;

    // Printer: column, marker width, alignment, marker off, blank prefix,
    // printing on, message number 0.
    qd.StartPrinterSession();

    openFileName_.clear();
    inputLineNumber_ = 0;
    nothingDecodedReported_ = false;

    // Table files: looked at once in this session (see FileCheckRounds.h).
    CheckTableFilesNow();
    Seams().tcap->InitIs41Tables(qd);

    // The first session after start-up leaves the display alone.
    if (keepDisplay_) {
        keepDisplay_ = false;
    } else {
        qd.Ui().ShowOutputText({});
    }

    qd.ClearMessageBuffer();
    for (SignalTableRow& row : qd.SignalTable()) row.partFlags = {};
    Seams().printout->StartSignalTraceSession(qd);
    Seams().transport->ResetSccpReassembly(qd);
    Seams().tcap->ResetTcapSessionState(qd);
    Seams().tcap->ResetTcapValues(qd);
    Seams().transport->InitSccpSsnTables(qd);

    Seams().capture->ResetPcapSession(qd);
    Seams().capture->ResetFennickTraceSession(qd);
    if (decoderMode_ == static_cast<std::int16_t>(DecoderMode::AnalyzerTraceLog) &&
        !Seams().capture->AnalyzerTraceReaderExists(qd)) {
        Seams().capture->CreateAnalyzerTraceReader(qd);
    }

    Seams().printout->ResetBufPrintoutSession(qd);
    qd.SetReportAsn1BerInterpreterError(true);
    Seams().printout->ResetVastrelTimeStamp(qd);
    Seams().paramInterp->InitTimeStamp(qd);

    reportScriptError_ = true;
    Seams().script->StartScriptVarSession(qd);

    // The text-editor copy of the last result (asked for again only after
    // this decoder has written it, once it is gone).
    if (editorCopyMayExist_) {
        std::error_code ec;
        std::filesystem::remove(
            session::ProgramPath("TEMP/QUORVAN/QuorvanDecoderOutput.quorvan.txt"), ec);
        editorCopyMayExist_ = static_cast<bool>(ec);
    }

    Seams().capture->ResetSs7TraceSession(qd);

    // Re-arm the octet-index error box; the printer session start has set
    // the decoded-message number to 0.
    qd.SetIndexErrorBoxSwitch(-1);

    std::int16_t clearSavedTraceType = 0;
    Seams().printout->ClearTraceHit(qd, clearSavedTraceType);

    OpenSessionFiles();
}

void DecodingSession::ReportNothingDecoded(const std::string& text) {
    if (nothingDecodedReported_) return;
    nothingDecodedReported_ = true;
    QuorvanDecoder& qd = Self();
    qd.PrintPlain({});
    qd.PrintPlain(text);
    qd.PrintPlain({});
    ReportRunFailure(openFileName_.empty() ? text : text + ": " + openFileName_);
}

void DecodingSession::EndNewSession() {
    QuorvanDecoder& qd = Self();
    Seams().capture->ClosePcapExport(qd);
    CloseSessionFiles();
    // Between sessions every look at a table file sees the disk.
    EndFileCheckRounds();
}

void DecodingSession::OpenSessionFiles() {
    QuorvanDecoder& qd = Self();
    if (!errorLog_.is_open() && !errorLogPath_.empty()) {
        const std::filesystem::path path = session::ProgramPath(errorLogPath_);
        session::EnsureFolder(path.parent_path());
        errorLog_.open(path, std::ios::binary | std::ios::trunc);
    }
    if (qd.GetSORRAP() != 0) {
        qd.NewSORRAP();
        qd.OpenSORRAPFile();
    }
}

void DecodingSession::CloseSessionFiles() {
    QuorvanDecoder& qd = Self();
    if (errorLog_.is_open()) errorLog_.close();
    if (qd.GetSORRAP() != 0) {
        qd.CloseSORRAPFile();
    }
}

void DecodingSession::LogError(std::string_view text) {
    if (!errorLogging_ || !errorLog_.is_open()) return;
    errorLog_ << std::string(80, '-') << "\r\n" << text << "\r\n";
    errorLog_.flush();
}

}  // namespace quorvan
