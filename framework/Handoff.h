// The hand-off registries: how one layer reaches the decoder of the next
// without naming it. Each subsystem fills them once at start-up from its own
// Register... function (the programs in apps/ call them in a fixed order, see
// apps/common/RegisterSubsystems.h); the framework and the decoders look the
// next decoder up here. A key nobody registered finds nothing, and the
// caller prints what it prints for a protocol that is not decoded.
//
// Registries:
// - by data type (the hub's SignalDataType, framework/DataTypes.h): the
//   decoder of the protocol that data type carries (what the hub itself does
//   with a data type is its route, framework/DataRoutes.h);
// - by MTP3 user word: the user of a service indicator, whose word the
//   service-indicator user table gives per MTP standard (":MTP3_USER"), for
//   MTP3 messages and for M3UA protocol data;
// - by SCCP user word: the user of SCCP data, chosen by subsystem number;
// - by SCTP payload protocol identifier;
// - by MTP3 standard: the routing-label decoder of the hub;
// - by decode number, per dispatcher: the built-in parameter and
//   information-element decoders that table-driven decoders name.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/MessageRecords.h"
#include "framework/OctetView.h"

namespace quorvan {

// ---- By data type ------------------------------------------------------------------------

// What a caller hands a protocol's decoder: the protocol's octets as a
// bounded view, and the few settings some decoders take by name. A decoder
// reads its octets through the view; where it calls older code that takes
// buffer indices, it takes them from the view (Position(), End()).
struct HandOff {
    // The protocol's octets: from its first octet (after a length octet or a
    // header the caller frames) to one past its last.
    OctetView octets;
    // SCCP: the side of a connection, -1 or 0, for connection tracking; other
    // values keep the message out of it.
    int direction = 0;
    // M3UA: the octets start with a 14-octet exchange-signal header.
    bool exchangeHeader = false;
    // GCP: the octets are dumped as "DATA" before the decode.
    bool dumpFirst = false;
    std::string_view indent{};
    std::string_view callerWord{};  // BSSAP: the caller word ("BSSAP", "RANAP")
    // DSS1 and RANAP: octets given as hex text, decoded instead of the view's.
    std::string_view octetText{};
};

// Returns what the protocol's decoder returns (SCTP: the index after the
// last chunk); 0 when it returns nothing.
using HandOffDecoder = int (*)(DecodeContext&, const HandOff&);

void RegisterDataTypeDecoder(DataType type, HandOffDecoder decoder);
HandOffDecoder FindDataTypeDecoder(DataType type);

// Calls the decoder registered for the data type; false (nothing decoded)
// when there is none.
bool HandOffTo(DataType type, DecodeContext& ctx, const HandOff& args, int* result = nullptr);

// ---- By MTP3 user ------------------------------------------------------------------------

// The two ways to an MTP3 user: the hub's MTP3 message (and exchange MTP3)
// and the Protocol Data parameter of an M3UA DATA message.
enum class Mtp3Path { Mtp3, M3ua };

struct Mtp3UserCall {
    Mtp3Path path = Mtp3Path::Mtp3;
    int standard = 0;  // MTP standard of the message
    // The user part: from the octet after the routing label (or after the
    // SLS octet of M3UA) to its last octet as the user takes it.
    OctetView user;
    int directionFlag = 0;            // handed to SCCP: -1 or 0
    int traceType = 0;                // MTP3 path: stored in the SCCP record for SCCP
    SccpMessageInfo* sccp = nullptr;  // the record SCCP fills; nullptr: the decoder's
};

using Mtp3UserDecoder = void (*)(DecodeContext&, const Mtp3UserCall&);

// One user word. Where the two paths differ, the entry says so.
struct Mtp3UserEntry {
    std::string_view word{};
    Mtp3UserDecoder decode = nullptr;
    // false: on the M3UA path the word is taken as any unknown word, the
    // name of a user script (MTP3's own users SNMM and SNTMM).
    bool viaM3ua = true;
    // MTP3 path only: the first user octet is recorded as the data octet
    // index before the call (M3UA records it for every user).
    bool mtp3MarksDataStart = false;
    // MTP3 path only: the hub's trace type goes into the SCCP record.
    bool mtp3StoresTraceType = false;
    // MTP3 path only: nothing is decoded under the ANSI standard.
    bool mtp3SkipsAnsi = false;
};

void RegisterMtp3User(const Mtp3UserEntry& entry);
const Mtp3UserEntry* FindMtp3User(std::string_view word, Mtp3Path path);

// Hands the user part on to the user that the service-indicator user table
// names for (call.standard, si): a registered user, else a script of that
// name when the file exists. False when nothing was handed on.
bool HandOffMtp3User(DecodeContext& ctx, int si, const Mtp3UserCall& call);

// ---- By MTP3 standard: routing label -------------------------------------------------------

// Decodes the routing label of the MSU the view holds, from its SIO to its
// last SIF octet; sifLength is the SIF octet count as the message's framing
// gave it (the two length octets of a trace, or what the link layer
// counted), printed as it stands. Returns the buffer cell of the label's
// last octet (the user part follows it).
using RoutingLabelDecoder = int (*)(DecodeContext&, const OctetView& msu, int sifLength,
                                    MTPData& mtp);

void RegisterRoutingLabel(int standard, RoutingLabelDecoder decoder);
RoutingLabelDecoder FindRoutingLabel(int standard);

// ---- By SCCP user ------------------------------------------------------------------------

// SCCP users, chosen by subsystem number; SCCP's subsystem-number tables and
// its configuration commands name the user by its word ("TCAP", "BSSAP",
// "RANAP", "RNSAP", "BSSAPPLUS", "BTAP", "SCCPSCM").

// What SCCP hands its user: the user data, and where the message framed
// their length.
struct SccpUserData {
    // Exactly the user data octets: the data parameter's value, or after
    // reassembly the reassembled octets.
    OctetView octets;
    // The data parameter's length indicator as the message holds it (one
    // octet, two for long data); empty after reassembly, where the data
    // stand alone.
    OctetView lengthIndicator;

