// Configuration-command interpreter: lines beginning with ":" and a keyword
// that set options, fill the decoding tables, name table files and scripts,
// and pass setup lines on to the readers and decoders that own them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Component.h"

namespace quorvan {

// Where a configuration line comes from. Lines of the configuration files
// (main, user, "-c", and the file chosen with "Apply Configuration File
// Settings") are trusted. Configuration blocks inside decoded input (trace
// files, the clipboard, typed text, script output) may set options, tables and
// modes, but may not name or run a program, name a script, a settings,
// output, capture or table file, or a file to read or decode.
enum class ConfigSource { Trusted, DecodedInput };

// One row of the signal table of the test-system signal-trace reader.
struct SignalTableRow {
    static constexpr int kOctetStoreSize = 501;
    static constexpr const char* kNoName = " xxxxxxxxxx ";  // "-": matches no printout line

    // Names of the single signal and of the initial, subsequent and end
    // segments, stored " NAME ", and whether given.
    std::array<std::string, 4> names;
    std::array<bool, 4> nameGiven{};
    std::int32_t number = 0;              // token 8, not used by decoding
    std::int16_t dataOffset = 0;          // octet index of the first collected octet
    std::array<std::int16_t, 4> skip{};   // octets skipped at the start of parts 1-4
    std::int16_t direction = 0;           // 5 incoming, anything else outgoing
    std::int16_t dataType = 0;            // SignalDataType for the dispatch hub or the script
    bool palvexDataWords = false;         // token 16 "Y"
    std::array<std::int16_t, 4> extra{};  // tokens 17-20, kept when above 0; 18-20 the
                                          // octets an initial, subsequent, end segment keeps
    std::array<bool, 4> extraGiven{};
    std::int16_t dataWordFormat = 2;  // token 21: "Y" 1, "N" 2, a number, else 2
    std::string block;                // "-" every block, else the block name
    bool findByRpAndPointer = false;  // token 23 "Y"
    bool endByOctetCount = false;     // token 24 "Y"
    std::string octetCountText;       // token 25
    std::string script;               // token 26: "-" the dispatch hub, else a script file
    bool multiPart = false;           // names 2 and 3 given, name 4 not

    // Working state of the signal-trace reader; cleared when the row is set up.
    std::array<bool, 4> partFlags{};  // single, initial, subsequent, end stage active
    bool dataLines = false;           // data lines are taken for the current signal
    bool dataContinues = false;       // the stage's last data line is still to come
    bool firstDataLine = false;       // the next data line is the first after the head
    std::int16_t octetsDropped = 0;   // single-signal octets that did not fit
    std::int16_t skipped = 0;         // leading octets of the stage dropped so far
    std::int16_t stageOctets = 0;     // octets of the stage since its head line
    std::string stageFirstOctet;      // the stage's first octet, for the RP pointer
    std::string blockName;            // block of the segmented signal being collected
    std::string rpNumber;             // RP number and pointer of an RP incoming signal
    std::string pointer;
    std::int16_t sigTraceType = 0;     // trace type of the row's current signal
    std::vector<std::uint8_t> octets;  // a single signal's octets, at most kOctetStoreSize
};

// One row of the monitor-printout table is kept by the printout readers
// (VastrelSetupSave); the signal-block standards are kept here.
struct SignalBlockStandard {
    std::string blockName;
    std::int16_t standard = 0;
};

class ConfigInterpreter : public Component<ConfigInterpreter> {
  public:
    // Applies one command line: upperLine the line upper-cased, line the line
    // as written. Lines without ":" are ignored. The two-argument form takes
    // the source of the input being routed (decoded input unless a trusted
    // configuration file is being applied).
    void ApplyConfigCommand(std::string& upperLine, const std::string& line);
    void ApplyConfigCommand(std::string& upperLine, const std::string& line, ConfigSource source);

    // Reads a configuration file (trusted): every trimmed line beginning with
    // ":" is applied. The caller makes sure the file exists.
    // Applies every ":" line of the file. The reason when the file could not
    // be opened or read to its end (lines before a read error are applied);
    // empty when it was read whole.
    std::string ReadConfigFile(const std::string& path);

    // Tools > "Apply Configuration File Settings" after the file dialog: the
    // file is decoded as input in its own session, its configuration blocks
    // trusted. An empty name does nothing.
    void ApplyConfigurationFileSettings(const std::string& path);
    // Start folder and filter of that dialog.
    static std::string ApplyConfigFileDialogFolder();
    static constexpr const char* kApplyConfigFileFilter =
        "ICF Files (*.icf)|*.icf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

    // The source that routed input lines carry into the interpreter.
    ConfigSource GetRoutedInputSource() const { return routedInputSource_; }

    // ---- Signal table (":SIGNAL_SETUP") ----
    std::vector<SignalTableRow>& SignalTable() { return signalRows_; }
    const std::vector<SignalTableRow>& SignalTable() const { return signalRows_; }
    std::int16_t GetSignalRowCount() const { return static_cast<std::int16_t>(signalRows_.size()); }
    // Start-up: room for 30 rows, none in use.
    void InitSignalTable();
    void SignalSetupReset() { signalRows_.clear(); }

    // Zurnik release: 0 as set up, 1 TRESK2, 2 TRESK3 - TRESK4, 3 TRESK5. Sets
    // the skip values of parts 1 and 2 of the Zurnik signal row.
    void Update_GCP_TRESK_Type(std::int16_t release);
    std::int16_t GetGcpTreskType() const { return zurnikRelease_; }
    // The part-2 skip value of the Zurnik row as configured (restored by release 0).
    void SetZurnikSkipAsSetUp(std::int16_t skip) { zurnikSkipAsSetUp_ = skip; }

    // ---- Signal-block standards (":SIGNAL_BLOCK_MTP3 ") ----
    // A standard whose value lies from 1 to 4 is stored with the block name.
    void SaveSignalMtp3BlockNames(const std::string& keyword, const std::string& blockName,
                                  const std::string& standard);
    const std::vector<SignalBlockStandard>& GetSignalBlockStandards() const {
        return signalBlockStandards_;
    }
    // The standard of a signal block, 0 when the block is not listed.
    std::int16_t GetSignalBlockStandard(std::string_view blockName) const;

    // ---- Hex-dump reader settings ----
    void SetTektronixHexMtpSioAuto(bool on) { hexSioAuto_ = on; }
    bool GetTektronixHexMtpSioAuto() const { return hexSioAuto_; }
    void SetTektronixHexMtpSioOctet(std::int16_t value) { hexSioOctet_ = value; }
    std::int16_t GetTektronixHexMtpSioOctet() const { return hexSioOctet_; }

  protected:
    // Set while a trusted configuration file is decoded as input.
    void SetRoutedInputSource(ConfigSource source) { routedInputSource_ = source; }

  private:
    ConfigSource routedInputSource_ = ConfigSource::DecodedInput;
    std::vector<SignalTableRow> signalRows_;
    std::int16_t zurnikRelease_ = 0;
    std::int16_t zurnikSkipAsSetUp_ = 0;
    std::vector<SignalBlockStandard> signalBlockStandards_;
    bool hexSioAuto_ = false;
    std::int16_t hexSioOctet_ = 0;
};

}  // namespace quorvan
