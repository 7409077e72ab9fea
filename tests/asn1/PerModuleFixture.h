// A PER module file read once per test, and messages decoded through it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "platform/HeadlessUi.h"

namespace asn1test {

class PerModuleTest : public ::testing::Test {
  protected:
    explicit PerModuleTest(const std::string& module) {
        store_.Set_User("PER");
        store_.Read_ASN1_Modules(module);
        store_.Verify();
    }
    // The entries of the message in hex, the first one first; the message
    // must not make the decoder read past its end.
    std::vector<quorvan::CAsn1PER::Entry> DecodeEntries(const std::string& hex) {
        quorvan::CAsn1PER per(host_);
        per.Save_Octets(0, 0, hex);
        store_.InterpretAsn1PER(per);
        std::vector<quorvan::CAsn1PER::Entry> entries;
        for (int i = 1; i <= per.EntryCount(); ++i) entries.push_back(per.GetEntry(i));
        EXPECT_FALSE(per.PastEnd()) << hex;
        return entries;
    }
    platform::HeadlessUi ui_;
    quorvan::BasicAsn1Host host_{ui_};
    quorvan::CASN1MOD store_{host_};
};

}  // namespace asn1test
