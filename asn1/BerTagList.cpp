// The BER tag list: storing, the walk, the nesting pass and the constructor check.
#include "asn1/BerTagList.h"

#include <algorithm>
#include <array>
#include <istream>
#include <utility>

#include "asn1/Asn1Host.h"
#include "asn1/BerHeader.h"
#include "asn1/BerText.h"
#include "framework/OctetView.h"

namespace quorvan {

namespace {

constexpr int32_t kMaxCopiedContents = 4095;

// An entry as made fresh, its text buffers kept: each member cleared in
// place (a copy of a fresh entry assigned every member through a call).
// Untraced as At is: clearing members is no branch of the walk.
QUORVAN_NO_COVERAGE_TRACE void ResetEntry(BerTagEntry& e) {
    // Ten strings, three lists and the numbers: a member added to the
    // entry is to be cleared here as well.
    static_assert(
        sizeof(BerTagEntry) == 10 * sizeof(std::string) + 3 * sizeof(std::vector<int>) + 104,
        "every member of BerTagEntry is cleared here");
    e.intTagOctetCount = 0;
    e.lngTagStartIndex = 0;
    e.strTagHex.clear();
    e.lngTagCode = 0;
    e.intTagClass = 0;
    e.blnConstructed = 0;
    e.strTagType.clear();
    e.intLenOctetCount = 0;
    e.lngLenStartIndex = 0;
    e.strLenHex.clear();
    e.lngLenValue = 0;
    e.blnIndefiniteLength = 0;
    e.lngContentLength = 0;
    e.lngContentStartIndex = 0;
    e.strContentHex.clear();
    e.strContentLabel.clear();
    e.blnContentLabelSet = 0;
    e.blnEOC = 0;
    e.intLevel = 0;
    e.intBlocksClosedHere = 0;
    e.intClosingTagIndex = 0;
    e.blnBlockClosed = 0;
    e.intSubTagCount = 0;
    e.strTagLabel.clear();
    e.blnTagLabelSet = 0;
    e.blnHasValueLines = 0;
    e.intValueLineCapacity = 0;
    e.intValueLineCount = 0;
    e.strValueLines.clear();
    e.blnInterpretedLabelSet = 0;
    e.strInterpretedLabel.clear();
    e.strInterpretedTypeLabel.clear();
    e.blnValueLabelSet = 0;
    e.strValueLabel.clear();
    e.strAsn1Type.clear();
    e.strBitLabels.clear();
    e.intBitLabelCount = 0;
    e.intBitPositions.clear();
}

}  // namespace

std::string_view UniversalTypeName(int32_t tagNumber) {
    static constexpr std::string_view kNames[] = {"reserved for BER",
                                                  "BOOLEAN",
                                                  "INTEGER",
                                                  "BIT STRING",
                                                  "OCTET STRING",
                                                  "Null",
                                                  "OBJECT IDENTIFIER",
                                                  "ObjectDescriptor",
                                                  "EXTERNAL, INSTANCE OF",
                                                  "Real",
                                                  "ENUMERATED",
                                                  "EMBEDDED PDV",
                                                  "UTF8String",
                                                  "RELATIVE - OID",
                                                  "reserved for future use",
                                                  "reserved for future use",
                                                  "SEQUENCE, SEQUENCE OF",
                                                  "SET, SET OF",
                                                  "NumericString",
                                                  "PrintableString",
                                                  "TeletexString, T61String",
                                                  "VideotexString",
                                                  "IA5String",
                                                  "UTCTime",
                                                  "GeneralizedTime",
                                                  "GraphicString",
                                                  "VisibleString, ISO646String",
                                                  "GeneralString",
                                                  "UniversalString",
                                                  "CHARACTER STRING",
                                                  "BMPString",
                                                  "reserved for future use"};
    if (tagNumber < 0 || tagNumber > 31) return {};
    return kNames[tagNumber];
}

namespace {

void AppendBerTagDescriptionText(std::string& text, bool constructed, int tagClass,
                                 int32_t tagNumber) {
    static constexpr std::string_view kClasses[] = {"[UNIVERSAL ", "[APPLICATION ", "[CONTEXT ",
                                                    "[PRIVATE "};
    text += constructed ? "CONSTRUCTOR : " : "PRIMITIVE : ";
    text += kClasses[tagClass & 3];
    text += std::to_string(tagNumber);
    text += ']';
    if ((tagClass & 3) == 0) {
        const std::string_view name = UniversalTypeName(tagNumber);
        if (name.empty()) {
            text += " : Error : Unknown UNIVERSAL Tag Type";
        } else {
            text += ' ';
            text += name;
        }
    }
}

}  // namespace

void AppendBerTagDescription(std::string& text, bool constructed, int tagClass, int32_t tagNumber) {
    // Every tag of every message is described: the descriptions of the
    // small tag numbers are made once.
    constexpr int32_t kKeptNumbers = 64;
    if (tagNumber < 0 || tagNumber >= kKeptNumbers) {
        AppendBerTagDescriptionText(text, constructed, tagClass, tagNumber);
        return;
    }
    static const std::vector<std::string> kKept = [] {
        std::vector<std::string> kept(2 * 4 * kKeptNumbers);
        for (int c = 0; c < 2; ++c) {
            for (int k = 0; k < 4; ++k) {
                for (int32_t n = 0; n < kKeptNumbers; ++n) {
                    AppendBerTagDescriptionText(
                        kept[static_cast<std::size_t>((c * 4 + k) * kKeptNumbers + n)], c != 0, k,
                        n);
                }
            }
        }
        return kept;
    }();
    text += kKept[static_cast<std::size_t>(((constructed ? 4 : 0) + (tagClass & 3)) * kKeptNumbers +
                                           tagNumber)];
}

std::string BerTagDescription(bool constructed, int tagClass, int32_t tagNumber) {
    std::string text;
    text.reserve(64);  // one allocation
    AppendBerTagDescription(text, constructed, tagClass, tagNumber);
    return text;
}

CASN1::CASN1(Asn1Host& host) : host_(host) {}

CASN1::CASN1(Asn1Host& host, std::vector<BerTagEntry>&& spareEntries)
    : host_(host), entries_(std::move(spareEntries)) {}

std::vector<BerTagEntry> CASN1::TakeEntries() {
    made_ = 0;
    tagCount_ = 0;
    hexHolders_.clear();
    std::vector<BerTagEntry> taken;
    taken.swap(entries_);
    return taken;
}

// ---- Storing ----

void CASN1::ResetStore(int32_t lastIndex, int32_t dataEnd, int32_t startOffset, bool fromBuffer) {
    lastIndex_ = lastIndex;
    dataEnd_ = dataEnd;
    startOffset_ = startOffset;
    fromBuffer_ = fromBuffer;
    fetchWarningGiven_ = false;
    printTabOn_ = false;
    printTab_ = 0;
    tagCount_ = 0;
    made_ = 0;
    hexHolders_.clear();
    // Reserved, so that making an entry never moves the others.
    entries_.reserve(static_cast<std::size_t>(std::max(lastIndex, 0) / 2 + 1));
}

void CASN1::MakeEntries(int32_t k) {
    if (k < 0) return;
    const auto kept = static_cast<int32_t>(std::min<std::size_t>(entries_.size(), INT32_MAX));
    for (int32_t j = made_; j <= k && j < kept; ++j)
        ResetEntry(entries_[static_cast<std::size_t>(j)]);
    if (static_cast<std::size_t>(k) >= entries_.size()) {
        entries_.resize(static_cast<std::size_t>(k) + 1);
    }
    made_ = k + 1;
}

void CASN1::StoreOctets(int32_t start, int32_t stop, std::span<const uint8_t> octets) {
    octets_.clear();
    const int64_t first = std::max<int64_t>(start, 0);
    if (stop >= first) {
        // Octets past the end of the given ones are stored as 0.
        const auto size = static_cast<int64_t>(octets.size());
        const int64_t present =
            std::clamp<int64_t>(std::min<int64_t>(stop + 1, size) - first, 0, stop - first + 1);
        const auto from = octets.begin() + static_cast<std::ptrdiff_t>(std::min(first, size));
        octets_.assign(from, from + static_cast<std::ptrdiff_t>(present));
        octets_.resize(static_cast<std::size_t>(stop - first + 1), 0);
    }
    const int32_t last = stop - start;
    if (octets_.empty()) octets_.push_back(0);
    ResetStore(std::max(last, 0), std::max(last, 0) + 1, start, true);
}

void CASN1::StoreOctets(const OctetView& octets) {
    const std::span<const uint8_t> cells = octets.PeekOctets();
    octets_.assign(cells.begin(), cells.end());
    const int32_t last = std::max(octets.Remaining() - 1, 0);
    octets_.resize(static_cast<std::size_t>(last) + 1, 0);
    ResetStore(last, last + 1, octets.Position(), true);
}

void CASN1::StoreParsedHex(std::string_view text) {
    const HexParse parsed = ParseHexOctets(text);
    if (parsed.oddDigitDropped) {
        host_.PrintPlain("WARNING : Odd number of hex digits. Last digit ignored.");
    }
    if (parsed.nonHexPairs) {
        host_.PrintPlain(
            "WARNING : Non-hex characters in hex octet string. Such octets stored as 00.");
    }
    octets_ = parsed.octets;
    const auto n = static_cast<int32_t>(octets_.size());
    octets_.push_back(0);
    ResetStore(n, n, 0, false);
}

void CASN1::StoreHexOctetString(std::string_view text) {
    StoreParsedHex(text);
}

void CASN1::StoreStringOctets(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') compact += c;
    }
    StoreParsedHex(compact);
}

