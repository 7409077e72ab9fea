// The protocol-analyzer trace-log reader (decoder mode 3): it takes the
// octets of each message back out of an analyzer's printed decode (bit rows,
// hex columns, value columns or whole hex lines, in seven layouts) and hands
// the message on as raw-decode lines.
//
// AnaTrace.cpp holds the recognition of the layouts and the layouts that read
// the input ahead by themselves, AnaTraceParameters.cpp the parameter file
// and its value conversions, AnaTraceColumns.cpp the column lines and the
// hand-over of a finished message.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// One ":PROTOCOL_ALAYZER_TRACE_SETUP" row. Only the match text and the
// end-anchored flag steer the reader.
struct AnalyzerSetupRow {
    std::int32_t number1 = 0;
    std::int32_t number2 = 0;
    std::string matchText;
    bool endAnchored = false;
    std::string text;
};

// One label row of the parameter file: the label as the analyzer prints it
// and the conversion word of its section.
struct PrtParaRow {
    std::string label;
    std::string section;
};

// Where the columns of a column line lie (1-based; a start of 0 or less
// reads as empty; a width below 0 runs to the end of the line).
struct AnalyzerColumns {
    int bitStart = 0;
    int bitWidth = 8;
    int labelStart = 0;
    int labelWidth = -1;
    bool valueOn = false;
    int valueStart = 0;
    int valueWidth = 0;
    bool lookupOn = false;
};

class CAnaTrace {
  public:
    // A message may hold at most as many octets as the raw-decode reader
    // takes.
    static constexpr std::size_t kMaxHexDigits = 2 * 4095;
    static constexpr std::size_t kMaxPartialRows = 9;

    // Creation: reads the parameter file and resets the message state.
    explicit CAnaTrace(DecodeContext& ctx);

    // Each decoding session's input: the parameter file again and a fresh
    // message state; the setup rows and the debug flag stay.
    void StartNewSession(DecodeContext& ctx);
    // One input line of decoder mode 3.
    void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line);
    // The input ended: when it held text lines of which no message was
    // decoded, says so once (no setup row and no known layout took them).
    void FinishInput(DecodeContext& ctx);
    // One ":PROTOCOL_ALAYZER_TRACE_SETUP" line as written, keyword included.
    void SaveSetupString(const std::string& line);
    void SetDebugPrint(bool on) { debug_ = on; }
    bool GetDebugPrint() const { return debug_; }

    // --- Parameter file and value conversions -----------------------------
    void LoadPrtParaFile(DecodeContext& ctx);
    void ParsePrtParaFile(DecodeContext& ctx, std::istream& in);
    // Appends the octets of a value line to the message hex text.
    void ConvertParameterValue(DecodeContext& ctx, std::string_view label, std::string_view value);
    // The column-line lookup: may append a value; true when the line's bits
    // are to be ignored.
    bool LookUpColumnLine(DecodeContext& ctx, std::string_view label, std::string_view value);
    const std::vector<PrtParaRow>& ParameterRows() const { return paraRows_; }
    // The hard-coded value of a label row, or nullptr.
    const std::string* HardCodedValue(std::size_t row) const;

    // --- Column lines and emission -----------------------------------------
    void DecodeDumpModeLines(QuorvanDecoder& qd);
    void MergePartialBitRows(DecodeContext& ctx);
    void AppendBitStringOctet(DecodeContext& ctx, std::string_view bits);
    void EmitRawDecodeLines(QuorvanDecoder& qd);

    // The message state as the tests look at it.
    const std::string& HexText() const { return hex_; }
    int Format() const { return format_; }
    int ProtocolCode() const { return protocol_; }
    bool InMessage() const { return inMessage_; }
    bool Collecting() const { return collecting_; }
    const std::vector<AnalyzerSetupRow>& SetupRows() const { return setupRows_; }
    void SetCurrentLine(std::string line) { line_ = std::move(line); }
    void SetColumns(const AnalyzerColumns& columns, int format) {
        columns_ = columns;
        format_ = format;
    }
    void SetCollecting(bool on) { collecting_ = on; }

    // Every line the reader hands to the line router or the raw-decode
    // reader, in order, for whoever watches (tests); empty by default.
    std::function<void(std::string_view)> handOffWatcher;

  private:
    void ResetMessageState();
    void ResetAfterEmission();
    // Appends octet text, up to the raw-decode message size; the first text
    // cut off prints one error line for the message.
    void AppendHex(DecodeContext& ctx, std::string_view text);
    // Begins a message of `format`: any older pending text is emitted first.
    void StartMessage(QuorvanDecoder& qd, int format, int protocol);
    void StoreTimeStamp(DecodeContext& ctx, const std::string& line);
    void SetLinkDirection(DecodeContext& ctx, const std::string& line);
    bool MatchSetupRows(QuorvanDecoder& qd, const std::string& line);
    void DecodeMtpStartFormat(QuorvanDecoder& qd, std::string& lastLine);
    void ReadSummaryFormat(QuorvanDecoder& qd, const std::string& header);
    void ReadHexColumnFormat(QuorvanDecoder& qd, const std::string& startLine);
    bool ArmColumnHeader(QuorvanDecoder& qd, const std::string& line);
    void AddPartialRow(DecodeContext& ctx, const std::string& bits);
    void PrintStartRule(DecodeContext& ctx) const;
    void PrintFinishRule(DecodeContext& ctx) const;
    void HandToRouter(QuorvanDecoder& qd, const std::string& line);
    void HandToRawDecode(QuorvanDecoder& qd, const std::string& line);

    // Setup and options.
    bool debug_ = false;
    // The current input: text lines met, messages handed on.
    bool inputLines_ = false;
    bool emitted_ = false;
    std::vector<AnalyzerSetupRow> setupRows_;

    // Parameter file.
    std::vector<PrtParaRow> paraRows_;
    std::vector<std::pair<std::size_t, std::string>> hardCoded_;

    // Message state.
    std::string line_;
    bool inMessage_ = false;
    bool collecting_ = false;
    int format_ = 0;
    int protocol_ = -1;
    std::string endMarker_;
    std::string hex_;
    bool hexCut_ = false;
    AnalyzerColumns columns_;
    bool headerArmed_ = false;

    // Column-line state.
    std::int32_t octetNumber_ = 0;
    std::int32_t previousOctetNumber_ = 0;
    bool octetComplete_ = false;
    std::array<std::string, kMaxPartialRows> partialRows_;
    std::size_t partialRowCount_ = 0;
    int partialBitCount_ = 0;
};

// The reader object of a decoder, created on first need.
bool AnaTraceExists(DecodeContext& ctx);
CAnaTrace& GetAnaTrace(DecodeContext& ctx);

}  // namespace quorvan
