// The subsystem seams: every subsystem sets its services at start-up, and a
// seam left unset stops the program there with a line naming it.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "framework/SubsystemSeams.h"

namespace {

using quorvan::Seams;

TEST(SubsystemSeams, EverySeamIsSetAtStartUp) {
    EXPECT_TRUE(quorvan::MissingSeams().empty());
    quorvan::CheckSeams();  // returns
}

TEST(SubsystemSeams, MissingSeamsAreNamed) {
    quorvan::SubsystemSeams& seams = Seams();
    const quorvan::SubsystemSeams kept = seams;
    seams.tcap = nullptr;
    seams.dorvant = nullptr;
    const std::vector<std::string_view> missing = quorvan::MissingSeams();
    seams = kept;
    EXPECT_EQ(missing, (std::vector<std::string_view>{"tcap", "dorvant"}));
}

TEST(SubsystemSeamsDeathTest, StartUpStopsOnAMissingSeam) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Seams().printout = nullptr;
            quorvan::CheckSeams();
        },
        "Error : the printout subsystem registered no services");
}

}  // namespace