// ---- Octet fetch ----

uint8_t CASN1::FetchOctet(int32_t i) {
    if (i < 0 || i > lastIndex_) {
        if (!fetchWarningGiven_) {
            host_.PrintPlain("");
            host_.PrintPlain("WARNING : Attempt to fetch octet beyond data stream.");
            host_.PrintPlain("          Octet number = " + std::to_string(i));
            host_.PrintPlain(
                "          This may indicate missing octet(s) at the end of data stream.");
            host_.PrintPlain("");
            fetchWarningGiven_ = true;
        }
        return 0;
    }
    if (fromBuffer_) host_.Set_arrayOctetAccounting(startOffset_ + i);
    return octets_[static_cast<std::size_t>(i)];
}

CASN1::HeaderOctets::HeaderOctets(CASN1& list, int32_t from)
    : list_(list),
      data_(std::span<const uint8_t>(list.octets_)
                .first(static_cast<std::size_t>(std::clamp<int64_t>(
                    int64_t{list.lastIndex_} + 1, 0, static_cast<int64_t>(list.octets_.size()))))),
      marker_(list.fromBuffer_ ? &list.host_ : nullptr),
      offset_(list.startOffset_),
      at_(from) {}

uint8_t CASN1::HeaderOctets::Next() {
    if (at_ >= 0 && static_cast<std::size_t>(at_) < data_.size()) {
        ++pending_;
        return data_[static_cast<std::size_t>(at_++)];
    }
    Done();
    return list_.FetchOctet(at_++);
}

