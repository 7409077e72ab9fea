// Decoded-output printer: field and plain lines, protocol marker, print targets, hex dumps,
// headers.
//
// Every decoder writes through PrintLine (a laid-out field line) or PrintPlain
// (a line as it stands). Lines go to the current print target: target 0 is
// the output of the decoding run (the file TEMP/OUTPUT.TXT that
// SetOutputToFile opens, or a sink installed with SetOutputSink), target 1
// the current ASN.1 BER print object, target 2 the current PER print object.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ContextPart.h"
#include "framework/printer/OutputSink.h"
#include "platform/TextFileWriter.h"

namespace platform {
class UserInterface;
}

namespace quorvan {

// An ASN.1 BER tag list that collects the lines printed while it is the
// print target (the ASN.1 tag list implements it).
class BerPrintObject {
  public:
    virtual ~BerPrintObject() = default;
    // Adds a decoded-value line; returns the new line count.
    virtual int SaveInterpretedDecodedValue(std::string_view line, int index) = 0;

    // Queries of scripts and value decoders, answered from the list's
    // interpretation cursor; directions are -1 backward and 1 forward.
    virtual std::string GetAsn1TagContents(const std::string& label, std::int16_t& dir,
                                           std::int16_t& labelType) = 0;
    virtual std::string Get_TagValueLabel(const std::string& label, std::int16_t& dir) = 0;
    virtual std::string GetAsn1EnclosingTagData(std::int16_t dataType, std::int16_t enclLevel,
                                                std::int16_t& step, std::int16_t& dir) = 0;
    virtual std::string GetAsn1ListSearch(std::int16_t dataType, const std::string& labels) = 0;
    virtual std::string GetAsn1SavedParaData(std::int16_t paraNumber, std::int16_t dataType) = 0;
    virtual bool Asn1BerTagExists(const std::string& label, std::int16_t& dir) = 0;
};

// An ASN.1 PER reader that collects the lines printed while it is the print target.
class PerPrintObject {
  public:
    virtual ~PerPrintObject() = default;
    virtual void SaveNewPrint(const std::string& line) = 0;
    // Queries of scripts on the tree being printed.
    virtual std::string GetCurrentTagContructorLabel() const = 0;
    virtual std::string GetTagContentsForTagLabel(std::string_view label, std::int16_t direction,
                                                  std::int16_t choice) const = 0;
};

// The printer's layout state that a field line is built from.
struct FieldLineLayout {
    int column = 50;
    int markerWidth = 10;
    bool alignLeft = true;
    bool markerOn = false;
    std::string_view marker;
    std::string_view parameterType;
};

// A program whose field lines, output file and run header differ from the
// trace decoder's installs its own versions on its central object; the
// printer then hands those three jobs to it.
class ProgramPrinter {
  public:
    virtual ~ProgramPrinter() = default;
    // Builds one field line into `line` (empty on entry).
    virtual void LayOutFieldLine(std::string& line, const FieldLineLayout& layout,
                                 std::string_view indent, std::string_view label,
                                 std::string_view value, bool hasValue,
                                 std::string_view prefix) = 0;
    virtual void SetOutputToFile(int on) = 0;
    virtual void DateAndTimeStamp() = 0;
};

class OutputPrinter : public ContextPart {
  public:
    OutputPrinter();
    ~OutputPrinter();
    OutputPrinter(const OutputPrinter&) = delete;
    OutputPrinter& operator=(const OutputPrinter&) = delete;

