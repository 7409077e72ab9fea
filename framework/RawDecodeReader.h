// Raw-decode input: keywords and data lines gathered into a message.
//
// A block runs from ":RAW_DECODE_ON" to ":RAW_DECODE_OFF". Inside it a
// ":START_" keyword chooses what the first octet of the following messages
// is, ":DATA_" the number format and ":DIR_" the direction; data lines add
// octets to the message buffer from index 2 on, and an empty line hands the
// message to the dispatch hub.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Component.h"
#include "framework/RawStarts.h"

namespace quorvan {

// Number format of the data lines.
enum class RawDataFormat : std::int16_t { Hex = 1, Decimal = 2, Binary = 3 };

class RawDecodeReader : public Component<RawDecodeReader> {
  public:
    // Processes one line of raw-decode input (trimmed and upper-cased here).
    void RawDecode(std::string_view line);

    // -1 inside a raw-decode block, else 0; the line router reads it.
    std::int16_t GetRawDecodeMode() const { return rawDecodeMode_; }
    // The ":START_" keyword in force; empty before the first.
    std::string_view GetRawStartKeyword() const {
        return start_ ? start_->keyword : std::string_view();
    }
    RawDataFormat GetRawDataFormat() const { return dataFormat_; }
    const std::vector<std::string>& GetRawDelimiters() const { return delimiters_; }

    // The message being collected: octet count and the buffer index of its
    // last octet (1 when empty).
    int GetRawOctetCount() const { return octetCount_; }
    int GetRawLastIndex() const { return lastIndex_; }
    bool GetRawMessageInProgress() const { return inProgress_; }

    // Empties the message being collected (ClearOctetArray calls it with the
    // buffer clear).
    void ResetRawMessage();
    // Clears cells 0..4095 of the message buffer and empties the message
    // being collected.
    void ClearOctetArray();

    // -1 lets the box for refused data lines appear; 0 after the user
    // answered No, for the rest of the run.
    std::int16_t GetNonHexErrorBoxSwitch() const { return nonHexBox_; }

    static constexpr int kMaxDelimiters = 32;
    static constexpr int kFirstOctetIndex = 2;
    static constexpr int kMaxMessageOctets = 4095;  // buffer indices 2 to 4096

  private:
    bool HandleKeyword(const std::string& line);
    void HandleDataLine(const std::string& line, std::string_view asRead);
    void AddDelimiters(std::string_view tokens);
    void StoreOctet(int value);
    void RefuseDataLine(std::string_view error, std::string_view asRead);
    void EndMessage();
    void DecodeCollectedMessage();
    void SelectStart(const RawStart& start);

    std::int16_t rawDecodeMode_ = 0;
    std::optional<RawStart> start_;  // the row of the keyword in force
    RawDataFormat dataFormat_ = RawDataFormat::Hex;
    std::vector<std::string> delimiters_;
    bool inProgress_ = false;
    int octetCount_ = 0;
    int lastIndex_ = 1;
    bool truncated_ = false;
    std::int16_t nonHexBox_ = -1;
    std::int16_t tcapCalledSsn_ = 0;  // ":TCAP_CDPASSN" value for raw TCAP messages
};

}  // namespace quorvan
