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

void QuorvanDecoder::SessionReports::ReportFileFailure(const std::string& what,
                                                       const std::string& name) {
    qd_.DecodingSession::ReportFileFailure(what, name);
}

void QuorvanDecoder::SessionReports::ReportNothingDecoded(const std::string& text) {
    qd_.DecodingSession::ReportNothingDecoded(text);
}

std::string QuorvanDecoder::SessionReports::UserScriptPath(std::string_view name) const {
    return qd_.GetFullScriptFileName(name);
}

}  // namespace quorvan
