// The services of the subsystems that the framework calls: configuration
// commands, session start and end, the readers of other input formats and the
// entries the script services offer. The framework owns these interfaces;
// each subsystem fills its own at start-up from its Register... function
// (Seams().capture = ...). Every service is pure: a subsystem implements
// the whole of its interface, and a program whose subsystem left its seam
// unset stops at start-up (MissingSeams). The decoders of the next layer are
// reached through the hand-off registries instead (framework/Handoff.h).
// A service is handed the decoding context, unless it feeds the session
// lines, runs it or asks its input or configuration (the trace readers and
// printouts, the window's capture items, Dorvant's command): that one is
// handed the QuorvanDecoder itself.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;
class CASN1;

// The tokens of a table row, and whether the split found mismatched brackets
// or quotes (only such a row shows boxes).
struct TableRowSplit {
    std::vector<std::string> tokens;
    bool mismatched = false;
};

// One input parameter of a script run.
struct ScriptParameter {
    std::string name;
    std::string value;
    std::string typeWord;  // "NUMBER", "STRING" ...
};

// What the capture items of the window show.
struct CaptureMenuState {
    std::string statusText;                  // status bar, as the export switch last set it
    bool suppressResultMenuEnabled = false;  // "Suppress Result File Output"
    bool createPcapChecked = false;          // "Create Wireshark pcap File"
    bool linkLayerMenuEnabled = false;       // "Wireshark pcap Link Layer ..." and its items
    bool mtp3Checked = true;                 // "MTP3"
    bool ethernetChecked = false;            // "Ethernet"
    bool saveAsEnabled = false;              // "Save Wireshark pcap File As..."
    bool tcapAsn1Enabled = true;             // toolbar "TCAPASN1"
    bool asn1PerEnabled = true;              // toolbar "ASN1PER"
    bool dcodeEnabled = false;               // toolbar "DCODE"
    bool asn1ButtonsPressed = false;         // the three buttons above, pressed
};

// The filter of the window's save dialog for capture files.
inline constexpr const char* kPcapSaveFilter = "Cap Files (*.cap)|*.cap|All Files (*.*)|*.*";

// One ":VASTREL_SETUP" row of the exchange-printout readers.
struct VastrelSetupRow {
    std::int16_t startOctetType = 0;
    std::int16_t mtpStandard = 0;
    std::int16_t direction = 0;
    std::string mainString;
    std::string dataStartString;
    std::string dataEndString;
};

// Transport configuration and session state (SCCP tables, Ethernet table).
class TransportSeam {
  public:
    virtual ~TransportSeam() = default;
    virtual void InitSccpConfigPath(DecodeContext& ctx) = 0;
    virtual void SetSccpConfigPath(DecodeContext& ctx, std::string_view path) = 0;
    virtual void InitSccpSsnTables(DecodeContext& ctx) = 0;
    virtual void ApplySccpSsnSetup(DecodeContext& ctx, std::string_view keyword,
                                   std::string_view variant, std::string_view ssnText,
                                   std::string_view userWord) = 0;
    virtual void SetCdmaBssapSsn(DecodeContext& ctx, std::string_view text) = 0;
    virtual void ApplyCdmaBssapSsn(DecodeContext& ctx, std::int16_t enabled) = 0;
    virtual void ResetSccpReassembly(DecodeContext& ctx) = 0;
    virtual void LoadEthernetConfig(DecodeContext& ctx) = 0;
};

