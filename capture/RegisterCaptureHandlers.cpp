#include "capture/RegisterCaptureHandlers.h"

#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureControl.h"
#include "capture/CaptureExportSeam.h"
#include "capture/CaptureReader.h"
#include "capture/CaptureSessionSeam.h"
#include "framework/DecodingSession.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

class Seam final : public CaptureSeam {
  public:
    const CaptureMenuState& GetCaptureMenuState(DecodeContext& ctx) override {
        return ::quorvan::GetCaptureMenuState(ctx);
    }
    void UpdateWiresharkMenu(DecodeContext& ctx) override { ::quorvan::UpdateWiresharkMenu(ctx); }
    bool IsPcapViewerRunnable(DecodeContext& ctx) override {
        return ::quorvan::IsPcapViewerRunnable(ctx);
    }
    bool HasMtp3HexExport(DecodeContext& ctx) override { return ::quorvan::HasMtp3HexExport(ctx); }
    bool HasSctpHexExport(DecodeContext& ctx) override { return ::quorvan::HasSctpHexExport(ctx); }
    void ClickCreateWiresharkPcapFile(QuorvanDecoder& qd) override {
        ::quorvan::ClickCreateWiresharkPcapFile(qd);
    }
    void ClickPcapLinkLayer(DecodeContext& ctx, std::int16_t linkType) override {
        ::quorvan::ClickPcapLinkLayer(ctx, linkType);
    }
    std::string ProposedPcapSaveName(QuorvanDecoder& qd) override {
        return ::quorvan::ProposedPcapSaveName(qd);
    }
    bool SavePcapFileAs(DecodeContext& ctx, const std::string& chosenName) override {
        return ::quorvan::SavePcapFileAs(ctx, chosenName);
    }
    void ConvertPcapFileToHex(QuorvanDecoder& qd, const std::string& path) override {
        ::quorvan::ConvertPcapFileToHex(qd, path);
    }
    void SetPcapExport(DecodeContext& ctx, bool on, std::string& statusText) override {
        ::quorvan::SetPcapExport(ctx, on, statusText);
    }
    void SetPcapLinkType(DecodeContext& ctx, std::int16_t linkType) override {
        ::quorvan::SetPcapLinkType(ctx, linkType);
    }
    void SetInterconvertEthernetMtp3(DecodeContext& ctx, bool on) override {
        ::quorvan::SetInterconvertEthernetMtp3(ctx, on);
    }
    void SetDummyTimestamp(DecodeContext& ctx, bool on) override {
        ::quorvan::SetDummyTimestamp(ctx, on);
    }
    void SetSaveM3uaHex(DecodeContext& ctx, bool on) override {
        ::quorvan::SetSaveM3uaHex(ctx, on);
    }
    void SetSaveMtp3Hex(DecodeContext& ctx, bool on) override {
        ::quorvan::SetSaveMtp3Hex(ctx, on);
    }
    void SetDisplayHex(DecodeContext& ctx, bool on) override { ::quorvan::SetDisplayHex(ctx, on); }
    void SetExportMtp3Standard(DecodeContext& ctx, bool on) override {
        ::quorvan::SetExportMtp3Standard(ctx, on);
    }
    void RunPcapViewer(QuorvanDecoder& qd) override { ::quorvan::RunPcapViewer(qd); }
    void SetWiresharkAppPath(DecodeContext& ctx, const std::string& line) override {
        ::quorvan::SetWiresharkAppPath(ctx, line);
    }
    void SetPcapFileName(DecodeContext& ctx, const std::string& line) override {
        ::quorvan::SetPcapFileName(ctx, line);
    }
    void AnalyzerTraceSaveSetupString(DecodeContext& ctx, const std::string& line) override {
        ::quorvan::AnalyzerTraceSaveSetupString(ctx, line);
    }
    void AnalyzerTraceSetDebugPrint(DecodeContext& ctx, bool on) override {
        ::quorvan::AnalyzerTraceSetDebugPrint(ctx, on);
    }
    void ApplySs7TraceSetup(DecodeContext& ctx, const std::string& line) override {
        ::quorvan::ApplySs7TraceSetup(ctx, line);
    }
    std::int16_t GetTopLevelMessage(DecodeContext& ctx) override {
        return ::quorvan::GetTopLevelMessage(ctx);
    }
    void SetTopLevelMessage(DecodeContext& ctx, std::int16_t flag) override {
        ::quorvan::SetTopLevelMessage(ctx, flag);
    }
    void SetExportFirstOctet(DecodeContext& ctx, std::int16_t index) override {
        ::quorvan::SetExportFirstOctet(ctx, index);
    }
    void SetExportOctetCount(DecodeContext& ctx, std::int16_t count) override {
        ::quorvan::SetExportOctetCount(ctx, count);
    }
    void SaveMessageToPcap(DecodeContext& ctx, std::int16_t index, std::int16_t count,
                           std::int16_t dataType) override {
        ::quorvan::SaveMessageToPcap(ctx, index, count, dataType);
    }
    std::int16_t GetTobrastBssapLength(DecodeContext& ctx, std::int16_t index) override {
        return ::quorvan::GetTobrastBssapLength(ctx, index);
    }
    bool GetPcapExport(DecodeContext& ctx) override { return ::quorvan::GetPcapExport(ctx); }
    void InitPcapModule(DecodeContext& ctx) override { ::quorvan::InitPcapModule(ctx); }
    void ResetPcapSession(DecodeContext& ctx) override { ::quorvan::ResetPcapSession(ctx); }
    void ClosePcapExport(QuorvanDecoder& qd) override { ::quorvan::ClosePcapExport(qd); }
    void ReadCaptureFile(QuorvanDecoder& qd, const std::string& path,
                         std::int16_t& hexFlag) override {
        ::quorvan::ReadCaptureFile(qd, path, hexFlag);
    }
    void InitSs7TraceModule(DecodeContext& ctx) override { ::quorvan::InitSs7TraceModule(ctx); }
    void ResetSs7TraceSession(DecodeContext& ctx) override { ::quorvan::ResetSs7TraceSession(ctx); }
    void DecodeSs7TraceLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::DecodeSs7TraceLine(qd, line);
    }
    bool AnalyzerTraceReaderExists(DecodeContext& ctx) override {
        return ::quorvan::AnalyzerTraceReaderExists(ctx);
    }
    void CreateAnalyzerTraceReader(DecodeContext& ctx) override {
        ::quorvan::CreateAnalyzerTraceReader(ctx);
    }
    void StartAnalyzerTraceSession(DecodeContext& ctx, std::istream& input) override {
        ::quorvan::StartAnalyzerTraceSession(ctx, input);
    }
    void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::DecodeAnalyzerTraceLog(qd, line);
    }
    void LoadFennickConfig(DecodeContext& ctx) override { ::quorvan::LoadFennickConfig(ctx); }
    void ResetFennickTraceSession(DecodeContext& ctx) override {
        ::quorvan::ResetFennickTraceSession(ctx);
    }
    void DecodeFennickTraceLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::DecodeFennickTraceLine(qd, line);
    }
    void FinishTraceInput(QuorvanDecoder& qd, std::int16_t decoderMode) override {
        DecodeContext& ctx = qd;
        switch (static_cast<DecoderMode>(decoderMode)) {
            case DecoderMode::Ss7TraceLog:
                ::quorvan::FinishSs7TraceInput(ctx);
                break;
            case DecoderMode::AnalyzerTraceLog:
                if (::quorvan::AnalyzerTraceReaderExists(ctx))
                    ::quorvan::FinishAnalyzerTraceInput(ctx);
                break;
            case DecoderMode::FennickTraceLog:
                ::quorvan::FinishFennickTraceInput(qd);
                break;
            default:
                break;
        }
    }
};

}  // namespace

void RegisterCaptureHandlers() {
    static Seam seam;
    Seams().capture = &seam;
}

}  // namespace quorvan
