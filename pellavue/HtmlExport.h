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

// Writes the document; false when a step failed (the partial file stays).
bool SaveToHtmlFile(const std::string& path, clsC7Messages& store, const HtmlExportContext& ctx);

bool WriteHtmlHeader(const std::string& path, clsC7Messages& store, const HtmlExportContext& ctx);
bool WriteHtmlFlowTable(const std::string& path, clsC7Messages& store,
                        const HtmlExportContext& ctx);
bool WriteHtmlMessages(const std::string& path, clsC7Messages& store, const HtmlExportContext& ctx);

// A message's text as protocol-coloured preformatted blocks.
std::string WriteHtmlMessageBody(const std::string& messageText);

// Six hex digits RRGGBB for a protocol name.
std::string HtmlProtocolColour(const std::string& protocol);

// The text with "&", "<" and ">" written as character references.
std::string EscapeHtml(const std::string& text);

}  // namespace pellavue
