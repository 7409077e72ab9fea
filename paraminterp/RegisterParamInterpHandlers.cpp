#include "paraminterp/RegisterParamInterpHandlers.h"

#include "framework/ScriptServices.h"
#include "framework/SubsystemSeams.h"
#include "paraminterp/ChargingSignalInfoSeam.h"
#include "paraminterp/TimeStamp.h"
#include "paraminterp/TimeStampEpoch.h"
#include "paraminterp/TimeStampSeam.h"

namespace quorvan {
namespace {

class Seam final : public ParamInterpSeam {
  public:
    void DecodeChargingSignalInfo(QuorvanDecoder& qd, const std::string& hex,
                                  const std::string& text2, const std::string& text3) override {
        ::quorvan::DecodeChargingSignalInfo(qd, hex, text2, text3);
    }
    void InitTimeStamp(QuorvanDecoder& qd) override { ::quorvan::InitTimeStamp(qd); }
    void InitGcpModule(QuorvanDecoder& qd) override { ::quorvan::InitGcpModule(qd); }
    std::int16_t GetTimeStampLine(QuorvanDecoder& qd, std::string& line) override {
        return ::quorvan::GetTimeStampLine(qd, line);
    }
    void SetTimeStampValid(QuorvanDecoder& qd, int flag) override {
        ::quorvan::SetTimeStampValid(qd, flag);
    }
};

}  // namespace

void RegisterParamInterpHandlers() {
    static Seam seam;
    Seams().paramInterp = &seam;
    RegisterScriptService("TIMESTAMP.SETTIMESTAMPSTRING",
                          [](QuorvanDecoder& qd, std::span<const ScriptServiceArg> args) {
                              SetTimeStampString(qd, args[0].text);
                              return std::string();
                          });
}

}  // namespace quorvan