void CASN1::HeaderOctets::Done(int32_t following) {
    const int32_t count = pending_ + following;
    if (count > 0 && marker_ != nullptr) marker_->MarkOctetsRead(offset_ + at_ - pending_, count);
    pending_ = 0;
}

// ---- The walk ----

int16_t CASN1::DecodeBER() {
    tagCount_ = 0;
    const int32_t L = lastIndex_;
    if (L <= 0) return 0;
    int64_t i = 0;
    int32_t n = 0;
    // The constructors open around the walk, outermost first: the octet
    // index their contents end at, or -1 for an indefinite length (closed by
    // its end-of-contents). No more than the nesting limit are ever open
    // (a deeper constructor is not opened), so they are kept in place.
    std::array<int64_t, kBerNestingLimit> open;
    // The least content end of the definite constructors among open[0..j],
    // for each j (none for indefinite ones): the scan for constructors to
    // close is made only once the walk reaches it.
    std::array<int64_t, kBerNestingLimit> leastEnd;
    std::size_t depth = 0;  // how many are open
    static constexpr int64_t kNoEnd = INT64_MAX;
    const auto opened = [&open, &leastEnd, &depth](int64_t end) {
        open[depth] = end;
        leastEnd[depth] =
            std::min(depth == 0 ? kNoEnd : leastEnd[depth - 1], end >= 0 ? end : kNoEnd);
        ++depth;
    };
    bool nestingReported = false;
    while (i < L) {
        // Definite constructors whose contents the walk has passed are closed
        // (and whatever was left open inside them).
        if (depth != 0 && leastEnd[depth - 1] <= i) {
            for (std::size_t j = 0; j < depth; ++j) {
                if (open[j] >= 0 && open[j] <= i) {
                    depth = j;
                    break;
                }
            }
        }
        // The identifier and the length octets follow each other: one reader
        // fetches (and marks) both.
        HeaderOctets header(*this, static_cast<int32_t>(i));
        if (ReadTag(header, static_cast<int32_t>(i), n) == 0) {
            tagCount_ = 0;
            return 0;
        }
        BerTagEntry& e = At(n);
        if (ReadLength(header, static_cast<int32_t>(i) + e.intTagOctetCount, n) == 0) {
            tagCount_ = 0;
            return 0;
        }
        i += e.intTagOctetCount + e.intLenOctetCount;
        if (i > static_cast<int64_t>(L) + 1) break;
        if (e.blnConstructed != 0 && depth >= static_cast<std::size_t>(kBerNestingLimit)) {
            // Too deep: the constructor is kept as one entry and its
            // contents are passed over, so the printouts stay in proportion
            // to the octets.
            if (!nestingReported) {
                nestingReported = true;
                host_.PrintPlain("");
                host_.PrintPlain("Error : BER value nested deeper than " +
                                 std::to_string(kBerNestingLimit) +
                                 " levels. The rest of the value is not decoded.");
                host_.PrintPlain("");
            }
            if (e.blnIndefiniteLength != 0) {
                const int64_t end = EndOfIndefiniteContents(i);
                e.blnIndefiniteLength = 0;
                e.lngLenValue = static_cast<int32_t>(end - i);
                if (fromBuffer_ && end > i)
                    host_.MarkOctetsRead(startOffset_ + static_cast<int32_t>(i),
                                         static_cast<int32_t>(end - i));
            }
            e.blnConstructed = 0;
        }
        if (e.blnConstructed == 0) {
            i += e.lngLenValue;
            // No octet is invented: contents must end within the data.
            if (e.lngLenValue > 0 && i > dataEnd_) break;
        } else {
            opened(e.blnIndefiniteLength != 0 ? -1 : i + e.lngLenValue);
        }
        e.blnEOC = (e.intTagOctetCount == 1 && e.intTagClass == 0 && e.lngTagCode == 0 &&
                    e.intLenOctetCount == 1)
                       ? -1
                       : 0;
        // An end-of-contents closes the innermost indefinite constructor.
        if (e.blnEOC == -1 && e.lngLenValue == 0 && depth != 0 && open[depth - 1] < 0) --depth;
        ++n;
    }
    tagCount_ = n;
    return -1;
}

