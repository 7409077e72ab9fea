// A session start resets the TCAP values, the SCCP reassembly and the IS-41
// label tables; a state that is already as the reset leaves it is only
// looked at, so that a later restore of the states asked for does not copy
// it back, while a state changed since is reset as before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"
#include "tcap/Is41Tables.h"
#include "tcap/TcapState.h"
#include "transport/sccp/SccpState.h"

namespace {

struct SessionStartStates : ::testing::Test {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};

    void SetUp() override {
        qd.StartNewSession();
        snapshot = qd.SnapshotModuleStates();
        qd.RestoreUsedModuleStates(snapshot);
    }

    bool AnyUsed() const {
        return qd.ModuleUsed<quorvan::TcapState>() || qd.ModuleUsed<quorvan::SccpState>() ||
               qd.ModuleUsed<quorvan::Is41State>();
    }

    quorvan::ModuleStore snapshot;
};

TEST_F(SessionStartStates, CleanStatesAreOnlyLookedAt) {
    for (int round = 0; round < 2; ++round) {
        qd.StartNewSession();
        EXPECT_FALSE(AnyUsed()) << round;
    }
    // Lookups in the label and name tables change nothing either.
    EXPECT_EQ(quorvan::GetIs41TagLabel(qd, "9F 81 7F 7F"), "Unknown");
    EXPECT_EQ(quorvan::GetIs41OperationName(qd, "FFFF"), "");
    EXPECT_FALSE(AnyUsed());
}

TEST_F(SessionStartStates, ChangedStatesAreResetAsBefore) {
    struct Case {
        const char* name;
        std::function<void(quorvan::QuorvanDecoder&)> change;
        std::function<bool(quorvan::QuorvanDecoder&)> reset;
    };
    const Case cases[] = {
        {"TCAP message type",
         [](quorvan::QuorvanDecoder& d) {
             quorvan::GetTcapState(d).tracker.Save_MsgType(d, "Continue");
         },
         [this](quorvan::QuorvanDecoder& d) {
             // A second type in the same message is refused with a box.
             ui.ClearBoxes();
             quorvan::GetTcapState(d).tracker.Save_MsgType(d, "Continue");
             return ui.Boxes().empty();
         }},
        {"TCAP decoding flag",
         [](quorvan::QuorvanDecoder& d) { quorvan::GetTcapState(d).decodingActive = true; },
         [](quorvan::QuorvanDecoder& d) {
             return !d.PeekModule<quorvan::TcapState>().decodingActive;
         }},
        {"SCCP connectionless segment",
         [](quorvan::QuorvanDecoder& d) {
             auto& slot = quorvan::GetSccpState(d).clSlots[4];
             slot.octets[2048] = 0x55;
         },
         [](quorvan::QuorvanDecoder& d) {
             return d.PeekModule<quorvan::SccpState>().clSlots[4].octets[2048] == 0;
         }},
        {"SCCP connection-oriented segment reference",
         [](quorvan::QuorvanDecoder& d) { quorvan::GetSccpState(d).coSlots[0].dlr = "010203"; },
         [](quorvan::QuorvanDecoder& d) {
             return d.PeekModule<quorvan::SccpState>().coSlots[0].dlr.empty();
         }},
        {"SCCP connection",
         [](quorvan::QuorvanDecoder& d) {
             quorvan::GetSccpState(d).connections[99].reference[1] = 7;
         },
         [](quorvan::QuorvanDecoder& d) {
             return d.PeekModule<quorvan::SccpState>().connections[99].reference[1] == -1;
         }},
        {"SCCP more data",
         [](quorvan::QuorvanDecoder& d) { quorvan::GetSccpState(d).coMoreData = 1; },
         [](quorvan::QuorvanDecoder& d) {
             return d.PeekModule<quorvan::SccpState>().coMoreData == 0;
         }},
        {"IS-41 tag table emptied",
         [](quorvan::QuorvanDecoder& d) { quorvan::GetIs41State(d).tags.clear(); },
         [](quorvan::QuorvanDecoder& d) {
             return !d.PeekModule<quorvan::Is41State>().tags.empty();
         }},
    };
    for (const Case& c : cases) {
        qd.RestoreUsedModuleStates(snapshot);
        c.change(qd);
        qd.StartNewSession();
        EXPECT_TRUE(c.reset(qd)) << c.name;
        EXPECT_TRUE(AnyUsed()) << c.name;
    }
}

}  // namespace
