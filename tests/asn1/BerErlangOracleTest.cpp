// Labels of the BER interpretation checked against Erlang's asn1ct: the
// test modules are compiled by Erlang (BER), Erlang encodes each value and
// decodes it back, and our interpretation of the octets names every value
// as the Erlang value does. Each case is also read with every constructed
// length turned indefinite. Skips when `escript` (erlang-base and
// erlang-asn1) is absent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/asn1/BerInterpretFixture.h"

namespace {

using asn1test::BerInterpretFixture;

std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    ::pclose(pipe);
    return out;
}

bool HaveErlang() {
    return std::system("command -v escript >/dev/null 2>&1") == 0 &&
           std::system(
               "escript /dev/null >/dev/null 2>&1; erl -noshell -eval "
               "'case code:which(asn1ct) of non_existing -> halt(1); _ -> halt(0) end.'"
               " >/dev/null 2>&1") == 0;
}

std::filesystem::path InteropFolder() {
    return std::filesystem::path(QUORVAN_SOURCE_DIR) / "tests" / "asn1" / "interop";
}

// The same element tree with every constructed length indefinite.
std::string ToIndefinite(const std::string& hex, std::size_t& at, std::size_t end) {
    std::string out;
    while (at < end) {
        const std::size_t start = at;
        const int first = std::stoi(hex.substr(at, 2), nullptr, 16);
        at += 2;
        if ((first & 0x1F) == 0x1F) {
            while (std::stoi(hex.substr(at, 2), nullptr, 16) & 0x80) at += 2;
            at += 2;
        }
        const std::string tag = hex.substr(start, at - start);
        int length = std::stoi(hex.substr(at, 2), nullptr, 16);
        at += 2;
        if (length & 0x80) {
            const int n = length & 0x7F;
            length = 0;
            for (int k = 0; k < n; ++k, at += 2)
                length = length * 256 + std::stoi(hex.substr(at, 2), nullptr, 16);
        }
        const std::size_t stop = at + static_cast<std::size_t>(length) * 2;
        if (first & 0x20) {
            out += tag + "80" + ToIndefinite(hex, at, stop) + "0000";
        } else {
            out += hex.substr(start, stop - start);
            at = stop;
        }
    }
    return out;
}

std::string ToIndefinite(const std::string& hex) {
    std::size_t at = 0;
    return ToIndefinite(hex, at, hex.size());
}

class BerErlangOracleTest : public BerInterpretFixture {
  protected:
    // Case name to the Erlang encoding of its value.
    std::map<std::string, std::string> Encode(const std::string& module, const std::string& values,
                                              bool stripForErlang) {
        const auto work = folder_ / ("erl-" + module);
        std::filesystem::create_directories(work);
        std::string source = (InteropFolder() / (module + ".asn")).string();
        if (stripForErlang) {
            // EXTERNAL is built into Erlang, and the embedded module is ours.
            const std::string stripped = (work / (module + ".asn")).string();
            std::system(("sed '/^EXTERNAL ::=/,/^}$/d; /^Embedded DEFINITIONS/,$d' '" + source +
                         "' > '" + stripped + "'")
                            .c_str());
            source = stripped;
        }
        const std::string out =
            RunCommand("escript '" + (InteropFolder() / "interop_encode.escript").string() + "' '" +
                       work.string() + "' '" + source + "' '" +
                       (InteropFolder() / values).string() + "' 2>&1");
        std::map<std::string, std::string> cases;
        std::istringstream lines(out);
        std::string name, hex;
        while (lines >> name >> hex) {
            EXPECT_NE(name, "ERROR") << out;
            cases[name] = hex;
        }
        return cases;
    }

    // Every primitive value, named by its own label or, when that is empty,
    // by the label of the entry that encloses it; end-of-contents left out.
    std::vector<std::string> Named() const {
        std::vector<std::string> out;
        for (int k = 0; k < list_->TagCount(); ++k) {
            const auto& e = E(k);
            if (e.blnConstructed != 0 || e.blnEOC != 0) continue;
            std::string name = e.strInterpretedLabel;
            for (int p = k - 1; name.empty() && p >= 0; --p)
                if (E(p).blnConstructed != 0 && E(p).intClosingTagIndex >= k)
                    name = E(p).strInterpretedLabel;
            out.push_back(name + "=" + e.strContentHex);
        }
        return out;
    }

    void Check(const std::map<std::string, std::string>& cases, const std::string& name,
               const std::vector<std::string>& expected) {
        const auto it = cases.find(name);
        ASSERT_NE(it, cases.end()) << name;
        for (const std::string& hex : {it->second, ToIndefinite(it->second)}) {
            Interpret(hex);
            EXPECT_EQ(Named(), expected) << name << " " << hex << "\n" << Dump();
            EXPECT_TRUE(reporting_.reports.empty()) << name << " " << hex << "\n" << Dump();
        }
    }

    void SetUp() override {
        if (!HaveErlang()) GTEST_SKIP() << "escript with asn1ct not found (erlang-asn1)";
    }
};

TEST_F(BerErlangOracleTest, ExplicitImplicitOptionalChoiceSetAndSequenceOf) {
    const auto cases = Encode("Interop", "interop_values.txt", true);
    store_ = std::make_unique<quorvan::CASN1MOD>(reporting_);
    store_->Set_User("BER");
    store_->Read_ASN1_Modules((InteropFolder() / "Interop.asn").string());
    store_->Verify();
    Check(cases, "explicit_implicit",
          {"id=05", "name=6162", "flag=FF", "body num=012C", "v=01", "w=0102", "v=02", "nums=07",
           "nums=03", "q=00", "p=09"});
    Check(cases, "optional_gaps", {"id=FE", "body inner t=FF"});
    Check(cases, "nested_choice", {"id=01", "flag=00", "body inner u=", "v=09", "w=7A", "nums=01"});
}

TEST_F(BerErlangOracleTest, UnknownAdditionsAndExternalWithAKnownOid) {
    const auto cases = Encode("InteropV2", "interop_values_v2.txt", false);
    store_ = std::make_unique<quorvan::CASN1MOD>(reporting_);
    store_->Set_User("BER");
    store_->Read_ASN1_Modules((InteropFolder() / "Interop.asn").string());
    store_->Verify();
    const std::string ellipsis = "Can not label tags in 'Ellipsis Notation'";
    Check(cases, "unknown_additions",
          {"id=04", "body num=01", "v=03", "nums=02", ellipsis + "=6E6577", ellipsis + "=06"});
    Check(cases, "external",
          {"id=08", "body num=02", "direct-reference=00118605010101", "count=03", "text=6869"});
}

TEST_F(BerErlangOracleTest, AutomaticTags) {
    const auto cases = Encode("InteropAuto", "interop_values_auto.txt", false);
    store_ = std::make_unique<quorvan::CASN1MOD>(reporting_);
    store_->Set_User("BER");
    store_->Read_ASN1_Modules((InteropFolder() / "InteropAuto.asn").string());
    store_->Verify();
    Check(cases, "automatic", {"a=07", "k=04", "l=FF", "k=01", "k=02", "l=00", "e=02", "f=66"});
    EXPECT_EQ(E(list_->TagCount() - 1 - 2).strValueLabel, "blue") << Dump();
    Check(cases, "automatic_gaps", {"a=00", "b=FF", "n=", "e=00"});
}

}  // namespace
