// The file decoding driver: the decode settings that the window or the
// ":DECODE_ASN1_BER" command lines set, and one decoding run over a file, the
// files a wildcard matches, the files copied to the clipboard or the
// clipboard text. Its state belongs to the central object that runs it
// (Dorvant's, or Quorvan's for the command lines of its configuration).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class CASN1;
class CASN1MOD;
class DecoderAsn1Host;
class DecodeContext;
class QuorvanDecoder;

enum class DravelInputFormat : std::int16_t {
    kNone = 0,
    kDrossetHex = 1,
    kBinary = 2,
    kHexOctets = 3,
    kOrrinDrossetHex = 4,
};

enum class DravelBlockLength : std::int16_t {
    kUnknown = 0,  // record by record, cut by the BER length
    k2048 = 1,
    k4096 = 2,
};

struct DravelSettings {
    std::int16_t inputFormat = 0;
    std::int16_t blockLength = 0;
    bool interpretAsn1 = false;
    bool decodeTagData = false;
    bool printHex = false;
    bool printRawAsn1 = false;
    bool perDecoding = false;
    std::string inputUser = {};  // "TT" or "XTT"; empty counts as "XTT"
    std::string asn1ModuleFile = {};
    std::string inputPath = {};  // a file, or a path whose file name holds wildcards
    bool clipboardInput = false;
    std::string conversionOutputFile = {};
    bool ownOutput = false;  // a run opens and closes the output itself
};

// One run's ASN.1 objects and module memory, created at the first input that
// needs them and kept to the end of the run.
struct DravelRun {
    explicit DravelRun(QuorvanDecoder& qd);
    ~DravelRun();
    DravelRun(const DravelRun&) = delete;
    DravelRun& operator=(const DravelRun&) = delete;

    // The run's module set, the module file read (and verified) the first
    // time an input asks for it; nothing when the read failed, which the next
    // input that asks tries again.
    CASN1MOD* ModuleSet();
    // The box text of a module that could not be used: the fixed line and
    // the reader's account of where the module file went wrong.
    std::string ModuleFailureText() const;
    // The run's BER tag list.
    CASN1& TagList();

    // The session the run decodes in (its clipboard, the name of the file
    // being decoded) and the decoding context its records are decoded with.
    QuorvanDecoder& session;
    DecodeContext& ctx;
    std::unique_ptr<DecoderAsn1Host> host;
    std::unique_ptr<CASN1MOD> modules;
    std::unique_ptr<CASN1> tags;
    int moduleReads = 0;      // read attempts of this run
    std::string readProblem;  // of the last read (CASN1MOD::ReadProblem)
    // Records handed to the BER or PER decoder in this run and in the input
    // being decoded.
    int records = 0;
    int inputRecords = 0;
    // A binary input given as a text printout was met (the notice is shown
    // once a run).
    bool binaryNoticeShown = false;
    bool clipboardMode = false;
    int entry = 0;  // 1-based entry of the input list being decoded
    int entries = 0;
};

// What a run hands each input to. Until the record decoders are built every
// format decodes nothing; they install themselves with
// SetDravelRecordDecoders.
class DravelRecordDecoders {
  public:
    virtual ~DravelRecordDecoders() = default;
    // Input formats 1, 2 and 3 (an input file, or the saved clipboard text
    // in clipboard mode).
    virtual void DecodeInputFile(DravelRun& run) = 0;
    // Input format 4.
    virtual void DecodeOrrinDrossetHexDump(DravelRun& run) = 0;
    // True when the decoders count the records they decode in the run
    // (DravelRun::records), so that an input that gave none is reported.
    virtual bool CountsRecords() const = 0;
    // ":DECODE_ASN1_BER RAW_BINARY_ASN1": every BER tag of a binary file.
    virtual void PrintRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path) = 0;
};
// The record decoders before they are installed: no format decodes
// anything, and no record is counted.
class NoRecordDecoders : public DravelRecordDecoders {
  public:
    void DecodeInputFile(DravelRun&) override {}
    void DecodeOrrinDrossetHexDump(DravelRun&) override {}
    bool CountsRecords() const override { return false; }
    void PrintRawBinaryAsn1File(QuorvanDecoder&, const std::string&) override {}
};