// Capture files, the pcap export and the analyzer trace readers.
class CaptureSeam {
  public:
    virtual ~CaptureSeam() = default;
    virtual void SetPcapExport(DecodeContext& ctx, bool on, std::string& statusText) = 0;
    virtual void SetPcapLinkType(DecodeContext& ctx, std::int16_t linkType) = 0;
    virtual void SetInterconvertEthernetMtp3(DecodeContext& ctx, bool on) = 0;
    virtual void SetDummyTimestamp(DecodeContext& ctx, bool on) = 0;
    virtual void SetSaveM3uaHex(DecodeContext& ctx, bool on) = 0;
    virtual void SetSaveMtp3Hex(DecodeContext& ctx, bool on) = 0;
    virtual void SetDisplayHex(DecodeContext& ctx, bool on) = 0;
    virtual void SetExportMtp3Standard(DecodeContext& ctx, bool on) = 0;
    virtual void RunPcapViewer(QuorvanDecoder& qd) = 0;
    virtual void SetWiresharkAppPath(DecodeContext& ctx, const std::string& line) = 0;
    virtual void SetPcapFileName(DecodeContext& ctx, const std::string& line) = 0;
    virtual void AnalyzerTraceSaveSetupString(DecodeContext& ctx, const std::string& line) = 0;
    virtual void AnalyzerTraceSetDebugPrint(DecodeContext& ctx, bool on) = 0;
    virtual void ApplySs7TraceSetup(DecodeContext& ctx, const std::string& line) = 0;
    virtual std::int16_t GetTopLevelMessage(DecodeContext& ctx) = 0;
    virtual void SetTopLevelMessage(DecodeContext& ctx, std::int16_t flag) = 0;
    virtual void SetExportFirstOctet(DecodeContext& ctx, std::int16_t index) = 0;
    virtual void SetExportOctetCount(DecodeContext& ctx, std::int16_t count) = 0;
    virtual void SaveMessageToPcap(DecodeContext& ctx, std::int16_t index, std::int16_t count,
                                   std::int16_t dataType) = 0;
    virtual std::int16_t GetTobrastBssapLength(DecodeContext& ctx, std::int16_t index) = 0;
    virtual bool GetPcapExport(DecodeContext& ctx) = 0;
    virtual void InitPcapModule(DecodeContext& ctx) = 0;
    virtual void ResetPcapSession(DecodeContext& ctx) = 0;
    virtual void ClosePcapExport(QuorvanDecoder& qd) = 0;
    virtual void ReadCaptureFile(QuorvanDecoder& qd, const std::string& path,
                                 std::int16_t& hexFlag) = 0;
    virtual void InitSs7TraceModule(DecodeContext& ctx) = 0;
    virtual void ResetSs7TraceSession(DecodeContext& ctx) = 0;
    virtual void DecodeSs7TraceLine(QuorvanDecoder& qd, const std::string& line) = 0;
    virtual bool AnalyzerTraceReaderExists(DecodeContext& ctx) = 0;
    virtual void CreateAnalyzerTraceReader(DecodeContext& ctx) = 0;
    virtual void StartAnalyzerTraceSession(DecodeContext& ctx, std::istream& input) = 0;
    virtual void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line) = 0;
    virtual void LoadFennickConfig(DecodeContext& ctx) = 0;
    virtual void ResetFennickTraceSession(DecodeContext& ctx) = 0;
    virtual void DecodeFennickTraceLine(QuorvanDecoder& qd, const std::string& line) = 0;
    // One input of a trace-log decoder mode ended (after its last line): a
    // reader that decoded nothing of it for want of a matching setup row
    // says so (DecodingSession::ReportNothingDecoded).
    virtual void FinishTraceInput(QuorvanDecoder& qd, std::int16_t decoderMode) = 0;
    // The window's capture menu and toolbar.
    virtual const CaptureMenuState& GetCaptureMenuState(DecodeContext& ctx) = 0;
    virtual void UpdateWiresharkMenu(DecodeContext& ctx) = 0;
    virtual bool IsPcapViewerRunnable(DecodeContext& ctx) = 0;
    virtual bool HasMtp3HexExport(DecodeContext& ctx) = 0;
    virtual bool HasSctpHexExport(DecodeContext& ctx) = 0;
    virtual void ClickCreateWiresharkPcapFile(QuorvanDecoder& qd) = 0;
    virtual void ClickPcapLinkLayer(DecodeContext& ctx, std::int16_t linkType) = 0;
    virtual std::string ProposedPcapSaveName(QuorvanDecoder& qd) = 0;
    virtual bool SavePcapFileAs(DecodeContext& ctx, const std::string& chosenName) = 0;
    virtual void ConvertPcapFileToHex(QuorvanDecoder& qd, const std::string& path) = 0;
};