    // ---- Printing ----
    // spacing -1: indent, label, value; any other spacing: indent and label only.
    // prefix is put after the ": " separator, before the value.
    void PrintLine(std::string_view indent, std::string_view label, std::string_view value = {},
                   int spacing = -1, std::string_view prefix = {});
    // A field line (spacing -1) whose value is `valueBlanks` blanks and then
    // the parts in their order: the same line as PrintLine with the joined
    // value, laid out without joining the value first.
    void PrintLineParts(std::string_view indent, std::string_view label, std::size_t valueBlanks,
                        std::span<const std::string_view> valueParts);
    void PrintPlain(std::string_view text, int flag1 = 0, int flag2 = 0);
    std::string SetProtocolName(std::string_view name);  // returns the previous name
    const std::string& GetProtocolName() const { return protocolName_; }
    void SetParameterType(std::string_view text);  // first three characters
    void Set_DoNotPrint(int flag) { doNotPrint_ = static_cast<std::int16_t>(flag); }
    int SetPrintAlignLeft(int flag);    // returns the previous flag
    int SetPrintoutFormat(int format);  // 1 format 1, else 0; returns the previous format
    int GetPrintoutFormat() const { return printoutFormat_; }

    // -1: opens TEMP/OUTPUT.TXT under the program folder as the output and
    // shows "Processing ..." in the pane; 0: closes it and loads it into the
    // pane (or reports it kept / suppressed). With an installed sink it only
    // flushes the sink and leaves the pane alone.
    void SetOutputToFile(int on);
    // Installs a sink that receives every target-0 line instead of the
    // output file (nullptr restores the output file). The sink must outlive
    // its installation.
    void SetOutputSink(OutputSink* sink) {
        externalSink_ = sink;
        lineWriter_ = sink != nullptr ? sink->LineWriter() : &outputFile_;
        // The lines before the first message count as message 0's.
        quiet_ = sink != nullptr && !sink->StartMessage(0);
    }
    // A message of the decoding run begins (numbered from 1): an installed
    // sink that drops its lines (OutputSink::StartMessage) gets none of them
    // laid out.
    void StartMessage(std::uint64_t number) {
        if (externalSink_ != nullptr) quiet_ = !externalSink_->StartMessage(number);
    }
    // The sink drops the lines of the current message: another worker
    // writes it.
    bool DropsMessageLines() const { return quiet_; }
    // Every line printed now is dropped unseen (the lines of a message
    // another worker writes, while they go to the output): a decoder then
    // works out only what it keeps beside the text.
    bool DropsLines() const { return quiet_ && currentTarget_ == 0; }
    // Installs a program's own line layout, output file and header (nullptr
    // restores the trace decoder's). It must outlive its installation.
    void SetProgramPrinter(ProgramPrinter* program) { program_ = program; }
    // The window pane that SetOutputToFile tells of the output file and
    // loads it into (nullptr: none; the output file is only written).
    void ShowOutputIn(platform::UserInterface* pane) { pane_ = pane; }
    OutputSink* GetOutputSink() const { return externalSink_; }

    // ---- Print targets ----
    void SetPrintToAsn1(BerPrintObject* tagList, int on);
    // The BER tag list that is the print target, or none.
    BerPrintObject* ActiveBerObject() const { return berActive_ ? currentBer_ : nullptr; }

    // ---- BER tag-list queries of scripts: empty (or false) while no list is active ----
    std::string GetAsn1TagContents(const std::string& label, std::int16_t& dir,
                                   std::int16_t& labelType);
    std::string GetAsn1TagValueLabel(const std::string& label, std::int16_t& dir);
    std::string GetAsn1EnclosingTagData(std::int16_t dataType, std::int16_t enclLevel,
                                        std::int16_t& step, std::int16_t& dir);
    std::string GetAsn1ListSearch(std::int16_t dataType, const std::string& labels);
    std::string GetAsn1SavedParaData(std::int16_t paraNumber, std::int16_t dataType);
    bool Asn1BerTagExists(const std::string& label, std::int16_t& dir);
    PerPrintObject* SetPrintToAsn1Per(int& state, PerPrintObject* perObject);
    int GetPrintToAsn1Per() const { return printToPer_; }
    void SetAsn1PerPrintObjectState(int state, PerPrintObject* perObject);
    PerPrintObject* GetAsn1PerPrintObjectState(int& state) const;
    // ---- PER tree queries of scripts: empty while no PER print object is active ----
    std::string GetAsn1PerConstructorLabel() const;
    std::string GetAsn1PerTagChoiceValue(const std::string& label, std::int16_t dir) const;
    std::string GetAsn1PerTagContentsForTagLabel(const std::string& label, std::int16_t dir) const;
    void SetPrintToArray(int on);
    int GetPrintToArray() const { return printArrayCount_; }
    std::string GetPrintArrayString(int index) const;