int64_t CASN1::EndOfIndefiniteContents(int64_t from) const {
    // A scan of identifiers and lengths only: nested indefinite values are
    // counted, definite ones stepped over whole.
    const int64_t end = dataEnd_;
    const std::span<const uint8_t> data(
        octets_.data(), static_cast<std::size_t>(
                            std::clamp<int64_t>(end, 0, static_cast<int64_t>(octets_.size()))));
    int64_t depth = 1;
    int64_t k = from;
    while (k < end) {
        if (k < 0 || static_cast<std::size_t>(k) >= data.size()) return end;
        const BerHeader h =
            ReadBerHeader(data.subspan(static_cast<std::size_t>(k)), BerLimits{.lengthCount = 4});
        if (!h.Ok()) return end;
        k += static_cast<int64_t>(h.Size());
        if (h.IsEndOfContents()) {
            if (--depth == 0) return k;
            continue;
        }
        if (h.length.indefinite) {
            if (h.id.constructed) ++depth;
            continue;
        }
        k += static_cast<int64_t>(h.length.value);
    }
    return end;
}

int16_t CASN1::FindBERTLVTag(int32_t index, int32_t entry) {
    HeaderOctets octets(*this, index);
    const int16_t found = ReadTag(octets, index, entry);
    octets.Done();
    return found;
}

int16_t CASN1::FindBERTLVLength(int32_t index, int32_t entry) {
    HeaderOctets octets(*this, index);
    return ReadLength(octets, index, entry);
}

// The identifier's octets are left to be marked with the length octets
// after them (by ReadLength), but before an error is shown.
int16_t CASN1::ReadTag(HeaderOctets& octets, int32_t index, int32_t entry) {
    // An entry not made yet is made fresh by At.
    const bool made = entry < made_;
    BerTagEntry& e = At(entry);
    if (made) ResetEntry(e);
    // Identifiers of more than three octets are refused.
    bool firstOctet = true;
    const BerIdentifier id = ReadBerIdentifier(
        [&](uint8_t& o) {
            o = octets.Next();
            if (!firstOctet) e.strTagHex += ' ';
            firstOctet = false;
            AppendHexByte(e.strTagHex, o);
            return true;
        },
        3);
    e.intTagOctetCount = static_cast<int16_t>(id.octets);
    e.lngTagCode = static_cast<int32_t>(id.number);
    if (id.status != BerStatus::kOk) {
        octets.Done();
        DumpIdentifierError(index, entry);
        tagCount_ = 0;
        return 0;
    }
    const uint8_t first = id.first;
    e.blnConstructed = (first & 0x20) != 0 ? -1 : 0;
    e.intTagClass = static_cast<int16_t>(first >> 6);
    AppendBerTagDescription(e.strTagType, e.blnConstructed != 0, e.intTagClass, e.lngTagCode);
    e.lngTagStartIndex = index;
    return -1;
}

