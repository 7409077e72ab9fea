// The BSSAP+ message engine of the Gs interface: the length and message type
// of a BSSAP+ message and the walk of its elements as the GSM or CDMA BSSAP+
// table file lists them, with the BSSAP+ element decoders by number (the
// cell global identity and the hex dump).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "bssap/IeEngine.h"
#include "bssap/IeTableFile.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The BSSAP+ engine's state, kept for the life of the decoder. The BSS-type
// reset does not reach it.
struct BssapPlusState {
    IeTables tables;
    std::string gsmPath, gsmFolder;    // kind 1
    std::string cdmaPath, cdmaFolder;  // kind 2
    std::string tableFolder;           // of the file loaded last
    // The file whose read failed, as it was then: the same file unchanged
    // is not read again (it would fail the same way).
    std::optional<FailedTableRead> failedRead;
};

BssapPlusState& GetBssapPlusState(DecodeContext& ctx);

// BSSAP+ message from its length octet (the view's cursor; the view runs on
// to the end of the buffer); the walk runs to the last octet of the message,
// whatever the length octet says.
void DecodeBssapPlus(DecodeContext& ctx, const OctetView& octets, const std::string& indent);
// Loads the tables when they are not loaded.
void PrepareBssapPlusTables(DecodeContext& ctx);
// The elements from the view's cursor to the last octet of the message (the
// view runs on to the end of the buffer).
void DecodeBssapPlusIeSequence(DecodeContext& ctx, int messageType, const OctetView& octets,
                               const std::string& indent, int direction);
int DecodeBssapPlusIe(DecodeContext& ctx, const IeSetupEntry& entry, const OctetView& octets,
                      const std::string& indent);
void RunBssapPlusIeScript(DecodeContext& ctx, const OctetView& value, int length,
                          const std::string& indent, const std::string& scriptName);
std::string GetBssapPlusScriptPath(DecodeContext& ctx, const std::string& scriptName);

// The cell global identity as one "CGI" line (MCC-MNC-LAC-CI): the seven
// value octets of the Gs interface (PLMN, LAC, CI), or eight octets whose
// sixth is passed over; nothing for another length. The view runs from the
// first value octet on; returns length.
int DecodeBssapPlusCgi(DecodeContext& ctx, const OctetView& octets, int length,
                       const std::string& indent);

// Table file.
void ReadBssapPlusConfig(DecodeContext& ctx, const std::string& path);
// The tables from the text of a table file held in memory (read as the file
// reader reads the file's lines).
void ReadBssapPlusConfigText(DecodeContext& ctx, std::istream& text);
void LoadBssapPlusConfig(DecodeContext& ctx);
// Kind 1 GSM, 2 CDMA; a value without a folder names the default file.
void SetBssapPlusConfigPath(DecodeContext& ctx, int kind, const std::string& value);
void ClearBssapPlusTables(DecodeContext& ctx);

// Registers the BSSAP+ element decoders (numbers 3000 + element identifier).
void RegisterBssapPlusDecoders();
// The decoders of bssap/bssapplus/BssapPlusElements.cpp.
void RegisterBssapPlusElementDecoders();

}  // namespace quorvan
