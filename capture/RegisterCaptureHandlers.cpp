#include "capture/RegisterCaptureHandlers.h"

#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureControl.h"
#include "capture/CaptureExportSeam.h"
#include "capture/CaptureReader.h"
#include "capture/CaptureSessionSeam.h"
#include "framework/DecodingSession.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

class Seam final : public CaptureSeam {
  public:
    const CaptureMenuState& GetCaptureMenuState(QuorvanDecoder& qd) override {
        return ::quorvan::GetCaptureMenuState(qd);
    }
    void UpdateWiresharkMenu(QuorvanDecoder& qd) override { ::quorvan::UpdateWiresharkMenu(qd); }
    bool IsPcapViewerRunnable(QuorvanDecoder& qd) override {
        return ::quorvan::IsPcapViewerRunnable(qd);
    }
    bool HasMtp3HexExport(QuorvanDecoder& qd) override { return ::quorvan::HasMtp3HexExport(qd); }
    bool HasSctpHexExport(QuorvanDecoder& qd) override { return ::quorvan::HasSctpHexExport(qd); }
    void ClickCreateWiresharkPcapFile(QuorvanDecoder& qd) override {
        ::quorvan::ClickCreateWiresharkPcapFile(qd);
    }
    void ClickPcapLinkLayer(QuorvanDecoder& qd, std::int16_t linkType) override {
        ::quorvan::ClickPcapLinkLayer(qd, linkType);
    }
    std::string ProposedPcapSaveName(QuorvanDecoder& qd) override {
        return ::quorvan::ProposedPcapSaveName(qd);
    }
    bool SavePcapFileAs(QuorvanDecoder& qd, const std::string& chosenName) override {
        return ::quorvan::SavePcapFileAs(qd, chosenName);
    }
    void ConvertPcapFileToHex(QuorvanDecoder& qd, const std::string& path) override {
        ::quorvan::ConvertPcapFileToHex(qd, path);
    }
    void SetPcapExport(QuorvanDecoder& qd, bool on, std::string& statusText) override {
        ::quorvan::SetPcapExport(qd, on, statusText);
    }
    void SetPcapLinkType(QuorvanDecoder& qd, std::int16_t linkType) override {
        ::quorvan::SetPcapLinkType(qd, linkType);
    }
    void SetInterconvertEthernetMtp3(QuorvanDecoder& qd, bool on) override {
        ::quorvan::SetInterconvertEthernetMtp3(qd, on);
    }
    void SetDummyTimestamp(QuorvanDecoder& qd, bool on) override {
        ::quorvan::SetDummyTimestamp(qd, on);
    }
    void SetSaveM3uaHex(QuorvanDecoder& qd, bool on) override { ::quorvan::SetSaveM3uaHex(qd, on); }
    void SetSaveMtp3Hex(QuorvanDecoder& qd, bool on) override { ::quorvan::SetSaveMtp3Hex(qd, on); }
    void SetDisplayHex(QuorvanDecoder& qd, bool on) override { ::quorvan::SetDisplayHex(qd, on); }
    void SetExportMtp3Standard(QuorvanDecoder& qd, bool on) override {
        ::quorvan::SetExportMtp3Standard(qd, on);
    }
    void RunPcapViewer(QuorvanDecoder& qd) override { ::quorvan::RunPcapViewer(qd); }
    void SetWiresharkAppPath(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::SetWiresharkAppPath(qd, line);
    }
    void SetPcapFileName(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::SetPcapFileName(qd, line);
    }
    void AnalyzerTraceSaveSetupString(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::AnalyzerTraceSaveSetupString(qd, line);
    }
    void AnalyzerTraceSetDebugPrint(QuorvanDecoder& qd, bool on) override {
        ::quorvan::AnalyzerTraceSetDebugPrint(qd, on);
    }
    void ApplySs7TraceSetup(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::ApplySs7TraceSetup(qd, line);
    }
    std::int16_t GetTopLevelMessage(QuorvanDecoder& qd) override {
        return ::quorvan::GetTopLevelMessage(qd);
    }
    void SetTopLevelMessage(QuorvanDecoder& qd, std::int16_t flag) override {
        ::quorvan::SetTopLevelMessage(qd, flag);
    }
    void SetExportFirstOctet(QuorvanDecoder& qd, std::int16_t index) override {
        ::quorvan::SetExportFirstOctet(qd, index);
    }
    void SetExportOctetCount(QuorvanDecoder& qd, std::int16_t count) override {
        ::quorvan::SetExportOctetCount(qd, count);
    }
    void SaveMessageToPcap(QuorvanDecoder& qd, std::int16_t index, std::int16_t count,
                           std::int16_t dataType) override {
        ::quorvan::SaveMessageToPcap(qd, index, count, dataType);
    }
    std::int16_t GetTobrastBssapLength(QuorvanDecoder& qd, std::int16_t index) override {
        return ::quorvan::GetTobrastBssapLength(qd, index);
    }
    bool GetPcapExport(QuorvanDecoder& qd) override { return ::quorvan::GetPcapExport(qd); }
    void InitPcapModule(QuorvanDecoder& qd) override { ::quorvan::InitPcapModule(qd); }
    void ResetPcapSession(QuorvanDecoder& qd) override { ::quorvan::ResetPcapSession(qd); }
    void ClosePcapExport(QuorvanDecoder& qd) override { ::quorvan::ClosePcapExport(qd); }
    void ReadCaptureFile(QuorvanDecoder& qd, const std::string& path,
                         std::int16_t& hexFlag) override {
        ::quorvan::ReadCaptureFile(qd, path, hexFlag);
    }
    void InitSs7TraceModule(QuorvanDecoder& qd) override { ::quorvan::InitSs7TraceModule(qd); }
    void ResetSs7TraceSession(QuorvanDecoder& qd) override { ::quorvan::ResetSs7TraceSession(qd); }
    void DecodeSs7TraceLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::DecodeSs7TraceLine(qd, line);
    }
    bool AnalyzerTraceReaderExists(QuorvanDecoder& qd) override {
        return ::quorvan::AnalyzerTraceReaderExists(qd);
    }
    void CreateAnalyzerTraceReader(QuorvanDecoder& qd) override {
        ::quorvan::CreateAnalyzerTraceReader(qd);
    }
    void StartAnalyzerTraceSession(QuorvanDecoder& qd, std::istream& input) override {
        ::quorvan::StartAnalyzerTraceSession(qd, input);
    }
    void DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::DecodeAnalyzerTraceLog(qd, line);
    }
    void LoadFennickConfig(QuorvanDecoder& qd) override { ::quorvan::LoadFennickConfig(qd); }
    void ResetFennickTraceSession(QuorvanDecoder& qd) override {
        ::quorvan::ResetFennickTraceSession(qd);
    }
    void DecodeFennickTraceLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::DecodeFennickTraceLine(qd, line);
    }
    void FinishTraceInput(QuorvanDecoder& qd, std::int16_t decoderMode) override {
        switch (static_cast<DecoderMode>(decoderMode)) {
            case DecoderMode::Ss7TraceLog:
                ::quorvan::FinishSs7TraceInput(qd);
                break;
            case DecoderMode::AnalyzerTraceLog:
                if (::quorvan::AnalyzerTraceReaderExists(qd))
                    ::quorvan::FinishAnalyzerTraceInput(qd);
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
