#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "asn1/Asn1Name.h"

namespace {

using quorvan::Asn1Name;

// Names of one text share one copy, which goes when its last holder drops
// it, however the holders came by it (made, copied, moved or assigned).
TEST(Asn1Name, OneCopyPerTextGivenBackByItsLastHolder) {
    const std::size_t before = Asn1Name::DistinctCount();
    {
        Asn1Name a("OneCopyPerText-A");
        Asn1Name b("OneCopyPerText-A");
        EXPECT_EQ(Asn1Name::DistinctCount(), before + 1);
        EXPECT_EQ(a.c_str(), b.c_str());
        EXPECT_TRUE(a == b);
        Asn1Name c(a);
        Asn1Name d(std::move(b));
        EXPECT_TRUE(b.empty());
        Asn1Name e;
        e = std::string("OneCopyPerText-B");
        EXPECT_EQ(Asn1Name::DistinctCount(), before + 2);
        e = c;  // B loses its last holder
        EXPECT_EQ(Asn1Name::DistinctCount(), before + 1);
        const Asn1Name& same = e;
        e = same;
        EXPECT_EQ(e, "OneCopyPerText-A");
        a.clear();
        c = Asn1Name();
        d = std::move(e);
        EXPECT_EQ(Asn1Name::DistinctCount(), before + 1);  // d holds it
    }
    EXPECT_EQ(Asn1Name::DistinctCount(), before);
}

// A name reads and compares as the text it holds; the empty text holds no
// copy.
TEST(Asn1Name, ReadsAsItsText) {
    const std::size_t before = Asn1Name::DistinctCount();
    Asn1Name empty("");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty, "");
    EXPECT_EQ(Asn1Name::DistinctCount(), before);

    Asn1Name n("SEQUENCE OF");
    const std::string& text = n;
    EXPECT_EQ(text, "SEQUENCE OF");
    EXPECT_EQ(n.size(), 11u);
    EXPECT_EQ(n.find(" OF"), 8u);
    EXPECT_EQ(n.substr(0, 8), "SEQUENCE");
    EXPECT_EQ("[" + n + "]", "[SEQUENCE OF]");
    EXPECT_EQ(n + std::string("!"), "SEQUENCE OF!");
    EXPECT_TRUE(n == std::string_view("SEQUENCE OF"));
    EXPECT_TRUE(n != "SEQUENCE");
    EXPECT_FALSE(n == Asn1Name("SEQUENCE"));
}

// Threads making, copying and dropping the same names leave the shared
// copies as they found them (a copy given back while another thread takes
// it up again is neither kept nor lost).
TEST(Asn1Name, ThreadsShareTheCopies) {
    const std::size_t before = Asn1Name::DistinctCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 20000; ++i) {
                Asn1Name a("ThreadsShare" + std::to_string(i % 7));
                Asn1Name b = a;
                Asn1Name c("ThreadsShare" + std::to_string((i + t) % 7));
                b = c;
                if (b.size() != 13) ADD_FAILURE() << b.str();
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(Asn1Name::DistinctCount(), before);
}

}  // namespace
