// Shared fixture of the MTP2, MTP3 and M3UA decoder tests: a decoder whose
// printed lines are collected, with helpers to load octets and to find the
// value printed for a label.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace quorvan::testsupport {

// The MSU that MtpDecoderTest::LoadMtp3 leaves, from its SIO to its last SIF
// octet, as the hub hands it to the routing label.
inline OctetView MsuOf(QuorvanDecoder& qd) {
    return OctetView(qd, 2, 3 + std::max<int>(qd.GetMTPData().totalSifOctets, 0));
}

// Its SIF length as the hub hands it to the routing label.
inline int SifLengthOf(QuorvanDecoder& qd) {
    return qd.GetMTPData().totalSifOctets;
}

// The user part after the routing label's last octet, to the last SIF octet
// of the record.
inline OctetView UserPartOf(QuorvanDecoder& qd, int lastLabelOctet) {
    return OctetView(qd, lastLabelOctet + 1, qd.Get_SIFLastOctet() + 1);
}

class MtpDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
    }
    void TearDown() override { qd.SetOutputSink(nullptr); }

    void Load(int at, const std::vector<std::uint8_t>& octets) {
        for (std::size_t k = 0; k < octets.size(); ++k) {
            qd.SetOctetDecimal(at + static_cast<int>(k), octets[k]);
        }
    }
    void SetStandard(int standard) {
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(standard);
    }

    // An MTP3 message (SIO first) at index 2, with its SIF length before it
    // and the SIF values in the MTP record, as the hub leaves them.
    void LoadMtp3(const std::vector<std::uint8_t>& sioAndSif) {
        const int count = static_cast<int>(sioAndSif.size()) - 1;
        qd.SetOctetDecimal(0, count % 256);
        qd.SetOctetDecimal(1, count / 256);
        Load(2, sioAndSif);
        qd.Set_MTPData_TotalSIFOctets(count);
        qd.Set_MTPData_SIFLastOctet(2 + count);
    }

    OctetView Msu() { return MsuOf(qd); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(sink.Text());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // The value printed after the label (the n-th such line), if any.
    std::optional<std::string> Value(std::string_view label, int occurrence = 0) const {
        for (const std::string& line : Lines()) {
            std::size_t at = 0;
            while ((at = line.find(label, at)) != std::string::npos) {
                const bool startsWord = at == 0 || line[at - 1] == ' ' || line[at - 1] == ')';
                std::size_t k = at + label.size();
                while (k < line.size() && line[k] == ' ') ++k;
                if (startsWord && line.compare(k, 2, ": ") == 0 && occurrence-- == 0) {
                    return line.substr(k + 2);
                }
                ++at;
            }
        }
        return std::nullopt;
    }

    int CountLinesContaining(std::string_view text) const {
        int n = 0;
        for (const std::string& line : Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
    bool HasLine(std::string_view text) const { return CountLinesContaining(text) > 0; }

    platform::HeadlessUi ui;
    QuorvanDecoder qd{ui};
    StringOutputSink sink;
};

}  // namespace quorvan::testsupport