// TCAP configuration and session state.
class TcapSeam {
  public:
    virtual ~TcapSeam() = default;
    virtual void SetFindTcapUserByAcName(DecodeContext& ctx, bool on) = 0;
    // The most TCAP transactions kept open at once (at least 1).
    virtual void SetOpenTransactionLimit(DecodeContext& ctx, std::int32_t limit) = 0;
    virtual void ApplyTcapUserSetup(DecodeContext& ctx, const std::string& keyword,
                                    const std::string& token2, const std::string& token3,
                                    const std::string& token4) = 0;
    virtual void SetTcapUserOidConfigFile(DecodeContext& ctx, const std::string& path) = 0;
    virtual void ApplyTcapAcnSetup(DecodeContext& ctx, const std::string& line) = 0;
    virtual void InitIs41Tables(DecodeContext& ctx) = 0;
    virtual void ResetTcapSessionState(DecodeContext& ctx) = 0;
    virtual void ResetTcapValues(DecodeContext& ctx) = 0;
    virtual void LoadTcapOpcodeTable(DecodeContext& ctx) = 0;
    // The MAP version of the current dialogue; 1 when the TCAP user is not MAP.
    virtual int GetMapVersion(DecodeContext& ctx) = 0;
    // Octets against an ASN.1 module chosen by protocol word ("GCP", "RANAP",
    // "RNSAP", "NBAP") or by file, in "BER" or "PER"; an empty octet text
    // takes `length` octets of the message buffer from `start`.
    virtual void DecodeAsn1(DecodeContext& ctx, int start, int length,
                            const std::string& protocolOrFile, const std::string& encoding,
                            const std::string& octets, const std::string& user,
                            const std::string& userApp) = 0;
    // Lends the tag list of a DTAP Facility whose SS components are being
    // interpreted (none after the interpretation).
    virtual void SetSsComponentTree(DecodeContext& ctx, CASN1* tree) = 0;
    // A command or value for the TCAP transaction tracker ("CleanUp" after
    // an interpretation); it reaches the tracker only while a TCAP message
    // or a lent SS component tree is being interpreted.
    virtual void SaveTcapValue(std::string_view item, std::string_view value) = 0;
    // The total length of the first BER element of the hex text; -1 when
    // it does not end within the octets.
    virtual std::int32_t GetAsn1BerDataLength(const std::string& hex) = 0;
    // The IS-41 interpretation of a value by its "IS41_" keyword.
    virtual void DecodeIs41Parameter(DecodeContext& ctx, const std::string& keyword,
                                     const std::string& hex, const std::string& name,
                                     const std::string& labelType) = 0;
};

// Call control: ISUP, BICC, AAL2, DSS1, LAPD and their embedded parts.
class CallControlSeam {
  public:
    virtual ~CallControlSeam() = default;
    // The message from its first circuit code octet (from its message-type
    // octet when circuitCodeFlag is not 0).
    virtual void DecodeCallControlMessage(DecodeContext& ctx, const OctetView& message,
                                          const std::string& tableFile,
                                          const std::string& protocolWord, std::int16_t loaderFlag,
                                          std::int16_t circuitCodeFlag) = 0;
    // Runs of parameters or information elements, from their total length octet.
    virtual void DecodeEmbeddedIsupParameters(DecodeContext& ctx, const OctetView& run,
                                              const std::string& indent, bool flag,
                                              bool& printNameAndLength) = 0;
    virtual void DecodeEmbeddedDss1Ies(DecodeContext& ctx, const OctetView& run,
                                       const std::string& indent, bool& printFlag) = 0;
    // The interconnect user part's message, from the routing label's last
    // octet (it holds the circuit code's low bits) to the message's last.
    virtual void DecodeIupMessage(DecodeContext& ctx, const OctetView& message,
                                  const std::string& indent, bool& printCircuit) = 0;
    // The interconnect user part's heading codes of a message abbreviation
    // (for readers that build its messages): -1 with h0 and h1 set, or 0.
    virtual std::int16_t GetIupHeadingCodes(std::string_view abbreviation, int& h0, int& h1) = 0;
    virtual void PrintParameterOctets(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                                      const std::string& indent) = 0;
    // The ITU-T user service information decoder (its caption is the indent).
    virtual void DecodeUserServiceInfo(DecodeContext& ctx, const OctetView& parameter,
                                       const std::string& caption) = 0;
    virtual void InitAal2Module(DecodeContext& ctx) = 0;
    virtual void InitDss1Module(DecodeContext& ctx) = 0;
    virtual void ClearIsupConfigurationLoaded(DecodeContext& ctx) = 0;
};

