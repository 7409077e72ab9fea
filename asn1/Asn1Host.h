// What the ASN.1 engine asks of the program that hosts it: printing plain
// output lines, boxes, the error log and the report-error settings, and the
// program folder. DecoderAsn1Host answers for Quorvan's central object;
// BasicAsn1Host collects the lines itself (tools run headless, tests, fuzzing).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "framework/DecodeContext.h"
#include "framework/OutputPrinter.h"
#include "platform/UserInterface.h"

namespace quorvan {

class OptionSet;
class QuorvanDecoder;

class Asn1Host {
  public:
    virtual ~Asn1Host() = default;
    virtual void PrintPlain(std::string_view text) = 0;
    virtual platform::UserInterface& Ui() = 0;
    virtual void LogError(std::string_view text) { (void)text; }
    virtual bool GetReportError() const { return false; }
    virtual int32_t GetInputLineNumber() const { return 0; }
    virtual bool GetReportAsn1BerInterpreterError() const { return reportAsn1Error_; }
    virtual void SetReportAsn1BerInterpreterError(bool on) { reportAsn1Error_ = on; }
    virtual std::filesystem::path ProgramFolder() const;
    // Window services of the tools; a headless host has none of them.
    virtual void ClearScreen() {}
    virtual void SetOutputToFile(int on) { (void)on; }
    virtual void DateAndTimeStamp() {}
    virtual void SetOpenFileName(const std::string& path) { (void)path; }

    // Printer services of the BER tag list. spacing -1 lays out a field line
    // (label padded to the print column, then the value); any other spacing
    // prints the indent and the label only.
    virtual void PrintLine(std::string_view indent, std::string_view label, std::string_view value,
                           int spacing);
    // A field line whose value is `valueBlanks` blanks and the parts in
    // their order; a host that lays lines out itself takes the pieces as
    // they are, any other gets the joined value through PrintLine.
    virtual void PrintLineParts(std::string_view indent, std::string_view label,
                                std::size_t valueBlanks,
                                std::span<const std::string_view> valueParts);
    // Marks the message-buffer octet as read (the unread-octet audit).
    virtual void Set_arrayOctetAccounting(int32_t index) { (void)index; }
    // Marks `count` octets from `first` on as read, in order.
    virtual void MarkOctetsRead(int32_t first, int32_t count) {
        for (int32_t k = 0; k < count; ++k) Set_arrayOctetAccounting(first + k);
    }
    // False while the output is suppressed: PrintLine and PrintPlain then
    // print nothing, and the printouts build no text for them.
    virtual bool PrintsLines() const { return true; }
    virtual bool FormatASN1() const { return true; }
    virtual bool DecodeTagType() const { return true; }
    virtual bool printDecodedInterpretedValues() const { return false; }
    virtual int GetSORRAP() const { return 0; }
    virtual void NewSORRAP() {}
    virtual void SaveSORRAPTab(int width) { (void)width; }
    virtual void PrintSORRAP(std::string_view indent, std::string_view hex,
                             std::string_view label) {
        (void)indent, (void)hex, (void)label;
    }
    virtual void PrintSORRAPLine(std::string_view text) { (void)text; }
    // Services of the PER reader: its debug option, the message buffer (a
    // read octet is marked for the unread-octet audit), the active PER print
    // object and the print target of the value decoders.
    virtual bool GetAsn1PerDebug() const { return false; }
    virtual int ReadMessageOctet(int index) {
        (void)index;
        return 0;
    }
    virtual int SifLastOctet() const { return -1; }
    virtual PerPrintObject* GetAsn1PerPrintObjectState(int& state) const {
        state = perActive_;
        return perObject_;
    }
    virtual void SetAsn1PerPrintObjectState(int state, PerPrintObject* object) {
        if (state == -1) perObject_ = object;
        perActive_ = state == -1 ? -1 : 0;
    }
    virtual PerPrintObject* SetPrintToAsn1Per(int& state, PerPrintObject* object) {
        (void)object;
        state = 0;
        return nullptr;
    }
    virtual std::string SetProtocolName(std::string_view name) {
        (void)name;
        return {};
    }
    // The central object behind this host; none for a headless host.
    virtual DecodeContext* Context() { return nullptr; }
    // The options the BER interpretation reads (dialogue user information,
    // auto-resolve); none for a headless host, which answers as the file
    // decoder does.
    virtual OptionSet* Options() { return nullptr; }

