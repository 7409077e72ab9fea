#include "framework/ui/WindowLogic.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <system_error>

#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/session/SessionText.h"
#include "platform/ProgramFolder.h"

namespace quorvan::ui {
namespace {

constexpr std::array<ToolbarButtonInfo, kToolbarButtons> kButtons{{
    {1, "", "", "", false},
    {2, "Open", "Open", "Decode a Trace Log File", false},
    {3, "Save", "Save", "Save Decoded Trace to a File", false},
    {4, "DFO", "DFO", "Save Results Directly to File", true},
    {5, "", "", "", false},
    {6, "ANSI", "ANSI", "Set MTP/SCCP to ANSI", true},
    {7, "ITU", "ITU", "Set MTP/SCCP to ITU-T", true},
    {8, "MPT", "MPT", "Set MTP/SCCP to MPT/China", true},
    {9, "TTC", "TTC", "Set MTP/SCCP to TTC/Japan", true},
    {10, "", "", "", false},
    {11, "IUP", "SI=4 is IUP", "Set SI=4 as UK-IUP", true},
    {12, "", "", "", false},
    {13, "SCCP_BSS", "SCCP BSS", "Set default SCCP protocol to BSSAP", true},
    {14, "SCCP_RANAP", "SCCP RANAP", "Set default SCCP protocol to RANAP", true},
    {15, "", "", "", false},
    {16, "CDMA", "CDMA BSS", "Set BSSAP to CDMA", true},
    {17, "", "", "", false},
    {18, "TCAPASN1", "TCAP ASN1", "Interpret TCAP ASN1", true},
    {19, "ASN1PER", "ASN1 PER", "Interpret RANAP ASN1", true},
    {20, "DCODE", "DE-CODE", "Decode Interpreted ASN1", true},
    {21, "", "", "", false},
    {22, "ETH_MTP3", "ETH MTP", "Save Wireshark/Ethereal MTP3 packets", false},
    {23, "ETH_SCTP", "ETH SCTP", "Save Wireshark/Ethereal SCTP packets", false},
    {24, "ETH_RUN", "RUN e", "Decode with Wireshark/Ethereal", false},
    {25, "", "", "", false},
    {26, "READ_QUORVAN", "READ QUORVAN", "Open decoded result in Pellavue", false},
}};

bool EqualText(std::string_view a, std::string_view b, bool matchCase) {
    if (a.size() != b.size()) return false;
    if (matchCase) return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

bool MatchAt(std::string_view text, std::size_t at, std::string_view what, bool matchCase) {
    return at + what.size() <= text.size() &&
           EqualText(text.substr(at, what.size()), what, matchCase);
}

void Box(QuorvanDecoder& qd, std::string text, platform::BoxIcon icon = platform::BoxIcon::None,
         std::string title = {}) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.icon = icon;
    box.title = std::move(title);
    qd.Ui().ShowMessage(box);
}

std::string NowText(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64] = {};
    std::strftime(buffer, sizeof buffer, format, &local);
    return buffer;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

void ResetFindAtSessionEnd(WindowState& ws) {
    ws.find.direction = 1;
    ws.find.matchCase = false;
}

// ---- Toolbar -----------------------------------------------------------------

const std::array<ToolbarButtonInfo, kToolbarButtons>& ToolbarButtons() {
    return kButtons;
}

const ToolbarButtonInfo* FindToolbarButton(std::string_view tag) {
    for (const ToolbarButtonInfo& b : kButtons) {
        if (!b.tag.empty() && b.tag == tag) return &b;
    }
    return nullptr;
}

const ToolbarButtonState& ToolbarState::ByTag(std::string_view tag) const {
    const ToolbarButtonInfo* info = FindToolbarButton(tag);
    return button[info != nullptr ? static_cast<std::size_t>(info->number) : 0];
}

std::filesystem::path PellavueProgram() {
    return platform::ProgramFolder() / "pellavue";
}
std::filesystem::path DorvantProgram() {
    return platform::ProgramFolder() / "Dorvant" / "dorvant";
}

ToolbarState ToolBarUpdate(QuorvanDecoder& qd, const WindowState& ws) {
    ToolbarState st;
    auto& b = st.button;
    const int standard = qd.GetMtp3Standard();
    for (int n = 6; n <= 9; ++n) b[static_cast<std::size_t>(n)].pressed = standard == n - 5;
    b[13].pressed = qd.GetDefBSSAP();
    b[14].pressed = qd.Get_SccpCoRANAP();
    b[11].pressed = qd.GetSI4IUP();
    b[4].pressed = ws.directOutput;

    b[18].pressed = qd.interpretTcapAsn1();
    b[19].pressed = qd.Get_InterpretAsn1PER();
    b[20].enabled = qd.interpretTcapAsn1() || qd.Get_InterpretAsn1PER();
    b[20].pressed = qd.printDecodedInterpretedValues();

    b[16].pressed = qd.GetCdmaBss();
    b[16].enabled = qd.GetCdmaBssEnabled();

    b[22].enabled = Seams().capture->HasMtp3HexExport(qd);
    b[23].enabled = Seams().capture->HasSctpHexExport(qd);
    b[24].enabled = Seams().capture->IsPcapViewerRunnable(qd);
    std::error_code ec;
    b[26].enabled = std::filesystem::is_regular_file(PellavueProgram(), ec);

    Seams().capture->UpdateWiresharkMenu(qd);
    if (Seams().capture->GetPcapExport(qd)) {
        for (const int n : {18, 19, 20}) {
            b[static_cast<std::size_t>(n)].pressed = false;
            b[static_cast<std::size_t>(n)].enabled = false;
        }
    } else {
        b[18].enabled = true;
        b[19].enabled = true;
        b[20].enabled = qd.interpretTcapAsn1() || qd.Get_InterpretAsn1PER();
    }

    b[18].visible = ws.asn1ButtonsVisible;
    b[20].visible = ws.asn1ButtonsVisible;
    for (const ToolbarButtonInfo& info : kButtons) {
        if (info.tag.empty()) b[static_cast<std::size_t>(info.number)].enabled = true;
    }
    return st;
}

ToolbarAction ToolbarClick(QuorvanDecoder& qd, std::string_view tag) {
    struct Standard {
        std::string_view tag;
        std::int16_t value;
    };
    static constexpr Standard kStandards[] = {{"ANSI", 1}, {"ITU", 2}, {"MPT", 3}, {"TTC", 4}};
    for (const Standard& s : kStandards) {
        if (tag == s.tag) {
            Seams().printout->SetMtp3Standard(qd, s.value);
            return ToolbarAction::None;
        }
    }
    if (tag == "Open") return ToolbarAction::Open;
    if (tag == "Save") return ToolbarAction::SaveAs;
    if (tag == "DFO") return ToolbarAction::DirectOutput;
    if (tag == "READ_QUORVAN") return ToolbarAction::RunPellavue;
    if (tag == "IUP") {
        qd.SetSI4IUP(!qd.GetSI4IUP());
    } else if (tag == "SCCP_BSS") {
        qd.SetSccpCoDefault(qd.GetDefBSSAP() ? "NONE" : "BSSAP");
    } else if (tag == "SCCP_RANAP") {
        qd.SetSccpCoDefault(qd.Get_SccpCoRANAP() ? "NONE" : "RANAP");
    } else if (tag == "CDMA") {
        qd.SetCdmaBss(!qd.GetCdmaBss());
    } else if (tag == "TCAPASN1" || tag == "ASN1PER") {
        if (tag == "TCAPASN1") {
            qd.SetInterpretTcapAsn1(!qd.interpretTcapAsn1());
        } else {
            qd.Set_InterpretAsn1PER(!qd.Get_InterpretAsn1PER());
        }
        if (!qd.interpretTcapAsn1() && !qd.Get_InterpretAsn1PER())
            qd.SetPrintDecodedInterpretedValues(false);
    } else if (tag == "DCODE") {
        qd.SetPrintDecodedInterpretedValues(!qd.printDecodedInterpretedValues());
    } else if (tag == "ETH_RUN") {
        Seams().capture->RunPcapViewer(qd);
    }
    return ToolbarAction::None;
}

// ---- Direct output -----------------------------------------------------------

void ToggleDirectOutput(QuorvanDecoder& qd, WindowState& ws,
                        const std::function<void()>& clearScreen) {
    ws.directOutput = !ws.directOutput;
    if (ws.directOutput) {
        ws.directOutputFile = "DirectOutputToFile.quorvan.txt";
        platform::FileDialogRequest request;
        request.title = "Save As";
        request.fileName = ws.directOutputFile;
        request.filter = kTextFileFilter;
        request.confirmOverwrite = true;
        const std::optional<std::string> chosen = qd.Ui().AskSaveFileName(request);
        if (!chosen || chosen->empty()) {
            ws.directOutput = false;
            return;
        }
        if (clearScreen) clearScreen();
        ws.directOutputFile = *chosen;
        ws.directOutputStream.close();
        ws.directOutputStream.clear();
        ws.directOutputStream.open(std::filesystem::path(ws.directOutputFile),
                                   std::ios::binary | std::ios::trunc);
        if (!ws.directOutputStream) {
            Box(qd, "Can not create file : " + ws.directOutputFile, platform::BoxIcon::Error);
        }
        qd.PrintPlain("");
        qd.PrintPlain("Direct Output to file activated.");
        qd.PrintPlain("");
        qd.PrintPlain("  File : " + ws.directOutputFile);
        qd.PrintPlain("");
        ws.directOutputStream << std::string(80, '-') << "\r\n"
                              << "QUORVAN.EXE                              Last modified on : "
                              << qd.Get_LastUpdateDate() << "\r\n\r\n"
                              << "Date : " << NowText("%x") << "\r\n"
                              << "Time : " << NowText("%X") << "\r\n\r\n";
        ws.directOutputStream.flush();
    } else {
        qd.PrintPlain("");
        qd.PrintPlain("Direct Output to file de-activated.");
        qd.PrintPlain("");
        qd.PrintPlain("  File : " + ws.directOutputFile);
        qd.PrintPlain("");
        ws.directOutputStream.close();
    }
}

// ---- Find --------------------------------------------------------------------

std::optional<int> FindInPane(std::string_view paneText, int selStart, int selLength,
                              const FindSettings& find) {
    const std::string_view what = find.text;
    if (what.empty()) return std::nullopt;
    const int size = static_cast<int>(paneText.size());
    const bool selected = selLength > 0;
    if (find.direction == 2) {
        const int p = selected ? selStart - 1 : selStart;
        if (p <= 0) return std::nullopt;
        // The last occurrence wholly within the first p + 1 characters.
        const int limit = std::min(p + 1, size);
        for (int at = limit - static_cast<int>(what.size()); at >= 0; --at) {
            if (MatchAt(paneText, static_cast<std::size_t>(at), what, find.matchCase)) return at;
        }
        return std::nullopt;
    }
    const int p = std::max(0, selected ? selStart + 1 : selStart);
    for (int at = p; at + static_cast<int>(what.size()) <= size; ++at) {
        if (MatchAt(paneText, static_cast<std::size_t>(at), what, find.matchCase)) return at;
    }
    return std::nullopt;
}

std::string FindFailureText(const FindSettings& find) {
    return "Cannot find '" + find.text +
           "'\n\nSearch Direction : " + (find.direction == 2 ? "Up" : "Down");
}

bool FindNextEnabled(const FindSettings& find, std::string_view selectedText) {
    if (!find.searchMade) return false;
    return selectedText.empty() || EqualText(selectedText, find.text, find.matchCase);
}

// ---- File names --------------------------------------------------------------

std::string GetOpenFileQuorvanName(QuorvanDecoder& qd, std::string& name, int fileType) {
    if (name.empty()) name = qd.Get_OpenFileName();
    std::string_view suffix;
    if (fileType == 0) {
        suffix = "quorvan.txt";
    } else if (fileType == 1) {
        suffix = "quorvan.cap";
    } else {
        return {};
    }
    const std::string trimmed = session::Trim(name);
    if (trimmed.empty()) return std::string(suffix);
    std::size_t lastSeparator = std::string::npos;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsSeparator(name[i])) lastSeparator = i;
    }
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && (lastSeparator == std::string::npos || dot > lastSeparator)) {
        return name.substr(0, dot + 1) + std::string(suffix);
    }
    return trimmed + "." + std::string(suffix);
}

