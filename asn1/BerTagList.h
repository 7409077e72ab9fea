// CASN1: one block of BER-encoded data turned into a flat list of tag
// entries (one per tag-length-value, nested ones included, in encoding
// order), with the nesting worked out, the raw and interpreted printouts,
// and the cursor members and searches through which protocol decoders, the
// interpretation and scripts walk and query the list.
//
// Flags follow the decoder convention: -1 true, 0 false. Entry indexes and
// cursors are 32-bit, so long lists never wrap.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/OutputPrinter.h"
#include "platform/Attributes.h"

namespace quorvan {

class Asn1Host;
class CTagData;
class CTagDefinition;
class OctetView;

// Deepest nesting of BER values that is decoded, in the tag list, the
// streamed reader and the interpretation alike. A value nested deeper is
// reported once and passed over.
inline constexpr int kBerNestingLimit = 96;

struct BerTagEntry {
    int16_t intTagOctetCount = 0;
    int32_t lngTagStartIndex = 0;
    std::string strTagHex;
    int32_t lngTagCode = 0;
    int16_t intTagClass = 0;
    int16_t blnConstructed = 0;
    std::string strTagType;
    int16_t intLenOctetCount = 0;
    int32_t lngLenStartIndex = 0;
    std::string strLenHex;
    int32_t lngLenValue = 0;
    int16_t blnIndefiniteLength = 0;
    int32_t lngContentLength = 0;
    int32_t lngContentStartIndex = 0;
    std::string strContentHex;
    std::string strContentLabel;
    int16_t blnContentLabelSet = 0;
    int16_t blnEOC = 0;
    int16_t intLevel = 0;
    int16_t intBlocksClosedHere = 0;
    int32_t intClosingTagIndex = 0;
    int16_t blnBlockClosed = 0;
    int32_t intSubTagCount = 0;
    std::string strTagLabel;
    int16_t blnTagLabelSet = 0;
    int16_t blnHasValueLines = 0;
    int32_t intValueLineCapacity = 0;
    int32_t intValueLineCount = 0;
    std::vector<std::string> strValueLines;
    int16_t blnInterpretedLabelSet = 0;
    std::string strInterpretedLabel;
    std::string strInterpretedTypeLabel;
    int16_t blnValueLabelSet = 0;
    std::string strValueLabel;
    std::string strAsn1Type;
    std::vector<std::string> strBitLabels;  // from index 1
    int16_t intBitLabelCount = 0;
    std::vector<int16_t> intBitPositions;  // from index 1
};

// Universal type name of a tag number; empty for an unknown one.
std::string_view UniversalTypeName(int32_t tagNumber);
// "CONSTRUCTOR : [UNIVERSAL 16] SEQUENCE, SEQUENCE OF" and the like.
std::string BerTagDescription(bool constructed, int tagClass, int32_t tagNumber);
// The same appended to the text.
void AppendBerTagDescription(std::string& text, bool constructed, int tagClass, int32_t tagNumber);
// Contents hex read as an unsigned number, in decimal, exactly at any length;
// when the first hex digit is above 7 also " (" + the two's complement value + ")".
std::string BerIntegerText(std::string_view hex);

class CASN1 : public BerPrintObject {
  public:
    explicit CASN1(Asn1Host& host);
    // A list that starts with the entries an earlier list gave up
    // (TakeEntries): they are made again as the stores reach them, so their
    // text buffers serve the new list; nothing else of the earlier list
    // carries over.
    CASN1(Asn1Host& host, std::vector<BerTagEntry>&& spareEntries);
    // Gives up the entries, for a later list; this list is then empty.
    std::vector<BerTagEntry> TakeEntries();

    // ---- Storing and the walk ----
    int16_t DecodeBER();
    // The octet index just after the end-of-contents that closes an
    // indefinite-length value whose contents start at `from` (the end of the
    // data when none does).
    int64_t EndOfIndefiniteContents(int64_t from) const;
    int32_t FindUnknownBlockLength(int32_t position, std::istream& file);
    // The same over the octets of a file read whole.
    int32_t FindUnknownBlockLength(int32_t position, std::span<const uint8_t> file);
    int16_t FindBERTLVLength(int32_t index, int32_t entry);
    int16_t FindBERTLVTag(int32_t index, int32_t entry);
    int16_t PrintBER();
    void StoreOctets(int32_t start, int32_t stop, std::span<const uint8_t> octets);
    // The octets of the view (those past the message array as 0), numbered by
    // their buffer cells.
    void StoreOctets(const OctetView& octets);
    void StoreHexOctetString(std::string_view text);
    int SaveDecodedValue(std::string_view lineStr, int intIndex);
    int SaveInterpretedDecodedValue(std::string_view lineStr, int intIndex) override;
    static int16_t GetBitValueFromDecimal(int32_t value, int first, int last, int width);
    void HexDump(int32_t intStart, int32_t intCount, std::string_view sSlogan, int16_t nOctPerLine,
                 bool blnNoSeperator);
    int16_t VerifyBER();

