// CAsn1Bin: a BER-encoded binary file read as a stream, one tag (or one
// closing of a constructor) a call, straight from the open file. Memory is
// held for the nesting depth only, whatever the size of the file.
//
// Flags follow the decoder convention: -1 true, 0 false.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextFileWriter.h"

namespace quorvan {

class Asn1Host;
class CTagData;

class CAsn1Bin {
  public:
    explicit CAsn1Bin(Asn1Host& host);

    // The input: a stream opened in binary mode by the caller, kept open by it.
    void SaveInBinFileNum(std::istream& file);
    void SaveOutTextFileName(const std::string& fileName);
    // 0 a closing, 1 a tag, 2 the end (or a stop on error), 3 an EOC tag that
    // closes the innermost constructor, 4 an empty constructed tag.
    int16_t GetNextTag(CTagData& tag, int16_t print, int16_t printToFile, int16_t& stopOnError);
    void UpdateSavedTagLengths(int16_t indefinite, int64_t length);
    int16_t PrintAllTags(int16_t print, int16_t printToFile, int16_t stopOnError, int16_t sample,
                         int32_t tagsToPrint, const std::string& moduleFileName);
    void Reset();
    void ClearEOCEndTag(CTagData& tag);
    int32_t ReadAsn1TagLength();

    int32_t EocCount() const { return eocCount_; }
    int32_t IndefiniteCount() const { return indefiniteCount_; }
    int16_t EocCheckResult() const { return eocCheck_; }
    int32_t Level() const { return level_; }

  private:
    struct OpenConstructor {
        int16_t indefinite = 0;
        int64_t declared = 0;
        int64_t consumed = 0;
    };

    // What the reads of one tag's identifier and length found.
    struct TagHeader {
        int64_t tagStart = 0;  // file position of the identifier
        std::string idText;    // the identifier octets in hex
        int headerOctets = 0;
        bool tooLong = false;  // an identifier of more than three octets
        bool constructed = false;
        int64_t length = 0;
        bool indefinite = false;
        int lengthOctets = 0;
        std::string lengthHex;
    };

    bool ReadOctet(uint8_t& octet);
    // The steps of GetNextTag.
    std::optional<int16_t> ReadTagIdentifier(CTagData& tag, int16_t stopOnError, TagHeader& head);
    std::optional<int16_t> ReadTagLength(CTagData& tag, TagHeader& head);
    void ReadPrimitiveContents(CTagData& tag, int64_t length);
    int16_t AccountTagRead(CTagData& tag, TagHeader& head);
    void Emit(std::string_view label, std::string_view value, int32_t level);
    void EmitText(const std::string& text);

    Asn1Host& host_;
    std::istream* in_ = nullptr;
    std::string outName_;
    bool outNameGiven_ = false;
    platform::TextFileWriter out_;
    bool printOn_ = false;
    bool fileOn_ = false;

    int64_t readPosition_ = 1;  // 1-based position of the next tag
    int64_t filePosition_ = 0;  // 0-based position of the next octet read
    bool firstRead_ = true;
    int32_t tagCounter_ = 0;
    int32_t indefiniteCount_ = 0;
    int32_t eocCount_ = 0;
    int64_t lengthFigure_ = 0;
    bool firstTagIndefinite_ = false;
    int64_t tagsRead_ = 0;
    int32_t level_ = -1;
    std::vector<OpenConstructor> stack_;
    int32_t pendingClosings_ = 0;
    int16_t eocCheck_ = 0;
    bool nestingReported_ = false;
    // Reads past the contents of an indefinite-length value whose contents
    // start at the read position, up to and with its end-of-contents; the
    // octets passed over.
    int64_t SkipIndefiniteContents();
    std::string line_;
    std::string contents_;
};

}  // namespace quorvan

namespace quorvan {

// Tools > "Raw ASN.1 BER Decoding of Binary File" once a file is chosen:
// "Open file : ", every BER tag of the file raw, "Close file : ".
void DecodeRawBinaryAsn1File(Asn1Host& host, const std::string& path);

}  // namespace quorvan
