// The state of the TCAP module of one decoder: the tracker with its OID
// table, the TCAP-user choice (subsystem-number table, session memory,
// options), the operation names and the IS-41 module file. It is a plain
// value, kept in QuorvanDecoder::Module<TcapState>(); the tag list and the
// module sets of the message being decoded live beside it in TcapWork.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SessionAnswers.h"
#include "tcap/TcapTracker.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
class CASN1;
class CASN1MOD;
class Asn1Host;

// TcapUserCode.
inline constexpr std::int16_t kTcapUserNone = 0;
inline constexpr std::int16_t kTcapUserMap = 1;
inline constexpr std::int16_t kTcapUserInap = 2;
inline constexpr std::int16_t kTcapUserCap = 3;
inline constexpr std::int16_t kTcapUserMovrin = 4;

using TcapOperationNames = std::array<std::string, 256>;

// The operation names of the three users, as read from the opcode file (or
// built in).
struct TcapOperationNameTables {
    TcapOperationNames map;
    TcapOperationNames inap;
    TcapOperationNames cap;
};

struct TcapState {
    CTcapOID tracker;

    // TCAP-user choice.
    std::array<std::int16_t, 256> ssnUser{};
    std::map<int, std::string> ssnText;  // by SSN; an SSN not here has none
    std::vector<std::string> ituUsers;
    bool userFoundByAc = false;  // per message
    std::int16_t acUserCode = kTcapUserNone;
    bool sessionUserValid = false;
    std::int16_t sessionUserCode = kTcapUserNone;
    // The dialog's answers of this session (a code, 0 for Cancel), so that
    // it asks once a session and subsystem.
    SessionAnswers asked;
    bool findUserByAcName = false;  // on after start-up

    // Operation names: shared and never changed (a new reading replaces
    // them), so that a copy of the state copies no table. None before the
    // first reading.
    std::shared_ptr<const TcapOperationNameTables> operationNames;

    // Message decoding.
    std::string is41ModuleFile;
    bool is41ModuleAvailable = false;
    bool decodingActive = false;
    bool paraFilePending = false;

    // The tracker's data and the decoding flag are as ResetTcapValues left
    // them: the state was not handed out (GetTcapState) since.
    bool valuesClear = false;
};

TcapState& GetTcapState(DecodeContext& ctx);

// The decoder whose TCAP message is being interpreted, for the hooks that
// the ASN.1 interpretation calls without one; none outside a TCAP message.
DecodeContext* ActiveTcapDecoder();

// The decoder of a DTAP Facility whose SS components are being interpreted
// (none after); it answers as the active decoder outside TCAP messages.
void SetSsComponentDecoder(DecodeContext* ctx);

class ActiveTcapScope {
  public:
    explicit ActiveTcapScope(DecodeContext& ctx);
    ~ActiveTcapScope();
    ActiveTcapScope(const ActiveTcapScope&) = delete;
    ActiveTcapScope& operator=(const ActiveTcapScope&) = delete;

  private:
    DecodeContext* previous_;
};

// The word of a user code: "MAP", "INAP", "CAP", "MOVRIN"; "???" otherwise.
const char* TcapUserWord(std::int16_t code);
// The code of a user word; kTcapUserNone for any other text.
std::int16_t TcapUserCodeOf(std::string_view word);

}  // namespace quorvan
