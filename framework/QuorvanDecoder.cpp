#include "framework/QuorvanDecoder.h"

namespace quorvan {

QuorvanDecoder::QuorvanDecoder(platform::UserInterface& ui) : ui_(ui) {
    CountMessagesIn(&progress_);
    ShowOutputIn(&ui_);
}

QuorvanDecoder::~QuorvanDecoder() = default;

platform::BoxAnswer QuorvanDecoder::SessionReports::ShowMessage(const platform::MessageBox& box) {
    return qd_.Ui().ShowMessage(box);
}

bool QuorvanDecoder::SessionReports::CanAsk() const {
    return qd_.Ui().CanAsk();
}

std::int32_t QuorvanDecoder::SessionReports::InputLineNumber() const {
    return qd_.GetInputLineNumber();
}

bool QuorvanDecoder::SessionReports::ReportErrors() const {
    return qd_.GetReportError();
}

bool QuorvanDecoder::SessionReports::ReportScriptErrors() const {
    return qd_.GetReportScriptError();
}

void QuorvanDecoder::SessionReports::SetReportScriptErrors(bool on) {
    qd_.SetReportScriptError(on);
}

void QuorvanDecoder::SessionReports::LogError(std::string_view text) {
    qd_.DecodingSession::LogError(text);
}

std::uint64_t QuorvanDecoder::SessionReports::SessionNumber() const {
    return qd_.Progress().sessionNumber.load();
}

std::optional<platform::SccpUserAnswer> QuorvanDecoder::SessionReports::AskSccpUser(
    const platform::SccpUserRequest& request) {
    return qd_.Ui().AskSccpUser(request);
}

std::optional<platform::SccpUserAnswer> QuorvanDecoder::SessionReports::AskTcapUser(
    const platform::TcapUserRequest& request) {
    return qd_.Ui().AskTcapUser(request);
}

std::optional<std::string> QuorvanDecoder::SessionReports::AskListChoice(
    const platform::ListChoiceRequest& request) {
    return qd_.Ui().AskListChoice(request);
}

platform::DuiModuleAnswer QuorvanDecoder::SessionReports::AskDuiAsn1Module(
    const platform::DuiModuleRequest& request) {
    return qd_.Ui().AskDuiAsn1Module(request);
}

std::optional<std::string> QuorvanDecoder::SessionReports::AskIs41Asn1Module(
    const platform::Is41ModuleRequest& request) {
    return qd_.Ui().AskIs41Asn1Module(request);
}

void QuorvanDecoder::SessionReports::ReportFileFailure(const std::string& what,
                                                       const std::string& name) {
    qd_.DecodingSession::ReportFileFailure(what, name);
}

void QuorvanDecoder::SessionReports::ReportNothingDecoded(const std::string& text) {
    qd_.DecodingSession::ReportNothingDecoded(text);
}

void QuorvanDecoder::SessionReports::MarkRunFailed() {
    qd_.MarkRunFailed();
}

void QuorvanDecoder::SessionReports::NoteInputFile(const std::string& path) {
    qd_.Set_OpenFileName(path);
}

platform::UserInterface& QuorvanDecoder::SessionReports::Ui() {
    return qd_.Ui();
}

std::string QuorvanDecoder::SessionReports::NextInputLine() {
    return qd_.GetInputLine();
}

bool QuorvanDecoder::SessionReports::EndOfInput() {
    return qd_.EndOfInput();
}

void QuorvanDecoder::SessionReports::WriteInputLine(const std::string& line) {
    qd_.WriteLineToDecoder(line, false);
}

void QuorvanDecoder::SessionReports::RawDecodeLine(const std::string& line) {
    qd_.RawDecode(line);
}

std::string QuorvanDecoder::SessionReports::UserScriptPath(std::string_view name) const {
    return qd_.GetFullScriptFileName(name);
}

}  // namespace quorvan