    // ---- Hex dumps ----
    // Octets start..start+count (count+1 octets), 8 a line.
    void HexDump(int start, int count, std::string_view label, int tagLevel,
                 std::string_view indent, int doNotMark);
    void ArrayHexDump(int start, int count, std::string_view label, int tagLevel,
                      std::string_view indent, int doNotMark);
    void PrintDataOctets(int start, int count, std::string_view label);  // count octets
    void Print_Hex_Octets(int index, int length, std::string_view indent);
    void PrintInvalidLengthAndOctets(int index, int length, std::string_view indent);
    // Dump of a whole binary stream from its first octet.
    void BinFileHexDump(std::istream& file, std::string_view heading, int octetsPerLine,
                        int noSeparator);

    // ---- Message and session headers ----
    // The message-number line: "QUORVAN DECODED MESSAGE NUMBER : n", and
    // after it ", " and the packet text while a capture reader has set one.
    void PrintMessageNumber();
    // The capture reader names the packet being decoded ("FRAME 7,
    // 2010-11-02 12:00:51.020151"); empty text when no packet is.
    void SetCapturedPacketText(std::string text) { capturedPacketText_ = std::move(text); }
    void PrintMessageDirectionAndTimestamp(int which);  // 0 both, 1 time stamp, 2 direction
    int SetPrintMsgDirAndTimestamp(int flag);           // returns the previous flag
    int GetPrintMsgDirAndTimestamp() const { return printMsgDirAndTimestamp_; }
    void DateAndTimeStamp();
    std::string Get_LastUpdateDate() const { return lastUpdateDate_; }
    // The program's version date (each program stores its own at start-up).
    void Set_LastUpdateDate(std::string date) { lastUpdateDate_ = std::move(date); }

    // ---- Options read by other printers ----
    void SetPrintDecodedInterpretedValues(bool on) { printDecodedInterpretedValues_ = on; }
    bool printDecodedInterpretedValues() const { return printDecodedInterpretedValues_; }
    bool Get_ASN1Formatting() const { return true; }
    bool FormatASN1() const { return true; }
    bool DecodeTagType() const { return true; }
    std::string Get_SpaceString(int level) const;  // two blanks per level

    // ---- Sorrap command file ----
    void SetSORRAP(int flag) { sorrapOption_ = static_cast<std::int16_t>(flag); }
    int GetSORRAP() const { return sorrapOption_; }
    void NewSORRAP() { sorrapOctetCount_ = 0; }
    void SaveSORRAPTab(int width) { sorrapTab_ = width; }
    void PrintSORRAP(std::string_view indent, std::string_view hex, std::string_view label);
    void PrintSORRAPLine(std::string_view text);
    static std::string SwapSORRAPOctetDigits(std::string_view hex);
    // Opens TEMP/SORRAP.txt when the option is on and it is not open yet
    // (session start); closes it (session end).
    void OpenSORRAPFile();
    void CloseSORRAPFile();

    // ---- Session ----
    // Printer state of a new session: column, marker width, alignment,
    // marker off, blank prefix, printing on, message number 0.
    void StartPrinterSession();

  private:
    void Emit(std::string_view line);  // to the current target
    // The octets a dump of start..start+count reads, marked read (and those
    // outside the buffer read and reported) as the dump marks them.
    void MarkDumped(int start, int count);
    void WriteTarget0(std::string_view line);
    // The pieces of one field line in the default layout, in their order.
    struct DefaultLine {
        // The text between the label and the prefix.
        enum class Separator : std::uint8_t { kNone, kBlank, kColon, kBlankColon };
        std::string_view lead;  // the marker and the type prefix
        std::string_view indent;
        std::size_t blanksBefore = 0;
        std::string_view label;
        std::size_t blanksAfter = 0;
        Separator separator = Separator::kNone;
        std::string_view prefix;
        std::string_view value;

