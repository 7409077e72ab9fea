// The communication-buffer printouts of the default decoder mode: PRINT CB
// and PRINT VAR LAD printouts collected inside a trace hit, the print setup
// lines that ask for them, and the output of what was collected.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// What the current trace hit is known to hold.
struct TraceHit {
    std::optional<std::string> traceType;
    std::optional<std::string> block;
    std::optional<std::string> instructionAddress;
    std::optional<std::string> cbPointerRegister;
    std::optional<std::string> signalName;
    std::optional<std::string> signalData;
    std::optional<std::int32_t> signalDataEndLine;
    std::optional<std::int32_t> cbDataStartLine;
};

// The 61 CPU registers: IR, PR0, CR, DR0-DR23, AR0-AR3, WR0-WR29, each a hex
// text (empty: no value).
class CpuRegisterTable {
  public:
    static constexpr std::size_t kCount = 61;
    CpuRegisterTable();
    void Reset();
    // The register's index, or -1 for a name that is not in the table.
    int Find(std::string_view name) const;
    // Setting a name that is not in the table does nothing.
    void Set(std::string_view name, std::string value);
    const std::string& Name(std::size_t index) const { return names_[index]; }
    const std::string& Value(std::size_t index) const { return values_[index]; }

  private:
    std::array<std::string, kCount> names_;
    std::array<std::string, kCount> values_;
};

struct CbCollection {
    // The cells hold a Pemric buffer of 4096 words whole, or 4095 words of
    // two octets.
    static constexpr std::size_t kWholeWordCells = 4096;
    static constexpr std::size_t kOctetCells = 2 * 4095;

    bool printCbActive = false;
    bool printCbFirstLine = false;
    bool varLadActive = false;
    bool varLadFirstLine = false;
    std::int32_t start = 0;  // S
    bool startSet = false;
    std::int32_t end = 0;
    bool endSet = false;
    std::int32_t count = 0;      // C
    std::int32_t byteCount = 0;  // B
    bool byteCountSet = false;
    std::int16_t octetsPerWord = 0;
    bool lowOctetFirst = false;  // H0LS
    bool stopAtZero = false;
    bool dataEnded = false;  // a zero octet was met
    bool wholeWord = false;
    std::int16_t protocol = 0;
    std::int16_t direction = 0;  // 1 sent, 2 received
    bool asn1Length = false;
    std::int32_t asn1CheckCount = 0;
    bool asn1Checked = false;  // the first check was made
    std::vector<std::string> cells;
    std::int32_t octetsRead = 0;
    std::int32_t word = 0;  // W
    std::int16_t leadingNulls = 0;
    std::string joinedOctets;
    // What the applied setup line asked for.
    std::optional<std::int32_t> debugIndexCount;
    std::optional<std::string> script;
    std::string pemricConfig;
    bool debugScript = false;
    bool delNullLeadOctets = false;
    bool storeFullReported = false;
};

struct PrintSetupTables {
    std::vector<std::string> printCb;
    std::vector<std::string> varLad;
};

struct PrintCbState {
    TraceHit hit;
    CpuRegisterTable registers;
    CbCollection cb;
    PrintSetupTables setup;
    bool reportsSilenced = false;
};

PrintCbState& GetPrintCbState(DecodeContext& ctx);

// ---- Readers ----
bool GetPrintVarLadActive(DecodeContext& ctx);
void ReadPrintVarLadDataLine(QuorvanDecoder& qd, const std::string& line);
// The error box of these readers (Yes/No, No silences them for the run).
void ReportPrintCbError(DecodeContext& ctx, const std::string& text);
// True for the five trace types of the signal-trace reader.
bool IsSignalTraceType(std::string_view traceType);

// ---- Setup lines ----
std::int16_t SelectPrintCbSetup(DecodeContext& ctx);
std::int16_t SelectPrintLadVarSetup(DecodeContext& ctx);
std::int16_t ApplyPrintCbSetup(DecodeContext& ctx, std::size_t entry);
std::int16_t ApplyPrintLadVarSetup(DecodeContext& ctx, std::size_t entry);
// -1 when the text is an expression over numbers and registers and was
// evaluated into value.
std::int16_t EvaluateSetupExpression(DecodeContext& ctx, std::string_view text,
                                     std::int64_t& value);

// ---- Output ----
void OutputCbData(QuorvanDecoder& qd);
void EmitCbDataAsRawDecode(QuorvanDecoder& qd);
void DecodeCbSipMessage(DecodeContext& ctx, std::size_t cellCount);

// The total length of the first BER element of the octets (hex octets
// separated by blanks); -1 when its end is not among them.
int Asn1BerElementLength(std::string_view hexOctets);

}  // namespace quorvan
