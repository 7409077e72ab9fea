#include "capture/CaptureControl.h"

#include <filesystem>
#include <optional>

#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureReader.h"
#include "capture/PcapExportState.h"
#include "capture/PcapWriter.h"
#include "framework/CaptureRoutes.h"
#include "framework/DecodeContext.h"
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

CaptureMenuState& Menu(DecodeContext& ctx) {
    return ctx.Module<CaptureMenuState>();
}

// The viewer's preference line the MTP standard registered; none for a
// standard without one.
std::string_view Mtp3StandardPreference(int standard) {
    const Mtp3StandardExport* format = FindMtp3StandardExport(standard);
    return format != nullptr ? format->viewerPreference : std::string_view{};
}

}  // namespace

// ---- Configuration keywords ---------------------------------------------------------

void SetPcapExport(DecodeContext& ctx, bool on, std::string& statusText) {
    PcapState(ctx).run.exportOn = on;
    CaptureMenuState& menu = Menu(ctx);
    if (!statusText.empty()) {
        // The decoder-mode text may already carry the export mark.
        std::string_view base = statusText;
        if (base.ends_with(kExportMark)) base.remove_suffix(kExportMark.size());
        menu.statusText = std::string(base) + (on ? std::string(kExportMark) : std::string());
    }
    ctx.Options().SetSuppressResultFileOutput(false);
    menu.suppressResultMenuEnabled = on;
}

void SetPcapLinkType(DecodeContext& ctx, std::int16_t linkType) {
    if (linkType == 1 || linkType == 141) PcapState(ctx).run.linkType = linkType;
}
void SetInterconvertEthernetMtp3(DecodeContext& ctx, bool on) {
    PcapState(ctx).run.interconvert = on;
}
void SetDummyTimestamp(DecodeContext& ctx, bool on) {
    PcapState(ctx).run.dummyTimestamps = on;
}
// Accepted for older configuration files; hex exports are not made.
void SetSaveM3uaHex(DecodeContext&, bool) {}
void SetSaveMtp3Hex(DecodeContext&, bool) {}
void SetDisplayHex(DecodeContext&, bool) {}
void SetExportMtp3Standard(DecodeContext& ctx, bool on) {
    PcapState(ctx).run.viewerOption = on;
}

void SetWiresharkAppPath(DecodeContext& ctx, const std::string& line) {
    PcapState(ctx).run.viewerPath = ValueAfter(line, ":ETH_APP_PATH ");
}

void SetPcapFileName(DecodeContext& ctx, const std::string& line) {
    const std::string name = ValueAfter(line, ":ETH_PCAP_FILE ");
    if (name.empty()) return;
    PcapExportState& st = PcapState(ctx);
    if (!PlainFileName(name)) {
        ctx.Printer().PrintPlain(
            "WARNING : ':ETH_PCAP_FILE' takes a file name without folder; the capture file stays " +
            st.run.capturePath);
        return;
    }
    st.run.capturePath = (platform::ProgramFolder() / "TEMP" / name).string();
}

// ---- Viewer -------------------------------------------------------------------------

std::vector<std::string> PcapViewerArguments(DecodeContext& ctx) {
    const PcapExportState& st = PcapState(ctx);
    std::vector<std::string> argv{st.run.viewerPath, "-r", st.run.capturePath};
    if (st.run.viewerOption) {
        const std::string_view preference = Mtp3StandardPreference(ctx.Message().GetMtp3Standard());
        if (!preference.empty()) {
            argv.emplace_back("-o");
            argv.emplace_back(preference);
        }
    }
    return argv;
}

void RunPcapViewer(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    const PcapExportState& st = PcapState(ctx);
    if (!st.finished || st.run.viewerPath.empty()) return;
    if (!FileExists(st.run.viewerPath)) {
        ctx.Reports().ShowMessage(platform::MessageBox{
            "Error : Can not find Wireshark application.\r\n\r\nFile : " + st.run.viewerPath, "",
            platform::BoxButtons::Ok, platform::BoxIcon::None, platform::BoxAnswer::Ok});
        return;
    }
    platform::ProgramStart start;
    start.argv = PcapViewerArguments(ctx);
    start.minimized = true;
    qd.Ui().StartProgram(start);
}