std::string ProposedSaveAsName(QuorvanDecoder& qd) {
    if (qd.GetClipBoard()) return "Clipboard.quorvan.txt";
    std::string name;
    return GetOpenFileQuorvanName(qd, name, 0);
}

bool SavePaneText(const std::filesystem::path& path, std::string_view paneText) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    char previous = '\0';
    for (const char c : paneText) {
        if (c == '\n' && previous != '\r') out.put('\r');
        out.put(c);
        previous = c;
    }
    out.close();
    return static_cast<bool>(out);
}

// ---- Text editor -------------------------------------------------------------

std::filesystem::path TextEditorCopyPath() {
    return session::ProgramPath("TEMP/QUORVAN/QuorvanDecoderOutput.quorvan.txt");
}

PaneWriter PaneTextWriter(std::string paneText) {
    return [text = std::move(paneText)](const std::filesystem::path& path) {
        return SavePaneText(path, text);
    };
}

void ViewInTextEditor(QuorvanDecoder& qd, std::string_view paneText) {
    ViewInTextEditor(qd, PaneTextWriter(std::string(paneText)));
}

void ViewInTextEditor(QuorvanDecoder& qd, const PaneWriter& writePane) {
    const std::filesystem::path path = TextEditorCopyPath();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        Box(qd, "Can not delete file : " + path.string(), platform::BoxIcon::Error);
        return;
    }
    session::EnsureFolder(path.parent_path());
    qd.NoteTextEditorCopyWritten();
    if (!writePane(path)) {
        Box(qd, "Can not write file : " + path.string(), platform::BoxIcon::Error);
        return;
    }
    if (!qd.Ui().OpenWithDefaultApplication(path.string())) {
        Box(qd, "Can not start the text editor for file : " + path.string(),
            platform::BoxIcon::Warning);
    }
}