// Marks the header's octets read before it returns (with the contents, when
// it copies them).
int16_t CASN1::ReadLength(HeaderOctets& octets, int32_t index, int32_t entry) {
    BerTagEntry& e = At(entry);
    e.strLenHex.clear();
    e.blnIndefiniteLength = 0;
    // Long-form lengths of more than three octets are refused.
    bool firstOctet = true;
    uint8_t first = 0;
    const BerLength length = ReadBerLength(
        [&](uint8_t& o) {
            o = octets.Next();
            if (firstOctet) {
                first = o;
            } else {
                e.strLenHex += ' ';
            }
            firstOctet = false;
            AppendHexByte(e.strLenHex, o);
            return true;
        },
        3);
    if (length.status != BerStatus::kOk) {
        octets.Done();
        DumpInvalidLength(entry, first);
        tagCount_ = 0;
        return 0;
    }
    e.intLenOctetCount = static_cast<int16_t>(length.octets);
    e.lngLenValue = static_cast<int32_t>(length.value);
    if (length.indefinite) e.blnIndefiniteLength = -1;
    e.lngLenStartIndex = index;
    e.lngContentStartIndex = index + e.intLenOctetCount;
    e.lngContentLength = 0;
    e.strContentHex.clear();
    if (e.blnIndefiniteLength == 0) {
        const int64_t available = static_cast<int64_t>(dataEnd_) - e.lngContentStartIndex;
        e.lngContentLength = static_cast<int32_t>(
            std::clamp<int64_t>(std::min<int64_t>(e.lngLenValue, available), 0, INT32_MAX));
        if (e.lngContentLength >= 1 && e.lngContentLength <= kMaxCopiedContents) {
            // The contents end within the data (their length is cut at its
            // end): one mark of the range and one copy, rather than a fetch
            // an octet.
            const int32_t from = e.lngContentStartIndex;
            const int64_t end = static_cast<int64_t>(from) + e.lngContentLength;
            if (from >= 0 && end - 1 <= lastIndex_ && end <= static_cast<int64_t>(octets_.size())) {
                // The contents follow the length octets: marked with them.
                octets.Done(e.lngContentLength);
                CopyContentsHex(entry, e);
            } else {
                octets.Done();
                e.strContentHex.reserve(static_cast<std::size_t>(e.lngContentLength) * 2);
                for (int32_t k = 0; k < e.lngContentLength; ++k) {
                    AppendHexByte(e.strContentHex, FetchOctet(from + k));
                }
            }
        }
    }
    octets.Done();
    return -1;
}

void CASN1::CopyContentsHex(int32_t entry, BerTagEntry& e) {
    const int32_t from = e.lngContentStartIndex;
    const int64_t end = static_cast<int64_t>(from) + e.lngContentLength;
    // The constructors whose hex holds the new contents, innermost last: an
    // entry that ends before the new contents end holds none of the later
    // ones either (the walk goes forward).
    while (!hexHolders_.empty()) {
        const HexHolder& h = hexHolders_.back();
        const BerTagEntry& outer = At(h.entry);
        const bool same = outer.lngContentStartIndex == h.from &&
                          outer.strContentHex.size() == 2 * static_cast<std::size_t>(h.length);
        if (same && h.from <= from && end <= static_cast<int64_t>(h.from) + h.length) break;
        hexHolders_.pop_back();
    }
    if (hexHolders_.empty()) {
        AppendHexOctets(e.strContentHex,
                        std::span<const uint8_t>(octets_).subspan(
                            static_cast<std::size_t>(from), static_cast<std::size_t>(end - from)));
    } else {
        // Nested contents: the same digits as those of the constructor
        // around them.
        const HexHolder& h = hexHolders_.back();
        e.strContentHex.append(At(h.entry).strContentHex,
                               2 * static_cast<std::size_t>(from - h.from),
                               2 * static_cast<std::size_t>(end - from));
    }
    if (e.blnConstructed != 0) hexHolders_.push_back({entry, from, e.lngContentLength});
}