bool IsPcapViewerRunnable(DecodeContext& ctx) {
    const PcapExportState& st = PcapState(ctx);
    return st.finished && !st.run.viewerPath.empty() && FileExists(st.run.capturePath);
}

bool HasMtp3HexExport(DecodeContext&) {
    return false;
}
bool HasSctpHexExport(DecodeContext&) {
    return false;
}

// ---- Menus --------------------------------------------------------------------------

const CaptureMenuState& GetCaptureMenuState(DecodeContext& ctx) {
    return Menu(ctx);
}

void UpdateWiresharkMenu(DecodeContext& ctx) {
    CaptureMenuState& menu = Menu(ctx);
    const PcapExportState& st = PcapState(ctx);
    if (st.run.exportOn) {
        menu.linkLayerMenuEnabled = true;
        menu.createPcapChecked = true;
        ctx.Options().SetInterpretTcapAsn1(false);
        ctx.Printer().SetPrintDecodedInterpretedValues(false);
        ctx.Options().Set_InterpretAsn1PER(false);
        menu.asn1ButtonsPressed = false;
        menu.tcapAsn1Enabled = false;
        menu.asn1PerEnabled = false;
        menu.dcodeEnabled = false;
    } else {
        menu.linkLayerMenuEnabled = false;
        menu.createPcapChecked = false;
        menu.tcapAsn1Enabled = true;
        menu.asn1PerEnabled = true;
        menu.dcodeEnabled =
            ctx.Options().interpretTcapAsn1() || ctx.Options().Get_InterpretAsn1PER();
    }
    menu.mtp3Checked = st.run.linkType == 141;
    menu.ethernetChecked = st.run.linkType == 1;
    menu.saveAsEnabled = IsPcapViewerRunnable(ctx);
}

void ClickCreateWiresharkPcapFile(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    std::string status =
        qd.GetRunScriptForDecoding()
            ? "Decode Input with script " + GetFileNameFromPath(qd.GetScriptFileNameToRun())
            : qd.GetDecoderModeStatusText();
    SetPcapExport(ctx, !PcapState(ctx).run.exportOn, status);
    UpdateWiresharkMenu(ctx);
}

void ClickPcapLinkLayer(DecodeContext& ctx, std::int16_t linkType) {
    SetPcapLinkType(ctx, linkType);
    UpdateWiresharkMenu(ctx);
}

std::string ProposedPcapSaveName(QuorvanDecoder& qd) {
    if (qd.GetClipBoard()) return "Clipboard.cap";
    const std::string input = Trimmed(qd.Get_OpenFileName());
    if (input.empty()) return "quorvan.cap";
    std::filesystem::path path(input);
    path.replace_extension();
    return path.string() + ".quorvan.cap";
}

bool SavePcapFileAs(DecodeContext& ctx, const std::string& chosenName) {
    if (Trimmed(chosenName).empty()) return false;
    const std::string source = PcapState(ctx).run.capturePath;
    if (!FileExists(source)) return false;
    std::error_code ec;
    std::filesystem::copy_file(source, chosenName,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

void ClickSaveWiresharkPcapFileAs(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    platform::FileDialogRequest request;
    request.title = "Save Wireshark pcap File As";
    request.fileName = ProposedPcapSaveName(qd);
    request.filter = kPcapSaveFilter;
    request.confirmOverwrite = true;
    const std::optional<std::string> chosen = qd.Ui().AskSaveFileName(request);
    if (chosen) SavePcapFileAs(ctx, *chosen);
}

void ClickPcapToHex(QuorvanDecoder& qd) {
    platform::FileDialogRequest request;
    request.title = "Convert Wireshark PCAP file to Hex";
    request.filter = kPcapOpenFilter;
    const std::optional<std::string> chosen = qd.Ui().AskOpenFileName(request);
    if (chosen) ConvertPcapFileToHex(qd, *chosen);
}

}  // namespace quorvan
