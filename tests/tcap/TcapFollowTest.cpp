// The quick follow of a TCAP message another decode worker prints: the calls
// planned for the tracker, in the interpretation's order, and the shapes left
// to the whole decode. (That the plans match the interpretation call for
// call is checked on every corpus capture by the decode workers' test and on
// any message by the fuzz target fuzz_tcap_follow.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Conversions.h"
#include "tcap/TcapFollow.h"

namespace {

using quorvan::PlanTcapFollow;
using quorvan::TcapFollowCall;

std::vector<std::uint8_t> Octets(const std::string& hex) {
    std::vector<std::uint8_t> octets;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
        octets.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(k, 2), nullptr, 16)));
    return octets;
}

// The plan as one line: "item=value" for a value saved, "?item" for a question.
std::string PlanText(const std::string& hex, const std::string& user = "MAP") {
    std::vector<TcapFollowCall> calls;
    if (!PlanTcapFollow(Octets(hex), user, calls)) return "whole decode";
    std::string text;
    for (const TcapFollowCall& call : calls) {
        if (!text.empty()) text += ' ';
        text += call.query ? "?" + call.item : call.item + "=" + call.value;
    }
    return text;
}

struct Case {
    const char* what;
    const char* hex;
    const char* plan;
};

TEST(TcapFollow, PlansTheCallsOfTheInterpretationInItsOrder) {
    const Case cases[] = {
        {"Begin, AARQ, Invoke with an argument",
         "62474804000000016B1E281C060700118605010101A011600F80020780A1090607040000010014026C1FA11D"
         "0201FF02012D30158007911497427533F38101008207911497797908F0",
         "DefaultOID=MAP MsgType=Begin OtID=00000001 OID=00118605010101 DefaultOID=MAP "
         "OID=04000001001402 CompType=Invoke InvokeID=FF OpCode=2D ?OpCodeLabel ?UserComponent "
         "CleanUp="},
        {"End, AARE, ReturnResult of indefinite length",
         "64574904000000016B2A2828060700118605010101A01D611B80020780A109060704000001001402A20302"
         "0100A305A1030201006C80A21F0201FF301A02012D3015040822082121109058F6A0098107911497947400F0"
         "0000",
         "DefaultOID=MAP MsgType=End DtID=00000001 OID=00118605010101 DefaultOID=MAP "
         "OID=04000001001402 CompType=ReturnResult InvokeID=FF OpCode=2D ?OpCodeLabel "
         "?UserComponent CleanUp="},
        {"Continue, ReturnResult without a result", "651348042C5B001C49041100000D6C05A203020101",
         "DefaultOID=MAP MsgType=Continue OtID=2C5B001C DtID=1100000D CompType=ReturnResult "
         "InvokeID=01 CleanUp="},
        {"Continue, Invoke without an argument", "65164804A50500014904840001FF6C08A106020102020138",
         "DefaultOID=MAP MsgType=Continue OtID=A5050001 DtID=840001FF CompType=Invoke "
         "InvokeID=02 OpCode=38 ?OpCodeLabel CleanUp="},
        {"End, ReturnError without a parameter",
         "643C4904571800006B2A2828060700118605010101A01D611B80020780A109060704000001000503A20302"
         "0100A305A1030201006C08A30602010102010B",
         "DefaultOID=MAP MsgType=End DtID=57180000 OID=00118605010101 DefaultOID=MAP "
         "OID=04000001000503 CompType=ReturnError InvokeID=01 ErrorCode=0B ?ErrorCodeLabel "
         "CleanUp="},
        {"End with the transaction id alone", "6406490400000001",
         "DefaultOID=MAP MsgType=End "
         "DtID=00000001 CleanUp="},
    };
    for (const Case& c : cases) {
        std::string hex = c.hex;
        std::erase(hex, ' ');
        EXPECT_EQ(PlanText(hex), c.plan) << c.what;
    }
}

TEST(TcapFollow, LeavesOtherShapesToTheWholeDecode) {
    const Case cases[] = {
        {"Abort", "67094904000000014A0100", nullptr},
        {"Unidirectional", "610A6C08A106020101020138", nullptr},
        {"Reject component", "640D4904000000016C05A403020101", nullptr},
        {"Invoke with a linked id", "64124904000000016C0AA108020101800100020138", nullptr},
        {"Invoke with a global operation code", "64124904000000016C0AA1080201010603040000",
         nullptr},
        {"ReturnResult (not last)", "640D4904000000016C05A703020101", nullptr},
        {"AARQ with user information",
         "62284804000000016B20281E060700118605010101A013601180020780A109060704000001001402BE00",
         nullptr},
        {"Begin without an otid", "620A6C08A106020101020138", nullptr},
        {"Begin with a dtid", "620C48040000000149040000000 1", nullptr},
        {"End with an otid", "640C48040000000149040000000 1", nullptr},
        {"Octets after the message", "640649040000000100", nullptr},
        {"A length past the message", "6407490400000001", nullptr},
        {"Indefinite length on a primitive", "6406498000000001", nullptr},
        {"Transaction id of five octets", "640749050000000001", nullptr},
        {"Two parameters", "64144904000000016C0CA10A02010102013804000400", nullptr},
        {"A five-octet length form", "6485000000000649040000000 1", nullptr},
        {"No octets", "", nullptr},
    };
    for (const Case& c : cases) {
        std::string hex = c.hex;
        std::erase(hex, ' ');
        EXPECT_EQ(PlanText(hex), "whole decode") << c.what;
    }
    // The users whose components the TCAP module hands over: the others
    // (SS, an unknown user) are decoded whole.
    const std::string end = "6406490400000001";
    for (const char* user : {"MAP", "INAP", "CAP", "MOVRIN"})
        EXPECT_NE(PlanText(end, user), "whole decode") << user;
    for (const char* user : {"SS", "???", ""})
        EXPECT_EQ(PlanText(end, user), "whole decode") << user;
}

}  // namespace
