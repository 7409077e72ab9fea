#include "pellavue/MessageStore.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "pellavue/Classifier.h"
#include "pellavue/TextOps.h"
#include "pellavue/TraceFile.h"
#include "platform/LineReader.h"

namespace pellavue {

using text::InStr;

namespace {

// The texts that start a message when a line holds them; all but the RANAP
// value's begin with "(".
constexpr std::string_view kRanapValue = "value RANAP-PDU ";
constexpr std::string_view kStartMarkers[] = {
    "(DSS1)", "(MTP",    "(ABIS)", "(BSSAP)", "(BSSMAP)", "(M3UA)", "(BICC)",    "(ISUP)",
    "(GCP)",  "(ALCAP)", "(DTAP)", "(MAP)",   "(INAP)",   "(CAP",   kRanapValue, "(PEMRIC)",
};

// Two decoders open a message of their own, without a lower layer: TCAP
// handed over without SCCP (analyzer logs) writes the marker of an unknown
// TCAP user, and the IUP decoder called straight from a telephony monitor
// printout writes its own. Their lines begin with the marker; the printout
// lines echoed between messages may hold "(IUP)" elsewhere.
constexpr std::string_view kTcapUnknownUser = "(?\?\?)";
constexpr std::string_view kIup = "(IUP)";

bool StartsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

bool ContainsStartMarker(std::string_view line) {
    if (line.find('(') == std::string_view::npos) {
        return line.find(kRanapValue) != std::string_view::npos;
    }
    for (const std::string_view marker : kStartMarkers) {
        if (line.find(marker) != std::string_view::npos) return true;
    }
    return StartsWith(line, kTcapUnknownUser) || StartsWith(line, kIup);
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

    // The next line; false at the end of the file, when a read failed, and
    // at binary octets (a NUL, which no trace holds), with Failure() saying
    // why. A line longer than the bound is handed on cut to it (what marks
    // a message lies at a line's start), its offsets still the whole line's:
    // memory stays flat however long the line is.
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
                line.text = std::string_view(buffer_).substr(
                    pos_, std::min(textEnd - pos_, platform::kMaxLineOctets));
                line.start = bufferOffset_ + pos_;
                line.end = bufferOffset_ + next;
                pos_ = next;
                searched_ = 0;
                return true;
            }
            if (buffer_.size() - pos_ > platform::kMaxLineOctets + 1) return LongLine(line);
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
        // A short block is the end of the file (a read gives fewer octets
        // only there): no further read to find that out.
        if (block_.size() < kBlock) atEnd_ = true;
        if (const auto nul = block_.find('\0'); nul != std::string::npos) {
            failure_ = "binary data, not text: a NUL octet at offset " +
                       std::to_string(bufferOffset_ + buffer_.size() + nul);
            return false;
        }
        buffer_ += block_;
        return true;
    }

    // The line at pos_ runs past the bound: its first octets are kept, the
    // rest is read over block by block up to its line feed (or the end).
    bool LongLine(Line& line) {
        head_.assign(buffer_, pos_, platform::kMaxLineOctets);
        line.start = bufferOffset_ + pos_;
        for (;;) {
            bufferOffset_ += buffer_.size();
            buffer_.clear();
            pos_ = 0;
            if (!Fill()) return false;
            const size_t lf = buffer_.find('\n');
            if (lf != std::string::npos || atEnd_) {
                pos_ = lf == std::string::npos ? buffer_.size() : lf + 1;
                searched_ = 0;
                line.text = head_;
                line.end = bufferOffset_ + pos_;
                return true;
            }
        }
    }

    static constexpr size_t kBlock = 1 << 20;
    const TraceFile& file_;
    std::string buffer_;
    std::string block_;
    size_t pos_ = 0;
    size_t searched_ = 0;
    uint64_t bufferOffset_ = 0;
    std::string head_;  // the kept start of a line longer than the bound
    bool atEnd_ = false;
    std::string failure_;
};

// The text of a message from its octets in the file: every line end becomes
// CR LF. In place, from the back: each stretch between line feeds moves once.
void ToCrLfLines(std::string& octets) {
    std::size_t missing = 0;
    for (std::size_t lf = octets.find('\n'); lf != std::string::npos;
         lf = octets.find('\n', lf + 1)) {
        if (lf == 0 || octets[lf - 1] != '\r') ++missing;
    }
    if (missing == 0) return;
    std::size_t from = octets.size();
    octets.resize(from + missing);
    std::size_t to = octets.size();
    while (missing > 0) {
        // There is a line feed without a CR before `from`; what lies before
        // `from` is still as read.
        const auto* found = static_cast<const char*>(::memrchr(octets.data(), '\n', from));
        const auto lf = static_cast<std::size_t>(found - octets.data());
        const std::size_t length = from - lf;
        to -= length;
        std::memmove(octets.data() + to, octets.data() + lf, length);
        from = lf;
        if (lf == 0 || octets[lf - 1] != '\r') {
            octets[--to] = '\r';
            --missing;
        }
    }
}