namespace {

std::string EntryNumber(int32_t k) {
    std::string text = "#" + std::to_string(k);
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

}  // namespace

void CASN1::DumpIdentifierError(int32_t index, int32_t entry) {
    host_.PrintPlain("");
    host_.PrintPlain("Error : Tag contains more than three octets.");
    host_.PrintPlain("");
    host_.PrintPlain("");
    for (int32_t k = 0; k < entry; ++k) {
        const BerTagEntry& e = At(k);
        host_.PrintPlain("Tag(" + EntryNumber(k) + "): 0x" + e.strTagHex);
        host_.PrintPlain("  Length : " + std::to_string(HexToInt32(e.strLenHex)) + "(" +
                         e.strLenHex + ")");
        if (e.blnConstructed == 0) host_.PrintPlain("  value  : 0x" + e.strContentHex);
        host_.PrintPlain("");
    }
    // Only octets that exist are shown.
    std::string octets;
    for (int32_t k = index; k < index + 4 && k < dataEnd_; ++k) {
        if (!octets.empty()) octets += ' ';
        octets += HexNoLeadingZero(octets_[static_cast<std::size_t>(k)]);
    }
    host_.PrintPlain("Tag(" + EntryNumber(entry) + "): Hex octets are 0x" + octets);
    host_.PrintPlain("");
    host_.PrintPlain("Last tag contains more than three octets.");
    host_.PrintPlain("");
}

void CASN1::DumpInvalidLength(int32_t entry, uint8_t lengthOctet) {
    host_.PrintPlain("");
    std::string line;  // each line built in it, entry after entry
    for (int32_t k = 0; k <= entry; ++k) {
        const BerTagEntry& e = At(k);
        line.assign("Tag(");
        line += EntryNumber(k);
        line += "): 0x";
        line += e.strTagHex;
        line += ' ';
        line += e.strTagType;
        host_.PrintPlain(line);
        if (k < entry) {
            line.assign("  Length : ");
            line += std::to_string(e.strContentHex.size() / 2);
            line += " (0x";
            line += e.strLenHex;
            line += ')';
            host_.PrintPlain(line);
            if (e.blnConstructed == 0) {
                line.assign("  value  : 0x");
                line += e.strContentHex;
                host_.PrintPlain(line);
            }
        } else {
            host_.PrintPlain("  Length : Invalid length indicator for Tag-Contents Length");
            host_.PrintPlain("  Octets : 0x" + HexNoLeadingZero(lengthOctet));
        }
        host_.PrintPlain("");
    }
}

// ---- Nesting pass ----

namespace {

// The nesting pass works on the entries of the list directly (all made):
// it reads and sets each entry several times.
void CloseBlock(std::span<BerTagEntry> list, int32_t n, int32_t x, int32_t& level) {
    BerTagEntry& block = list[static_cast<std::size_t>(n)];
    --level;
    block.blnBlockClosed = -1;
    block.intClosingTagIndex = x;
    ++list[static_cast<std::size_t>(x)].intBlocksClosedHere;
}

// The earlier entries whose pending length is above 0 are the open definite
// constructors, kept in `active` in list order; only they can be reduced.
void ReduceTagLength(std::span<BerTagEntry> list, int32_t x, int32_t& level,
                     std::vector<int32_t>& active, std::vector<int32_t>& openIndefinite,
                     std::vector<int32_t>& pending) {
    const BerTagEntry& ex = list[static_cast<std::size_t>(x)];
    const int64_t used = ex.intTagOctetCount + ex.intLenOctetCount +
                         (ex.blnConstructed == 0 ? static_cast<int64_t>(ex.lngLenValue) : 0);
    for (std::size_t a = active.size(); a-- > 0;) {
        const int32_t n = active[a];
        if (n >= x) continue;
        int32_t& p = pending[static_cast<std::size_t>(n)];
        p = static_cast<int32_t>(std::max<int64_t>(p - used, -1));
        if (p > 0) continue;
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(a));
        if (p < 0) continue;  // overrun: never closed
        BerTagEntry& en = list[static_cast<std::size_t>(n)];
        if (en.blnConstructed != 0 && en.blnBlockClosed == 0) {
            CloseBlock(list, n, x, level);
            if (en.intLevel == 0) break;
        }
    }
    if (ex.blnConstructed == 0 && ex.intTagClass == 0 && ex.lngTagCode == 0 &&
        ex.intTagOctetCount == 1 && ex.lngLenValue == 0 && !openIndefinite.empty()) {
        const int32_t n = openIndefinite.back();
        openIndefinite.pop_back();
        CloseBlock(list, n, x, level);
    }
    if (ex.blnConstructed != 0 && ex.blnIndefiniteLength == 0 && ex.lngLenValue == 0) {
        CloseBlock(list, x, x, level);
    }
}

}  // namespace