    // The cell the older user decoders that take a buffer index start at:
    // the length indicator's first octet, and where there is none, the first
    // data octet.
    int LengthIndicatorCell() const {
        return lengthIndicator.Remaining() > 0 ? lengthIndicator.Position() : octets.Position();
    }
};

// Decodes the user data; the SCCP record gives the addresses, the message
// type and the references.
using SccpUserDecoder = void (*)(DecodeContext&, const SccpUserData& data, SccpMessageInfo& info);

struct SccpUserEntry {
    std::string_view word{};
    SccpUserDecoder decode = nullptr;
};

void RegisterSccpUser(const SccpUserEntry& entry);
SccpUserDecoder FindSccpUser(std::string_view word);

// ---- By SCTP payload protocol identifier -------------------------------------------------

struct SctpPayload {
    OctetView chunk;    // the DATA chunk, from its first octet to its end
    OctetView payload;  // the user data, from its first octet to the chunk's end
    SccpMessageInfo* sccp = nullptr;
};

using SctpPayloadDecoder = void (*)(DecodeContext&, const SctpPayload&);

// One payload protocol identifier, registered by the protocol it names.
struct SctpPayloadEntry {
    std::uint32_t ppid = 0;
    // The protocol's name on the identifier's line ("M3UA").
    std::string_view name{};
    // nullptr: the protocol is named, its payload is not decoded.
    SctpPayloadDecoder decode = nullptr;
};

// A later registration of an identifier replaces the earlier one; an entry
// without name and decoder takes the identifier out.
void RegisterSctpPayload(const SctpPayloadEntry& entry);
const SctpPayloadEntry* FindSctpPayload(std::uint32_t ppid);

// ---- By decode number --------------------------------------------------------------------

// A table-driven decoder (ISUP, BICC, DSS1, AAL2, the BSSAP family ...) names
// the built-in decoder of a parameter or information element by its decode
// number. Every dispatcher owns its numbers, and the numbers of different
// dispatchers overlap, so a decoder is registered under its dispatcher's
// name and its number.
//
// The decoder is handed exactly the parameter's octets: the view runs from
// its first content octet to one past its last, so its length is the view's
// Remaining(). A decoder of a fixed layout that reads on past a short
// parameter widens the view itself (CellRange from its Position()).
struct ParameterCall {
    OctetView octets;
    std::string_view indent{};
    std::string_view caption{};  // the text some decoders print as their heading
};

// Returns the count of the view's octets the decoder took, counted from the
// view's first octet (not a buffer index); decoders that take the whole
// parameter return its length, and decoders whose callers keep no count
// (the BSSAP+ table's) return 0.
using DecodeNumberDecoder = int (*)(DecodeContext&, const ParameterCall&);

void RegisterDecodeNumber(std::string_view dispatcher, int number, DecodeNumberDecoder decoder);
DecodeNumberDecoder FindDecodeNumber(std::string_view dispatcher, int number);

// ---- Start-up ----------------------------------------------------------------------------

// Registers what the framework decodes itself: the MTP3 user TUP.
void RegisterFrameworkDecoders();

}  // namespace quorvan