// Room kept for the text of the next message; a larger one is given back.
constexpr size_t kKeptRoom = 1 << 20;

// The trimmed text after the first ":" of a header line.
std::string HeaderValue(std::string_view line) {
    const int colon = InStr(line, ":");
    return text::Trim(text::Mid(line, colon + 1));
}

}  // namespace

void clsC7Messages::TextPool::Clear() {
    arena_.clear();
    arena_.shrink_to_fit();
    starts_.assign({0, 0});
    starts_.shrink_to_fit();
    index_.clear();
    index_.emplace(std::string(), 0);
}

uint32_t clsC7Messages::TextPool::Intern(std::string_view text) {
    if (const auto found = index_.find(std::string(text)); found != index_.end()) {
        return found->second;
    }
    const uint32_t id = Add(text);
    index_.emplace(std::string(text), id);
    return id;
}

uint32_t clsC7Messages::TextPool::Add(std::string_view text) {
    if (text.empty()) return 0;
    arena_ += text;
    starts_.push_back(arena_.size());
    return static_cast<uint32_t>(starts_.size() - 2);
}

std::string clsC7Messages::TextPool::Text(uint32_t id) const {
    if (static_cast<size_t>(id) + 1 >= starts_.size()) return {};
    const uint64_t start = starts_[id];
    return arena_.substr(static_cast<size_t>(start), static_cast<size_t>(starts_[id + 1] - start));
}

// The record's texts and where the store keeps their numbers. Time stamps
// seldom repeat: they are not looked up.
const clsC7Messages::TextField clsC7Messages::kTextFields[] = {
    {&C7MessageRecord::MsgMTPOPC, &StoredMessage::opc, true},
    {&C7MessageRecord::MsgMTPDPC, &StoredMessage::dpc, true},
    {&C7MessageRecord::C7MessageType, &StoredMessage::type, true},
    {&C7MessageRecord::SecInformation, &StoredMessage::secondary, true},
    {&C7MessageRecord::C7ComponentType, &StoredMessage::name, true},
    {&C7MessageRecord::TimeStamp, &StoredMessage::stamp, false},
    {&C7MessageRecord::sQUORVANDirection, &StoredMessage::direction, true},
};

const clsC7Messages::StoredMessage* clsC7Messages::Current() const {
    if (current_ < 1 || current_ > total_) return nullptr;
    return &messages_[static_cast<size_t>(current_)];
}

std::string clsC7Messages::Field(uint32_t StoredMessage::*field) const {
    const StoredMessage* m = Current();
    return m ? texts_.Text(m->*field) : std::string();
}

std::string clsC7Messages::C7MessageData() const {
    std::string text;
    std::string failure;
    if (!ReadMessageText(current_, text, failure)) text.clear();
    return text;
}