// The BSSAP family: tables, configuration and entries for scripts.
class BssapSeam {
  public:
    virtual ~BssapSeam() = default;
    virtual void ResetBssmapTables(DecodeContext& ctx) = 0;
    virtual void ResetDtapTables(DecodeContext& ctx) = 0;
    virtual void SetBssmapConfigPath(DecodeContext& ctx, int kind, const std::string& path) = 0;
    virtual void SetDtapConfigPath(DecodeContext& ctx, int kind, const std::string& path) = 0;
    virtual void SetBssapPlusConfigPath(DecodeContext& ctx, int kind, const std::string& path) = 0;
    virtual void DecodeDtap(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                            const std::string& indent, std::int16_t flag,
                            const std::string& callerWord) = 0;
    virtual void DecodeDtapFromDlci(DecodeContext& ctx, std::int16_t index, std::int16_t length,
                                    const std::string& indent) = 0;
    virtual void DecodeBssmapMessage(DecodeContext& ctx, std::int16_t index,
                                     const std::string& indent) = 0;
    virtual void DecodeBssapPlus(DecodeContext& ctx, std::int16_t index,
                                 const std::string& indent) = 0;
    virtual void DecodeDtapIei(DecodeContext& ctx, std::int16_t index, const std::string& indent,
                               const std::string& protocolWord) = 0;
    // The script decoder objects of DecodeProtocol (1 BSSMAP, 2 DTAP).
    virtual bool LoadProtocolTable(DecodeContext& ctx, int protocolType,
                                   const std::string& fileName) = 0;
    virtual void DecodeProtocol(DecodeContext& ctx, int protocolType, int messageType, int index,
                                int length, int protocolDiscriminator,
                                const std::string& indent) = 0;
    // The text of GSM 7-bit packed septets given as hex.
    virtual std::string SeptetHexToText(DecodeContext& ctx, std::string_view hex) = 0;
    // The GSM bearer capability contents (octet 3 on) of length octets from
    // index; returns index plus length.
    virtual int DecodeGsmBearerCapability(DecodeContext& ctx, int index, int length,
                                          std::string_view indent) = 0;
};

// The script engine.
class ScriptSeam {
  public:
    virtual ~ScriptSeam() = default;
    // The script tokenizer's tokens of one line, for the configuration
    // interpreter and the table-file and setup-line readers (no mismatch
    // boxes: they have no script run to report to).
    virtual std::vector<std::string> SplitLine(std::string_view line) = 0;
    // The same split for a row of a message table file (DSS1, AAL2): a row
    // with mismatched brackets or quotes shows the tokenizer's boxes through
    // the decoder's program host while error reporting is on (the shared
    // table reader, framework/TableFile.h, calls it for those boxes).
    virtual TableRowSplit SplitTableRow(DecodeContext& ctx, std::string_view line) = 0;
    virtual void RunScriptFile(DecodeContext& ctx, const std::string& path) = 0;
    virtual void StartScriptVarSession(DecodeContext& ctx) = 0;
    // Runs a decode script with its input parameters (the first one clears
    // the parameters queued before).
    virtual void RunDecodeScript(DecodeContext& ctx, const std::string& path,
                                 std::span<const ScriptParameter> parameters) = 0;
    // The named-variable store of the scripts (group, name, text value),
    // which decoders also use to keep state across messages.
    virtual void VarSave(DecodeContext& ctx, const std::string& user, const std::string& name,
                         const std::string& value, std::int16_t lifetime) = 0;
    virtual std::string VarRead(DecodeContext& ctx, const std::string& user,
                                const std::string& name) = 0;
    virtual void VarDelete(DecodeContext& ctx, const std::string& user,
                           const std::string& name) = 0;
};

