// RANAP messages decoded with the RANAP module file of the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "platform/HeadlessUi.h"

namespace {

std::string ModulePath() {
    return std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/RANAP/RANAP.ASN1.txt";
}

TEST(PerRanap, ModuleLoadsWithoutABoxAndDecodes) {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host(ui);
    quorvan::CASN1MOD store(host);
    store.Set_User("PER");
    store.Read_ASN1_Modules(ModulePath());
    store.Verify();
    for (const auto& b : ui.Boxes()) ADD_FAILURE() << b.text;
    store.VerifyLinks();
    std::cout << host.Text();
    host.ClearText();
    const char* hex[] = {
        "001340400000060003400100000f40060046f3120064003a40080046f312006400000010400e0d052471034f18"
        "8005f407000008004f40030000000056400546f312000f",
        "000f4010000001001740095046239134707780f3",
        "0014400f000002003b40010000104003020521",
        "00144019000001001040121103450404600200815e0381654215021101",
        "00144010000002003b4001000010400403830280",
        "0000404700000100360040000001003500363802d0012fa7202fa80000f44c080a028000514000272028140067"
        "400000222814003c40000000503d0800101faf026ed64047d40000400100",
        "6000001a000001003440130000010033400c60087c0a80242240e2040000",
        "000b4009000001000440020340",
        "001b001c00000300030001000004400142004d400b000001004e000400000000",
        "00014009000001000400020340",
    };
    for (const char* h : hex) {
        quorvan::CAsn1PER per(host);
        per.Save_Octets(0, 0, h);
        store.InterpretAsn1PER(per);
        per.PrintAsn1PER();
    }
    std::cout << host.Text();
    for (const auto& b : ui.Boxes()) ADD_FAILURE() << b.text;
}

}  // namespace
