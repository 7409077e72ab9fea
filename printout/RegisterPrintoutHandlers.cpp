#include "printout/RegisterPrintoutHandlers.h"

#include "framework/SubsystemSeams.h"
#include "printout/ExchangeSignalLayouts.h"
#include "printout/pemric/Pemric.h"
#include "printout/PrintoutConfigSeam.h"
#include "printout/PrintoutSessionSeam.h"
#include "printout/signal/SendSignalSeam.h"
#include "printout/signal/SignalTrace.h"

namespace quorvan {
namespace {

class Seam final : public PrintoutSeam {
  public:
    const VastrelSetupRow* GetVastrelSetupRow(QuorvanDecoder& qd, std::int16_t row) override {
        return ::quorvan::GetVastrelSetupRow(qd, row);
    }
    void StorePrintSetupLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::StorePrintSetupLine(qd, line);
    }
    void SavePemricConfigFileName(QuorvanDecoder& qd, const std::string& path) override {
        ::quorvan::SavePemricConfigFileName(qd, path);
    }
    void ReadPrintVarLadLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::ReadPrintVarLadLine(qd, line);
    }
    bool GetPrintCbActive(QuorvanDecoder& qd) override { return ::quorvan::GetPrintCbActive(qd); }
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
    bool Decode_GOMRIE_Output(QuorvanDecoder& qd, const std::string& line) override {
        return ::quorvan::Decode_GOMRIE_Output(qd, line);
    }
    bool Decode_FESSAT_Output(QuorvanDecoder& qd, const std::string& line) override {
        return ::quorvan::Decode_FESSAT_Output(qd, line);
    }
    bool Decode_HEMBROT_Output(QuorvanDecoder& qd, const std::string& line) override {
        return ::quorvan::Decode_HEMBROT_Output(qd, line);
    }
    bool Decode_BUF_Output(QuorvanDecoder& qd, const std::string& line) override {
        return ::quorvan::Decode_BUF_Output(qd, line);
    }
    void Decode_PTS_New(QuorvanDecoder& qd, const std::string& line, bool& endOfFile) override {
        ::quorvan::Decode_PTS_New(qd, line, endOfFile);
    }
    void StartSignalTraceSession(QuorvanDecoder& qd) override {
        ::quorvan::StartSignalTraceSession(qd);
    }
    void ReadPemricCbTraceLine(QuorvanDecoder& qd, const std::string& line) override {
        ::quorvan::ReadPemricCbTraceLine(qd, line);
    }
    void FinishPrintoutInput(QuorvanDecoder& qd) override {
        ::quorvan::FinishVastrelInput(qd);
        ::quorvan::FinishSignalTraceInput(qd);
    }
    void VastrelSetupSave(QuorvanDecoder& qd, std::int16_t startOctetType, std::int16_t mtpStandard,
                          std::int16_t direction, const std::string& mainString,
                          const std::string& dataStartString,
                          const std::string& dataEndString) override {
        ::quorvan::VastrelSetupSave(qd, startOctetType, mtpStandard, direction, mainString,
                                    dataStartString, dataEndString);
    }
    void VastrelSetupReset(QuorvanDecoder& qd) override { ::quorvan::VastrelSetupReset(qd); }
    void ClearTraceHit(QuorvanDecoder& qd, std::int16_t& flag) override {
        ::quorvan::ClearTraceHit(qd, flag);
    }
    void ResetBufPrintoutSession(QuorvanDecoder& qd) override {
        ::quorvan::ResetBufPrintoutSession(qd);
    }
    void ResetVastrelTimeStamp(QuorvanDecoder& qd) override {
        ::quorvan::ResetVastrelTimeStamp(qd);
    }
    void InitPrintCbModule(QuorvanDecoder& qd) override { ::quorvan::InitPrintCbModule(qd); }
    void InitPemricModule(QuorvanDecoder& qd) override { ::quorvan::InitPemricModule(qd); }
    void CreateSendSignalDataWords(QuorvanDecoder& qd, std::int16_t index,
                                   std::int16_t length) override {
        ::quorvan::CreateSendSignalDataWords(qd, index, length);
    }
    void PrintSendSignalDataWords(QuorvanDecoder& qd) override {
        ::quorvan::PrintSendSignalDataWords(qd);
    }
    std::int16_t SetMtp3Standard(QuorvanDecoder& qd, std::int16_t standard) override {
        return ::quorvan::SetMtp3Standard(qd, standard);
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
