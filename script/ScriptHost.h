// What the script engine needs of the program that runs it: the report
// flags, files, the program folder, boxes and dialogs, and the session
// variable store. Quorvan's central object is adapted to it in
// QuorvanScriptHost; tests and the fuzz target bring their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/UserInterface.h"
#include "script/CRunFile.h"
#include "script/CRunToken.h"

namespace quorvan {

class CScriptVar;
class DecodeContext;
class QuorvanDecoder;

// One stored statement of a routine: its text as read, the physical line
// number of its last line, and the forms the block searches compare.
struct ScriptStatement {
    std::string text;
    int line = 0;
    std::string squeezed;   // upper case, without blanks and tabs
    std::string firstWord;  // the first word, upper case
    std::string tabsBlank;  // tabs made blanks, trimmed, upper case
    std::string noTabs;     // tabs removed, trimmed, upper case
};

// The statements of one routine as loading found them (entry 0 unused, the
// header first); `ended` when its End line was read.
struct LoadedRoutine {
    std::vector<ScriptStatement> statements;
    bool ended = false;
    // Each statement split into tokens on first use, shared by every run of
    // the routine (entries never move: sized once when the routine loads).
    mutable std::vector<std::unique_ptr<CRunToken>> tokens;
};

// The physical lines of one script file, line ends removed, with the forms
// a routine search compares: blanks and tabs trimmed, and upper case without
// any blank or tab.
struct ScriptSource {
    std::vector<std::string> lines;
    std::vector<std::string> trimmed;
    std::vector<std::string> squeezed;
    // Routines loaded from these lines, by kind and upper-case name: a
    // routine called in a loop is loaded once while the file stays as it is.
    mutable std::unordered_map<std::string, std::shared_ptr<const LoadedRoutine>> routines;
    // A line past the bound (skipped) or binary data (nothing read after
    // it), as a failure line says it; empty for a sound file. Said once.
    std::string problem;
    mutable bool problemSaid = false;
};

// Fills the compared forms from the lines.
void PrepareScriptSource(ScriptSource& source);

// Script files as last read, kept by path, size and modification time, so
// that a routine called in a loop is not read from disk each time while an
// edited file is read again.
class ScriptFileCache {
  public:
    // The file's lines; nothing when it cannot be opened.
    std::shared_ptr<const ScriptSource> Load(const std::string& path);

  private:
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        std::shared_ptr<const ScriptSource> source;
    };
    std::unordered_map<std::string, Entry> entries_;
};

// State shared by every run of one program, including runs nested through
// calls of script routines and through decoders that run scripts.
struct ScriptRunState {
    int runDepth = 0;                                  // runs open, the outermost counting 1
    int nesting = 0;                                   // runs, blocks and brackets open
    bool abortAll = false;                             // a limit ended every open run
    std::int64_t statementBudget = -1;                 // statements left to run; -1: no budget
    std::size_t maxValueLength = 16u * 1024u * 1024u;  // longest text a value holds
    ScriptFileCache files;
    ScriptDialogSettings dialog;  // the file dialog as scripts set it
};

// Limits that keep a faulty script from exhausting the program.
inline constexpr int kMaxScriptCallDepth = 40;
inline constexpr int kMaxScriptNesting = 400;

