// The viewer's message store: one decoded-trace file cut into classified
// messages, with the printout selection, the find filter and the list of
// signalling points that the flow chart and the HTML flow table draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

// Largest number of messages a store holds (the count is 16-bit).
inline constexpr int kMaxMessages = 32767;

class clsC7Messages {
  public:
    // Makes message n the current one for the per-message properties.
    void MessageNbr(int16_t n) { current_ = n; }
    int16_t TotC7Messages() const { return total_; }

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

    bool SelectivePrint() const { return selectivePrint_; }
    bool FindFilterActive() const { return findFilterActive_; }
    bool FindCaseSensitive() const { return findCaseSensitive_; }
    bool FindWholeWordOnly() const { return findWholeWordOnly_; }
    std::string FindStringData() const { return findStringData_; }

    // Number of messages selected for printout.
    int16_t CountSelectedMsg() const;
    // Selects message n for printout; an index beyond the count (or below 1)
    // is refused with a message box.
    void SelectedMsgforPrintout(int16_t n, platform::UserInterface& ui);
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
    bool ReadMessageText(int16_t n, std::string& out, std::string& failure) const;
    // The trace file has been written to since it was read, so its messages'
    // texts can no longer be read.
    bool TextChanged() const;
    // Name of the file read last; empty before the first read.
    std::string FileName() const;

    // True when some message has a non-empty originating point.
    bool CheckOPCDPC() const;
    // Rebuilds the list of distinct signalling points, in order of first
    // appearance; returns their number.
    int16_t FindUniqueSP(bool includeTestMessages);
    int16_t FindUniqueSP_Selmsg();
    // Element of the point list (1..count); empty beyond the list.
    std::string UniqueSP(int index) const;
    // The number of messages when every message is a test message, else 0.
    int16_t OnlyTestMessages() const;

    // Find filter: marks the messages holding the search text, returns the
    // number of hits.
    int16_t ApplyFindFilter(const std::string& findText, bool caseSensitive, bool wholeWordOnly);
    // Occurrences of the active search text in the current message.
    int16_t CountFindFilterItems() const;

  private:
    // A message as the store keeps it: its record without the text, and
    // where its lines lie in the file.
    struct StoredMessage {
        C7MessageRecord record;
        uint64_t offset = 0;  // first octet of its first line
        uint64_t length = 0;  // octets of its lines, line ends included
    };

    const C7MessageRecord* Current() const;
    void Reset();

    std::vector<StoredMessage> messages_;
    std::shared_ptr<const TraceFile> file_;
    std::string readFailure_;
    int16_t total_ = 0;
    int16_t current_ = 0;
    bool selectivePrint_ = false;
    bool findFilterActive_ = false;
    std::string findStringData_;
    bool findCaseSensitive_ = false;
    bool findWholeWordOnly_ = false;
    std::vector<std::string> uniqueSP_;
};

}  // namespace pellavue