    // An OK box with the text.
    void ShowOk(std::string text);
    // The boxes ShowOk has shown, and the text of the last one.
    std::uint64_t BoxesShown() const { return boxesShown_; }
    const std::string& LastBoxText() const { return lastBox_; }

  private:
    bool reportAsn1Error_ = true;
    std::uint64_t boxesShown_ = 0;
    std::string lastBox_;
    PerPrintObject* perObject_ = nullptr;
    int perActive_ = 0;
};

// Collects the printed lines, each ended by CR LF.
class BasicAsn1Host : public Asn1Host {
  public:
    explicit BasicAsn1Host(platform::UserInterface& ui, std::filesystem::path programFolder = {})
        : ui_(ui), programFolder_(std::move(programFolder)) {}
    void PrintPlain(std::string_view text) override;
    platform::UserInterface& Ui() override { return ui_; }
    std::filesystem::path ProgramFolder() const override;
    void SetProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }
    const std::string& Text() const { return text_; }
    void ClearText() { text_.clear(); }
    // Keep no text (fuzzing).
    void SetDiscard(bool on) { discard_ = on; }

  private:
    platform::UserInterface& ui_;
    std::filesystem::path programFolder_;
    std::string text_;
    bool discard_ = false;
};

// The central object as host: its printer, boxes, error log and options.
class DecoderAsn1Host : public Asn1Host {
  public:
    explicit DecoderAsn1Host(DecodeContext& ctx) : ctx_(ctx) {}
    void PrintPlain(std::string_view text) override;
    platform::UserInterface& Ui() override;
    void LogError(std::string_view text) override;
    bool GetReportError() const override;
    int32_t GetInputLineNumber() const override;
    bool GetReportAsn1BerInterpreterError() const override;
    void SetReportAsn1BerInterpreterError(bool on) override;
    void SetOutputToFile(int on) override;
    void DateAndTimeStamp() override;
    void SetOpenFileName(const std::string& path) override;
    void PrintLine(std::string_view indent, std::string_view label, std::string_view value,
                   int spacing) override;
    void PrintLineParts(std::string_view indent, std::string_view label, std::size_t valueBlanks,
                        std::span<const std::string_view> valueParts) override;
    void Set_arrayOctetAccounting(int32_t index) override;
    void MarkOctetsRead(int32_t first, int32_t count) override;
    bool PrintsLines() const override;
    bool FormatASN1() const override;
    bool DecodeTagType() const override;
    bool printDecodedInterpretedValues() const override;
    int GetSORRAP() const override;
    void NewSORRAP() override;
    void SaveSORRAPTab(int width) override;
    void PrintSORRAP(std::string_view indent, std::string_view hex,
                     std::string_view label) override;
    void PrintSORRAPLine(std::string_view text) override;
    bool GetAsn1PerDebug() const override;
    int ReadMessageOctet(int index) override;
    int SifLastOctet() const override;
    PerPrintObject* GetAsn1PerPrintObjectState(int& state) const override;
    void SetAsn1PerPrintObjectState(int state, PerPrintObject* object) override;
    PerPrintObject* SetPrintToAsn1Per(int& state, PerPrintObject* object) override;
    std::string SetProtocolName(std::string_view name) override;
    DecodeContext* Context() override { return &ctx_; }
    OptionSet* Options() override;

  private:
    DecodeContext& ctx_;
};

}  // namespace quorvan
