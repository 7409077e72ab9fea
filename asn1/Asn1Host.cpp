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

// A headless host lays a field line out as the label padded to 60
// characters, ": " and the value.
void Asn1Host::PrintLine(std::string_view indent, std::string_view label, std::string_view value,
                         int spacing) {
    std::string line(indent);
    line += label;
    if (spacing == -1) {
        if (line.size() < 60) line.resize(60, ' ');
        line += ": ";
        line += value;
    }
    PrintPlain(line);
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

void DecoderAsn1Host::PrintLine(std::string_view indent, std::string_view label,
                                std::string_view value, int spacing) {
    qd_.PrintLine(indent, label, value, spacing);
}
void DecoderAsn1Host::Set_arrayOctetAccounting(int32_t index) {
    qd_.Set_arrayOctetAccounting(index);
}
void DecoderAsn1Host::MarkOctetsRead(int32_t first, int32_t count) {
    qd_.MarkOctetsRead(first, count);
}
OptionSet* DecoderAsn1Host::Options() {
    return &qd_;
}

bool DecoderAsn1Host::FormatASN1() const {
    return qd_.FormatASN1();
}
bool DecoderAsn1Host::DecodeTagType() const {
    return qd_.DecodeTagType();
}
bool DecoderAsn1Host::printDecodedInterpretedValues() const {
    return qd_.printDecodedInterpretedValues();
}
int DecoderAsn1Host::GetSORRAP() const {
    return qd_.GetSORRAP();
}
void DecoderAsn1Host::NewSORRAP() {
    qd_.NewSORRAP();
}
void DecoderAsn1Host::SaveSORRAPTab(int width) {
    qd_.SaveSORRAPTab(width);
}
void DecoderAsn1Host::PrintSORRAP(std::string_view indent, std::string_view hex,
                                  std::string_view label) {
    qd_.PrintSORRAP(indent, hex, label);
}
void DecoderAsn1Host::PrintSORRAPLine(std::string_view text) {
    qd_.PrintSORRAPLine(text);
}

bool DecoderAsn1Host::GetAsn1PerDebug() const {
    return qd_.GetAsn1PerDebug();
}
int DecoderAsn1Host::ReadMessageOctet(int index) {
    return qd_.ReadOctetDecimal(index);
}
int DecoderAsn1Host::SifLastOctet() const {
    return qd_.Get_SIFLastOctet();
}
PerPrintObject* DecoderAsn1Host::GetAsn1PerPrintObjectState(int& state) const {
    return qd_.GetAsn1PerPrintObjectState(state);
}
void DecoderAsn1Host::SetAsn1PerPrintObjectState(int state, PerPrintObject* object) {
    qd_.SetAsn1PerPrintObjectState(state, object);
}
PerPrintObject* DecoderAsn1Host::SetPrintToAsn1Per(int& state, PerPrintObject* object) {
    return qd_.SetPrintToAsn1Per(state, object);
}
std::string DecoderAsn1Host::SetProtocolName(std::string_view name) {
    return qd_.SetProtocolName(name);
}

}  // namespace quorvan
