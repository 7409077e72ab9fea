// The decoder objects of user scripts: a BSSMAP and a DTAP decoder, each
// with a table file of the script's own choice and tables of its own, apart
// from the engines' GSM and CDMA files. They decode the elements of a
// message; the script prints the header and passes the message type.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bssap/IeTableFile.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/FileOps.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The table file of a script decoder object: the name splits into folder
// and file at its last "\" or "/"; a name without either keeps both.
struct ScriptTableFile {
    std::string folder;
    std::string file;
    char separator = '\\';

    // Takes the name over when it holds a folder.
    void Take(std::string_view name);
    // Folder, separator, file.
    std::string Path() const;
    // Whether no name was ever taken over: the path is then a lone
    // separator, which names a folder and never a table file.
    bool NamesNoFile() const { return folder.empty() && file.empty(); }
};

// BSSMAP elements decoded with a table file of the script's choice (the BSS
// dialect with the header ":BSSAP").
class CBssmap {
  public:
    explicit CBssmap(DecodeContext& ctx);

    // The elements of one message: length octets of them from the view's
    // cursor on (the view runs on to the end of the buffer).
    void Decode_BSSMAP(std::int16_t messageType, const OctetView& octets, int length,
                       const std::string& tab);
    // The walk over those octets for the current message type.
    void Decode_BSS_Seq(const OctetView& octets, int length, const std::string& tab,
                        std::int16_t direction);
    // Reads the table file when it exists; else the tables are not loaded.
    void Read_BSSAP_Config();
    void DecodeSignalWithScript(const OctetView& value, int length, const std::string& tab,
                                const std::string& scriptFile);
    std::string GetFullScriptFileName(const std::string& scriptFile) const;
    void SetMessageType(std::int16_t messageType);
    // Reads the named file unless it is the one loaded; true when loaded.
    bool LoadConfig(const std::string& fileName);
    // Back to the state of a new object (no file, no tables), keeping the
    // tables' storage.
    void Reset();

    const IeTables& Tables() const { return *tables_; }

  private:
    std::int16_t GetMessageType() const { return messageType_; }
    int DecodeIe(const IeSetupEntry& entry, const OctetView& octets, const std::string& tab);
    void ClearTables();
    bool ReadConfigFile(const std::string& path);

    DecodeContext& ctx_;
    ScriptTableFile file_;
    std::unique_ptr<IeTables> tables_;  // large: kept off the stack
    std::optional<FailedTableRead> failedRead_;
    std::int16_t messageType_ = 0;
};

// DTAP elements decoded with a table file of the script's choice (the DTAP
// dialect). Protocol discriminators 3, 5, 6, 9 and 11 are walked.
class CDtap {
  public:
    explicit CDtap(DecodeContext& ctx);
    ~CDtap();
    CDtap(const CDtap&) = delete;
    CDtap& operator=(const CDtap&) = delete;

    // The elements of one message: length octets of them from the view's
    // cursor on (the view runs on to the end of the buffer), in the list of
    // the message direction.
    void Decode_DTAP(std::int16_t protocolDiscriminator, std::int16_t messageType,
                     const OctetView& octets, int length, const std::string& indent);
    // Marks the element format values set (they are constants of the reader).
    void DTAPSetup();
    // Reads the table file line by line into cleared tables.
    void Read_DTAP_Config();
    // One line of the table file; true when it (or an earlier one) was faulty.
    bool Process_DTAP_Config(std::string_view line);
    void Decode_DTAP_Seq(int protocolDiscriminator, int messageType, const OctetView& octets,
                         int count, const std::string& indent, int direction);
    // Reads the named file unless it is the one loaded; true when loaded.
    bool LoadConfig(const std::string& fileName);
    void DecodeSignalWithScript(const OctetView& value, int length, const std::string& indent,
                                const std::string& scriptFile);
    std::string GetFullScriptFileName(const std::string& scriptFile) const;
    // Back to the state of a new object (no file, no tables), keeping the
    // tables' storage.
    void Reset();

    const DtapTableSet& Tables() const { return *tables_; }
    bool HalfOctet() const { return halfOctet_; }

  private:
    void Clear_DTAP_Config();
    int Decode_DTAP_IE(int protocolDiscriminator, const DtapIeEntry& entry, const OctetView& octets,
                       const std::string& indent);

    DecodeContext& ctx_;
    ScriptTableFile file_;
    std::unique_ptr<DtapTableSet> tables_;  // large: kept off the stack
    std::unique_ptr<DtapTableReader> reader_;
    std::optional<FailedTableRead> failedRead_;
    bool formatBitsSet_ = false;
    bool loaded_ = false;
    bool error_ = false;
    bool halfOctet_ = false;
};

// The objects behind QUORVANDECODER.LOADPROTOCOLCONFIG and
// QUORVANDECODER.DECODEPROTOCOL (1 BSSMAP, 2 DTAP): created at the first
// load of their type and kept for the decoder's life. The elements are the
// length octets from the view's cursor on.
bool LoadScriptDecoderTable(DecodeContext& ctx, int protocolType, const std::string& fileName);
void DecodeWithScriptDecoder(DecodeContext& ctx, int protocolType, int messageType,
                             const OctetView& octets, int length, int protocolDiscriminator,
                             const std::string& indent);
// The object of the type, or none before its first load.
CBssmap* GetScriptBssmap(DecodeContext& ctx);
CDtap* GetScriptDtap(DecodeContext& ctx);

}  // namespace quorvan
