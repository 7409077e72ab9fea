#include <gtest/gtest.h>

#include "tests/asn1/BerInterpretFixture.h"

namespace {

using asn1test::BerInterpretFixture;
using asn1test::Module;

class BerInterpretTest : public BerInterpretFixture {};

TEST_F(BerInterpretTest, Smoke) {
    Store(Module("X ::= SEQUENCE { a INTEGER, b OCTET STRING OPTIONAL, c BOOLEAN }\n"
                 "Y ::= INTEGER"));
    Interpret("3006020105" "0101FF");
    for (int k = 0; k < list_->TagCount(); ++k)
        std::cerr << k << " [" << Label(k) << "] " << E(k).strAsn1Type << "\n";
    for (auto& r : reporting_.reports) std::cerr << "R: " << r << "\n";
}

}  // namespace