int16_t CASN1::VerifyBER() {
    const int32_t count = tagCount_;
    int16_t result = count == 0 ? 1 : 0;
    if (count > 0) At(count - 1);  // every entry of the list made
    const std::span<BerTagEntry> list(entries_.data(), static_cast<std::size_t>(count));
    std::vector<int32_t>& pending = verify_.pending;
    std::vector<int32_t>& active = verify_.active;
    std::vector<int32_t>& openIndefinite = verify_.openIndefinite;
    pending.assign(static_cast<std::size_t>(count), 0);
    active.clear();
    openIndefinite.clear();
    int32_t level = 0;
    for (BerTagEntry& e : list) {
        e.intLevel = 0;
        e.intBlocksClosedHere = 0;
        e.blnBlockClosed = 0;
        e.intClosingTagIndex = 0;
        e.intSubTagCount = 0;
    }
    for (int32_t x = 0; x < count; ++x) {
        BerTagEntry& e = list[static_cast<std::size_t>(x)];
        e.intLevel = static_cast<int16_t>(std::clamp(level, -32768, 32767));
        if (e.blnConstructed != 0) {
            ++level;
            if (e.blnIndefiniteLength != 0) {
                pending[static_cast<std::size_t>(x)] = -1;
                openIndefinite.push_back(x);
            } else {
                pending[static_cast<std::size_t>(x)] = e.lngLenValue;
                if (e.lngLenValue > 0) active.push_back(x);
            }
        } else if (e.blnIndefiniteLength != 0) {
            result = 2;
            break;
        }
        ReduceTagLength(list, x, level, active, openIndefinite, pending);
    }

    // Direct sub-tags: a stack of the constructed entries still open by level.
    std::vector<int32_t>& stack = verify_.stack;
    stack.clear();
    const auto at = [&list](int32_t k) -> BerTagEntry& {
        return list[static_cast<std::size_t>(k)];
    };
    for (int32_t x = 0; x < count; ++x) {
        const BerTagEntry& e = at(x);
        while (!stack.empty() && at(stack.back()).intLevel >= e.intLevel) {
            stack.pop_back();
        }
        if (!stack.empty() && at(stack.back()).intLevel == e.intLevel - 1) {
            ++at(stack.back()).intSubTagCount;
        }
        if (e.blnConstructed != 0) stack.push_back(x);
    }

    // Constructor check, from the last entry back; one message at most.
    std::vector<int64_t>& prefix = verify_.prefix;
    prefix.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int32_t x = 0; x < count; ++x) {
        const BerTagEntry& e = at(x);
        prefix[static_cast<std::size_t>(x) + 1] = prefix[static_cast<std::size_t>(x)] +
                                                  e.intTagOctetCount + e.intLenOctetCount +
                                                  (e.blnConstructed == 0 ? e.lngContentLength : 0);
    }
    for (int32_t c = count - 1; c >= 0; --c) {
        const BerTagEntry& e = at(c);
        if (e.blnConstructed == 0 || e.blnIndefiniteLength != 0 || e.lngContentLength == 0)
            continue;
        const int32_t end = e.blnBlockClosed != 0 ? e.intClosingTagIndex : count - 1;
        if (end <= c) continue;
        const int64_t sum =
            prefix[static_cast<std::size_t>(end) + 1] - prefix[static_cast<std::size_t>(c) + 1];
        if (sum > e.lngLenValue) {
            host_.PrintPlain("");
            host_.PrintPlain("Error : Contructor tag #" + std::to_string(c) +
                             " contains more octets than its length indicator");
            host_.PrintPlain("");
            break;
        }
    }
    return result;
}

int16_t CASN1::GetBitValueFromDecimal(int32_t value, int first, int last, int width) {
    if (last < first || first > width || last > width - 1 || first < 0 || last > 31) return 0;
    const uint32_t v = static_cast<uint32_t>(value) >> first;
    const int bits = last - first + 1;
    const uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u);
    return static_cast<int16_t>(v & mask);
}

