#include "framework/RawDecodeReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ScratchText.h"
#include "framework/SubsystemSeams.h"
#include "platform/Attributes.h"

namespace quorvan {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Every line of a raw-decode block passes here: left out of a fuzzing
// build's coverage tracing, as its branches tell nothing of the line.
QUORVAN_NO_COVERAGE_TRACE void UpperInto(std::string_view text, std::string& out) {
    // The letters a-z only, as the C library's toupper() in the "C" locale
    // the programs run in, without a call a character.
    out.assign(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// The texts made of each line (the line upper-cased, without delimiters, as
// octet digits) in storage kept from line to line: a raw-decode block is
// mostly data lines. A line that comes back in while an outer one still
// holds them (a nested decode) gets strings of its own.
thread_local ScratchSlot lineSlot;
thread_local ScratchSlot dataSlot;
thread_local ScratchSlot digitsSlot;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

std::vector<std::string_view> SplitBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        auto end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        pos = end;
    }
    return parts;
}

// The per-character and per-octet steps of a data line are left out of a
// fuzzing build's coverage tracing: their branches (digit ranges, the
// octet count against its bound) tell nothing of the message.
QUORVAN_NO_COVERAGE_TRACE bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

QUORVAN_NO_COVERAGE_TRACE int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
}

// The leading whole number of a text, as a number reader of the input
// language takes it; 0 when the text does not begin with one.
long LeadingNumber(std::string_view text) {
    text = Trim(text);
    long value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') ++begin;
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    if (result.ec != std::errc()) return 0;
    return value;
}

// One decimal octet token: true with the value when the whole token is a
// number from 0 to 255.
bool ParseDecimalOctet(std::string_view token, int& value) {
    if (token.empty() || token.size() > 3) return false;
    value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

constexpr std::string_view kTcapCdpaSsn = ":TCAP_CDPASSN";
constexpr std::string_view kAddDelimiters = ":ADD_DELIMITERS";

// Octets 0 and 1 of the buffer: a length, low octet first.
void StoreLength(QuorvanDecoder& qd, int value) {
    qd.SetOctetDecimal(0, value % 256);
    qd.SetOctetDecimal(1, (value / 256) % 256);
}

// Read marks of the head of the buffer cleared and marking on, as the hub's
// start leaves them for the first decoder.
void ClearHeadMarks(QuorvanDecoder& qd) {
    qd.Reset_arrayOctetAccounting(0, 499);
    qd.Set_doNotMark(0);
}

void RunAuditWhenSet(QuorvanDecoder& qd) {
    if (qd.Get_firstOctet() < qd.Get_lastOctet()) qd.Run_arrayOctetAccounting();
}

// The SCCP record as a raw TCAP message needs it: no addresses but the
// called-party SSN (0 unless ":TCAP_CDPASSN" gave one), user data from
// index 2 without length octets.
void PrepareRawTcapRecord(SccpMessageInfo& info, int n, std::int16_t calledSsn) {
    info.called.addressIndicator = 0;
    info.calling.addressIndicator = 0;
    info.calling.ssnPresent = 0;
    info.calling.ssn = 0;
    info.called.ssnPresent = -1;
    info.called.ssn = calledSsn;
    info.dataLengthIndex = 2;
    info.lengthIndicatorSize = 0;
    info.dataLength = static_cast<std::int16_t>(n);
    info.totalDataOctets = static_cast<std::int16_t>(n);
}

// -1 when the direction of the message is known.
std::int16_t KnownDirectionFlag(QuorvanDecoder& qd) {
    return qd.Get_MsgDir() != 0 ? -1 : 0;
}

}  // namespace

void RawDecodeReader::RawDecode(std::string_view asRead) {
    ScratchText lineText(lineSlot);
    const std::string& line = lineText.Text();
    UpperInto(Trim(asRead), lineText.Text());
    if (!line.empty() && line.front() == '#') return;
    if (!line.empty() && line.front() == ':') {
        HandleKeyword(line);
        return;
    }
    if (line.empty()) {
        EndMessage();
        return;
    }
    HandleDataLine(line, asRead);
}

void RawDecodeReader::ResetRawMessage() {
    inProgress_ = false;
    octetCount_ = 0;
    lastIndex_ = 1;
    truncated_ = false;
}

void RawDecodeReader::ClearOctetArray() {
    Self().ClearMessageBuffer();
    ResetRawMessage();
}

void RawDecodeReader::SelectStart(const RawStart& start) {
    start_ = start;
    ClearOctetArray();
    ResetRawMessage();
}