// The exchange-printout readers and the SEND SIGNAL data words.
class PrintoutSeam {
  public:
    virtual ~PrintoutSeam() = default;
    virtual void StorePrintSetupLine(DecodeContext& ctx, const std::string& line) = 0;
    virtual void SavePemricConfigFileName(DecodeContext& ctx, const std::string& path) = 0;
    virtual void ReadPrintVarLadLine(QuorvanDecoder& qd, const std::string& line) = 0;
    virtual bool GetPrintCbActive(DecodeContext& ctx) = 0;
    virtual void ReadPrintCbLine(QuorvanDecoder& qd, const std::string& line) = 0;
    virtual void Decode_BRONTAL_VASTREL_Output(QuorvanDecoder& qd, const std::string& trimmedLine,
                                               std::int16_t& savedStandard) = 0;
    virtual void Decode_HexDump(QuorvanDecoder& qd, const std::string& line) = 0;
    virtual bool Decode_GOMRIE_Output(DecodeContext& ctx, const std::string& line) = 0;
    virtual bool Decode_FESSAT_Output(DecodeContext& ctx, const std::string& line) = 0;
    virtual bool Decode_HEMBROT_Output(DecodeContext& ctx, const std::string& line) = 0;
    virtual bool Decode_BUF_Output(DecodeContext& ctx, const std::string& line) = 0;
    virtual void Decode_PTS_New(QuorvanDecoder& qd, const std::string& line, bool& endOfFile) = 0;
    // Session start: the signal-trace reader's time-stamp word back to ".??????".
    virtual void StartSignalTraceSession(DecodeContext& ctx) = 0;
    virtual void ReadPemricCbTraceLine(QuorvanDecoder& qd, const std::string& line) = 0;
    // One input of the communication-buffer log mode ended.
    virtual void FinishPemricCbTraceInput(QuorvanDecoder& qd) = 0;
    // One input of the default mode ended: the printout readers that need
    // setup rows say so when they met their printout and decoded nothing.
    virtual void FinishPrintoutInput(DecodeContext& ctx) = 0;
    virtual void VastrelSetupSave(DecodeContext& ctx, std::int16_t startOctetType,
                                  std::int16_t mtpStandard, std::int16_t direction,
                                  const std::string& mainString, const std::string& dataStartString,
                                  const std::string& dataEndString) = 0;
    virtual void VastrelSetupReset(DecodeContext& ctx) = 0;
    virtual void ClearTraceHit(DecodeContext& ctx, std::int16_t& flag) = 0;
    virtual void ResetBufPrintoutSession(DecodeContext& ctx) = 0;
    virtual void ResetVastrelTimeStamp(DecodeContext& ctx) = 0;
    virtual void InitPrintCbModule(DecodeContext& ctx) = 0;
    virtual void InitPemricModule(DecodeContext& ctx) = 0;
    // index: the first of the MTP3 message's two SIF length octets.
    virtual void CreateSendSignalDataWords(DecodeContext& ctx, std::int16_t index,
                                           std::int16_t length) = 0;
    // The same words of an MTP3 message an inner layer handed on: its SIO at
    // cell sio, its SIF length given as a value.
    virtual void CreateNestedSendSignalDataWords(DecodeContext& ctx, std::int16_t sio,
                                                 std::int16_t length) = 0;
    virtual void PrintSendSignalDataWords(DecodeContext& ctx) = 0;
    virtual std::int16_t SetMtp3Standard(DecodeContext& ctx, std::int16_t standard) = 0;
    virtual const VastrelSetupRow* GetVastrelSetupRow(DecodeContext& ctx, std::int16_t row) = 0;
};

// Parameter interpretation: time stamps, charging information and NSAP addresses.
class ParamInterpSeam {
  public:
    virtual ~ParamInterpSeam() = default;
    virtual void DecodeChargingSignalInfo(DecodeContext& ctx, const std::string& hex,
                                          const std::string& text2, const std::string& text3) = 0;
    virtual void InitTimeStamp(DecodeContext& ctx) = 0;
    virtual void InitGcpModule(DecodeContext& ctx) = 0;
    // The interpretation of a decoded GCP (H.248) message's tag list.
    virtual void InterpretGCPMessage(DecodeContext& ctx, CASN1& tags) = 0;
    virtual std::int16_t GetTimeStampLine(DecodeContext& ctx, std::string& line) = 0;
    virtual void SetTimeStampValid(DecodeContext& ctx, int flag) = 0;
    // The fields of an NSAP address given as hex digits, under the label.
    virtual void DecodeNsapAddress(DecodeContext& ctx, const std::string& hex,
                                   const std::string& indent, const std::string& label) = 0;
};

// The ASN.1 BER command of the configuration.
class DorvantSeam {
  public:
    virtual ~DorvantSeam() = default;
    virtual void ParseDecodeAsn1BerCommand(QuorvanDecoder& qd, const std::string& token1,
                                           const std::string& token2, std::string& token3) = 0;
};

struct SubsystemSeams {
    TransportSeam* transport = nullptr;
    CaptureSeam* capture = nullptr;
    TcapSeam* tcap = nullptr;
    CallControlSeam* callControl = nullptr;
    BssapSeam* bssap = nullptr;
    ScriptSeam* script = nullptr;
    PrintoutSeam* printout = nullptr;
    ParamInterpSeam* paramInterp = nullptr;
    DorvantSeam* dorvant = nullptr;
};

// The process-wide set; every member is nullptr until its subsystem
// registers.
SubsystemSeams& Seams();

// The names of the seams no subsystem has set ("transport", "capture" ...),
// in the order of SubsystemSeams; empty when all are set.
std::vector<std::string_view> MissingSeams();

// Start-up check after every subsystem registered: a seam left unset stops
// the program with one "Error : " line per seam on stderr.
void CheckSeams();

}  // namespace quorvan
