// The services of the subsystems that the framework calls: configuration
// commands, session start and end, the readers of other input formats and the
// entries the script services offer. The framework owns these interfaces;
// each subsystem fills its own at start-up from its Register... function
// (Seams().capture = ...). Until then every call does nothing and returns
// 0, false or nullptr. The decoders of the next layer are reached through
// the hand-off registries instead (framework/Handoff.h).
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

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
    virtual void InitSccpConfigPath(QuorvanDecoder& qd) {}
    virtual void SetSccpConfigPath(QuorvanDecoder& qd, std::string_view path) {}
    virtual void InitSccpSsnTables(QuorvanDecoder& qd) {}
    virtual void ApplySccpSsnSetup(QuorvanDecoder& qd, std::string_view keyword,
                                   std::string_view variant, std::string_view ssnText,
                                   std::string_view userWord) {}
    virtual void SetCdmaBssapSsn(QuorvanDecoder& qd, std::string_view text) {}
    virtual void ApplyCdmaBssapSsn(QuorvanDecoder& qd, std::int16_t enabled) {}
    virtual void ResetSccpReassembly(QuorvanDecoder& qd) {}
    virtual void LoadEthernetConfig(QuorvanDecoder& qd) {}
};

// Capture files, the pcap export and the analyzer trace readers.
class CaptureSeam {
  public:
    virtual ~CaptureSeam() = default;
    virtual void SetPcapExport(QuorvanDecoder& qd, bool on, std::string& statusText) {}
    virtual void SetPcapLinkType(QuorvanDecoder& qd, std::int16_t linkType) {}
    virtual void SetInterconvertEthernetMtp3(QuorvanDecoder& qd, bool on) {}
    virtual void SetDummyTimestamp(QuorvanDecoder& qd, bool on) {}
    virtual void SetSaveM3uaHex(QuorvanDecoder& qd, bool on) {}
    virtual void SetSaveMtp3Hex(QuorvanDecoder& qd, bool on) {}
    virtual void SetDisplayHex(QuorvanDecoder& qd, bool on) {}
    virtual void SetExportMtp3Standard(QuorvanDecoder& qd, bool on) {}
    virtual void RunPcapViewer(QuorvanDecoder& qd) {}
    virtual void SetWiresharkAppPath(QuorvanDecoder& qd, const std::string& line) {}
    virtual void SetPcapFileName(QuorvanDecoder& qd, const std::string& line) {}
    virtual void AnalyzerTraceSaveSetupString(QuorvanDecoder& qd, const std::string& line) {}
    virtual void AnalyzerTraceSetDebugPrint(QuorvanDecoder& qd, bool on) {}
    virtual void ApplySs7TraceSetup(QuorvanDecoder& qd, const std::string& line) {}
    virtual std::int16_t GetTopLevelMessage(QuorvanDecoder& qd) { return 0; }
    virtual void SetTopLevelMessage(QuorvanDecoder& qd, std::int16_t flag) {}
    virtual void SetExportFirstOctet(QuorvanDecoder& qd, std::int16_t index) {}
    virtual void SetExportOctetCount(QuorvanDecoder& qd, std::int16_t count) {}
    virtual void SaveMessageToPcap(QuorvanDecoder& qd, std::int16_t index, std::int16_t count,
                                   std::int16_t dataType) {}
    virtual std::int16_t GetTobrastBssapLength(QuorvanDecoder& qd, std::int16_t index) { return 0; }
    virtual bool GetPcapExport(QuorvanDecoder& qd) { return false; }
    virtual void InitPcapModule(QuorvanDecoder& qd) {}
    virtual void ResetPcapSession(QuorvanDecoder& qd) {}
    virtual void ClosePcapExport(QuorvanDecoder& qd) {}
    virtual void ReadCaptureFile(QuorvanDecoder& qd, const std::string& path,
                                 std::int16_t& hexFlag) {}
    virtual void InitSs7TraceModule(QuorvanDecoder& qd) {}
    virtual void ResetSs7TraceSession(QuorvanDecoder& qd) {}
    virtual void DecodeSs7TraceLine(QuorvanDecoder& qd, const std::string& line) {}
    virtual bool AnalyzerTraceReaderExists(QuorvanDecoder& qd) { return false; }
    virtual void CreateAnalyzerTraceReader(QuorvanDecoder& qd) {}
    virtual void StartAnalyzerTraceSession(QuorvanDecoder& qd, std::istream& input) {}
    virtual void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line) {}
    virtual void LoadFennickConfig(QuorvanDecoder& qd) {}
    virtual void ResetFennickTraceSession(QuorvanDecoder& qd) {}
    virtual void DecodeFennickTraceLine(QuorvanDecoder& qd, const std::string& line) {}
    // One input of a trace-log decoder mode ended (after its last line): a
    // reader that decoded nothing of it for want of a matching setup row
    // says so (DecodingSession::ReportNothingDecoded).
    virtual void FinishTraceInput(QuorvanDecoder& qd, std::int16_t decoderMode) {}
    // The window's capture menu and toolbar.
    virtual const CaptureMenuState& GetCaptureMenuState(QuorvanDecoder& qd);
    virtual void UpdateWiresharkMenu(QuorvanDecoder& qd) {}
    virtual bool IsPcapViewerRunnable(QuorvanDecoder& qd) { return false; }
    virtual bool HasMtp3HexExport(QuorvanDecoder& qd) { return false; }
    virtual bool HasSctpHexExport(QuorvanDecoder& qd) { return false; }
    virtual void ClickCreateWiresharkPcapFile(QuorvanDecoder& qd) {}
    virtual void ClickPcapLinkLayer(QuorvanDecoder& qd, std::int16_t linkType) {}
    virtual std::string ProposedPcapSaveName(QuorvanDecoder& qd) { return {}; }
    virtual bool SavePcapFileAs(QuorvanDecoder& qd, const std::string& chosenName) { return false; }
    virtual void ConvertPcapFileToHex(QuorvanDecoder& qd, const std::string& path) {}
};

