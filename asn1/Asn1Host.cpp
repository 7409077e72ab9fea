#include "asn1/Asn1Host.h"

#include "framework/DecodeContext.h"
#include "framework/MessageContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OctetView.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

void Asn1Host::ShowOk(std::string text) {
    ++boxesShown_;
    lastBox_ = text;
    platform::MessageBox box;
    box.text = std::move(text);
    box.buttons = platform::BoxButtons::Ok;
    Ui().ShowMessage(box);
}

// A headless host lays a field line out as the label padded to 60
// characters, ": " and the value.
void BasicAsn1Host::PrintLine(std::string_view indent, std::string_view label,
                              std::string_view value, int spacing) {
    std::string line(indent);
    line += label;
    if (spacing == -1) {
        if (line.size() < 60) line.resize(60, ' ');
        line += ": ";
        line += value;
    }
    PrintPlain(line);
}

void Asn1Host::PrintLineParts(std::string_view indent, std::string_view label,
                              std::size_t valueBlanks,
                              std::span<const std::string_view> valueParts) {
    std::string value(valueBlanks, ' ');
    for (const std::string_view part : valueParts) value += part;
    PrintLine(indent, label, value, -1);
}

void BasicAsn1Host::PrintPlain(std::string_view text) {
    if (discard_) return;
    text_.append(text);
    text_ += "\r\n";
}

std::filesystem::path BasicAsn1Host::ProgramFolder() const {
    return programFolder_.empty() ? platform::ProgramFolder() : programFolder_;
}

PerPrintObject* BasicAsn1Host::GetAsn1PerPrintObjectState(int& state) const {
    state = perActive_;
    return perObject_;
}

void BasicAsn1Host::SetAsn1PerPrintObjectState(int state, PerPrintObject* object) {
    if (state == -1) perObject_ = object;
    perActive_ = state == -1 ? -1 : 0;
}

std::filesystem::path DecoderAsn1Host::ProgramFolder() const {
    return platform::ProgramFolder();
}

void DecoderAsn1Host::PrintPlain(std::string_view text) {
    ctx_.Printer().PrintPlain(text);
}
platform::UserInterface& DecoderAsn1Host::Ui() {
    return ctx_.Reports().Ui();
}
void DecoderAsn1Host::LogError(std::string_view text) {
    ctx_.Reports().LogError(text);
}
bool DecoderAsn1Host::GetReportError() const {
    return ctx_.Reports().ReportErrors();
}
int32_t DecoderAsn1Host::GetInputLineNumber() const {
    return ctx_.Reports().InputLineNumber();
}
bool DecoderAsn1Host::GetReportAsn1BerInterpreterError() const {
    return ctx_.Options().GetReportAsn1BerInterpreterError();
}
void DecoderAsn1Host::SetReportAsn1BerInterpreterError(bool on) {
    ctx_.Options().SetReportAsn1BerInterpreterError(on);
}

void DecoderAsn1Host::SetOutputToFile(int on) {
    ctx_.Printer().SetOutputToFile(on);
}
void DecoderAsn1Host::DateAndTimeStamp() {
    ctx_.Printer().DateAndTimeStamp();
}
void DecoderAsn1Host::SetOpenFileName(const std::string& path) {
    ctx_.Reports().NoteInputFile(path);
}

void DecoderAsn1Host::PrintLine(std::string_view indent, std::string_view label,
                                std::string_view value, int spacing) {
    ctx_.Printer().PrintLine(indent, label, value, spacing);
}
void DecoderAsn1Host::PrintLineParts(std::string_view indent, std::string_view label,
                                     std::size_t valueBlanks,
                                     std::span<const std::string_view> valueParts) {
    ctx_.Printer().PrintLineParts(indent, label, valueBlanks, valueParts);
}
void DecoderAsn1Host::Set_arrayOctetAccounting(int32_t index) {
    ctx_.Buffer().Set_arrayOctetAccounting(index);
}
void DecoderAsn1Host::MarkOctetsRead(int32_t first, int32_t count) {
    ctx_.Buffer().MarkOctetsRead(first, count);
}
OptionSet* DecoderAsn1Host::Options() {
    return &ctx_.Options();
}

bool DecoderAsn1Host::PrintsLines() const {
    return !ctx_.Options().GetSuppressResultFileOutput();
}
bool DecoderAsn1Host::FormatASN1() const {
    return ctx_.Printer().FormatASN1();
}
bool DecoderAsn1Host::DecodeTagType() const {
    return ctx_.Printer().DecodeTagType();
}
bool DecoderAsn1Host::printDecodedInterpretedValues() const {
    return ctx_.Printer().printDecodedInterpretedValues();
}
int DecoderAsn1Host::GetSORRAP() const {
    return ctx_.Printer().GetSORRAP();
}
void DecoderAsn1Host::NewSORRAP() {
    ctx_.Printer().NewSORRAP();
}
void DecoderAsn1Host::SaveSORRAPTab(int width) {
    ctx_.Printer().SaveSORRAPTab(width);
}
void DecoderAsn1Host::PrintSORRAP(std::string_view indent, std::string_view hex,
                                  std::string_view label) {
    ctx_.Printer().PrintSORRAP(indent, hex, label);
}
void DecoderAsn1Host::PrintSORRAPLine(std::string_view text) {
    ctx_.Printer().PrintSORRAPLine(text);
}

bool DecoderAsn1Host::GetAsn1PerDebug() const {
    return ctx_.Options().GetAsn1PerDebug();
}
int DecoderAsn1Host::ReadMessageOctet(int index) {
    return CellRange(ctx_.Buffer(), index, 1).ReadAt(0).value_or(0);
}
int DecoderAsn1Host::SifLastOctet() const {
    return ctx_.Message().Get_SIFLastOctet();
}
PerPrintObject* DecoderAsn1Host::GetAsn1PerPrintObjectState(int& state) const {
    return ctx_.Printer().GetAsn1PerPrintObjectState(state);
}
void DecoderAsn1Host::SetAsn1PerPrintObjectState(int state, PerPrintObject* object) {
    ctx_.Printer().SetAsn1PerPrintObjectState(state, object);
}
PerPrintObject* DecoderAsn1Host::SetPrintToAsn1Per(int& state, PerPrintObject* object) {
    return ctx_.Printer().SetPrintToAsn1Per(state, object);
}
std::string DecoderAsn1Host::SetProtocolName(std::string_view name) {
    return ctx_.Printer().SetProtocolName(name);
}

}  // namespace quorvan