bool RawDecodeReader::HandleKeyword(const std::string& line) {
    auto& qd = Self();
    if (line == ":RAW_DECODE_ON") {
        rawDecodeMode_ = -1;
        start_.reset();
        delimiters_.clear();
        dataFormat_ = RawDataFormat::Hex;
        return true;
    }
    if (line == ":RAW_DECODE_OFF") {
        EndMessage();
        rawDecodeMode_ = 0;
        delimiters_.clear();
        qd.ClearOctetArray();
        ResetRawMessage();
        return true;
    }
    if (const RawStart* start = FindRawStart(line)) {
        if (start->mtp2Type != 0) qd.SetMtp2Type(start->mtp2Type);
        SelectStart(*start);
        return true;
    }
    if (line == ":DATA_HEX") {
        dataFormat_ = RawDataFormat::Hex;
    } else if (line == ":DATA_DEC") {
        dataFormat_ = RawDataFormat::Decimal;
    } else if (line == ":DATA_BIN") {
        dataFormat_ = RawDataFormat::Binary;
    } else if (line == ":DIR_UNKNOWN") {
        qd.Set_MsgDir(-1, 0);
    } else if (line == ":DIR_IN") {
        qd.Set_MsgDir(-1, 5);
    } else if (line == ":DIR_OUT") {
        qd.Set_MsgDir(-1, 6);
    } else if (line.starts_with(kTcapCdpaSsn)) {
        // The number is the text after the first blank; outside 0..255 it is 0.
        const auto blank = line.find(' ');
        long ssn = blank == std::string::npos ? 0 : LeadingNumber(line.substr(blank + 1));
        if (ssn < 0 || ssn > 255) ssn = 0;
        tcapCalledSsn_ = static_cast<std::int16_t>(ssn);
        auto& called = qd.GetSccpMessageInfo().called;
        called.ssnPresent = -1;
        called.ssn = tcapCalledSsn_;
    } else if (line.starts_with(kAddDelimiters)) {
        AddDelimiters(std::string_view(line).substr(kAddDelimiters.size()));
    } else {
        return false;
    }
    return true;
}

void RawDecodeReader::AddDelimiters(std::string_view tokens) {
    for (std::string_view token : SplitBlanks(tokens)) {
        if (static_cast<int>(delimiters_.size()) >= kMaxDelimiters) return;
        if (!std::all_of(token.begin(), token.end(), IsHexDigit)) continue;
        std::string digits(token);
        if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');
        std::string delimiter;
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            delimiter.push_back(
                static_cast<char>(HexValue(digits[i]) * 16 + HexValue(digits[i + 1])));
        }
        delimiters_.push_back(std::move(delimiter));
    }
}

QUORVAN_NO_COVERAGE_TRACE void RawDecodeReader::StoreOctet(int value) {
    // Octets 2 to 4096: a message holds at most 4095 octets; the rest are
    // counted out and reported when the message ends.
    if (octetCount_ >= kMaxMessageOctets) {
        truncated_ = true;
        return;
    }
    ++lastIndex_;
    ++octetCount_;
    Self().SetOctetDecimal(lastIndex_, value);
}

void RawDecodeReader::HandleDataLine(const std::string& line, std::string_view asRead) {
    ScratchText dataText(dataSlot);
    std::string& data = dataText.Text();
    RemoveDelimitersInto(line, data);
    for (const std::string& delimiter : delimiters_) ReplaceAll(data, delimiter, " ");
    const std::string_view trimmed = Trim(data);
    if (trimmed.empty()) return;

    switch (dataFormat_) {
        case RawDataFormat::Hex: {
            ScratchText digitsText(digitsSlot);
            const std::string& octets = digitsText.Text();
            RemoveSpacesMakeTwoCharOctetsInto(trimmed, digitsText.Text());
            if (!inProgress_) {
                inProgress_ = true;
                octetCount_ = 0;
            }
            if (!std::all_of(octets.begin(), octets.end(), IsHexDigit)) {
                RefuseDataLine("Error : Non hex characters.", asRead);
                return;
            }
            for (std::size_t i = 0; i + 1 < octets.size(); i += 2) {
                StoreOctet(HexValue(octets[i]) * 16 + HexValue(octets[i + 1]));
            }
            return;
        }
        case RawDataFormat::Decimal: {
            if (!inProgress_) {
                inProgress_ = true;
                octetCount_ = 0;
            }
            const auto tokens = SplitBlanks(trimmed);
            std::vector<int> values;
            values.reserve(tokens.size());
            for (std::string_view token : tokens) {
                int value = 0;
                if (!ParseDecimalOctet(token, value)) {
                    RefuseDataLine("Error : Invalid decimal octet value.", asRead);
                    return;
                }
                values.push_back(value);
            }
            for (int value : values) StoreOctet(value);
            return;
        }
        case RawDataFormat::Binary:
            return;
    }
}

