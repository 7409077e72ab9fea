// Shared pieces of the BER interpretation against module definitions: the
// state of the enclosing SEQUENCE handed between the handlers, the nesting
// guard, and small helpers of the walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "asn1/BerTagList.h"

namespace quorvan {

class CASN1;
class CAsn1Def;
class CTagData;

// The state of the enclosing SEQUENCE: every StandardInterpretBER call owns a
// fresh one and hands it to the handler it calls.
struct BerSeqState {
    int32_t intUndefLenNoOfTags = 0;
    int16_t blnUnknownDefNameHasIndefiniteLength = 0;
    int32_t intUnknownDefNameClosingEOCTagIndex = 0;
    int16_t blnValidNoOfTagsLeftInCurrentSeq = 0;
    int32_t intNoOfTagsLeftInCurrentSeq = 0;
    int16_t firstSeqOf = 0;
    int16_t blnStartFromFirstTag = 0;
    int16_t blnUndefLen = 0;
    int16_t blnChoiceOk = 0;
    int16_t blnDoNotReadEOCTag = 0;
    int16_t blnUndefinedLength = 0;
    int32_t intCurrentSeqOfEndTagIndex = 0;
    int16_t blnSeqEOCEncoded = 0;
    int32_t intCurrentSeqEndTagIndex = 0;
    int16_t blnNonImplicitSequenceEOC = 0;
};

// Where the walk over a SEQUENCE's sub-definitions stands.
struct BerSeqWalk {
    std::size_t j = 0;      // the sub-definition at hand
    std::size_t n = 0;      // how many there are
    CAsn1Def* e = nullptr;  // the sub-definition matched against the tag read
    int16_t result = 1;
    bool anyMatched = false;
    int32_t expCode = 0;  // the tag expected
    int16_t expClass = 0;
    // Where the extension marker stands, once the walk has passed it.
    std::size_t ellipsisAt = 0;
    // The entry last sent back to the marker: each is sent once.
    int32_t sentBackAt = -1;
};

// Nesting of definitions interpreted inside one another (standard, AUTOMATIC
// TAGS and streamed alike, embedded stores included). Beyond the limit the
// nested call does nothing; the first refusal of an interpretation is
// reported through the definition.
class BerNesting {
  public:
    static constexpr int kLimit = kBerNestingLimit;
    explicit BerNesting(CAsn1Def& def);
    ~BerNesting();
    BerNesting(const BerNesting&) = delete;
    BerNesting& operator=(const BerNesting&) = delete;
    bool Refused() const { return refused_; }

  private:
    bool refused_ = false;
};

// Contents hex read as a number for value labels: nullopt when the contents
// do not fit a label value (more than four octets or above 2^31 - 1), or are
// not hex. `signedOctet` applies the one-octet sign rule (0x80..0xFF as
// -128..-1).
std::optional<int32_t> LabelNumber(std::string_view hex, bool signedOctet);

// The universal tag number of a simple type word of the standard
// interpretation; -1 when the word is not one of them.
int32_t SimpleTypeNumber(std::string_view type);

// Labels the entry at the cursor: `Set_InterpretedTagLabel` with an empty
// type label and no choice label.
void LabelEntry(CASN1& asn1Tags, std::string_view label);

bool IsLowerStart(std::string_view text);
bool IsEocEntry(const CTagData& t);

}  // namespace quorvan
