#include "asn1/Asn1Host.h"

#include "framework/QuorvanDecoder.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

std::filesystem::path Asn1Host::ProgramFolder() const {
    return platform::ProgramFolder();
}

void Asn1Host::ShowOk(std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.buttons = platform::BoxButtons::Ok;
    Ui().ShowMessage(box);
}

void BasicAsn1Host::PrintPlain(std::string_view text) {
    if (discard_) return;
    text_.append(text);
    text_ += "\r\n";
}

std::filesystem::path BasicAsn1Host::ProgramFolder() const {
    return programFolder_.empty() ? Asn1Host::ProgramFolder() : programFolder_;
}

void DecoderAsn1Host::PrintPlain(std::string_view text) {
    qd_.PrintPlain(text);
}
platform::UserInterface& DecoderAsn1Host::Ui() {
    return qd_.Ui();
}
void DecoderAsn1Host::LogError(std::string_view text) {
    qd_.LogError(text);
}
bool DecoderAsn1Host::GetReportError() const {
    return qd_.GetReportError();
}
int32_t DecoderAsn1Host::GetInputLineNumber() const {
    return qd_.GetInputLineNumber();
}
bool DecoderAsn1Host::GetReportAsn1BerInterpreterError() const {
    return qd_.GetReportAsn1BerInterpreterError();
}
void DecoderAsn1Host::SetReportAsn1BerInterpreterError(bool on) {
    qd_.SetReportAsn1BerInterpreterError(on);
}

void DecoderAsn1Host::SetOutputToFile(int on) {
    qd_.SetOutputToFile(on);
}
void DecoderAsn1Host::DateAndTimeStamp() {
    qd_.DateAndTimeStamp();
}
void DecoderAsn1Host::SetOpenFileName(const std::string& path) {
    qd_.Set_OpenFileName(path);
}

}  // namespace quorvan
