#include "capture/CaptureControl.h"

#include <filesystem>
#include <optional>

#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureReader.h"
#include "capture/PcapExportState.h"
#include "capture/PcapWriter.h"
#include "framework/CaptureRoutes.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The trimmed text after the first occurrence of the keyword.
std::string ValueAfter(const std::string& line, std::string_view keyword) {
    const std::size_t at = line.find(keyword);
    if (at == std::string::npos) return {};
    return Trimmed(std::string_view(line).substr(at + keyword.size()));
}

// A name without folder parts: no separators, drive colon or dot names.
bool PlainFileName(const std::string& name) {
    if (name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

constexpr std::string_view kExportMark = " (Export data to Wireshark )";

CaptureMenuState& Menu(QuorvanDecoder& qd) {
    return qd.Module<CaptureMenuState>();
}

// The viewer's preference line the MTP standard registered; none for a
// standard without one.
std::string_view Mtp3StandardPreference(int standard) {
    const Mtp3StandardExport* format = FindMtp3StandardExport(standard);
    return format != nullptr ? format->viewerPreference : std::string_view{};
}

}  // namespace

// ---- Configuration keywords ---------------------------------------------------------

void SetPcapExport(QuorvanDecoder& qd, bool on, std::string& statusText) {
    PcapState(qd).run.exportOn = on;
    CaptureMenuState& menu = Menu(qd);
    if (!statusText.empty()) {
        // The decoder-mode text may already carry the export mark.
        std::string_view base = statusText;
        if (base.ends_with(kExportMark)) base.remove_suffix(kExportMark.size());
        menu.statusText = std::string(base) + (on ? std::string(kExportMark) : std::string());
    }
    qd.SetSuppressResultFileOutput(false);
    menu.suppressResultMenuEnabled = on;
}

void SetPcapLinkType(QuorvanDecoder& qd, std::int16_t linkType) {
    if (linkType == 1 || linkType == 141) PcapState(qd).run.linkType = linkType;
}
void SetInterconvertEthernetMtp3(QuorvanDecoder& qd, bool on) {
    PcapState(qd).run.interconvert = on;
}
void SetDummyTimestamp(QuorvanDecoder& qd, bool on) {
    PcapState(qd).run.dummyTimestamps = on;
}
// Accepted for older configuration files; hex exports are not made.
void SetSaveM3uaHex(QuorvanDecoder&, bool) {}
void SetSaveMtp3Hex(QuorvanDecoder&, bool) {}
void SetDisplayHex(QuorvanDecoder&, bool) {}
void SetExportMtp3Standard(QuorvanDecoder& qd, bool on) {
    PcapState(qd).run.viewerOption = on;
}

void SetWiresharkAppPath(QuorvanDecoder& qd, const std::string& line) {
    PcapState(qd).run.viewerPath = ValueAfter(line, ":ETH_APP_PATH ");
}

void SetPcapFileName(QuorvanDecoder& qd, const std::string& line) {
    const std::string name = ValueAfter(line, ":ETH_PCAP_FILE ");
    if (name.empty()) return;
    PcapExportState& st = PcapState(qd);
    if (!PlainFileName(name)) {
        qd.PrintPlain(
            "WARNING : ':ETH_PCAP_FILE' takes a file name without folder; the capture file stays " +
            st.run.capturePath);
        return;
    }
    st.run.capturePath = (platform::ProgramFolder() / "TEMP" / name).string();
}

// ---- Viewer -------------------------------------------------------------------------

std::vector<std::string> PcapViewerArguments(QuorvanDecoder& qd) {
    const PcapExportState& st = PcapState(qd);
    std::vector<std::string> argv{st.run.viewerPath, "-r", st.run.capturePath};
    if (st.run.viewerOption) {
        const std::string_view preference = Mtp3StandardPreference(qd.GetMtp3Standard());
        if (!preference.empty()) {
            argv.emplace_back("-o");
            argv.emplace_back(preference);
        }
    }
    return argv;
}

void RunPcapViewer(QuorvanDecoder& qd) {
    const PcapExportState& st = PcapState(qd);
    if (!st.finished || st.run.viewerPath.empty()) return;
    if (!FileExists(st.run.viewerPath)) {
        qd.Ui().ShowMessage(platform::MessageBox{
            "Error : Can not find Wireshark application.\r\n\r\nFile : " + st.run.viewerPath, "",
            platform::BoxButtons::Ok, platform::BoxIcon::None, platform::BoxAnswer::Ok});
        return;
    }
    qd.Ui().StartProgram(platform::ProgramStart{PcapViewerArguments(qd), true});
}

bool IsPcapViewerRunnable(QuorvanDecoder& qd) {
    const PcapExportState& st = PcapState(qd);
    return st.finished && !st.run.viewerPath.empty() && FileExists(st.run.capturePath);
}

bool HasMtp3HexExport(QuorvanDecoder&) {
    return false;
}
bool HasSctpHexExport(QuorvanDecoder&) {
    return false;
}

// ---- Menus --------------------------------------------------------------------------

const CaptureMenuState& GetCaptureMenuState(QuorvanDecoder& qd) {
    return Menu(qd);
}

void UpdateWiresharkMenu(QuorvanDecoder& qd) {
    CaptureMenuState& menu = Menu(qd);
    const PcapExportState& st = PcapState(qd);
    if (st.run.exportOn) {
        menu.linkLayerMenuEnabled = true;
        menu.createPcapChecked = true;
        qd.SetInterpretTcapAsn1(false);
        qd.SetPrintDecodedInterpretedValues(false);
        qd.Set_InterpretAsn1PER(false);
        menu.asn1ButtonsPressed = false;
        menu.tcapAsn1Enabled = false;
        menu.asn1PerEnabled = false;
        menu.dcodeEnabled = false;
    } else {
        menu.linkLayerMenuEnabled = false;
        menu.createPcapChecked = false;
        menu.tcapAsn1Enabled = true;
        menu.asn1PerEnabled = true;
        menu.dcodeEnabled = qd.interpretTcapAsn1() || qd.Get_InterpretAsn1PER();
    }
    menu.mtp3Checked = st.run.linkType == 141;
    menu.ethernetChecked = st.run.linkType == 1;
    menu.saveAsEnabled = IsPcapViewerRunnable(qd);
}

void ClickCreateWiresharkPcapFile(QuorvanDecoder& qd) {
    std::string status =
        qd.GetRunScriptForDecoding()
            ? "Decode Input with script " + GetFileNameFromPath(qd.GetScriptFileNameToRun())
            : qd.GetDecoderModeStatusText();
    SetPcapExport(qd, !PcapState(qd).run.exportOn, status);
    UpdateWiresharkMenu(qd);
}

void ClickPcapLinkLayer(QuorvanDecoder& qd, std::int16_t linkType) {
    SetPcapLinkType(qd, linkType);
    UpdateWiresharkMenu(qd);
}

std::string ProposedPcapSaveName(QuorvanDecoder& qd) {
    if (qd.GetClipBoard()) return "Clipboard.cap";
    const std::string input = Trimmed(qd.Get_OpenFileName());
    if (input.empty()) return "quorvan.cap";
    std::filesystem::path path(input);
    path.replace_extension();
    return path.string() + ".quorvan.cap";
}

bool SavePcapFileAs(QuorvanDecoder& qd, const std::string& chosenName) {
    if (Trimmed(chosenName).empty()) return false;
    const std::string source = PcapState(qd).run.capturePath;
    if (!FileExists(source)) return false;
    std::error_code ec;
    std::filesystem::copy_file(source, chosenName,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

void ClickSaveWiresharkPcapFileAs(QuorvanDecoder& qd) {
    platform::FileDialogRequest request;
    request.title = "Save Wireshark pcap File As";
    request.fileName = ProposedPcapSaveName(qd);
    request.filter = kPcapSaveFilter;
    request.confirmOverwrite = true;
    const std::optional<std::string> chosen = qd.Ui().AskSaveFileName(request);
    if (chosen) SavePcapFileAs(qd, *chosen);
}

void ClickPcapToHex(QuorvanDecoder& qd) {
    platform::FileDialogRequest request;
    request.title = "Convert Wireshark PCAP file to Hex";
    request.filter = kPcapOpenFilter;
    const std::optional<std::string> chosen = qd.Ui().AskOpenFileName(request);
    if (chosen) ConvertPcapFileToHex(qd, *chosen);
}

}  // namespace quorvan
