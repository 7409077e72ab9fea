#include "pellavue/SaveNames.h"

#include "pellavue/StatusTexts.h"
#include "pellavue/TextOps.h"

namespace pellavue {

using text::InStr;
using text::Trim;

std::string LoadedName(const std::string& filePanel) {
    return Trim(text::Mid(Trim(filePanel), 6));
}

std::string LoadedStem(const std::string& filePanel) {
    const std::string name = LoadedName(filePanel);
    const int dot = InStr(name, ".");
    return dot > 0 ? text::Left(name, dot - 1) : name;
}

namespace {
bool HasStem(const std::string& filePanel) {
    return InStr(Trim(filePanel), ".") >= 7;
}
}  // namespace

std::string HtmlSaveProposal(const std::string& filePanel, const std::string& folder) {
    const std::string proposal = HasStem(filePanel) ? LoadedStem(filePanel) + ".htm" : "";
    return folder + proposal;
}

std::string RtfSaveProposal(const std::string& filePanel, const std::string& folder) {
    return HasStem(filePanel) ? folder + LoadedStem(filePanel) + ".rtf" : folder;
}

std::string RtfNameAfterFailedHtml(const std::string& htmlName) {
    return text::Left(htmlName, text::Len(htmlName) - 4) + ".rtf";
}

std::string WithDefaultExtension(const std::string& name, const std::string& extension) {
    return InStr(name, ".") > 0 ? name : name + extension;
}

std::string PreviewFileName(const std::string& filePanel) {
    const std::string panel = Trim(filePanel);
    if (panel.empty()) return "Pellavue.htm";
    if (InStr(panel, ".") > 0) return Trim(LoadedStem(filePanel)) + ".htm";
    return panel + ".htm";
}

int MessageToShowAfterRtf(const std::string& selectedKey, int total) {
    const int index = MessageIndexFromKey(selectedKey);
    return (index == 0 || index > total) ? 1 : index;
}

}  // namespace pellavue