// TCAP configuration and session state.
class TcapSeam {
  public:
    virtual ~TcapSeam() = default;
    virtual void SetFindTcapUserByAcName(QuorvanDecoder& qd, bool on) {}
    virtual void ApplyTcapUserSetup(QuorvanDecoder& qd, const std::string& keyword,
                                    const std::string& token2, const std::string& token3,
                                    const std::string& token4) {}
    virtual void SetTcapUserOidConfigFile(QuorvanDecoder& qd, const std::string& path) {}
    virtual void ApplyTcapAcnSetup(QuorvanDecoder& qd, const std::string& line) {}
    virtual void InitIs41Tables(QuorvanDecoder& qd) {}
    virtual void ResetTcapSessionState(QuorvanDecoder& qd) {}
    virtual void ResetTcapValues(QuorvanDecoder& qd) {}
    virtual void LoadTcapOpcodeTable(QuorvanDecoder& qd) {}
    // The MAP version of the current dialogue; 1 when the TCAP user is not MAP.
    virtual int GetMapVersion(QuorvanDecoder& qd) { return 1; }
    // Octets against an ASN.1 module chosen by protocol word ("GCP", "RANAP",
    // "RNSAP", "NBAP") or by file, in "BER" or "PER"; an empty octet text
    // takes `length` octets of the message buffer from `start`.
    virtual void DecodeAsn1(QuorvanDecoder& qd, int start, int length,
                            const std::string& protocolOrFile, const std::string& encoding,
                            const std::string& octets, const std::string& user,
                            const std::string& userApp) {}
    // Lends the tag list of a DTAP Facility whose SS components are being
    // interpreted (none after the interpretation).
    virtual void SetSsComponentTree(QuorvanDecoder& qd, CASN1* tree) {}
    // A command or value for the TCAP transaction tracker ("CleanUp" after
    // an interpretation); it reaches the tracker only while a TCAP message
    // or a lent SS component tree is being interpreted.
    virtual void SaveTcapValue(std::string_view item, std::string_view value) {}
    // The total length of the first BER element of the hex text; -1 when
    // it does not end within the octets.
    virtual std::int32_t GetAsn1BerDataLength(const std::string& hex) { return -1; }
    // The IS-41 interpretation of a value by its "IS41_" keyword.
    virtual void DecodeIs41Parameter(QuorvanDecoder& qd, const std::string& keyword,
                                     const std::string& hex, const std::string& name,
                                     const std::string& labelType) {}
};

// Call control: ISUP, BICC, AAL2, DSS1, LAPD and their embedded parts.
class CallControlSeam {
  public:
    virtual ~CallControlSeam() = default;
    virtual std::int16_t DecodeCallControlMessage(QuorvanDecoder& qd, std::int16_t index,
                                                  const std::string& tableFile,
                                                  const std::string& protocolWord,
                                                  std::int16_t loaderFlag,
                                                  std::int16_t circuitCodeFlag) {
        return 0;
    }
    virtual void DecodeEmbeddedIsupParameters(QuorvanDecoder& qd, std::int16_t index,
                                              const std::string& indent, bool flag,
                                              bool& printNameAndLength) {}
    virtual void DecodeEmbeddedDss1Ies(QuorvanDecoder& qd, std::int16_t index,
                                       const std::string& indent, bool& printFlag) {}
    virtual void DecodeIupMessage(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                                  const std::string& indent, bool& printCircuit) {}
    // The interconnect user part's heading codes of a message abbreviation
    // (for readers that build its messages): -1 with h0 and h1 set, or 0.
    virtual std::int16_t GetIupHeadingCodes(std::string_view abbreviation, int& h0, int& h1) {
        return 0;
    }
    virtual void PrintParameterOctets(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                                      const std::string& indent) {}
    // The ITU-T user service information decoder (its caption is the indent).
    virtual void DecodeUserServiceInfo(QuorvanDecoder& qd, int index, int length,
                                       const std::string& caption) {}
    virtual void InitAal2Module(QuorvanDecoder& qd) {}
    virtual void InitDss1Module(QuorvanDecoder& qd) {}
    virtual void ClearIsupConfigurationLoaded(QuorvanDecoder& qd) {}
};

