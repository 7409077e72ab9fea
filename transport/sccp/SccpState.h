// Module state of the SCCP decoders (one per decoder, through ctx.Module).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MessageRecords.h"
#include "framework/OctetBuffer.h"
#include "framework/SessionAnswers.h"
#include "transport/sccp/MessageTableIcf.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

inline constexpr int kSccpSegmentSlots = 5;
inline constexpr int kSccpSegmentCells = 2049;
inline constexpr int kSccpConnections = 100;

struct SccpClSegmentSlot {
    std::int16_t inUse = 0;
    std::string localReference;
    std::string signalBlockName;
    std::int16_t count = 0;
    std::array<std::uint8_t, kSccpSegmentCells> octets{};
};

struct SccpCoSegmentSlot {
    std::int16_t inUse = 0;
    std::string dlr;
    std::int16_t traceType = 0;
    std::int16_t count = 0;
    std::array<std::uint8_t, kSccpSegmentCells> octets{};
};

struct SccpConnection {
    std::array<std::int32_t, 2> reference{-1, -1};  // cell 0: direction -1, cell 1: direction 0
    std::int16_t ssn = -1;
    std::int16_t directionFlag = 0;
};

// A variant block read from the table file, kept for when the MTP standard
// comes back to it: the file (path, modification time, size) and the message
// type name carried in from the block read before it (a block without one
// keeps that name) make the same read.
struct SccpReadBlock {
    std::string variant;
    std::string path;
    std::int64_t time = 0;
    std::uintmax_t size = 0;
    std::string typeNameBefore;
    // Shared, never changed: a copy of the state (a snapshot) copies no table.
    std::shared_ptr<const SccpTables> tables;
};

// SSN tables: [ssn][standard], standard 1..4 (column 0 used by the CDMA switch).
using SccpSsnTable = std::array<std::array<std::int16_t, 5>, 256>;

struct SccpState {
    // Table file and the tables of the block last read.
    SccpTables tables;
    bool pathInitialised = false;
    std::string tableFolder;
    std::string tablePath;
    bool tablesLoaded = false;
    std::string loadedVariant;
    std::string loadedPath;
    std::int64_t loadedTime = 0;  // modification time in nanoseconds
    std::uintmax_t loadedSize = 0;
    std::vector<SccpReadBlock> readBlocks;  // one a variant
    std::int16_t reportErrors = -1;

    // Message decoding (the walk of one message keeps its own state).
    std::int16_t segmentationPresent = 0;

    // User choice.
    bool ssnTablesFilled = false;
    SccpSsnTable cl{};
    SccpSsnTable co{};
    std::int16_t cdmaSsn = 0;
    bool cdmaSsnValid = false;
    std::array<std::int16_t, 5> savedCl{};
    std::array<std::int16_t, 5> savedCo{};
    bool cdmaSaved = false;
    // The dialog's answers of this session (0 for Cancel), so that it asks
    // once a session and subsystem.
    SessionAnswers asked;
    // Subsystems that a ":TCAP_SSN" row gives a TCAP user: they carry TCAP.
    std::bitset<256> tcapSubsystems;

    // Reassembly and connections.
    std::array<SccpClSegmentSlot, kSccpSegmentSlots> clSlots{};
    std::array<SccpCoSegmentSlot, kSccpSegmentSlots> coSlots{};
    std::array<SccpConnection, kSccpConnections> connections{};
    std::int16_t coMoreData = 0;
};

SccpState& GetSccpState(DecodeContext& ctx);

// Makes sure the table path is set (start-up normally does it).
void EnsureSccpConfigPath(DecodeContext& ctx);
// Loads the block of the current MTP standard; returns false for a standard
// outside 1..4.
bool LoadSccpTablesForStandard(DecodeContext& ctx);

// Whether the `count` octets `offset` places after the cursor of a view of
// the message (one that runs to the message's end) lie inside the message
// (none past the SIF last octet); otherwise prints "Error : " + what and
// returns false.
bool SccpOctetsInMessage(DecodeContext& ctx, const OctetView& message, int offset, int count,
                         std::string_view what);
// The same for a parameter: what is `before`, the parameter's name and "'"
// (joined only when the octets are not there).
bool SccpParameterOctetsInMessage(DecodeContext& ctx, const OctetView& message, int offset,
                                  int count, std::string_view before, std::string_view name);

// Connection tracking after a parameter was decoded.
void SccpConnectionHook(DecodeContext& ctx, int messageDecodeNumber, int parameterDecodeNumber,
                        SccpMessageInfo& info);
// The data parameter (the view holds exactly its octets): print, reassemble
// and hand it to the user.
void HandleSccpData(DecodeContext& ctx, const OctetView& octets, const std::string& indent,
                    SccpMessageInfo& info, int messageDecodeNumber);

}  // namespace quorvan
