// DSS1 layer-3 messages (Q.931 user-network call control and whatever else
// the table file describes under its protocol discriminator), decoded from
// the table file ICF/DSS1/DSS1.ICF: the header fields that open every
// message, the message types, the information elements and the elements each
// message carries, in order. An element's contents go to the script the
// table names, to the call-control decode-number dispatcher (1000-1999), or
// are printed octet by octet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MessageWalker.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

inline constexpr int kNoDss1Discriminator = -1;

// One entry of the element table (the header rows come first).
struct Dss1Element {
    int code = 0;        // don't-care bits stored as 0
    int dontCare = 0;    // lowest bits that take no part in matching, 0-8
    std::string format;  // "F": no length octet; "V": a length octet follows
    int fixedLength = 0;
    std::string shortName;
    std::string fullName;
    int decodeNumber = 0;
    std::string script = "-";

    bool operator==(const Dss1Element&) const = default;
};

// One element of a message's setup, in the order the elements may come
// (the message walker's sequence row; its element indexes `elements`).
using Dss1SetupRow = SequenceRow;

struct Dss1Message {
    int type = 0;
    std::string name;
    std::vector<Dss1SetupRow> setup;
};

// The module's state, kept for the life of the decoder.
struct Dss1State {
    std::string tableFolder;
    std::string fileName = "DSS1.ICF";
    std::string blockKey = "Q.931";
    std::size_t headerRows = 0;  // the first entries of `elements`
    std::vector<Dss1Element> elements;
    std::vector<Dss1Message> messages;
    int loadedDiscriminator = kNoDss1Discriminator;
    bool loaded = false;
    bool underline = false;
};

Dss1State& GetDss1State(DecodeContext& ctx);

// Start-up: the table folder (the program folder's ICF/DSS1 when empty),
// the tables emptied, then the header rows read.
void InitDss1Module(DecodeContext& ctx, const std::string& tableFolder);

// Reads the header rows (headerMode) or the sections of one discriminator.
// What a reading gave is kept while the file stays as it was (size, times,
// file number), so that messages of alternating discriminators do not read
// the file again and again; a reading whose rows may show a tokenizer box is
// taken from there only while script errors are not reported.
bool LoadDss1Table(DecodeContext& ctx, bool headerMode, int discriminator);
// Forgets the readings kept (a file rewritten in place within one tick of
// the file clock, at the same size, then still reads anew).
void ForgetDss1TableReadings(DecodeContext& ctx);
// How many readings are kept.
std::size_t KeptDss1TableReadings(DecodeContext& ctx);

// The message: a view of exactly its octets (or the hex text's octets,
// placed from buffer cell 2 on, when the text is not empty).
void DecodeDss1Message(DecodeContext& ctx, const OctetView& message, std::string_view hex);

// A run of elements whose length octet starts the view (identifier, length
// and contents each, as far as the length octet counts); printHeader asks
// for each element's name and length lines. An empty view decodes nothing.
void DecodeEmbeddedDss1Run(DecodeContext& ctx, const OctetView& run, bool printHeader);

// A run of Q.931 elements that fills the view (no length octet before it),
// as the ISUP access transport parameter carries them: each with its name
// and length lines, in the printer's current protocol marker. false, with
// nothing printed, when the view is empty or the DSS1 table file gives no
// Q.931 elements.
bool DecodeDss1ElementRun(DecodeContext& ctx, const OctetView& run);

bool MatchDss1ElementIdentifier(const Dss1Element& element, int identifier);
// The element's contents: a view of exactly them.
void DecodeDss1Element(DecodeContext& ctx, const Dss1Element& element, const OctetView& contents,
                       bool fixed, bool printHeader);
// The protocol discriminator, the first octet of the view.
void PrintDss1ProtocolDiscriminator(DecodeContext& ctx, const OctetView& octet);
// The call reference of `length` octets after its length octet, which
// starts the view.
void PrintDss1CallReference(DecodeContext& ctx, const OctetView& reference, int length);
std::string ResolveDss1ScriptPath(DecodeContext& ctx, std::string_view name);

}  // namespace quorvan
