// Shared set-up of the BER interpretation tests: a headless host that keeps
// the interpretation's error reports, a module store read from text and
// linked, and a tag list of hex octets interpreted against it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "framework/OptionSet.h"
#include "tcap/TcapAsn1Seam.h"
#include "tests/asn1/Asn1Fixture.h"

namespace asn1test {

// Keeps every error report; answers the options it is given.
class ReportingHost : public quorvan::BasicAsn1Host {
  public:
    using BasicAsn1Host::BasicAsn1Host;
    void LogError(std::string_view text) override { reports.emplace_back(text); }
    quorvan::OptionSet* Options() override { return options; }
    std::vector<std::string> reports;
    quorvan::OptionSet* options = nullptr;
};

class BerInterpretFixture : public Asn1Fixture {
  protected:
    BerInterpretFixture() {
        reporting_.SetProgramFolder(folder_);
        quorvan::TcapAsn1SeamLog().Clear();
    }

    // Reads and links the module text in a store of the user and application.
    quorvan::CASN1MOD& Store(const std::string& text, const std::string& user = "BER",
                             const std::string& app = "XBER") {
        store_ = std::make_unique<quorvan::CASN1MOD>(reporting_);
        store_->Set_User(user);
        store_->Set_UserApp(app);
        store_->Read_ASN1_Modules(WriteFile("module.ASN1.txt", text));
        store_->Verify();
        return *store_;
    }

    // The octets as a tag list, not interpreted.
    quorvan::CASN1& List(const std::string& hex) {
        list_ = std::make_unique<quorvan::CASN1>(reporting_);
        list_->StoreHexOctetString(hex);
        list_->DecodeBER();
        list_->VerifyBER();
        reporting_.reports.clear();
        return *list_;
    }
    // The octets as a tag list, interpreted from its first entry.
    quorvan::CASN1& Interpret(const std::string& hex) {
        List(hex);
        store_->NewInterpretBER(*list_, -1);
        return *list_;
    }

    // Labels, type words and reports, for failure messages.
    std::string Dump() const {
        std::string text;
        for (int k = 0; k < list_->TagCount(); ++k)
            text += std::to_string(k) + " " + E(k).strTagHex + " [" + Label(k) + "] " +
                    E(k).strAsn1Type + " = " + E(k).strValueLabel + "\n";
        for (const auto& r : reporting_.reports)
            text += "report: " + r.substr(0, r.find('\r')) + "\n";
        for (const auto& b : ui_.Boxes())
            text += "box: " + b.text.substr(0, b.text.find('\r')) + "\n";
        return text;
    }
    const quorvan::BerTagEntry& E(int k) const { return list_->Entry(k); }
    const std::string& Label(int k) const { return list_->Entry(k).strInterpretedLabel; }
    bool Reported(const std::string& part) const {
        for (const auto& r : reporting_.reports)
            if (r.find(part) != std::string::npos) return true;
        return false;
    }
    int CountReported(const std::string& part) const {
        int n = 0;
        for (const auto& r : reporting_.reports)
            if (r.find(part) != std::string::npos) ++n;
        return n;
    }

    ReportingHost reporting_{ui_};
    std::unique_ptr<quorvan::CASN1MOD> store_;
    std::unique_ptr<quorvan::CASN1> list_;
};

}  // namespace asn1test
