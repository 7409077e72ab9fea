// What a decoder asks of the session around it: a box for the user, the
// number of the input line being decoded, the switches of error boxes, the
// error log, the questions a decoder asks the user (most of them once a
// session), the user interface of its module and para-file dialogs, and the
// reports of a table file that could not be read or a run that failed. The
// decoding session answers them; a test or a worker gives a small one of its
// own. A batch run answers every box and question with its default at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/UserInterface.h"

namespace quorvan {

class DecodeReports {
  public:
    virtual ~DecodeReports() = default;

    // A box for the user; its answer (the default where nobody can answer).
    virtual platform::BoxAnswer ShowMessage(const platform::MessageBox& box) = 0;
    // Whether anybody can answer a box or a question (false in a batch run).
    virtual bool CanAsk() const = 0;
    // The number of the input line being decoded; 0 when no line is.
    virtual std::int32_t InputLineNumber() const = 0;
    // Whether faults found in a message are reported in boxes too.
    virtual bool ReportErrors() const = 0;
    // Whether faults of user scripts are reported in boxes too.
    virtual bool ReportScriptErrors() const = 0;
    // A script switches the boxes of its faults on or off.
    virtual void SetReportScriptErrors(bool on) = 0;
    // Adds a line to the session's error log.
    virtual void LogError(std::string_view text) = 0;
    // The number of the decoding session: what is asked once a session is
    // remembered against it.
    virtual std::uint64_t SessionNumber() const = 0;
    // The user of a subsystem number, asked of the user; nothing when cancelled.
    virtual std::optional<platform::SccpUserAnswer> AskSccpUser(
        const platform::SccpUserRequest& request) = 0;
    virtual std::optional<platform::SccpUserAnswer> AskTcapUser(
        const platform::TcapUserRequest& request) = 0;
    // One item of a list; nothing when cancelled.
    virtual std::optional<std::string> AskListChoice(
        const platform::ListChoiceRequest& request) = 0;
    // The module that decodes dialogue user information.
    virtual platform::DuiModuleAnswer AskDuiAsn1Module(
        const platform::DuiModuleRequest& request) = 0;
    // The IS-41 module file; nothing when cancelled.
    virtual std::optional<std::string> AskIs41Asn1Module(
        const platform::Is41ModuleRequest& request) = 0;
    // A table or configuration file that could not be read (`what` names it).
    virtual void ReportFileFailure(const std::string& what, const std::string& name) = 0;
    // An input of which nothing could be decoded.
    virtual void ReportNothingDecoded(const std::string& text) = 0;
    // A fault whose box was shown already leaves the run's result
    // incomplete: a batch run ends with a failure.
    virtual void MarkRunFailed() = 0;
    // The file being decoded, which the session's reports and exports name.
    virtual void NoteInputFile(const std::string& path) = 0;
    // The user interface of the dialogs a decoder or its script opens (a
    // module or para file to choose, the output pane to clear); one that
    // answers nothing where nobody can be asked.
    virtual platform::UserInterface& Ui() = 0;
    // The session's input, for a script that decodes it line by line: the
    // next line ("" past the end), whether the input is used up, a line fed
    // to the line router as if read, and a line for the raw-decode reader.
    virtual std::string NextInputLine() = 0;
    virtual bool EndOfInput() = 0;
    virtual void WriteInputLine(const std::string& line) = 0;
    virtual void RawDecodeLine(const std::string& line) = 0;
    // The full path of the user script of that name.
    virtual std::string UserScriptPath(std::string_view name) const = 0;
};

}  // namespace quorvan