// The BSSAP family: tables, configuration and entries for scripts.
class BssapSeam {
  public:
    virtual ~BssapSeam() = default;
    virtual void ResetBssmapTables(QuorvanDecoder& qd) {}
    virtual void ResetDtapTables(QuorvanDecoder& qd) {}
    virtual void SetBssmapConfigPath(QuorvanDecoder& qd, int kind, const std::string& path) {}
    virtual void SetDtapConfigPath(QuorvanDecoder& qd, int kind, const std::string& path) {}
    virtual void SetBssapPlusConfigPath(QuorvanDecoder& qd, int kind, const std::string& path) {}
    virtual void DecodeDtap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                            const std::string& indent, std::int16_t flag,
                            const std::string& callerWord) {}
    virtual void DecodeDtapFromDlci(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                                    const std::string& indent) {}
    virtual void DecodeBssmapMessage(QuorvanDecoder& qd, std::int16_t index,
                                     const std::string& indent) {}
    virtual void DecodeBssapPlus(QuorvanDecoder& qd, std::int16_t index,
                                 const std::string& indent) {}
    virtual void DecodeDtapIei(QuorvanDecoder& qd, std::int16_t index, const std::string& indent,
                               const std::string& protocolWord) {}
    // The script decoder objects of DecodeProtocol (1 BSSMAP, 2 DTAP).
    virtual bool LoadProtocolTable(QuorvanDecoder& qd, int protocolType,
                                   const std::string& fileName) {
        return false;
    }
    virtual void DecodeProtocol(QuorvanDecoder& qd, int protocolType, int messageType, int index,
                                int length, int protocolDiscriminator, const std::string& indent) {}
    // The text of GSM 7-bit packed septets given as hex.
    virtual std::string SeptetHexToText(QuorvanDecoder& qd, std::string_view hex) { return {}; }
    // The GSM bearer capability contents (octet 3 on) of length octets from
    // index; returns index plus length.
    virtual int DecodeGsmBearerCapability(QuorvanDecoder& qd, int index, int length,
                                          std::string_view indent) {
        return index + length;
    }
};

// The script engine.
class ScriptSeam {
  public:
    virtual ~ScriptSeam() = default;
    // The script tokenizer's tokens of one line, for the configuration
    // interpreter and the table-file and setup-line readers (no mismatch
    // boxes: they have no script run to report to).
    virtual std::vector<std::string> SplitLine(std::string_view line) { return {}; }
    // The same split for a row of a message table file (DSS1, AAL2): a row
    // with mismatched brackets or quotes shows the tokenizer's boxes through
    // the decoder's program host while error reporting is on.
    virtual TableRowSplit SplitTableRow(QuorvanDecoder& qd, std::string_view line) {
        return {SplitLine(line), false};
    }
    virtual void RunScriptFile(QuorvanDecoder& qd, const std::string& path) {}
    virtual void StartScriptVarSession(QuorvanDecoder& qd) {}
    // Runs a decode script with its input parameters (the first one clears
    // the parameters queued before).
    virtual void RunDecodeScript(QuorvanDecoder& qd, const std::string& path,
                                 std::span<const ScriptParameter> parameters) {}
    // The named-variable store of the scripts (group, name, text value),
    // which decoders also use to keep state across messages.
    virtual void VarSave(QuorvanDecoder& qd, const std::string& user, const std::string& name,
                         const std::string& value, std::int16_t lifetime) {}
    virtual std::string VarRead(QuorvanDecoder& qd, const std::string& user,
                                const std::string& name) {
        return {};
    }
    virtual void VarDelete(QuorvanDecoder& qd, const std::string& user, const std::string& name) {}
};

