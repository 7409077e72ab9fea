// The quick follow of a TCAP message against its whole interpretation: one
// ITU-T TCAP message is interpreted through the dispatch hub (data type 514)
// over a copy of the program's data folder, with the calls it makes of the
// transaction tracker captured; when the quick follow takes the message, the
// calls it plans must be those calls, in that order. The first input octet
// picks the called-party subsystem number (so the TCAP user), the second the
// message direction; the rest is the TCAP message.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/TcapFuzz.h"
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapFollow.h"
#include "tcap/TcapState.h"

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// The calls that change the tracker, as the interpretation makes them; a
// component parameter's hand-over stands as one marker (the module
// questions it asks depend on the files, and the follow asks them the same
// way).
Calls Changing(const Calls& calls) {
    Calls kept;
    for (const auto& call : calls) {
        if (call.first == "UserComponent") {
            kept.emplace_back("UserComponent", "");
        } else if (call.first != "Get:AcnameApp" && call.first != "Get:ASN1ModuleFile" &&
                   call.first != "Get:ASN1ComponentFile") {
            kept.push_back(call);
        }
    }
    return kept;
}

// The same of a plan.
Calls Planned(const std::vector<quorvan::TcapFollowCall>& plan) {
    Calls kept;
    for (const auto& call : plan) {
        if (call.item == "UserComponent") {
            kept.emplace_back("UserComponent", "");
        } else {
            kept.emplace_back(call.query ? "Get:" + call.item : call.item,
                              call.query ? "|" : call.value);
        }
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 2 > quorvanfuzz::kMaxTcapOctets) return -1;
    auto& d = quorvanfuzz::BeginTcapInput(data, size);
    auto& qd = d.qd;
    qd.Set_TCAPType(2);
    qd.SetInterpretTcapAsn1(true);
    qd.Set_MsgDir(-1, data[1] & 3);

    Calls whole;
    quorvan::CaptureTcapCalls(&whole);
    quorvanfuzz::DecodeTcapMessage(qd, std::span(data + 2, size - 2), data[0], 0);
    quorvan::CaptureTcapCalls(nullptr);
    d.EndInputAndOpenSession(quorvanfuzz::Reset::Settings);

    // The user the interpretation worked for is the one it saved first.
    if (whole.empty() || whole.front().first != "DefaultOID") return 0;
    std::vector<quorvan::TcapFollowCall> plan;
    if (!quorvan::PlanTcapFollow(std::span(data + 2, size - 2), whole.front().second, plan))
        return 0;
    if (Planned(plan) != Changing(whole)) {
        for (const auto& [item, value] : Changing(whole))
            std::fprintf(stderr, "interpreted %s=%s\n", item.c_str(), value.c_str());
        for (const auto& [item, value] : Planned(plan))
            std::fprintf(stderr, "planned     %s=%s\n", item.c_str(), value.c_str());
        std::abort();
    }
    return 0;
}
