// CAsn1PER: the reader of one PER-encoded value (ALIGNED or UNALIGNED): a bit
// cursor over the octets, the decoded tree as a flat list of entries, and the
// printer of that tree. The walk over the definitions that drives it is
// CAsn1Def::InterpretAsn1PER (Asn1PerWalk.cpp).
//
// Flags follow the decoder convention: -1 true, 0 false.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/OutputPrinter.h"

namespace quorvan {

class Asn1Host;
class CAsn1Def;
class CTagData;
class CTagDefinition;

// A size or value constraint as the walk applies it: the definition's own
// bounds with parameter names replaced for this decoding only, or the bounds
// written on the reference that led to the definition.
struct PerBounds {
    bool given = false;  // any bound or size flag
    std::string min;     // empty when absent
    std::string max;
    bool extensible = false;
};

// The actual parameters of the parameterized definition being decoded, by
// the position of its formal parameters.
struct PerFrame {
    const CAsn1Def* owner = nullptr;
    std::vector<std::string> values;
    // The value bound to a formal parameter of the owner; null for another name.
    const std::string* Lookup(std::string_view name) const;
};

class CAsn1PER : public PerPrintObject {
  public:
    explicit CAsn1PER(Asn1Host& host);
    // Returns the reader to its state when new, keeping its storage (a
    // caller that decodes many values with one reader).
    void Reset();

    // ---- Octets and bit cursor ----
    void Save_Octets(int start, int stop, std::string_view octetText);
    // Takes the octets as they are (callers that hold binary data).
    void SetOctets(std::span<const uint8_t> octets);
    int LastIndex() const { return lastIndex_; }
    int OctetCount() const { return static_cast<int>(octets_.size()); }
    int GetCurrentReadOctet() const { return static_cast<int>(bitPos_ / 8); }
    int BitsLeft() const { return 8 - static_cast<int>(bitPos_ % 8); }
    int64_t BitPosition() const { return bitPos_; }
    // Puts the cursor on a bit position (the end of an open type).
    void SetBitPosition(int64_t position) { bitPos_ = position; }
    // The coding variant: 2 ALIGNED, 3 UNALIGNED.
    int16_t Variant() const { return variant_; }
    bool Aligned() const { return variant_ != 3; }
    void StartPER(const CAsn1Def& d);

    // Reads n bits at the cursor as an unsigned number (n up to 64); bits past
    // the last octet read as 0 and mark the data as short.
    uint64_t ReadBits(int n);
    // The decimal text of n bits read at the cursor (any n).
    std::string GetValueForBits(int n);
    // Octets read at the cursor as "'0A1B'H" (reading stops past the end).
    std::string ReadOctetsAsHex(int64_t count);
    // The bits of the last read, as '0' and '1' (past the end as '0').
    std::string LastBits() const;
    void AppendLastBits(std::string& text) const;
    void AlignOctetsAlways();
    void StepOctetIndex(int step);
    // True once a read went past the last octet, or past the end of the
    // open type being read.
    bool PastEnd() const { return pastEnd_; }
    // Bounds the reads to the end of an open type (a bit position) until
    // PopLimit; reads beyond it give zeros, as past the last octet.
    void PushLimit(int64_t endBit);
    void PopLimit();

    // ---- PER building blocks ----
    static int16_t GetNoOfBits(int64_t count);
    static int16_t GetNoOfBitsVariant(std::string_view count);
    int32_t ReadGeneralLengthDeterminant();
    // A length constrained to lower..upper (values as numbers).
    int64_t ReadConstrainedWholeNumber(int64_t lower, int64_t upper, std::string_view lenLabel,
                                       std::string_view valLabel);
    // A normally small non-negative whole number (extension indexes).
    int64_t ReadNormallySmallNumber();
    int32_t ReadOpenTypeLength();
    // Passes over an open type whose type is not known; its octets become
    // the current entry's value.
    void SkipOpenType();
    int64_t GetSequenceOfSize(const CAsn1Def& d, const PerBounds& b);
    void ReadSequenceExtOptFlags(int16_t& extension, std::vector<int16_t>& presence);
    // Reads one primitive value by the definition's type (or the type given)
    // and bounds; -1 when read, 0 on failure.
    int16_t ReadDefinitionValue(const CAsn1Def& d, const PerBounds& b, std::string_view type = {});

