// Golden files of the ASN.1 tool printouts: tests/asn1/golden/<name>.
// QUORVAN_UPDATE_GOLDEN=1 rewrites them from the current output.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace asn1test {

inline void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(QUORVAN_SOURCE_DIR) + "/tests/asn1/golden/" + name;
    if (std::getenv("QUORVAN_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "golden " << name;
}

}  // namespace asn1test
