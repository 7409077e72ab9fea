#include "dorvant/RegisterDorvantHandlers.h"

#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DravelRecords.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

// Quorvan's configuration hands its ":DECODE_ASN1_BER" lines to the driver.
class Seam final : public DorvantSeam {
  public:
    void ParseDecodeAsn1BerCommand(QuorvanDecoder& qd, const std::string& token1,
                                   const std::string& token2, std::string& token3) override {
        ::quorvan::ParseDecodeAsn1BerCommand(qd, token1, token2, token3);
    }
};

}  // namespace

void RegisterDorvantHandlers() {
    static Seam seam;
    Seams().dorvant = &seam;
    RegisterDravelRecordReaders();
}

}  // namespace quorvan