// Installs the record decoders (process-wide; nullptr restores the ones
// that decode nothing). They must outlive their installation.
void SetDravelRecordDecoders(DravelRecordDecoders* decoders);
DravelRecordDecoders& GetDravelRecordDecoders();

// What the last run met, for a batch run's exit status.
struct DravelRunSummary {
    int inputs = 0;  // files listed (or the clipboard text)
    // Listed inputs that failed, each reported in a box: files that could
    // not be found, and inputs from which no record was decoded.
    int inputsMissing = 0;
    int records = 0;  // records decoded
    bool moduleReadFailed = false;
    // Records not decoded whole, each reported in a box: a record longer
    // than its block, a file read no further.
    int recordsCut = 0;
    // The errors met in the module text (CASN1MOD::ReadErrors) of a module
    // that was read all the same; empty when none.
    std::string moduleErrors;
};

// The driver's module state of a central object.
struct DravelState {
    DravelState();
    DravelSettings settings;
    // A RESET line or the window has reset the settings at least once.
    bool everReset = false;
    std::string loadedModuleFile;
    bool moduleLoaded = false;
    bool moduleVerified = false;
    std::string clipboardFile;
    // Named when the module is created (a command line runs before
    // InitDravelModule).
    std::string orrinBinaryFile;
    std::string clipboardTextFile;
    int drossetState = 0;
    int octetCount = 0;
    std::string dumpFileName;
    DravelRunSummary lastRun;
};

DravelState& Dravel(DecodeContext& ctx);

// A message box with an OK button (a batch run does not wait for it).
void DravelBox(DecodeContext& ctx, std::string text);
// A blank line, the line and a blank line.
void PrintBlankAround(DecodeContext& ctx, std::string_view line);

// ---- Setters ----
void ResetDecodeSettings(DecodeContext& ctx);
void SetInputFormat(DecodeContext& ctx, std::int16_t format);
void SetBlockLength(DecodeContext& ctx, std::int16_t length);
void SetInterpretAsn1(DecodeContext& ctx, bool on);
void SetDecodeTagData(DecodeContext& ctx, bool on);
void SetPrintHex(DecodeContext& ctx, bool on);
void SetPrintRawAsn1(DecodeContext& ctx, bool on);
void SetPerDecoding(DecodeContext& ctx, std::int16_t value);  // on for 1
void SetInputUser(DecodeContext& ctx, std::int16_t value);    // "TT" for 1, else "XTT"
void SetAsn1ModuleFile(DecodeContext& ctx, const std::string& path);
void SetInputSource(DecodeContext& ctx, const std::string& path, bool clipboard);
void SetConversionOutputFile(DecodeContext& ctx, const std::string& path);
void InitDravelModule(DecodeContext& ctx);

// One decoding run with the current settings.
void RunDecodeSession(QuorvanDecoder& qd);

// The ordinary files that a path matches whose file name may hold "*" and
// "?" (compared without regard to case), sorted by name; "\" and "/" both
// separate folders. Each is the path's folder part as written followed by
// the file name.
std::vector<std::string> ListWildcardFiles(const std::string& path);

// Clipboard text runs: the text saved to TEMP/CLIPBOARD.TXT (its path, empty
// when the clipboard holds no text or empty text, with a box), and the
// lines and clean-up after it was decoded.
std::string SaveClipboardText(QuorvanDecoder& qd);
// The clipboard text with two line breaks added, written to
// TEMP/CLIPBOARD.TXT; its path, or empty (with the box) when the clipboard
// holds no text or empty text.
std::string WriteClipboardTextFile(QuorvanDecoder& qd);
void FinishClipboardInput(DecodeContext& ctx, const std::string& path);

}  // namespace quorvan