void RawDecodeReader::RefuseDataLine(std::string_view error, std::string_view asRead) {
    auto& qd = Self();
    if (!qd.GetReportError() || nonHexBox_ != -1) return;
    std::string text(error);
    text += "\nDiscarding this line.";
    if (qd.GetInputLineNumber() > 0) {
        text += "\nInput Line Number : " + std::to_string(qd.GetInputLineNumber());
    }
    text += "\nInput Line : ";
    text += asRead;
    text += "\n\nReport each error ?";
    platform::MessageBox box;
    box.text = std::move(text);
    box.buttons = platform::BoxButtons::YesNo;
    box.icon = platform::BoxIcon::Error;
    box.defaultAnswer = platform::BoxAnswer::No;
    if (qd.Ui().ShowMessage(box) == platform::BoxAnswer::No) nonHexBox_ = 0;
}

void RawDecodeReader::EndMessage() {
    if (!inProgress_) return;
    if (truncated_) {
        Self().PrintLine("", "Error : Message longer than 4095 octets, truncated to 4095 octets.",
                         "", 0);
    }
    if (octetCount_ > 0) DecodeCollectedMessage();
    ClearOctetArray();
    ResetRawMessage();
}

void RawDecodeReader::DecodeCollectedMessage() {
    auto& qd = Self();
    if (!start_) return;
    const RawStart* start = &*start_;
    const int n = octetCount_;
    const int last = lastIndex_;
    const int type = ToInt(start->dataType);
    const int index = start->firstIndex;
    switch (start->layout) {
        case RawLayout::MtpSio:
            StoreLength(qd, n - 1);
            qd.DecodeMessageOctets(index, qd.Get_MessageDirOutgoing(), type);
            return;
        case RawLayout::LengthInHead:
            StoreLength(qd, n);
            ClearHeadMarks(qd);
            qd.DecodeMessageOctets(index, KnownDirectionFlag(qd), type);
            RunAuditWhenSet(qd);
            return;
        case RawLayout::Tcap:
            PrepareRawTcapRecord(qd.GetSccpMessageInfo(), n, tcapCalledSsn_);
            StoreLength(qd, n);
            qd.Set_MTPData_TotalSIFOctets(n);
            qd.Set_MTPData_SIFLastOctet(n + 2);
            ClearHeadMarks(qd);
            qd.DecodeMessageOctets(index, KnownDirectionFlag(qd), type);
            RunAuditWhenSet(qd);
            return;
        case RawLayout::Bssap:
            qd.Set_MTPData_TotalSIFOctets(n);
            qd.Set_MTPData_SIFLastOctet(n + 2);
            qd.SetOctetDecimal(0, 0);
            qd.SetOctetDecimal(1, n % 256);
            ClearHeadMarks(qd);
            qd.DecodeMessageOctets(index, 0, type);
            RunAuditWhenSet(qd);
            return;
        case RawLayout::BssapPlus:
            qd.Set_MTPData_SIFLastOctet(n + 2);
            qd.SetOctetDecimal(0, 0);
            qd.SetOctetDecimal(1, n % 256);
            ClearHeadMarks(qd);
            qd.Set_firstOctet(index);
            qd.Set_lastOctet(n + 2);
            Seams().bssap->DecodeBssapPlus(qd, static_cast<std::int16_t>(index), " ");
            RunAuditWhenSet(qd);
            return;
        case RawLayout::SifOnly:
            qd.Set_MTPData_TotalSIFOctets(n);
            qd.Set_MTPData_SIFLastOctet(n + 1);
            ClearHeadMarks(qd);
            qd.DecodeMessageOctets(index, KnownDirectionFlag(qd), type);
            RunAuditWhenSet(qd);
            return;
        case RawLayout::LastAsSif:
            StoreLength(qd, n);
            qd.Set_MTPData_SIFLastOctet(last);
            qd.Set_MTPData_TotalSIFOctets(last);
            qd.DecodeMessageOctets(index, -1, type);
            return;
        case RawLayout::LastAsSifLast:
            StoreLength(qd, n);
            qd.Set_MTPData_TotalSIFOctets(n);
            qd.Set_MTPData_SIFLastOctet(last);
            qd.DecodeMessageOctets(index, -1, type);
            return;
        case RawLayout::Mtp2:
            qd.DecodeMessageOctets(index, -1, type, 0, n - 1);
            return;
        case RawLayout::LengthArgument:
            qd.DecodeMessageOctets(index, -1, type, 0, n);
            return;
        case RawLayout::ChargingInfo: {
            std::string hex;
            for (int i = index; i <= last; ++i) hex += qd.ReadOctetHex(i);
            Seams().paramInterp->DecodeChargingSignalInfo(qd, hex, "", "");
            return;
        }
        case RawLayout::Discard:
            return;
    }
}

}  // namespace quorvan
