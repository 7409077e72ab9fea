// The comparison of ITU-T ISUP parameter values with tshark: one field of
// ours per tshark field through a mapping table. Values are compared as
// numbers (tshark's hex and decimal forms alike) and digit strings as text;
// the wording is not compared.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupItuFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {

namespace ts = quorvan::testsupport;

// Which of our lines gives a tshark field: the label within the parameters
// of the codes listed, in message order.
struct FieldMap {
    const char* tshark;
    std::set<int> codes;
    const char* label;
    bool text = false;  // a digit string, compared as it stands
    // tshark also decodes the information elements of an access transport,
    // which we print as octets: its list then ends with ours.
    bool tail = false;
    // tshark counts the circuits of a range: our value plus 1.
    int offset = 0;
    // tshark fills the field from parameters whose decoders come later as
    // well (location number, generic number ...): in the corpus messages,
    // which carry such parameters after ours, its list begins with ours.
    bool shared = false;
    // A second label giving the same field (a layout chosen by the value).
    const char* otherLabel = nullptr;
};

// The number of a field line's value (" <bit map>, <value>, ...") or of a
// plain value (" 266").
// A hex value (" <bit map>, 0x1F ...") is read as hex.
inline std::string NumberOf(const std::string& value) {
    const auto comma = value.find(", ");
    std::string number = comma == std::string::npos ? value : value.substr(comma + 2);
    number = TrimBlanks(number.substr(0, number.find(',')));
    if (number.starts_with("0x")) return std::to_string(std::stol(number, nullptr, 16));
    return std::to_string(std::stol(number));
}

inline std::string NumberOfTshark(const std::string& value) {
    if (value.starts_with("0x")) return std::to_string(std::stoul(value, nullptr, 16));
    if (value == "True") return "1";
    if (value == "False") return "0";
    return std::to_string(std::stol(value));
}

inline std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::size_t at = 0;
    while (true) {
        const auto comma = list.find(',', at);
        out.push_back(list.substr(at, comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return out;
}

class IsupTsharkCompareTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
            GTEST_SKIP() << "tshark or text2pcap is absent";
        }
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        qd.SetMtp3SiUser(kItu, 5, "ISUP");
    }

    // Our values of every mapped field, one list per field.
    std::vector<std::vector<std::string>> Ours(std::span<const FieldMap> kFields,
                                               const std::vector<std::uint8_t>& msu) {
        sink.Clear();
        DecodeMsuThroughHub(qd, msu);
        std::vector<std::vector<std::string>> out(kFields.size());
        int code = -1;
        for (const PrintedLine& p : Printed()) {
            if (p.type == "+++") {
                const auto pi = p.label.rfind(", PI = ");
                code = pi == std::string::npos ? -1 : std::stoi(p.label.substr(pi + 7));
                continue;
            }
            for (std::size_t k = 0; k < kFields.size(); ++k) {
                const FieldMap& f = kFields[k];
                const bool labelled =
                    p.label == f.label || (f.otherLabel != nullptr && p.label == f.otherLabel);
                if (!f.codes.contains(code) || !labelled || !p.hasValue) continue;
                out[k].push_back(f.text ? p.value : NumberOf(p.value));
            }
        }
        return out;
    }

    std::set<std::string> Compare(std::span<const FieldMap> kFields, const std::string& capture,
                                  const std::vector<std::vector<std::uint8_t>>& msus,
                                  const std::vector<std::string>& names, bool sharedAsPrefix) {
        std::vector<std::string> fields;
        for (const FieldMap& f : kFields) fields.emplace_back(f.tshark);
        const auto rows = ts::TsharkFields(capture, fields, tsharkOptions_);
        EXPECT_TRUE(rows.has_value());
        EXPECT_EQ(rows ? rows->size() : 0, msus.size());
        if (!rows || rows->size() != msus.size()) return {};
        std::set<std::string> agreed;  // the fields that held a value somewhere
        for (std::size_t m = 0; m < msus.size(); ++m) {
            const auto ours = Ours(kFields, msus[m]);
            const auto& row = (*rows)[m];
            for (std::size_t k = 0; k < kFields.size(); ++k) {
                std::vector<std::string> theirs = Split(k < row.size() ? row[k] : "");
                if (!kFields[k].text) {
                    for (std::string& v : theirs) {
                        v = std::to_string(std::stol(NumberOfTshark(v)) - kFields[k].offset);
                    }
                }
                if (sharedAsPrefix && kFields[k].shared && theirs.size() > ours[k].size()) {
                    theirs.resize(ours[k].size());
                }
                if (kFields[k].tail && theirs.size() > ours[k].size()) {
                    theirs.erase(theirs.begin(),
                                 theirs.end() - static_cast<std::ptrdiff_t>(ours[k].size()));
                }
                EXPECT_EQ(ours[k], theirs) << names[m] << "\n" << kFields[k].tshark;
                if (!ours[k].empty() && ours[k] == theirs) agreed.insert(kFields[k].tshark);
            }
        }
        return agreed;
    }

    // Options of every tshark run ("-o mtp3.standard:ANSI" ...).
    std::string tsharkOptions_;
};

}  // namespace quorvan::cctest
