// Placeholder bodies until the exchange printout readers land: every line
// reaches them and none is taken, so the router's order already holds. The
// monitor-printout table is kept here for the configuration commands.
#include "printout/PrintoutSessionSeam.h"

#include <vector>

#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

struct VastrelTable {
    std::vector<VastrelSetupRow> rows;
};

}  // namespace

void ReadPrintVarLadLine(QuorvanDecoder&, const std::string&) {}
bool GetPrintCbActive(QuorvanDecoder&) {
    return false;
}
void ReadPrintCbLine(QuorvanDecoder&, const std::string&) {}
void Decode_BRONTAL_VASTREL_Output(QuorvanDecoder&, const std::string&, std::int16_t&) {}
void Decode_HexDump(QuorvanDecoder&, const std::string&) {}
bool Decode_GOMRIE_Output(QuorvanDecoder&, const std::string&) {
    return false;
}
bool Decode_FESSAT_Output(QuorvanDecoder&, const std::string&) {
    return false;
}
bool Decode_HEMBROT_Output(QuorvanDecoder&, const std::string&) {
    return false;
}
bool Decode_BUF_Output(QuorvanDecoder&, const std::string&) {
    return false;
}

void VastrelSetupSave(QuorvanDecoder& qd, std::int16_t startOctetType, std::int16_t mtpStandard,
                      std::int16_t direction, const std::string& mainString,
                      const std::string& dataStartString, const std::string& dataEndString) {
    qd.Module<VastrelTable>().rows.push_back(
        {startOctetType, mtpStandard, direction, mainString, dataStartString, dataEndString});
}

void VastrelSetupReset(QuorvanDecoder& qd) {
    qd.Module<VastrelTable>().rows.clear();
}

const VastrelSetupRow* GetVastrelSetupRow(QuorvanDecoder& qd, std::int16_t row) {
    const auto& rows = qd.Module<VastrelTable>().rows;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

void ClearTraceHit(QuorvanDecoder&, std::int16_t&) {}
void ResetBufPrintoutSession(QuorvanDecoder&) {}
void ResetVastrelTimeStamp(QuorvanDecoder&) {}
void InitPrintCbModule(QuorvanDecoder&) {}

}  // namespace quorvan
