// The HTML export: the loaded trace as one HTML 4.01 document with contents,
// file information, the signalling message flow as a table and the decoded
// text of every written message in protocol colours.
#pragma once

#include <string>

#include "pellavue/MessageStore.h"

namespace pellavue {

// What the export reads besides the store.
struct HtmlExportContext {
    std::string filePanel;           // status panel 2: "File: " + name
    std::string countPanel;          // status panel 3: the message counts
    bool filterTestMessages = true;  // test messages are left out
    std::string date;                // current date text; empty: the system date
    std::string time;                // current time text; empty: the system time
};

// Writes the document message by message under a temporary name and gives
// it its name when complete. False when anything failed: nothing is left
// behind, a file of that name stays as it was, and `failure` (when given)
// gets the reason.
bool SaveToHtmlFile(const std::string& path, clsC7Messages& store, const HtmlExportContext& ctx,
                    std::string* failure = nullptr);

// A message's text as protocol-coloured preformatted blocks.
std::string WriteHtmlMessageBody(const std::string& messageText);

// Six hex digits RRGGBB for a protocol name.
std::string HtmlProtocolColour(const std::string& protocol);

// The text with "&", "<" and ">" written as character references.
std::string EscapeHtml(const std::string& text);

}  // namespace pellavue