bool clsC7Messages::ReadMessageText(int32_t n, std::string& out, std::string& failure) const {
    out.clear();
    if (n < 1 || n > total_ || !file_) {
        failure = "no such message";
        return false;
    }
    if (n == lastRead_) {
        if (file_->Changed()) {
            failure = kTraceChanged;
            return false;
        }
        out = lastText_;
        return true;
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
    lastRead_ = out.size() <= kKeptRoom ? n : 0;
    if (lastRead_ != 0) lastText_ = out;
    return true;
}

bool clsC7Messages::TextChanged() const {
    return file_ && file_->Changed();
}

std::string clsC7Messages::FileName() const {
    return file_ ? file_->Path() : std::string();
}
std::string clsC7Messages::MsgMTPOPC() const {
    return Field(&StoredMessage::opc);
}
std::string clsC7Messages::MsgMTPDPC() const {
    return Field(&StoredMessage::dpc);
}
std::string clsC7Messages::C7MessageType() const {
    return Field(&StoredMessage::type);
}
std::string clsC7Messages::C7ComponentType() const {
    return Field(&StoredMessage::name);
}
std::string clsC7Messages::TimeStamp() const {
    return Field(&StoredMessage::stamp);
}
std::string clsC7Messages::sQUORVANDirection() const {
    return Field(&StoredMessage::direction);
}
std::string clsC7Messages::SecInformation() const {
    return Field(&StoredMessage::secondary);
}
bool clsC7Messages::bC7TestMsg() const {
    const auto* m = Current();
    return m != nullptr && m->test;
}
bool clsC7Messages::MsgSelectForPrint() const {
    const auto* m = Current();
    return m != nullptr && m->selectForPrint;
}
bool clsC7Messages::FoundString() const {
    const auto* m = Current();
    return m != nullptr && m->found;
}

C7MessageRecord clsC7Messages::RecordOf(int32_t n) const {
    C7MessageRecord r;
    if (n < 1 || n > total_) return r;
    const StoredMessage& m = messages_[static_cast<size_t>(n)];
    for (const TextField& field : kTextFields) r.*field.text = texts_.Text(m.*field.id);
    r.bC7TestMsg = m.test;
    r.MsgSelectForPrint = m.selectForPrint;
    r.FoundString = m.found;
    return r;
}

int32_t clsC7Messages::CountSelectedMsg() const {
    int32_t count = 0;
    for (int i = 1; i <= total_; ++i) {
        if (messages_[static_cast<size_t>(i)].selectForPrint) ++count;
    }
    return count;
}

void clsC7Messages::SelectedMsgforPrintout(int32_t n, platform::UserInterface& ui) {
    if (n >= 1 && n <= total_) {
        messages_[static_cast<size_t>(n)].selectForPrint = true;
        selectivePrint_ = true;
        return;
    }
    ui.ShowMessage(platform::MessageBox{"Message can not be selected for printout", "Pellavue",
                                        platform::BoxButtons::Ok, platform::BoxIcon::Information,
                                        platform::BoxAnswer::Ok});
}

void clsC7Messages::ResetSelectMsgforPrintout() {
    for (auto& m : messages_) m.selectForPrint = false;
    selectivePrint_ = false;
}

void clsC7Messages::ResetFindFilteredMsg() {
    for (auto& m : messages_) m.found = false;
    findFilterActive_ = false;
    findStringData_.clear();
}

void clsC7Messages::Reset() {
    messages_.assign(1, StoredMessage{});
    messages_.shrink_to_fit();
    texts_.Clear();
    file_.reset();
    lastRead_ = 0;
    std::string().swap(lastText_);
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
    // The line that ended the last message without being part of it, to be
    // read as a line between messages.
    bool lineAgain = false;
    while (lineAgain || reader.Next(line)) {
        lineAgain = false;
        if (line.text.find("QUORVAN TIMESTAMP") != std::string_view::npos &&
            line.text.find(':') != std::string_view::npos) {
            pendingTimeStamp = HeaderValue(line.text);
        }
        if (line.text.find("QUORVAN MESSAGE DIRECTION") != std::string_view::npos &&
            line.text.find(':') != std::string_view::npos) {
            pendingDirection = HeaderValue(line.text);
        }
        if (!ContainsStartMarker(line.text)) continue;

        // A further message would not fit the 32-bit count.
        if (total_ >= messageLimit_) {
            readFailure_ = "more than " + std::to_string(messageLimit_) + " messages";
            return false;
        }
        ++total_;
        StoredMessage stored;
        stored.offset = line.start;
        C7MessageRecord record;
        record.MsgMTPDPC = "DPC";
        record.MsgMTPOPC = "OPC";
        record.TimeStamp = pendingTimeStamp;
        pendingTimeStamp.clear();

        // Gather up to the end line; when the file ends first, the line read
        // last is not part of the message. The IUP decoder called from a
        // monitor printout writes no end line: its message is the block of
        // lines that begin with a marker, and the first other line (a blank
        // one or the next printout line) ends it.
        const bool markerBlock = StartsWith(line.text, kIup);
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
            if (markerBlock && !StartsWith(line.text, "(")) {
                lineAgain = true;
                break;
            }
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
        for (const TextField& field : kTextFields) {
            const std::string& value = record.*field.text;
            stored.*field.id = field.repeats ? texts_.Intern(value) : texts_.Add(value);
        }
        stored.test = record.bC7TestMsg;
        messages_.push_back(stored);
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
        if (messages_[static_cast<size_t>(i)].opc != 0) return true;
    }
    return false;
}

int32_t clsC7Messages::CollectUniqueSP(bool includeTestMessages, bool selectedOnly) {
    uniqueSP_.assign(1, std::string());
    // Equal texts share their pool number, so a point is looked up by it.
    std::unordered_set<uint32_t> seen;
    auto add = [&](uint32_t point) {
        if (point != 0 && seen.insert(point).second) uniqueSP_.push_back(texts_.Text(point));
    };
    for (int i = 1; i <= total_; ++i) {
        const StoredMessage& m = messages_[static_cast<size_t>(i)];
        if (selectedOnly && !m.selectForPrint) continue;
        if (!includeTestMessages && m.test) continue;
        add(m.opc);
        add(m.dpc);
    }
    return static_cast<int32_t>(uniqueSP_.size() - 1);
}

int32_t clsC7Messages::FindUniqueSP(bool includeTestMessages) {
    return CollectUniqueSP(includeTestMessages, false);
}

int32_t clsC7Messages::FindUniqueSP_Selmsg() {
    return CollectUniqueSP(false, true);
}

std::string clsC7Messages::UniqueSP(int index) const {
    if (index < 0 || index >= static_cast<int>(uniqueSP_.size())) return {};
    return uniqueSP_[static_cast<size_t>(index)];
}

int32_t clsC7Messages::OnlyTestMessages() const {
    if (total_ == 0) return 0;
    for (int i = 1; i <= total_; ++i) {
        if (!messages_[static_cast<size_t>(i)].test) return 0;
    }
    return total_;
}

}  // namespace pellavue
