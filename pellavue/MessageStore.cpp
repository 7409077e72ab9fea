#include "pellavue/MessageStore.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "pellavue/Classifier.h"
#include "pellavue/TextOps.h"
#include "pellavue/TraceFile.h"

namespace pellavue {

using text::InStr;

namespace {

// The texts that start a message.
constexpr std::string_view kStartMarkers[] = {
    "(DSS1)", "(MTP",    "(ABIS)", "(BSSAP)", "(BSSMAP)", "(M3UA)", "(BICC)",           "(ISUP)",
    "(GCP)",  "(ALCAP)", "(DTAP)", "(MAP)",   "(INAP)",   "(CAP",   "value RANAP-PDU ", "(PEMRIC)",
};

bool ContainsStartMarker(std::string_view line) {
    for (const std::string_view marker : kStartMarkers) {
        if (line.find(marker) != std::string_view::npos) return true;
    }
    return false;
}

// Reads a trace file line by line in blocks, keeping where each line lies.
// A line ends with LF or CR LF (the CR is not part of it), and a last line
// without an end counts as a line.
class LineReader {
  public:
    struct Line {
        std::string_view text;  // valid until the next call of Next
        uint64_t start = 0;     // offset of its first octet
        uint64_t end = 0;       // offset after its line end
    };

    explicit LineReader(const TraceFile& file) : file_(file) {}

    // The next line; false at the end of the file or when a read failed.
    bool Next(Line& line) {
        for (;;) {
            const size_t lf = buffer_.find('\n', std::max(pos_, searched_));
            if (lf != std::string::npos || atEnd_) {
                if (lf == std::string::npos && pos_ >= buffer_.size()) return false;
                const size_t stop = lf == std::string::npos ? buffer_.size() : lf;
                const size_t next = lf == std::string::npos ? buffer_.size() : lf + 1;
                size_t textEnd = stop;
                if (lf != std::string::npos && textEnd > pos_ && buffer_[textEnd - 1] == '\r') {
                    --textEnd;
                }
                line.text = std::string_view(buffer_).substr(pos_, textEnd - pos_);
                line.start = bufferOffset_ + pos_;
                line.end = bufferOffset_ + next;
                pos_ = next;
                searched_ = 0;
                return true;
            }
            if (!Fill()) return false;
        }
    }

    const std::string& Failure() const { return failure_; }

  private:
    // Drops the lines already handed out and appends the next block.
    bool Fill() {
        buffer_.erase(0, pos_);
        bufferOffset_ += pos_;
        pos_ = 0;
        // What is there holds no line end: a long line is searched once.
        searched_ = buffer_.size();
        if (!file_.ReadAt(bufferOffset_ + buffer_.size(), kBlock, block_, failure_)) return false;
        if (block_.empty()) atEnd_ = true;
        buffer_ += block_;
        return true;
    }

