// The file names that Save and HTML preview propose, from status panel 2
// ("File: " + the loaded file's name, or "Clipboard data").
#pragma once

#include <string>

namespace pellavue {

// The loaded name: the trimmed panel text from its sixth character on.
std::string LoadedName(const std::string& filePanel);
// The loaded name up to its first full stop.
std::string LoadedStem(const std::string& filePanel);

// Save as HTML: the folder (when given) + stem + ".htm" when the panel text
// has a full stop at position 7 or later, else the folder + nothing.
std::string HtmlSaveProposal(const std::string& filePanel, const std::string& folder);
// Save as RTF: the folder + stem + ".rtf" likewise, else the folder alone.
std::string RtfSaveProposal(const std::string& filePanel, const std::string& folder);
// The RTF name offered after a failed HTML export: the HTML name with its last
// four characters replaced by ".rtf".
std::string RtfNameAfterFailedHtml(const std::string& htmlName);
// A chosen name without any full stop gets the extension (".htm", ".rtf").
std::string WithDefaultExtension(const std::string& name, const std::string& extension);
// The HTML preview document's name (in the program folder).
std::string PreviewFileName(const std::string& filePanel);
// The message to show after an RTF export: the index in the selected node's
// key, or 1 when that is 0 or beyond the count.
int MessageToShowAfterRtf(const std::string& selectedKey, int total);

}  // namespace pellavue