// The exchange-printout readers and the SEND SIGNAL data words.
class PrintoutSeam {
  public:
    virtual ~PrintoutSeam() = default;
    virtual void StorePrintSetupLine(QuorvanDecoder& qd, const std::string& line) {}
    virtual void SavePemricConfigFileName(QuorvanDecoder& qd, const std::string& path) {}
    virtual void ReadPrintVarLadLine(QuorvanDecoder& qd, const std::string& line) {}
    virtual bool GetPrintCbActive(QuorvanDecoder& qd) { return false; }
    virtual void ReadPrintCbLine(QuorvanDecoder& qd, const std::string& line) {}
    virtual void Decode_BRONTAL_VASTREL_Output(QuorvanDecoder& qd, const std::string& trimmedLine,
                                               std::int16_t& savedStandard) {}
    virtual void Decode_HexDump(QuorvanDecoder& qd, const std::string& line) {}
    virtual bool Decode_GOMRIE_Output(QuorvanDecoder& qd, const std::string& line) { return false; }
    virtual bool Decode_FESSAT_Output(QuorvanDecoder& qd, const std::string& line) { return false; }
    virtual bool Decode_HEMBROT_Output(QuorvanDecoder& qd, const std::string& line) {
        return false;
    }
    virtual bool Decode_BUF_Output(QuorvanDecoder& qd, const std::string& line) { return false; }
    virtual void Decode_PTS_New(QuorvanDecoder& qd, const std::string& line, bool& endOfFile) {}
    // Session start: the signal-trace reader's time-stamp word back to ".??????".
    virtual void StartSignalTraceSession(QuorvanDecoder& qd) {}
    virtual void ReadPemricCbTraceLine(QuorvanDecoder& qd, const std::string& line) {}
    // One input of the default mode ended: the printout readers that need
    // setup rows say so when they met their printout and decoded nothing.
    virtual void FinishPrintoutInput(QuorvanDecoder& qd) {}
    virtual void VastrelSetupSave(QuorvanDecoder& qd, std::int16_t startOctetType,
                                  std::int16_t mtpStandard, std::int16_t direction,
                                  const std::string& mainString, const std::string& dataStartString,
                                  const std::string& dataEndString) {}
    virtual void VastrelSetupReset(QuorvanDecoder& qd) {}
    virtual void ClearTraceHit(QuorvanDecoder& qd, std::int16_t& flag) {}
    virtual void ResetBufPrintoutSession(QuorvanDecoder& qd) {}
    virtual void ResetVastrelTimeStamp(QuorvanDecoder& qd) {}
    virtual void InitPrintCbModule(QuorvanDecoder& qd) {}
    virtual void InitPemricModule(QuorvanDecoder& qd) {}
    virtual void CreateSendSignalDataWords(QuorvanDecoder& qd, std::int16_t index,
                                           std::int16_t length) {}
    virtual void PrintSendSignalDataWords(QuorvanDecoder& qd) {}
    virtual std::int16_t SetMtp3Standard(QuorvanDecoder& qd, std::int16_t standard) { return 0; }
    virtual const VastrelSetupRow* GetVastrelSetupRow(QuorvanDecoder& qd, std::int16_t row) {
        return nullptr;
    }
};

// Parameter interpretation: time stamps, charging information and NSAP addresses.
class ParamInterpSeam {
  public:
    virtual ~ParamInterpSeam() = default;
    virtual void DecodeChargingSignalInfo(QuorvanDecoder& qd, const std::string& hex,
                                          const std::string& text2, const std::string& text3) {}
    virtual void InitTimeStamp(QuorvanDecoder& qd) {}
    virtual void InitGcpModule(QuorvanDecoder& qd) {}
    // The interpretation of a decoded GCP (H.248) message's tag list.
    virtual void InterpretGCPMessage(QuorvanDecoder& qd, CASN1& tags) {}
    virtual std::int16_t GetTimeStampLine(QuorvanDecoder& qd, std::string& line) { return 0; }
    virtual void SetTimeStampValid(QuorvanDecoder& qd, int flag) {}
    // The fields of an NSAP address given as hex digits, under the label.
    virtual void DecodeNsapAddress(QuorvanDecoder& qd, const std::string& hex,
                                   const std::string& indent, const std::string& label) {}
};

// The ASN.1 BER command of the configuration.
class DorvantSeam {
  public:
    virtual ~DorvantSeam() = default;
    virtual void ParseDecodeAsn1BerCommand(QuorvanDecoder& qd, const std::string& token1,
                                           const std::string& token2, std::string& token3) {}
};

struct SubsystemSeams {
    TransportSeam* transport;
    CaptureSeam* capture;
    TcapSeam* tcap;
    CallControlSeam* callControl;
    BssapSeam* bssap;
    ScriptSeam* script;
    PrintoutSeam* printout;
    ParamInterpSeam* paramInterp;
    DorvantSeam* dorvant;
};

// The process-wide set; every member points to a do-nothing default until
// its subsystem registers.
SubsystemSeams& Seams();

}  // namespace quorvan
