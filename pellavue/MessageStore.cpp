#include "pellavue/MessageStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "pellavue/Classifier.h"
#include "pellavue/TextOps.h"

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

// Splits the file text into lines; a line ends with LF or CR LF, and a last
// line without an end counts as a line.
std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = content.size();
        size_t stop = end;
        if (stop > start && content[stop - 1] == '\r') --stop;
        lines.emplace_back(content, start, stop - start);
        if (last) break;
        start = end + 1;
    }
    return lines;
}

// The trimmed text after the first ":" of a header line.
std::string HeaderValue(std::string_view line) {
    const int colon = InStr(line, ":");
    return text::Trim(text::Mid(line, colon + 1));
}

}  // namespace

const C7MessageRecord* clsC7Messages::Current() const {
    if (current_ < 1 || current_ > total_) return nullptr;
    return &messages_[static_cast<size_t>(current_)];
}

std::string clsC7Messages::C7MessageData() const {
    const auto* r = Current();
    return r ? r->C7MessageData : std::string();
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
        if (messages_[static_cast<size_t>(i)].MsgSelectForPrint) ++count;
    }
    return count;
}

void clsC7Messages::SelectedMsgforPrintout(int16_t n, platform::UserInterface& ui) {
    if (n >= 1 && n <= total_) {
        messages_[static_cast<size_t>(n)].MsgSelectForPrint = true;
        selectivePrint_ = true;
        return;
    }
    ui.ShowMessage(platform::MessageBox{"Message can not be selected for printout", "Pellavue",
                                        platform::BoxButtons::Ok, platform::BoxIcon::Information,
                                        platform::BoxAnswer::Ok});
}

void clsC7Messages::ResetSelectMsgforPrintout() {
    for (auto& m : messages_) m.MsgSelectForPrint = false;
    selectivePrint_ = false;
}

void clsC7Messages::ResetFindFilteredMsg() {
    for (auto& m : messages_) m.FoundString = false;
    findFilterActive_ = false;
    findStringData_.clear();
}

void clsC7Messages::Reset() {
    messages_.assign(1, C7MessageRecord{});
    total_ = 0;
    current_ = 0;
    selectivePrint_ = false;
    findFilterActive_ = false;
    findCaseSensitive_ = false;
    findWholeWordOnly_ = false;
    findStringData_.clear();
}

bool clsC7Messages::ReadLogFile(const std::string& fileName) {
    if (fileName.empty()) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) return false;

    Reset();
    std::string content;
    {
        std::ifstream in(fileName, std::ios::binary);
        if (!in) return false;
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return false;
    }
    const std::vector<std::string> lines = SplitLines(content);

    std::string pendingTimeStamp;
    std::string pendingDirection;
    size_t next = 0;
    while (next < lines.size()) {
        const std::string& line = lines[next++];
        if (line.find("QUORVAN TIMESTAMP") != std::string::npos &&
            line.find(':') != std::string::npos) {
            pendingTimeStamp = HeaderValue(line);
        }
        if (line.find("QUORVAN MESSAGE DIRECTION") != std::string::npos &&
            line.find(':') != std::string::npos) {
            pendingDirection = HeaderValue(line);
        }
        if (!ContainsStartMarker(line)) continue;

        // A further message would not fit the 16-bit count.
        if (total_ >= kMaxMessages) return false;
        ++total_;
        C7MessageRecord record;
        record.MsgMTPDPC = "DPC";
        record.MsgMTPOPC = "OPC";
        record.TimeStamp = pendingTimeStamp;
        pendingTimeStamp.clear();

        // Gather up to the end line; when the file ends first, the line read
        // last is not part of the message.
        const std::string* current = &line;
        while (next < lines.size() && current->find("END - DATA") == std::string::npos) {
            record.C7MessageData += *current;
            record.C7MessageData += text::kCrLf;
            current = &lines[next++];
        }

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
        messages_.push_back(std::move(record));
    }
    return true;
}

bool clsC7Messages::CheckOPCDPC() const {
    for (int i = 1; i <= total_; ++i) {
        if (!messages_[static_cast<size_t>(i)].MsgMTPOPC.empty()) return true;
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
        const auto& m = messages_[static_cast<size_t>(i)];
        if (!includeTestMessages && m.bC7TestMsg) continue;
        AddUniquePoint(uniqueSP_, m.MsgMTPOPC);
        AddUniquePoint(uniqueSP_, m.MsgMTPDPC);
    }
    return static_cast<int16_t>(uniqueSP_.size() - 1);
}

int16_t clsC7Messages::FindUniqueSP_Selmsg() {
    uniqueSP_.assign(1, std::string());
    for (int i = 1; i <= total_; ++i) {
        const auto& m = messages_[static_cast<size_t>(i)];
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
        if (!messages_[static_cast<size_t>(i)].bC7TestMsg) return 0;
    }
    return total_;
}

}  // namespace pellavue
