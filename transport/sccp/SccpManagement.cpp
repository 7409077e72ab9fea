// SCCP management (SCMG) messages carried in connectionless data.
#include <span>

#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

// The message types of every standard; ANSI adds the rest of the table.
constexpr ValueText kScmgTypes[] = {
    {1, ", Subsystem-allowed (SSA)"},
    {2, ", Subsystem-prohibited (SSP)"},
    {3, ", Subsystem-status-test (SST)"},
    {4, ", Subsystem-Out-of-Service-Request (SOR)"},
    {5, ", Subsystem-Out-of-Service-Grant (SOG)"},
    {253, ", Subsystem-Backup-Routing (SBR)"},
    {254, ", Subsystem-Normal-Routing (SNR)"},
    {255, ", Subsystem-Routing-Status-Test (SRT)"},
};
constexpr std::size_t kScmgTypesOfEveryStandard = 3;

std::string ScmgTypeName(int layout, int code) {
    if (layout < 1 || layout > 4) return ", Error : Unknown MTP Type";
    std::span<const ValueText> types = kScmgTypes;
    if (layout != kMtpAnsi) types = types.first(kScmgTypesOfEveryStandard);
    return std::string(LookupText(types, code, ", Unknown Message Type"));
}

}  // namespace

int DecodeScmgMessage(DecodeContext& ctx, const OctetView& message) {
    const int layout = ctx.Message().Get_MTPSCCPType();
    const bool threeOctetPc = layout == kMtpAnsi || layout == kMtpChina;
    const int multiplicity = threeOctetPc ? 6 : 5;
    ctx.Printer().PrintLine("", "DATA - SCM - SCCP Management Message :", "", 0);
    if (!SccpOctetsInMessage(ctx, message, 0, 1, "SCCP management message")) return 0;
    // The reads below lie in the message: checked just before.
    auto octet = [&](int offset) { return message.ReadAt(offset).value_or(0); };
    ctx.Printer().PrintLine(" ", "Length indicator of parameter Data", std::to_string(octet(0)));
    if (!SccpOctetsInMessage(ctx, message, 1, multiplicity, "SCCP management message")) {
        return multiplicity;
    }
    const int type = octet(1);
    ctx.Printer().PrintLine(" ", "SCM : SCCP Management Message Type",
                            std::to_string(type) + ScmgTypeName(layout, type));
    ctx.Printer().PrintLine(" ", "Affected SSN", std::to_string(octet(2)));
    std::string pc;
    if (threeOctetPc) {
        const int o1 = octet(3);
        const int o2 = octet(4);
        const int o3 = octet(5);
        pc = std::to_string(o3) + "-" + std::to_string(o2) + "-" + std::to_string(o1);
    } else {
        pc = std::to_string(octet(3) + 256 * octet(4));
    }
    ctx.Printer().PrintLine(" ", "Affected SPC", pc);
    ctx.Printer().PrintLine(" ", "Subsystem Multiplicity Indicator",
                            std::to_string(octet(multiplicity)));
    return multiplicity;
}

}  // namespace quorvan