    // ---- Values ----
    std::string Get_CurrTagDataValue() const;
    void Set_CurrTagDataValue(std::string_view text);
    void SetUniqueClassVlaue(int16_t on);
    std::string Get_CurrUniqueTagDataValue() const;
    void Set_CurrUniqueTagDataValue(std::string_view text, int16_t flag);

    // ---- Entry table ----
    void StartNewTag(const CAsn1Def& d, int16_t first);
    void StartNewConstructor();
    void CloseConstructor();
    void AddTagValue(std::string_view text);
    void AddTagPrintName(std::string_view name);
    void AddTagValueName(std::string_view name);
    void SetTagType(const CAsn1Def& d);
    // Position marks; the label is label followed by suffix.
    void SetExtension(int16_t flag, std::string_view label, std::string_view suffix = {});
    void SetLength(int16_t flag, std::string_view label, std::string_view suffix = {});
    void SetValue(int16_t flag, std::string_view label, std::string_view suffix = {});

    struct PosMark {
        std::string text;
        bool set = false;
    };
    struct Entry {
        std::string type;
        bool constructor = false;
        std::string printName;
        std::string valueName;
        std::string value;
        int level = 0;
        bool namedBits = false;
        const CTagDefinition* tag = nullptr;
    };
    // Entries numbered from 1.
    int EntryCount() const { return static_cast<int>(entries_.size()) - 1; }
    const Entry& GetEntry(int i) const { return entries_[static_cast<std::size_t>(i)]; }

    // ---- Printing and queries ----
    void SaveAsn1FileName(std::string_view name, int16_t printInterpreted);
    void PrintAsn1PER();
    void PrintRawOctets(int first, int count, std::string_view title, int perLine,
                        int16_t noSeparator, int16_t binary, int16_t decimalCounter);
    void SaveNewPrint(const std::string& line) override;
    std::string GetCurrentTagContructorLabel() const override;
    std::string GetTagContentsForTagLabel(std::string_view label, int16_t direction,
                                          int16_t choice) const override;

    // ---- Walk support ----
    // Reports a decoding failure (an OK box through the host).
    void Error(std::string text);
    // Nesting of the walk; false when it is too deep to go on.
    bool Enter();
    void Leave() { --depth_; }
    Asn1Host& Host() { return host_; }

  private:
    void Mark(int kind, int16_t flag, std::string_view label, std::string_view suffix);
    Entry* Current();
    void NewEntry();
    std::string ReadCharacters(int count, int bitsEach);

    Asn1Host& host_;
    std::vector<uint8_t> octets_;
    int lastIndex_ = 0;
    int64_t bitPos_ = 0;
    int16_t variant_ = 2;
    bool debug_ = false;
    bool pastEnd_ = false;
    bool shortData_ = false;  // some read went past the data: one warning
    int64_t limit_ = INT64_MAX;
    std::vector<std::pair<int64_t, bool>> limits_;
    int depth_ = 0;
    std::string fileName_;
    int16_t printInterpreted_ = 0;
    std::string currentValue_;
    int16_t collectUnique_ = 0;
    std::string uniqueValue_;
    // The last read: its first bit, its number of bits and where the bits
    // that could be read ended.
    int64_t lastBitsStart_ = 0;
    int64_t lastBitsCount_ = 0;
    int64_t lastBitsEnd_ = 0;
    std::vector<Entry> entries_;  // entry 0 unused
    // Per entry: the extension, length and value marks (debug printout only).
    std::vector<std::array<PosMark, 3>> marks_;
    int current_ = 0;
    int level_ = 0;
    int printEntry_ = 0;
    std::vector<std::string> printBuffer_;
};

}  // namespace quorvan