    static constexpr size_t kBlock = 1 << 20;
    const TraceFile& file_;
    std::string buffer_;
    std::string block_;
    size_t pos_ = 0;
    size_t searched_ = 0;
    uint64_t bufferOffset_ = 0;
    bool atEnd_ = false;
    std::string failure_;
};

// The text of a message from its octets in the file: every line end becomes
// CR LF.
void ToCrLfLines(std::string& octets) {
    size_t lf = octets.find('\n');
    while (lf != std::string::npos && lf > 0 && octets[lf - 1] == '\r') {
        lf = octets.find('\n', lf + 1);
    }
    if (lf == std::string::npos) return;
    std::string out;
    out.reserve(octets.size() + octets.size() / 32);
    for (size_t i = 0; i < octets.size(); ++i) {
        if (octets[i] == '\n' && (i == 0 || octets[i - 1] != '\r')) out += '\r';
        out += octets[i];
    }
    octets = std::move(out);
}

// Room kept for the text of the next message; a larger one is given back.
constexpr size_t kKeptRoom = 1 << 20;

// The trimmed text after the first ":" of a header line.
std::string HeaderValue(std::string_view line) {
    const int colon = InStr(line, ":");
    return text::Trim(text::Mid(line, colon + 1));
}

}  // namespace

const C7MessageRecord* clsC7Messages::Current() const {
    if (current_ < 1 || current_ > total_) return nullptr;
    return &messages_[static_cast<size_t>(current_)].record;
}

std::string clsC7Messages::C7MessageData() const {
    std::string text;
    std::string failure;
    if (!ReadMessageText(current_, text, failure)) text.clear();
    return text;
}

bool clsC7Messages::ReadMessageText(int16_t n, std::string& out, std::string& failure) const {
    out.clear();
    if (n < 1 || n > total_ || !file_) {
        failure = "no such message";
        return false;
    }
    const StoredMessage& m = messages_[static_cast<size_t>(n)];
    if (!file_->ReadAt(m.offset, static_cast<size_t>(m.length), out, failure)) return false;
    if (out.size() != m.length) {
        // The file is shorter than when it was read.
        failure = kTraceChanged;
        out.clear();
        return false;
    }
    ToCrLfLines(out);
    return true;
}

bool clsC7Messages::TextChanged() const {
    return file_ && file_->Changed();
}

std::string clsC7Messages::FileName() const {
    return file_ ? file_->Path() : std::string();
}
std::string clsC7Messages::MsgMTPOPC() const {
    const auto* r = Current();
    return r ? r->MsgMTPOPC : std::string();
}
std::string clsC7Messages::MsgMTPDPC() const {
    const auto* r = Current();
    return r ? r->MsgMTPDPC : std::string();
}
std::string clsC7Messages::C7MessageType() const {
    const auto* r = Current();
    return r ? r->C7MessageType : std::string();
}
std::string clsC7Messages::C7ComponentType() const {
    const auto* r = Current();
    return r ? r->C7ComponentType : std::string();
}
std::string clsC7Messages::TimeStamp() const {
    const auto* r = Current();
    return r ? r->TimeStamp : std::string();
}
std::string clsC7Messages::sQUORVANDirection() const {
    const auto* r = Current();
    return r ? r->sQUORVANDirection : std::string();
}
std::string clsC7Messages::SecInformation() const {
    const auto* r = Current();
    return r ? r->SecInformation : std::string();
}
bool clsC7Messages::bC7TestMsg() const {
    const auto* r = Current();
    return r != nullptr && r->bC7TestMsg;
}
bool clsC7Messages::MsgSelectForPrint() const {
    const auto* r = Current();
    return r != nullptr && r->MsgSelectForPrint;
}
bool clsC7Messages::FoundString() const {
    const auto* r = Current();
    return r != nullptr && r->FoundString;
}

int16_t clsC7Messages::CountSelectedMsg() const {
    int16_t count = 0;
    for (int i = 1; i <= total_; ++i) {
        if (messages_[static_cast<size_t>(i)].record.MsgSelectForPrint) ++count;
    }
    return count;
}

void clsC7Messages::SelectedMsgforPrintout(int16_t n, platform::UserInterface& ui) {
    if (n >= 1 && n <= total_) {
        messages_[static_cast<size_t>(n)].record.MsgSelectForPrint = true;
        selectivePrint_ = true;
        return;
    }
    ui.ShowMessage(platform::MessageBox{"Message can not be selected for printout", "Pellavue",
                                        platform::BoxButtons::Ok, platform::BoxIcon::Information,
                                        platform::BoxAnswer::Ok});
}

void clsC7Messages::ResetSelectMsgforPrintout() {
    for (auto& m : messages_) m.record.MsgSelectForPrint = false;
    selectivePrint_ = false;
}

void clsC7Messages::ResetFindFilteredMsg() {
    for (auto& m : messages_) m.record.FoundString = false;
    findFilterActive_ = false;
    findStringData_.clear();
}

void clsC7Messages::Reset() {
    messages_.assign(1, StoredMessage{});
    file_.reset();
    total_ = 0;
    current_ = 0;
    selectivePrint_ = false;
    findFilterActive_ = false;
    findCaseSensitive_ = false;
    findWholeWordOnly_ = false;
    findStringData_.clear();
}

bool clsC7Messages::ReadLogFile(const std::string& fileName) {
    readFailure_.clear();
    if (fileName.empty()) {
        readFailure_ = "no file name";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        readFailure_ = "no such file";
        return false;
    }

    Reset();
    file_ = TraceFile::Open(fileName, readFailure_);
    if (!file_) return false;
    LineReader reader(*file_);

    std::string pendingTimeStamp;
    std::string pendingDirection;
    // The text of the message being read, for the classifier; its room is
    // kept from message to message.
    std::string text;
    LineReader::Line line;
    while (reader.Next(line)) {
        if (line.text.find("QUORVAN TIMESTAMP") != std::string_view::npos &&
            line.text.find(':') != std::string_view::npos) {
            pendingTimeStamp = HeaderValue(line.text);
        }
        if (line.text.find("QUORVAN MESSAGE DIRECTION") != std::string_view::npos &&
            line.text.find(':') != std::string_view::npos) {
            pendingDirection = HeaderValue(line.text);
        }
        if (!ContainsStartMarker(line.text)) continue;

        // A further message would not fit the 16-bit count.
        if (total_ >= kMaxMessages) {
            readFailure_ = "more than " + std::to_string(kMaxMessages) + " messages";
            return false;
        }
        ++total_;
        StoredMessage stored;
        stored.offset = line.start;
        C7MessageRecord& record = stored.record;
        record.MsgMTPDPC = "DPC";
        record.MsgMTPOPC = "OPC";
        record.TimeStamp = pendingTimeStamp;
        pendingTimeStamp.clear();

        // Gather up to the end line; when the file ends first, the line read
        // last is not part of the message.
        text.clear();
        bool readFailed = false;
        while (line.text.find("END - DATA") == std::string_view::npos) {
            const size_t kept = text.size();
            const uint64_t lineEnd = line.end;
            text += line.text;
            text += text::kCrLf;
            if (!reader.Next(line)) {
                text.resize(kept);
                readFailed = !reader.Failure().empty();
                break;
            }
            stored.length = lineEnd - stored.offset;
        }

        record.C7MessageData = std::move(text);
        AnalyseMessage(record);

        const std::string& data = record.C7MessageData;
        if (data.find("\r\n(ABIS)") != std::string::npos) {
            record.sQUORVANDirection = pendingDirection;
            if (pendingDirection == "SENT") {
                record.MsgMTPOPC = "BSC";
                record.MsgMTPDPC = "BTS";
            } else if (pendingDirection == "RECEIVED") {
                record.MsgMTPOPC = "BTS";
                record.MsgMTPDPC = "BSC";
            }
        }
        if (data.find("\r\n(DSS1)") != std::string::npos) {
            record.sQUORVANDirection = pendingDirection;
            if (pendingDirection == "SENT") {
                record.MsgMTPOPC = "MSC";
                record.MsgMTPDPC = "PBX";
            } else {
                record.MsgMTPOPC = "PBX";
                record.MsgMTPDPC = "MSC";
            }
        }
        pendingDirection.clear();
        // The text goes back to the reading room; the store keeps its place.
        text = std::move(record.C7MessageData);
        record.C7MessageData = std::string();
        if (text.capacity() > kKeptRoom) text = std::string();
        messages_.push_back(std::move(stored));
        if (readFailed) {
            readFailure_ = reader.Failure();
            return false;
        }
    }
    if (!reader.Failure().empty()) {
        readFailure_ = reader.Failure();
        return false;
    }
    return true;
}

bool clsC7Messages::CheckOPCDPC() const {
    for (int i = 1; i <= total_; ++i) {
        if (!messages_[static_cast<size_t>(i)].record.MsgMTPOPC.empty()) return true;
    }
    return false;
}

namespace {

void AddUniquePoint(std::vector<std::string>& list, const std::string& point) {
    if (point.empty()) return;
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i] == point) return;
    }
    list.push_back(point);
}

}  // namespace