    // ---- Walk cursor ----
    std::string Get_FirstTag(int16_t skipIndex);
    std::string Get_NextTag(int16_t skipIndex);
    void Set_TagLabel(std::string_view tagLabel);
    std::string Get_TagContentString(int16_t skipIndex) const;
    void Set_TagContentStringLabel(std::string_view tagConLabel);
    std::string Get_NextTagSkipBlock(int16_t skipIndex);
    void Get_SkipBlock_NextTag(std::string_view strLabel);
    void Get_SkipBlock(std::string_view strLabel);
    int16_t Get_SkipBlockofCurrentTag_NextTag();
    std::string Get_NextTagSkipThisBlock(int16_t skipIndex);
    int32_t Get_TagLength() const;

    // ---- Interpretation cursor ----
    int16_t NoMoreTags() const;
    int16_t IsNextTagEOC() const;
    int16_t Get_Tag(CTagData& iTagData, int16_t fisrtTag);
    int16_t Get_TagCopy(CTagData& iTagData);
    std::string Get_DefinedByValue(std::string_view strDefinedTagName) const;
    std::string Get_TagValueLabel(const std::string& strDefinedTagName, int16_t& intDir) override;
    std::string GetAsn1SavedParaData(int16_t intParaNumber, int16_t intDataType) override;
    std::string GetAsn1TagContents(const std::string& strDefinedTagName, int16_t& intDir,
                                   int16_t& intLabelType) override;
    bool Asn1BerTagExists(const std::string& strDefinedTagName, int16_t& intDir) override;
    std::string GetAsn1EnclosingTagData(int16_t intDataType, int16_t intEnclLevel, int16_t& intStep,
                                        int16_t& intDir) override;
    std::string GetAsn1ListSearch(int16_t intDataType, const std::string& strLabel1) override;
    int32_t Get_ClosingTagIndex() const;
    void Set_PrintTab(int16_t pTab);
    void Set_InterpretedTagLabel(std::string_view strTagLabel, std::string& strTagLabelType,
                                 int16_t& blnSaveChoiceLabel);
    void Reset_InterpretedTagLabel();
    void Set_ChoiceTagLabel(std::string_view strTagLabel);
    // Answers an empty text and moves nothing; its caller reads the next tag.
    std::string Get_InterpretedGotoLastTagInThisBlock(int16_t skipIndex);
    void Set_InterpretedAsn1Type(std::string_view strAsn1Type);
    void Add_InterpretedValueLabel(std::string_view strTagLabel);
    void Set_InterpretedValueLabel(std::string_view strValueLabel);
    int16_t PrintInterpretedBER();
    void Set_User(std::string_view strAsn1User);
    void Set_UserApp(std::string_view strAsn1UserApp);
    std::string Get_User() const;
    std::string Get_OID(int32_t intStartTag, int32_t intEndTag) const;
    int16_t FindOID(std::string& strOID);
    void StoreStringOctets(std::string_view text);
    void Save_BitStringDefinitionLabels(const CTagDefinition& tagDefinition);
    std::string Get_TagClassAndCode() const;
    int16_t NextTagsAre(std::string_view strTagsHexString) const;
    std::string GetTagContents(int16_t intTagIndexPlus) const;
    int32_t GetNoOfSubTagsInSeqForCurrentTag() const;
    int16_t FindParameter(int16_t intParaType, std::string_view strInParaValue,
                          std::string& strOutParaValue, int32_t intStartIndex,
                          int16_t blnDirection) const;

    // ---- Read access (printers of other subsystems, tests) ----
    int32_t TagCount() const { return tagCount_; }
    const BerTagEntry& Entry(int32_t k) const { return At(k); }
    int32_t LastIndex() const { return lastIndex_; }
    int32_t WalkCursor() const { return walkCursor_; }
    int32_t InterpretationCursor() const { return interpCursor_; }
    void SetInterpretationCursor(int32_t k) { interpCursor_ = k; }
    // Path of the parameter-type file read for the :SAVE_PARA table; empty
    // asks the parameter interpretation.
    void SetParaFilePath(std::string path) { paraFilePath_ = std::move(path); }

  private:
    // A row of the :SAVE_PARA table, shared by every list that reads the
    // same file, and what this list found for it.
    struct SavedParaRow {
        int16_t number = 0;
        int16_t kind = 0;
        std::string names;
    };
    struct SavedParaMatch {
        int32_t entry = 0;
        int16_t found = 0;
    };

    uint8_t FetchOctet(int32_t i);
    // The octets of one header fetched in turn as FetchOctet fetches them,
    // but those within the data are marked read together: by Done, or before
    // an octet past the data is fetched (whose warning then follows the
    // marks), rather than by a call each.
    class HeaderOctets {
      public:
        HeaderOctets(CASN1& list, int32_t from);
        uint8_t Next();
        // Marks the octets fetched and not marked yet, and the `following`
        // octets after them (contents read straight after the header).
        void Done(int32_t following = 0);