// ---- Block length in a binary file ----

namespace {

// A file stream read for block lengths.
class StreamOctets {
  public:
    explicit StreamOctets(std::istream& file) : file_(file) {}
    void Seek(int64_t offset) {
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
    }
    bool Read(int& octet) {
        const int c = file_.get();
        if (c == std::char_traits<char>::eof()) return false;
        octet = c;
        return true;
    }

  private:
    std::istream& file_;
};

// The octets of a file in memory read for block lengths: a seek past the
// end reads nothing, as on a file.
class MemoryOctets {
  public:
    explicit MemoryOctets(std::span<const uint8_t> file) : file_(file) {}
    void Seek(int64_t offset) { at_ = offset; }
    bool Read(int& octet) {
        if (at_ < 0 || static_cast<uint64_t>(at_) >= file_.size()) return false;
        octet = file_[static_cast<std::size_t>(at_++)];
        return true;
    }

  private:
    std::span<const uint8_t> file_;
    int64_t at_ = 0;
};

}  // namespace

int32_t CASN1::FindUnknownBlockLength(int32_t position, std::istream& file) {
    StreamOctets octets(file);
    return FindBlockLength(position, octets);
}

int32_t CASN1::FindUnknownBlockLength(int32_t position, std::span<const uint8_t> file) {
    MemoryOctets octets(file);
    return FindBlockLength(position, octets);
}

template <class File>
int32_t CASN1::FindBlockLength(int32_t position, File& file) {
    file.Seek(std::max(position, 1) - 1);
    const auto readOctet = [&file](int& octet) { return file.Read(octet); };
    const auto endInHeader = [this] {
        host_.PrintPlain("WARNING : File ends inside a tag header.");
        return 0;
    };
    int64_t count = 0;
    int32_t opened = 0;
    int32_t eocs = 0;
    while (true) {
        int e = 0;
        if (!readOctet(e)) return 0;
        int64_t header = 1;
        int64_t length = 0;
        int l = -1;
        if (e == 0xFF) {
            host_.ShowOk("Error : Tag octet is 0xFF");
        } else {
            // The identifier's first octet is read already.
            bool firstGiven = false;
            const BerIdentifier id = ReadBerIdentifier(
                [&](uint8_t& o) {
                    int c = e;
                    if (firstGiven && !readOctet(c)) return false;
                    firstGiven = true;
                    o = static_cast<uint8_t>(c);
                    return true;
                },
                3);
            header = id.octets;
            if (id.status == BerStatus::kCut) return endInHeader();
            if (id.status == BerStatus::kTooWide) {
                host_.ShowOk("Error : Tag contains more than three octets");
                host_.PrintPlain("");
                host_.PrintPlain("Error : Tag contains more than three octets");
                host_.PrintPlain("");
            } else {
                // A null octet with a non-zero length octet first in the
                // block: a one-octet block, whatever follows.
                bool nullLead = false;
                const BerLength len = ReadBerLength(
                    [&](uint8_t& o) {
                        int c = 0;
                        if (nullLead || !readOctet(c)) return false;
                        if (l < 0) {
                            l = c;
                            nullLead = count == 0 && e == 0 && l != 0;
                        }
                        o = static_cast<uint8_t>(c);
                        return true;
                    },
                    3);
                if (nullLead) return 1;
                if (len.status == BerStatus::kCut) return endInHeader();
                header += len.octets;
                if (len.status != BerStatus::kOk) {
                    host_.ShowOk("Error : Tag contents length encoding is invalid.");
                    host_.PrintPlain("");
                    host_.PrintPlain("Error : Tag contents length encoding is invalid.");
                    host_.PrintPlain("        Invalid single octet length. Octet = 0x" +
                                     HexNoLeadingZero(static_cast<uint8_t>(l)));
                    host_.PrintPlain("");
                } else if (len.indefinite) {
                    ++opened;
                } else {
                    length = static_cast<int64_t>(len.value);
                }
            }
        }
        count += header + length;
        if (count > INT32_MAX) return 0;
        if (opened > 0) {
            if (e == 0 && l == 0) ++eocs;
            if (eocs < opened) {
                if (length > 0) file.Seek(static_cast<int64_t>(position) - 1 + count);
                continue;
            }
        }
        return static_cast<int32_t>(count);
    }
}

}  // namespace quorvan