int16_t clsC7Messages::FindUniqueSP(bool includeTestMessages) {
    uniqueSP_.assign(1, std::string());
    for (int i = 1; i <= total_; ++i) {
        const auto& m = messages_[static_cast<size_t>(i)].record;
        if (!includeTestMessages && m.bC7TestMsg) continue;
        AddUniquePoint(uniqueSP_, m.MsgMTPOPC);
        AddUniquePoint(uniqueSP_, m.MsgMTPDPC);
    }
    return static_cast<int16_t>(uniqueSP_.size() - 1);
}

int16_t clsC7Messages::FindUniqueSP_Selmsg() {
    uniqueSP_.assign(1, std::string());
    for (int i = 1; i <= total_; ++i) {
        const auto& m = messages_[static_cast<size_t>(i)].record;
        if (!m.MsgSelectForPrint || m.bC7TestMsg) continue;
        AddUniquePoint(uniqueSP_, m.MsgMTPOPC);
        AddUniquePoint(uniqueSP_, m.MsgMTPDPC);
    }
    return static_cast<int16_t>(uniqueSP_.size() - 1);
}

std::string clsC7Messages::UniqueSP(int index) const {
    if (index < 0 || index >= static_cast<int>(uniqueSP_.size())) return {};
    return uniqueSP_[static_cast<size_t>(index)];
}

int16_t clsC7Messages::OnlyTestMessages() const {
    if (total_ == 0) return 0;
    for (int i = 1; i <= total_; ++i) {
        if (!messages_[static_cast<size_t>(i)].record.bC7TestMsg) return 0;
    }
    return total_;
}

}  // namespace pellavue