class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    // The report-errors option and the report-script-errors flag; both must
    // be on for report-style boxes and the tokeniser's boxes.
    virtual bool GetReportError() = 0;
    virtual bool GetReportScriptError() = 0;
    virtual void SetReportScriptError(bool on) = 0;

    virtual bool FileExists(const std::string& path) = 0;
    // The program folder, without a closing separator ("APP.PATH").
    virtual std::string ProgramFolder() = 0;
    // Boxes and file dialogs.
    virtual platform::UserInterface& Ui() = 0;
    // The session variable store, created on first use.
    virtual CScriptVar& ScriptVars() = 0;
    virtual ScriptRunState& RunState() = 0;

    // The lines of a script file; nothing when it cannot be opened. Read
    // through the run state's file cache unless the host keeps its own.
    virtual std::shared_ptr<const ScriptSource> ReadScript(const std::string& path) {
        return RunState().files.Load(path);
    }

    // The file on disk that a script's file name names (the common path
    // resolver).
    virtual std::string ResolveFilePath(const std::string& path);
    // The file dialog's settings, kept across runs.
    ScriptDialogSettings& DialogSettings() { return RunState().dialog; }
    // The central object whose operations the host built-ins call; nullptr
    // for a host without one (those built-ins then give no value).
    virtual DecodeContext* Context() = 0;

    // The store's members as the built-in functions reach them.
    void VarSave(const std::string& user, const std::string& name, const std::string& value,
                 std::int16_t lifetime);
    std::string VarRead(const std::string& user, const std::string& name);
    void VarDelete(const std::string& user, const std::string& name);

    // A script error or a loop cut short in a run without anybody to ask:
    // the run's result is incomplete.
    virtual void ScriptFailed() = 0;

    // Shows a box; true when both report flags are on (for report-style
    // boxes).
    bool ReportingOn() { return GetReportError() && GetReportScriptError(); }

    // ---- Answers that differ between the decoder programs ----------------------------
    // The trace decoder's host hands these to its protocol decoders; the file
    // decoder's host answers with placeholders; DecoderlessScriptHost
    // answers as a host without protocol decoders. Hex2Decimal follows the
    // trace decoder's rule unless a host says otherwise.
    // A BSSAP message (discrimination octet first) as hex.
    virtual void DecodeBSS(std::string_view hex) = 0;
    // One DTAP information element as hex, for the protocol word.
    virtual void DecodeBSSIEI(std::string_view hex, const std::string& protocolWord) = 0;
    // A run of ISUP parameters (protocol 1) or Q.931 elements (protocol 2) as
    // hex; their name and length lines only with printNameAndLength.
    virtual void DecodeISDNPI(std::string_view hex, int protocol, bool printNameAndLength) = 0;
    // A RANAP PDU: from the message buffer at the index, or the hex text.
    virtual void DecodeRanap(std::int16_t index, std::int16_t flag, const std::string& hex) = 0;
    // An IS-41 parameter by its "IS41_" keyword.
    virtual void DecodeIs41Parameter(const std::string& keyword, const std::string& hex,
                                     const std::string& name, const std::string& labelType) = 0;
    // A DTAP message of the message buffer (its length octet at the index).
    virtual void DecodeDtap(std::int16_t index, std::int16_t length, const std::string& indent,
                            std::int16_t flag, const std::string& callerWord) = 0;
    // One DTAP information element of the message buffer.
    virtual void DecodeDtapIei(std::int16_t index, const std::string& indent,
                               const std::string& protocolWord) = 0;
    virtual int GetMapVersion() = 0;
    virtual int GetMtp3Standard() = 0;
    // GSM 7-bit packed text of the octets.
    virtual std::string SeptetHexToText(std::string_view hex) = 0;
    // The value of a hex text; what a non-hex character gives differs.
    virtual std::int32_t Hex2Decimal(std::string_view hex);
    // The last general-charging-data item the charging decoder knows.
    virtual int LastChargingDataItem() = 0;

    // Central-object operations of the built-ins whose answers differ
    // between the programs. This base hands each to the central object
    // (nothing without one), as the trace decoder answers.
    virtual void DecodeMessageOctets(int index, int msgDir, int dataType, int traceType);
    virtual void RawDecode(const std::string& line);
    virtual void WriteLineToDecoder(const std::string& line);
    virtual void PrintMessageDirectionAndTimestamp(int which);
    virtual void PrintInvalidLengthAndOctets(int index, int length, const std::string& indent);
    // The previous setting (-1 or 0).
    virtual int SetPrintAlignLeft(int flag);
    // The previous standard.
    virtual int SetMtp3Standard(std::int16_t standard);
    virtual bool LoadProtocolConfig(int protocolType, const std::string& fileName);
    virtual void DecodeProtocol(int protocolType, int messageType, int index, int length,
                                const std::string& indent, int discriminator);
    virtual std::string GetBitMapFromHex(const std::string& hex, int startBit, int stopBit,
                                         int length);
    // Whether the octet index of the buffer readers is read as a 32-bit
    // number (a buffer that grows past the short range) or as a short.
    virtual bool LongOctetIndex() const = 0;
    // False for a protocol built-in (by its upper-case name) whose decoder
    // the program does not carry: the call then gives the row's fixed value.
    virtual bool CarriesProtocolBuiltIn(std::string_view name) = 0;
};

// A host without protocol decoders and without a decoding context (the
// script tests, the script fuzz target): the protocol decoders print
// nothing, the MAP version is 1, the MTP standard 2 (ITU-T), 7-bit text is
// empty, the last general-charging-data item 21, the octet index a short,
// and every protocol built-in counts as carried. A failed run is not
// reported anywhere.
class DecoderlessScriptHost : public ScriptHost {
  public:
    DecodeContext* Context() override { return nullptr; }
    void ScriptFailed() override {}
    void DecodeBSS(std::string_view) override {}
    void DecodeBSSIEI(std::string_view, const std::string&) override {}
    void DecodeISDNPI(std::string_view, int, bool) override {}
    void DecodeRanap(std::int16_t, std::int16_t, const std::string&) override {}
    void DecodeIs41Parameter(const std::string&, const std::string&, const std::string&,
                             const std::string&) override {}
    void DecodeDtap(std::int16_t, std::int16_t, const std::string&, std::int16_t,
                    const std::string&) override {}
    void DecodeDtapIei(std::int16_t, const std::string&, const std::string&) override {}
    int GetMapVersion() override { return 1; }
    int GetMtp3Standard() override { return 2; }
    std::string SeptetHexToText(std::string_view) override { return {}; }
    int LastChargingDataItem() override { return 21; }
    bool LongOctetIndex() const override { return false; }
    bool CarriesProtocolBuiltIn(std::string_view) override { return true; }
};

}  // namespace quorvan
