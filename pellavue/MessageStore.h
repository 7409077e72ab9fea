// The viewer's message store: one decoded-trace file cut into classified
// messages, with the printout selection, the find filter and the list of
// signalling points that the flow chart and the HTML flow table draw.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/UserInterface.h"

namespace pellavue {

class TraceFile;

// One message of the trace as the classifier sees it. The store keeps the
// record without its text, which it reads back from the file when asked.
struct C7MessageRecord {
    std::string C7MessageData;    // the message's lines, each followed by CR LF
    std::string MsgMTPOPC;        // originating signalling point; "OPC" when none
    std::string MsgMTPDPC;        // destination signalling point; "DPC" when none
    std::string C7MessageType;    // protocol name; empty when none recognised
    std::string SecInformation;   // circuit code, context id or TCAP type, with prefix
    std::string C7ComponentType;  // message name; empty when none
    bool bC7TestMsg = false;
    std::string TimeStamp;           // from the time-stamp header line before the message
    std::string sQUORVANDirection;   // direction text; A-bis and DSS1 messages only
    bool MsgSelectForPrint = false;  // selected for printout, or a find-filter hit
    bool FoundString = false;        // a find-filter hit
};

// Largest number of messages a store holds (the count is 32-bit): a trace
// stops there only when its offsets alone would no longer fit in memory.
inline constexpr int32_t kMaxMessages = std::numeric_limits<int32_t>::max();

class clsC7Messages {
  public:
    // A store that reads at most `messageLimit` messages of a trace.
    explicit clsC7Messages(int32_t messageLimit = kMaxMessages) : messageLimit_(messageLimit) {}

    // Makes message n the current one for the per-message properties.
    void MessageNbr(int32_t n) { current_ = n; }
    int32_t TotC7Messages() const { return total_; }

    // Per-message properties of the current message; empty (or false) when
    // the current index lies outside 1..TotC7Messages. The text is read from
    // the trace file; it is empty as well when that read fails.
    std::string C7MessageData() const;
    std::string MsgMTPOPC() const;
    std::string MsgMTPDPC() const;
    std::string C7MessageType() const;
    std::string C7ComponentType() const;
    std::string TimeStamp() const;
    std::string sQUORVANDirection() const;
    std::string SecInformation() const;
    bool bC7TestMsg() const;
    bool MsgSelectForPrint() const;
    bool FoundString() const;
    // The record of message n without its text, whatever the current
    // message; an empty record outside 1..TotC7Messages.
    C7MessageRecord RecordOf(int32_t n) const;

    bool SelectivePrint() const { return selectivePrint_; }
    bool FindFilterActive() const { return findFilterActive_; }
    bool FindCaseSensitive() const { return findCaseSensitive_; }
    bool FindWholeWordOnly() const { return findWholeWordOnly_; }
    std::string FindStringData() const { return findStringData_; }

    // Number of messages selected for printout.
    int32_t CountSelectedMsg() const;
    // Selects message n for printout; an index beyond the count (or below 1)
    // is refused with a message box.
    void SelectedMsgforPrintout(int32_t n, platform::UserInterface& ui);
    void ResetSelectMsgforPrintout();
    // Clears the find marks and the search text (the two options stay).
    void ResetFindFilteredMsg();

    // Reads a decoded-trace file (CR LF or LF lines) into the store. False
    // when the name is empty, no such file exists, or the read failed
    // (ReadFailure tells why). The file stays open: the store keeps where
    // each message lies in it, not its text.
    bool ReadLogFile(const std::string& fileName);
    // Why the last ReadLogFile returned false.
    const std::string& ReadFailure() const { return readFailure_; }

    // The text of message n (lines each followed by CR LF) read from the
    // trace file into `out`. False, with the reason in `failure`, for an
    // index outside 1..TotC7Messages, a failed read, or a file that has
    // been written to since it was read.
    bool ReadMessageText(int32_t n, std::string& out, std::string& failure) const;
    // The trace file has been written to since it was read, so its messages'
    // texts can no longer be read.
    bool TextChanged() const;
    // Name of the file read last; empty before the first read.
    std::string FileName() const;

    // True when some message has a non-empty originating point.
    bool CheckOPCDPC() const;
    // Rebuilds the list of distinct signalling points, in order of first
    // appearance; returns their number.
    int32_t FindUniqueSP(bool includeTestMessages);
    int32_t FindUniqueSP_Selmsg();
    // Element of the point list (1..count); empty beyond the list.
    std::string UniqueSP(int index) const;
    // The number of messages when every message is a test message, else 0.
    int32_t OnlyTestMessages() const;

    // Find filter: marks the messages holding the search text, returns the
    // number of hits.
    int32_t ApplyFindFilter(const std::string& findText, bool caseSensitive, bool wholeWordOnly);
    // Occurrences of the active search text in the current message.
    int32_t CountFindFilterItems() const;

  private:
    // The texts of the records, each kept once: the points, protocol and
    // message names of a trace repeat from message to message, so a message
    // keeps only numbers. Number 0 is the empty text.
    class TextPool {
      public:
        TextPool() { Clear(); }
        void Clear();
        // The number of this text; the same text gets the same number.
        uint32_t Intern(std::string_view text);
        // A new number for a text that is not looked up again.
        uint32_t Add(std::string_view text);
        std::string Text(uint32_t id) const;

      private:
        std::string arena_;
        std::vector<uint64_t> starts_;  // where each text begins; one more at the end
        std::unordered_map<std::string, uint32_t> index_;
    };

    // A message as the store keeps it: its record's texts as pool numbers,
    // its flags, and where its lines lie in the file.
    struct StoredMessage {
        uint64_t offset = 0;  // first octet of its first line
        uint64_t length = 0;  // octets of its lines, line ends included
        uint32_t opc = 0;
        uint32_t dpc = 0;
        uint32_t type = 0;
        uint32_t secondary = 0;
        uint32_t name = 0;
        uint32_t stamp = 0;
        uint32_t direction = 0;
        bool test = false;
        bool selectForPrint = false;
        bool found = false;
    };

    struct TextField {
        std::string C7MessageRecord::*text;
        uint32_t StoredMessage::*id;
        bool repeats;  // looked up, so that equal texts share one number
    };
    static const TextField kTextFields[7];

    const StoredMessage* Current() const;
    int32_t CollectUniqueSP(bool includeTestMessages, bool selectedOnly);
    std::string Field(uint32_t StoredMessage::*field) const;
    void Reset();

    int32_t messageLimit_;
    std::vector<StoredMessage> messages_;
    TextPool texts_;
    std::shared_ptr<const TraceFile> file_;
    // The text of the message read last (0: none), given again while the
    // file is unchanged: a message shown is read once for its pane and
    // again for its count of find hits.
    mutable int32_t lastRead_ = 0;
    mutable std::string lastText_;
    std::string readFailure_;
    int32_t total_ = 0;
    int32_t current_ = 0;
    bool selectivePrint_ = false;
    bool findFilterActive_ = false;
    std::string findStringData_;
    bool findCaseSensitive_ = false;
    bool findWholeWordOnly_ = false;
    std::vector<std::string> uniqueSP_;
};

}  // namespace pellavue
