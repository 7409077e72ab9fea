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
    // A private message's procedure code and IEs as tshark lists them, each
    // list joined with ",": local ids, global ids as their arcs,
    // criticalities as numbers (reject 0, ignore 1, notify 2; the message's
    // own first) and the values passed over.
    struct PrivateMessage {
        std::string procedureCode;
        std::string locals;
        std::string globals;
        std::string criticalities;
        std::string values;
    };
    PrivateMessage DecodePrivateMessage(const std::string& hex) {
        const auto add = [](std::string& list, const std::string& item) {
            if (!list.empty()) list += ',';
            list += item;
        };
        PrivateMessage m;
        for (const auto& e : DecodeEntries(hex)) {
            if (e.printName == "procedureCode") add(m.procedureCode, e.value);
            if (e.printName.rfind("id local", 0) == 0) add(m.locals, e.value);
            if (e.printName.rfind("id global", 0) == 0) add(m.globals, e.valueName);
            if (e.printName == "criticality")
                add(m.criticalities, e.valueName == "reject"   ? "0"
                                     : e.valueName == "ignore" ? "1"
                                                               : "2");
            if (e.printName == "Value") add(m.values, e.value);
        }
        return m;
    }

    platform::HeadlessUi ui_;
    quorvan::BasicAsn1Host host_{ui_};
    quorvan::CASN1MOD store_{host_};
};

}  // namespace asn1test
