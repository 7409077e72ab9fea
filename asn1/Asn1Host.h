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

// Every answer is the host's own: a host states each one, also where it
// has nothing to do (BasicAsn1Host is the host without a program behind it).
class Asn1Host {
  public:
    virtual ~Asn1Host() = default;
    virtual void PrintPlain(std::string_view text) = 0;
    virtual platform::UserInterface& Ui() = 0;
    virtual void LogError(std::string_view text) = 0;
    virtual bool GetReportError() const = 0;
    virtual int32_t GetInputLineNumber() const = 0;
    virtual bool GetReportAsn1BerInterpreterError() const = 0;
    virtual void SetReportAsn1BerInterpreterError(bool on) = 0;
    virtual std::filesystem::path ProgramFolder() const = 0;
    // Window services of the tools.
    virtual void ClearScreen() = 0;
    virtual void SetOutputToFile(int on) = 0;
    virtual void DateAndTimeStamp() = 0;
    virtual void SetOpenFileName(const std::string& path) = 0;

    // Printer services of the BER tag list. spacing -1 lays out a field line
    // (label padded to the print column, then the value); any other spacing
    // prints the indent and the label only.
    virtual void PrintLine(std::string_view indent, std::string_view label, std::string_view value,
                           int spacing) = 0;
    // A field line whose value is `valueBlanks` blanks and the parts in
    // their order; a host that lays lines out itself takes the pieces as
    // they are, any other gets the joined value through PrintLine.
    virtual void PrintLineParts(std::string_view indent, std::string_view label,
                                std::size_t valueBlanks,
                                std::span<const std::string_view> valueParts);
    // Marks the message-buffer octet as read (the unread-octet audit).
    virtual void Set_arrayOctetAccounting(int32_t index) = 0;
    // Marks `count` octets from `first` on as read, in order.
    virtual void MarkOctetsRead(int32_t first, int32_t count) = 0;
    // False while the output is suppressed: PrintLine and PrintPlain then
    // print nothing, and the printouts build no text for them.
    virtual bool PrintsLines() const = 0;
    virtual bool FormatASN1() const = 0;
    virtual bool DecodeTagType() const = 0;
    virtual bool printDecodedInterpretedValues() const = 0;
    virtual int GetSORRAP() const = 0;
    virtual void NewSORRAP() = 0;
    virtual void SaveSORRAPTab(int width) = 0;
    virtual void PrintSORRAP(std::string_view indent, std::string_view hex,
                             std::string_view label) = 0;
    virtual void PrintSORRAPLine(std::string_view text) = 0;
    // Services of the PER reader: its debug option, the message buffer (a
    // read octet is marked for the unread-octet audit), the active PER print
    // object and the print target of the value decoders.
    virtual bool GetAsn1PerDebug() const = 0;
    virtual int ReadMessageOctet(int index) = 0;
    virtual int SifLastOctet() const = 0;
    virtual PerPrintObject* GetAsn1PerPrintObjectState(int& state) const = 0;
    virtual void SetAsn1PerPrintObjectState(int state, PerPrintObject* object) = 0;
    virtual PerPrintObject* SetPrintToAsn1Per(int& state, PerPrintObject* object) = 0;
    // The previous protocol name.
    virtual std::string SetProtocolName(std::string_view name) = 0;
    // The decoding context behind the host; nullptr for a host without one.
    virtual DecodeContext* Context() = 0;
    // The options the BER interpretation reads (dialogue user information,
    // auto-resolve); nullptr for a host without them, which is answered as
    // the file decoder answers.
    virtual OptionSet* Options() = 0;

    // An OK box with the text.
    void ShowOk(std::string text);
    // The boxes ShowOk has shown, and the text of the last one.
    std::uint64_t BoxesShown() const { return boxesShown_; }
    const std::string& LastBoxText() const { return lastBox_; }

  private:
    std::uint64_t boxesShown_ = 0;
    std::string lastBox_;
};

// The host without a program behind it (tools run headless, tests,
// fuzzing): it collects the printed lines, each ended by CR LF, in its
// text. It has no error log, no window, no message buffer and no decoding
// context: reports are not logged, report-error is off, the window services
// do nothing, no octet is read or marked, and no SORRAP text is kept. The
// tag list is formatted with its tag types, interpreted values are not
// printed, and the PER print object is kept for the PER reader alone.
class BasicAsn1Host : public Asn1Host {
  public:
    explicit BasicAsn1Host(platform::UserInterface& ui, std::filesystem::path programFolder = {})
        : ui_(ui), programFolder_(std::move(programFolder)) {}
    void PrintPlain(std::string_view text) override;
    platform::UserInterface& Ui() override { return ui_; }
    void LogError(std::string_view) override {}
    bool GetReportError() const override { return false; }
    int32_t GetInputLineNumber() const override { return 0; }
    bool GetReportAsn1BerInterpreterError() const override { return reportAsn1Error_; }
    void SetReportAsn1BerInterpreterError(bool on) override { reportAsn1Error_ = on; }
    // The folder given, else the program's own.
    std::filesystem::path ProgramFolder() const override;
    void ClearScreen() override {}
    void SetOutputToFile(int) override {}
    void DateAndTimeStamp() override {}
    void SetOpenFileName(const std::string&) override {}
    void PrintLine(std::string_view indent, std::string_view label, std::string_view value,
                   int spacing) override;
    void Set_arrayOctetAccounting(int32_t) override {}
    void MarkOctetsRead(int32_t, int32_t) override {}
    bool PrintsLines() const override { return true; }
    bool FormatASN1() const override { return true; }
    bool DecodeTagType() const override { return true; }
    bool printDecodedInterpretedValues() const override { return false; }
    int GetSORRAP() const override { return 0; }
    void NewSORRAP() override {}
    void SaveSORRAPTab(int) override {}
    void PrintSORRAP(std::string_view, std::string_view, std::string_view) override {}
    void PrintSORRAPLine(std::string_view) override {}
    bool GetAsn1PerDebug() const override { return false; }
    // No message buffer: every octet reads 0, and none is the SIF's last.
    int ReadMessageOctet(int) override { return 0; }
    int SifLastOctet() const override { return -1; }
    PerPrintObject* GetAsn1PerPrintObjectState(int& state) const override;
    void SetAsn1PerPrintObjectState(int state, PerPrintObject* object) override;
    // The value decoders' lines are not printed into a PER print object.
    PerPrintObject* SetPrintToAsn1Per(int& state, PerPrintObject*) override {
        state = 0;
        return nullptr;
    }
    std::string SetProtocolName(std::string_view) override { return {}; }
    DecodeContext* Context() override { return nullptr; }
    OptionSet* Options() override { return nullptr; }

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
    bool reportAsn1Error_ = true;
    PerPrintObject* perObject_ = nullptr;
    int perActive_ = 0;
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
    std::filesystem::path ProgramFolder() const override;
    // The ASN.1 file tools print below the decoder's output: it is kept.
    void ClearScreen() override {}
    DecodeContext* Context() override { return &ctx_; }
    OptionSet* Options() override;

  private:
    DecodeContext& ctx_;
};

}  // namespace quorvan