// ---- Help --------------------------------------------------------------------

void HelpReadMe(QuorvanDecoder& qd) {
    const std::string path = qd.EnsureReadmeScreenFile();
    if (session::FileExists(std::filesystem::path(path))) qd.Ui().OpenWithDefaultApplication(path);
}

void HelpQuickGuide(QuorvanDecoder& qd) {
    const std::filesystem::path guide = session::ProgramPath("README/QUORVAN_GUIDE.HLP");
    if (session::FileExists(guide)) qd.Ui().OpenWithDefaultApplication(guide.string());
}

void HelpRecordSavedHours(QuorvanDecoder& qd, const std::string& address) {
    platform::MessageBox box;
    box.title = "Record 'Saved Hours' in Tolvane";
    box.text =
        "If use of 'Quorvan Decoder' has saved you time then would you like to record that in "
        "Tolvane?\n\nSelect 'Yes' to open the page of 'Quorvan Decoder' in the knowledge base, "
        "where "
        "the button 'Add Review' records the hours saved. Only members of the page's community can "
        "add a review.\n\nSelect 'No' to return to 'Quorvan Decoder'.";
    box.buttons = platform::BoxButtons::YesNo;
    box.icon = platform::BoxIcon::Question;
    box.defaultAnswer = platform::BoxAnswer::Yes;
    if (qd.Ui().ShowMessage(box) == platform::BoxAnswer::Yes && !address.empty()) {
        qd.Ui().OpenWithDefaultApplication(address);
    }
}

}  // namespace quorvan::ui