        std::size_t Size() const;
        // Returns the end of what it wrote.
        char* WriteTo(char* at) const;
    };
    // Room for a target-0 line of `size` octets in the output's own block,
    // or null when the output offers none; EndTargetLine ends a line laid
    // out there.
    char* TargetLineRoom(std::size_t size);
    void EndTargetLine(std::size_t size);
    // valueEmpty tells whether the line's value is empty, where the value
    // is laid out apart (value empty then).
    DefaultLine LayOutDefault(std::string_view indent, std::string_view label,
                              std::string_view value, bool hasValue, std::string_view prefix,
                              bool valueEmpty) const;
    void BuildFormat1(std::string& out, std::string_view indent, std::string_view label,
                      std::string_view value, bool hasValue) const;
    void UpdateMarkerLead();
    // Lays out the marker of the protocol name set last, where it changed
    // since a line was last laid out.
    void RefreshMarker() {
        if (markerStale_) BuildMarker();
    }
    void BuildMarker();
    void PushTarget(std::int16_t target, BerPrintObject* ber);
    void PopTarget();
    std::int16_t CurrentTarget() const { return currentTarget_; }
    bool SuppressOutput() const;

    // Layout
    std::int16_t printColumn_ = 50;
    std::int16_t markerWidth_ = 10;
    std::int16_t alignLeft_ = -1;
    std::int16_t printoutFormat_ = 0;
    std::int16_t doNotPrint_ = 0;
    std::string protocolName_;
    std::string protocolMarker_;
    bool markerOn_ = false;
    bool markerStale_ = false;  // protocolName_ changed since the marker was laid out
    std::string parameterType_ = "   ";
    std::string markerLead_;  // the marker and the type prefix, as field lines start
    std::string line_;        // reused line buffer (lines not laid out in place)
    std::string joined_;      // a value of parts joined, where the line is not laid out in place

    // Output
    platform::TextFileWriter outputFile_;
    OutputSink* externalSink_ = nullptr;
    // Where target-0 lines are written straight: the output file, the
    // installed sink's writer, or null (lines go through the sink).
    platform::TextFileWriter* lineWriter_ = &outputFile_;
    // The sink drops the lines of the current message (StartMessage).
    bool quiet_ = false;
    ProgramPrinter* program_ = nullptr;
    platform::UserInterface* pane_ = nullptr;

    // Print targets
    std::vector<std::int16_t> printQueue_;
    std::vector<BerPrintObject*> berQueue_;
    int queueIndex_ = 0;
    std::int16_t currentTarget_ = 0;  // the target at queueIndex_
    BerPrintObject* currentBer_ = nullptr;
    bool berActive_ = false;
    PerPrintObject* currentPer_ = nullptr;
    std::int16_t printToPer_ = 0;
    PerPrintObject* secondPer_ = nullptr;
    std::int16_t secondPerActive_ = 0;
    std::vector<std::string> printArray_;
    bool printArrayActive_ = false;
    int printArrayCount_ = 0;

    // Headers
    std::int16_t printMsgDirAndTimestamp_ = 0;
    std::int16_t messageNumberSwitch_ = -1;
    std::int32_t messageNumber_ = 0;
    std::string capturedPacketText_;
    std::string lastUpdateDate_ = "April 04, 2013.";
    bool printDecodedInterpretedValues_ = false;

    // Sorrap
    std::int16_t sorrapOption_ = 0;
    platform::TextFileWriter sorrapFile_;
    std::int32_t sorrapOctetCount_ = 0;
    int sorrapTab_ = 0;
};

}  // namespace quorvan
