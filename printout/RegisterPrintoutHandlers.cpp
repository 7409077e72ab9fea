#include "printout/RegisterPrintoutHandlers.h"

#include "framework/SubsystemSeams.h"
#include "printout/ExchangeSignalLayouts.h"
#include "printout/PrintoutConfigSeam.h"
#include "printout/PrintoutSessionSeam.h"
#include "printout/pemric/Pemric.h"
#include "printout/signal/SendSignalSeam.h"
#include "printout/signal/SignalTrace.h"

namespace quorvan {
namespace {

class Seam final : public PrintoutSeam {
  public:
    const VastrelSetupRow* GetVastrelSetupRow(DecodeContext& ctx, std::int16_t row) override {
        return ::quorvan::GetVastrelSetupRow(ctx, row);
    }
    void StorePrintSetupLine(DecodeContext& ctx, const std::string& line) override {
        ::quorvan::StorePrintSetupLine(ctx, line);
    }
    void SavePemricConfigFileName(DecodeContext& ctx, const std::string& path) override {
        ::quorvan::SavePemricConfigFileName(ctx, path);
    }
    void ReadPrintVarLadLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::ReadPrintVarLadLine(qd, line);
    }
    bool GetPrintCbActive(DecodeContext& ctx) override { return ::quorvan::GetPrintCbActive(ctx); }
    void ReadPrintCbLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::ReadPrintCbLine(qd, line);
    }
    void Decode_BRONTAL_VASTREL_Output(QuorvanDecoder& qd, const std::string& trimmedLine,
                                       std::int16_t& savedStandard) override {
        ::quorvan::Decode_BRONTAL_VASTREL_Output(qd, trimmedLine, savedStandard);
    }
    void Decode_HexDump(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::Decode_HexDump(qd, line);
    }
    bool Decode_GOMRIE_Output(DecodeContext& ctx, const std::string& line) override {
        return ::quorvan::Decode_GOMRIE_Output(ctx, line);
    }
    bool Decode_FESSAT_Output(DecodeContext& ctx, const std::string& line) override {
        return ::quorvan::Decode_FESSAT_Output(ctx, line);
    }
    bool Decode_HEMBROT_Output(DecodeContext& ctx, const std::string& line) override {
        return ::quorvan::Decode_HEMBROT_Output(ctx, line);
    }
    bool Decode_BUF_Output(DecodeContext& ctx, const std::string& line) override {
        return ::quorvan::Decode_BUF_Output(ctx, line);
    }
    void Decode_PTS_New(QuorvanDecoder& qd, const std::string& line, bool& endOfFile) override {
        ::quorvan::Decode_PTS_New(qd, line, endOfFile);
    }
    void StartSignalTraceSession(DecodeContext& ctx) override {
        ::quorvan::StartSignalTraceSession(ctx);
    }
    void ReadPemricCbTraceLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::ReadPemricCbTraceLine(qd, line);
    }
    void FinishPemricCbTraceInput(QuorvanDecoder& qd) override {
        ::quorvan::FinishPemricCbTraceInput(qd);
    }
    void FinishPrintoutInput(DecodeContext& ctx) override {
        ::quorvan::FinishVastrelInput(ctx);
        ::quorvan::FinishSignalTraceInput(ctx);
    }
    void VastrelSetupSave(DecodeContext& ctx, std::int16_t startOctetType, std::int16_t mtpStandard,
                          std::int16_t direction, const std::string& mainString,
                          const std::string& dataStartString,
                          const std::string& dataEndString) override {
        ::quorvan::VastrelSetupSave(ctx, startOctetType, mtpStandard, direction, mainString,
                                    dataStartString, dataEndString);
    }
    void VastrelSetupReset(DecodeContext& ctx) override { ::quorvan::VastrelSetupReset(ctx); }
    void ClearTraceHit(DecodeContext& ctx, std::int16_t& flag) override {
        ::quorvan::ClearTraceHit(ctx, flag);
    }
    void ResetBufPrintoutSession(DecodeContext& ctx) override {
        ::quorvan::ResetBufPrintoutSession(ctx);
    }
    void ResetVastrelTimeStamp(DecodeContext& ctx) override {
        ::quorvan::ResetVastrelTimeStamp(ctx);
    }
    void InitPrintCbModule(DecodeContext& ctx) override { ::quorvan::InitPrintCbModule(ctx); }
    void InitPemricModule(DecodeContext& ctx) override { ::quorvan::InitPemricModule(ctx); }
    void CreateSendSignalDataWords(DecodeContext& ctx, std::int16_t index,
                                   std::int16_t length) override {
        // The two length octets, the service information octet and the field.
        ::quorvan::CreateSendSignalDataWords(ctx, SendSignalOctets(ctx.Buffer(), index),
                                             static_cast<std::uint16_t>(length) + 3);
    }
    void CreateNestedSendSignalDataWords(DecodeContext& ctx, std::int16_t sio,
                                         std::int16_t length) override {
        ::quorvan::CreateSendSignalDataWords(ctx, static_cast<std::uint16_t>(length),
                                             SendSignalOctets(ctx.Buffer(), sio));
    }
    void PrintSendSignalDataWords(DecodeContext& ctx) override {
        ::quorvan::PrintSendSignalDataWords(ctx);
    }
    std::int16_t SetMtp3Standard(DecodeContext& ctx, std::int16_t standard) override {
        return ::quorvan::SetMtp3Standard(ctx, standard);
    }
};

}  // namespace

void RegisterPrintoutHandlers() {
    static Seam seam;
    Seams().printout = &seam;
    RegisterPemricDecoders();
    hub::RegisterExchangeSignalLayouts();
}

}  // namespace quorvan
