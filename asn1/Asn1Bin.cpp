// The stream reader of BER-encoded binary files.
#include "asn1/Asn1Bin.h"

#include <fstream>
#include <system_error>

#include "asn1/Asn1Host.h"
#include "asn1/BerHeader.h"
#include "asn1/BerTagList.h"
#include "asn1/BerText.h"
#include "asn1/TagData.h"

namespace quorvan {

namespace {

constexpr std::size_t kLabelWidth = 50;
constexpr std::size_t kContentsChunk = 64 * 1024;

}  // namespace

CAsn1Bin::CAsn1Bin(Asn1Host& host) : host_(host) {
    Reset();
}

void CAsn1Bin::SaveInBinFileNum(std::istream& file) {
    in_ = &file;
    filePosition_ = -1;  // unknown: the next read seeks
}

void CAsn1Bin::SaveOutTextFileName(const std::string& fileName) {
    outName_ = fileName;
    outNameGiven_ = true;
}

void CAsn1Bin::Reset() {
    readPosition_ = 1;
    firstRead_ = true;
    tagCounter_ = 0;
    indefiniteCount_ = 0;
    eocCount_ = 0;
    lengthFigure_ = 0;
    firstTagIndefinite_ = false;
    tagsRead_ = 0;
    level_ = -1;
    stack_.assign(10, OpenConstructor{});
    pendingClosings_ = 0;
    eocCheck_ = 0;
    filePosition_ = -1;
    nestingReported_ = false;
}

bool CAsn1Bin::ReadOctet(uint8_t& octet) {
    if (in_ == nullptr) return false;
    std::char_traits<char>::int_type c = std::char_traits<char>::eof();
    // The file buffer is read directly, so a read error (a folder given as
    // the file, a failing disk) comes as an exception: it ends the file.
    try {
        c = in_->rdbuf()->sbumpc();
    } catch (const std::ios_base::failure&) {
        return false;
    }
    if (c == std::char_traits<char>::eof()) return false;
    octet = static_cast<uint8_t>(c);
    ++filePosition_;
    return true;
}

void CAsn1Bin::EmitText(const std::string& text) {
    if (printOn_) host_.PrintPlain(text);
    if (fileOn_ && out_.IsOpen()) out_.WriteLine(text);
}

// The label padded to 50 characters, ": ", two blanks a level plus two, the value.
void CAsn1Bin::Emit(std::string_view label, std::string_view value, int32_t level) {
    if (!printOn_ && !fileOn_) return;
    line_.assign(label);
    if (line_.size() < kLabelWidth) line_.resize(kLabelWidth, ' ');
    line_ += ": ";
    line_.append(static_cast<std::size_t>(std::max(2 * level + 2, 0)), ' ');
    line_ += value;
    EmitText(line_);
}

void CAsn1Bin::UpdateSavedTagLengths(int16_t indefinite, int64_t length) {
    ++level_;
    if (static_cast<std::size_t>(level_) >= stack_.size()) stack_.resize(stack_.size() + 10);
    OpenConstructor& l = stack_[static_cast<std::size_t>(level_)];
    l.indefinite = indefinite;
    l.consumed = 0;
    l.declared = indefinite != 0 ? 0 : length;
}

void CAsn1Bin::ClearEOCEndTag(CTagData& tag) {
    if (pendingClosings_ <= 0) return;
    --pendingClosings_;
    tag.bytStepTagNumber = 0;
    --level_;
    tag.lngContructorLevel = level_;
}

// The identifier octets (at most three) and their printout; a result when
// the read ends here.
std::optional<int16_t> CAsn1Bin::ReadTagIdentifier(CTagData& tag, int16_t stopOnError,
                                                   TagHeader& head) {
    const BerIdentifier id = ReadBerIdentifier(
        [&](uint8_t& o) {
            if (!ReadOctet(o)) return false;
            if (!head.idText.empty()) head.idText += ' ';
            head.idText += HexByte(o);
            return true;
        },
        3);
    if (id.octets == 0) return 2;
    const uint8_t first = id.first;
    const auto number = static_cast<int32_t>(id.number);
    head.headerOctets = static_cast<int>(id.octets);
    head.tooLong = id.status == BerStatus::kTooWide;
    const bool endInIdentifier = id.status == BerStatus::kCut;
    head.constructed = (first & 0x20) != 0;
    const int tagClass = first >> 6;
    tag.TagForm = head.constructed ? 1 : 0;
    tag.TagClass = static_cast<int16_t>(tagClass);
    tag.TagCode = number;
    tag.bytStepTagNumber = 1;
    tag.lngContructorLevel = level_;
    if (head.tooLong) {
        host_.ShowOk("Error : Tag contains more than three octets");
        if (stopOnError == -1) {
            host_.PrintPlain("");
            host_.PrintPlain("Error : Tag contains more than three octets");
            host_.PrintPlain("");
            return 2;
        }
    }
    const std::string description = BerTagDescription(head.constructed, tagClass, number);
    tag.strTagHexString = head.idText;
    tag.strTagTypeString = description;
    Emit("Tag #" + std::to_string(tagCounter_),
         head.idText + (head.constructed ? ", { " : ", ") + description, level_);
    if (endInIdentifier) {
        host_.ShowOk("File End");
        return 2;
    }
    return std::nullopt;
}

// The length octets and their printout; a result when the read ends here.
std::optional<int16_t> CAsn1Bin::ReadTagLength(CTagData& tag, TagHeader& head) {
    if (!head.tooLong) {
        // Stops after a null identifier with a non-zero length octet, and
        // after the octet that takes a long-form length past 32 bits.
        bool trailingNull = false;
        bool wide = false;
        const BerLength len = ReadBerLength([&](uint8_t& o) {
            if (trailingNull || wide || !ReadOctet(o)) return false;
            if (head.lengthOctets++ == 0) {
                head.lengthHex = HexByte(o);
                trailingNull = head.idText == "00" && o != 0;
            } else {
                head.lengthHex += ' ' + HexByte(o);
                head.length = head.length * 256 + o;
                wide = head.length > INT32_MAX;
            }
            return true;
        });
        if (head.lengthOctets == 0) {
            host_.ShowOk("File End");
            return 2;
        }
        if (trailingNull) {
            // A trailing null octet: the next tag starts at the octet after it.
            Emit(" WARNING - Trailing null octet.",
                 "Assuming next octet as first octet in next tag.", -1);
            readPosition_ = head.tagStart + 2;
            filePosition_ = -1;
            ++tagsRead_;
            return 1;
        }
        if (!wide && len.status == BerStatus::kCut) return 2;
        if (wide || len.status == BerStatus::kReserved || len.count > 4) {
            host_.PrintPlain("Error : Tag length is wider than 32 bits. Length octets : " +
                             head.lengthHex);
            return 2;
        }
        head.indefinite = len.indefinite;
        if (head.indefinite) ++indefiniteCount_;
        head.length = static_cast<int64_t>(len.value);
    }
    const std::string lengthText =
        head.indefinite ? std::string("UNDEF") : std::to_string(head.length);
    tag.strLenValue = lengthText;
    tag.strLenHexString = head.lengthHex;
    Emit(" Length", "  " + lengthText + " (" + head.lengthHex + ")", level_);
    return std::nullopt;
}

// The contents of a primitive: the octets present, never more.
void CAsn1Bin::ReadPrimitiveContents(CTagData& tag, int64_t length) {
    contents_.clear();
    int64_t present = 0;
    if (length > 0) {
        std::string chunk;
        while (present < length) {
            const auto want = static_cast<std::size_t>(
                std::min<int64_t>(length - present, static_cast<int64_t>(kContentsChunk)));
            chunk.resize(want);
            std::streamsize got = 0;
            try {
                got = in_->rdbuf()->sgetn(chunk.data(), static_cast<std::streamsize>(want));
            } catch (const std::ios_base::failure&) {
                break;
            }
            if (got <= 0) break;
            filePosition_ += got;
            present += got;
            for (std::streamsize k = 0; k < got; ++k) {
                contents_ += HexByte(static_cast<uint8_t>(chunk[static_cast<std::size_t>(k)]));
            }
            if (static_cast<std::size_t>(got) < want) break;
        }
        if (printOn_ || fileOn_) {
            std::string value = "  ";
            value.reserve(contents_.size() * 3 / 2 + 2);
            for (std::size_t k = 0; k < contents_.size(); k += 2) {
                value.append(contents_, k, 2);
                value += ' ';
            }
            Emit("  Value", value, level_);
        }
        if (present < length) {
            const std::string warning =
                "WARNING : File ends inside tag contents. Missing octets = " +
                std::to_string(length - present);
            if (printOn_ || fileOn_) {
                EmitText(warning);
            } else {
                host_.PrintPlain(warning);
            }
        }
    }
    tag.TagConString = contents_;
}

// The constructor levels, closings and length figure after a tag is read;
// the result of the read.
int16_t CAsn1Bin::AccountTagRead(CTagData& tag, TagHeader& head) {
    int16_t result = 1;
    const bool eoc = head.idText == "00" && head.lengthHex == "00";
    if (eoc) ++eocCount_;
    if (head.constructed && !head.indefinite && head.length == 0) {
        Emit({}, "}", level_);
        tag.TagConString.clear();
        result = 4;
    }
    // A constructor nested too deep is passed over whole, as one tag: the
    // printouts stay in proportion to the octets.
    if (head.constructed && (head.length > 0 || head.indefinite) &&
        level_ + 1 >= kBerNestingLimit) {
        if (!nestingReported_) {
            nestingReported_ = true;
            host_.PrintPlain("");
            host_.PrintPlain("Error : BER value nested deeper than " +
                             std::to_string(kBerNestingLimit) +
                             " levels. The rest of the value is not decoded.");
            host_.PrintPlain("");
        }
        if (head.indefinite) {
            head.length = SkipIndefiniteContents();
            ++eocCount_;
        } else {
            readPosition_ = filePosition_ + 1 + head.length;
        }
        tag.TagForm = 0;
        tag.TagConString.clear();
        head.constructed = false;
        head.indefinite = false;
    }
    const int32_t levelAtRead = level_;
    if (level_ >= 0) {
        if (eoc) {
            if (stack_[static_cast<std::size_t>(level_)].indefinite != 0) {
                ++pendingClosings_;
                result = 3;
            } else {
                host_.ShowOk(
                    "Error : EOC Tag found but inner most constructor is not EOC encoded.");
            }
        }
        const int64_t used =
            head.headerOctets + head.lengthOctets + (head.constructed ? 0 : head.length);
        for (int32_t lv = level_; lv >= 0; --lv) {
            OpenConstructor& l = stack_[static_cast<std::size_t>(lv)];
            if (l.indefinite != 0) continue;
            l.consumed += used;
            if (l.consumed == l.declared) ++pendingClosings_;
        }
    }
    if (head.constructed && (head.length > 0 || head.indefinite)) {
        UpdateSavedTagLengths(head.indefinite ? -1 : 0, head.length);
    }
    if (tagsRead_ == 0) {
        firstTagIndefinite_ = head.indefinite;
        lengthFigure_ = head.indefinite ? -1 : head.headerOctets + head.lengthOctets + head.length;
    } else if (!firstTagIndefinite_ || lengthFigure_ != -1 || (eoc && levelAtRead == 0)) {
        lengthFigure_ = filePosition_;
    }
    ++tagsRead_;
    return result;
}

int16_t CAsn1Bin::GetNextTag(CTagData& tag, int16_t print, int16_t printToFile,
                             int16_t& stopOnError) {
    printOn_ = print == -1;
    fileOn_ = printToFile == -1;
    if (pendingClosings_ > 0) {
        --pendingClosings_;
        tag.bytStepTagNumber = 0;
        --level_;
        tag.lngContructorLevel = level_;
        Emit({}, "}", level_);
        return 0;
    }
    if (firstRead_) {
        firstRead_ = false;
        readPosition_ = 1;
        tagsRead_ = 0;
        lengthFigure_ = 0;
    }
    if (in_ == nullptr) return 2;
    if (filePosition_ != readPosition_ - 1) {
        in_->clear();
        in_->seekg(static_cast<std::streamoff>(readPosition_ - 1));
        if (!*in_) return 2;
        filePosition_ = readPosition_ - 1;
    }
    TagHeader head;
    head.tagStart = filePosition_;

    if (const std::optional<int16_t> end = ReadTagIdentifier(tag, stopOnError, head)) return *end;
    if (const std::optional<int16_t> end = ReadTagLength(tag, head)) return *end;
    if (!head.constructed) ReadPrimitiveContents(tag, head.length);
    readPosition_ = filePosition_ + 1;
    return AccountTagRead(tag, head);
}

int64_t CAsn1Bin::SkipIndefiniteContents() {
    const int64_t start = filePosition_;
    int64_t depth = 1;
    const auto next = [this](uint8_t& o) { return ReadOctet(o); };
    while (depth > 0) {
        const BerIdentifier id = ReadBerIdentifier(next);
        if (id.status != BerStatus::kOk) break;
        // Long-form lengths of more than four octets end the scan; one cut
        // by the end of the file steps over what its octets gave.
        const BerLength len = ReadBerLength(next, 4);
        if (len.octets == 0 || len.status == BerStatus::kTooWide ||
            len.status == BerStatus::kReserved)
            break;
        if (BerHeader{id, len}.IsEndOfContents()) {
            --depth;
            continue;
        }
        if (len.indefinite) {
            if (id.constructed) ++depth;
            continue;
        }
        const auto length = static_cast<int64_t>(len.value);
        in_->clear();
        in_->seekg(static_cast<std::streamoff>(filePosition_ + length));
        if (!*in_) break;
        filePosition_ += length;
    }
    readPosition_ = filePosition_ + 1;
    return filePosition_ - start;
}

int16_t CAsn1Bin::PrintAllTags(int16_t print, int16_t printToFile, int16_t stopOnError,
                               int16_t sample, int32_t tagsToPrint, const std::string&) {
    if (printToFile == -1) {
        std::filesystem::path path;
        if (outNameGiven_) {
            path = outName_;
        } else {
            const std::filesystem::path folder = host_.ProgramFolder() / "TEMP";
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            path = folder / "PRINTASN1.txt";
        }
        out_.Open(path);
    }
    CTagData tag;
    int16_t stop = stopOnError;
    while (true) {
        const int16_t result = GetNextTag(tag, print, printToFile, stop);
        if (result == 2) break;
        tagCounter_ += tag.bytStepTagNumber;
        if (sample == -1 && tagCounter_ > tagsToPrint) {
            host_.PrintPlain("");
            host_.PrintPlain("End of sample ASN.1 decoded data. ");
            host_.PrintPlain("");
            break;
        }
    }
    eocCheck_ = eocCount_ == indefiniteCount_ ? -1 : 0;
    if (printToFile == -1) {
        out_.WriteLine("");
        out_.WriteLine(eocCheck_ == -1
                           ? "No Errors found : EOC Tag count same as EOC endcoded constructors."
                           : "Error : EOC Tag count does not match EOC endcoded constructors.");
        out_.Close();
    }
    return eocCheck_;
}

int32_t CAsn1Bin::ReadAsn1TagLength() {
    CTagData tag;
    int16_t stop = 0;
    if (GetNextTag(tag, 0, 0, stop) != 1) return static_cast<int32_t>(lengthFigure_);
    while (lengthFigure_ == -1) {
        const int16_t result = GetNextTag(tag, 0, 0, stop);
        if (result == 2) return -1;
    }
    return static_cast<int32_t>(lengthFigure_);
}

}  // namespace quorvan

namespace quorvan {

void DecodeRawBinaryAsn1File(Asn1Host& host, const std::string& path) {
    host.PrintPlain("Open file : " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        host.PrintPlain("Error : Can not open file : " + path);
        return;
    }
    CAsn1Bin reader(host);
    reader.SaveInBinFileNum(file);
    reader.SaveOutTextFileName((host.ProgramFolder() / "TEMP" / "PRINTASN1.txt").string());
    reader.PrintAllTags(-1, 0, 0, 0, 0, {});
    file.close();
    host.PrintPlain("Close file : " + path);
}

}  // namespace quorvan