      private:
        CASN1& list_;
        std::span<const uint8_t> data_;  // the octets up to the last index
        Asn1Host* marker_;               // none when the octets are not the buffer's
        int32_t offset_;                 // of the octets in the buffer
        int32_t at_;
        int32_t pending_ = 0;  // fetched within the data, not marked yet
    };
    // FindBERTLVTag and FindBERTLVLength with the reader of the header.
    int16_t ReadTag(HeaderOctets& octets, int32_t index, int32_t entry);
    int16_t ReadLength(HeaderOctets& octets, int32_t index, int32_t entry);
    // The block length from a file that reads an octet (false at its end)
    // and seeks to an offset.
    template <class File>
    int32_t FindBlockLength(int32_t position, File& file);
    // The contents of the entry (within the stored octets) appended to its
    // contents hex.
    void CopyContentsHex(int32_t entry, BerTagEntry& e);
    void StoreParsedHex(std::string_view text);
    void ResetStore(int32_t lastIndex, int32_t dataEnd, int32_t startOffset, bool fromBuffer);
    void DumpInvalidLength(int32_t entry, uint8_t lengthOctet);
    void DumpIdentifierError(int32_t index, int32_t entry);
    int AddValueLine(int32_t k, std::string_view line);
    std::string TabText() const;
    void ReadSavedParaTable();
    void MatchSavedPara(int32_t k);
    // The entry's text of the kind (0 to 4), empty for another kind or entry.
    std::string_view EntryField(int32_t k, int16_t t) const;
    bool InList(int32_t k) const { return k >= 0 && k < tagCount_; }
    // The entries of the store hold room for one tag every two octets, but
    // are made only as they are reached (a long message does not pay for
    // all of them): an entry not made yet reads as an empty one. Entries of
    // earlier stores stay in the list with their text buffers, and are made
    // again by resetting them, so that message after message reuses them.
    // The entry lookups leave the fuzzing build's coverage tracing out: an
    // entry made yet or not is no branch of the walk.
    QUORVAN_NO_COVERAGE_TRACE BerTagEntry& At(int32_t k) {
        const auto i = static_cast<std::size_t>(k);
        if (k >= made_) MakeEntries(k);
        return entries_[i];
    }
    QUORVAN_NO_COVERAGE_TRACE const BerTagEntry& At(int32_t k) const {
        static const BerTagEntry kNotMade{};
        const auto i = static_cast<std::size_t>(k);
        return k >= 0 && k < made_ ? entries_[i] : kNotMade;
    }
    // Makes the entries from made_ to k (none for a negative k). Kept out of
    // line, so that At stays small enough to be inlined at its many callers.
    [[gnu::noinline]] QUORVAN_NO_COVERAGE_TRACE void MakeEntries(int32_t k);
    // The entries from the interpretation cursor in the direction; a direction
    // other than -1 and 1 becomes -1.
    template <class Pred>
    int32_t SearchFromCursor(int16_t& dir, Pred pred) const;
    void PrintNamedBits(const BerTagEntry& e, std::string_view bits, std::size_t column,
                        std::string_view cont);
    void PrintClosingBraces(const BerTagEntry& e, int32_t k, bool labelLines,
                            std::string_view indent);
    void PrimitiveValueText(const BerTagEntry& e, std::string& v, std::string& bits) const;
    void DecodeInterpretedValue(int32_t k);
    void PrintValueLines(const BerTagEntry& e, bool tt, const std::string& cont);
    void PrintSorrapEntry(const BerTagEntry& e);

    Asn1Host& host_;
    std::vector<uint8_t> octets_;
    std::vector<BerTagEntry> entries_;
    int32_t made_ = 0;  // entries made for the current store
    // Constructor entries of the walk whose contents hex is whole (nested
    // contents are copied from it), innermost last.
    struct HexHolder {
        int32_t entry;
        int32_t from;
        int32_t length;
    };
    std::vector<HexHolder> hexHolders_;
    int32_t startOffset_ = 0;
    int32_t lastIndex_ = 0;
    int32_t dataEnd_ = 0;  // octets of real data (the copy may hold one behind)
    bool fromBuffer_ = false;
    int32_t tagCount_ = 0;
    int32_t walkCursor_ = 0;
    int32_t peekCursor_ = 0;
    int32_t interpCursor_ = 0;
    bool fetchWarningGiven_ = false;
    int16_t printTab_ = 0;
    bool printTabOn_ = false;
    std::string user_;
    bool userSet_ = false;
    std::string userApp_;
    bool userAppSet_ = false;
    int32_t oidSearchPosition_ = 0;
    std::shared_ptr<const std::vector<SavedParaRow>> savedParaRows_;
    std::vector<SavedParaMatch> savedParas_;
    int32_t savedParaRoom_ = 5;
    std::string paraFilePath_;
    // A line of PrintValueLines, PrintNamedBits or PrintClosingBraces,
    // built in place line after line.
    std::string valueLine_;
    // The lists of VerifyBER's passes, kept from message to message.
    struct VerifyLists {
        std::vector<int32_t> pending;
        std::vector<int32_t> active;
        std::vector<int32_t> openIndefinite;
        std::vector<int32_t> stack;
        std::vector<int64_t> prefix;
    };
    VerifyLists verify_;
};

}  // namespace quorvan
