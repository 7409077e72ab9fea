// Programs started without waiting: a start that fails says why, and the end
// is told without blocking, with how a failed program ended.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/ChildProgram.h"

namespace {

std::optional<std::string> WaitForEnd(pid_t pid) {
    for (int i = 0; i < 500; ++i) {
        if (auto how = platform::ChildEnded(pid)) return how;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(ChildProgram, EndsAreToldAsTheyHappen) {
    struct Case {
        const char* script;
        const char* how;
    } const cases[] = {
        {"exit 0", ""},
        {"exit 3", "exit status 3"},
        {"kill -SEGV $$", "killed by signal 11 (SIGSEGV)"},
        // The environment given reaches the program; the names removed do not.
        {"test \"$CHILD_SET\" = yes && test -z \"$HOME\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const platform::ChildStart started =
            platform::StartChild({"/bin/sh", "-c", c.script}, {"CHILD_SET=yes"}, {"HOME"});
        ASSERT_GT(started.pid, 0) << started.error;
        EXPECT_EQ(WaitForEnd(started.pid), std::optional<std::string>(c.how));
    }
}

TEST(ChildProgram, RunningIsNothingYet) {
    const platform::ChildStart started = platform::StartChild({"sleep", "5"}, {}, {});
    ASSERT_GT(started.pid, 0) << started.error;
    EXPECT_EQ(platform::ChildEnded(started.pid), std::nullopt);
    ASSERT_EQ(platform::StartChild({"kill", std::to_string(started.pid)}, {}, {}).error, "");
    EXPECT_EQ(WaitForEnd(started.pid), std::optional<std::string>("killed by signal 15 (SIGTERM)"));
}

TEST(ChildProgram, AStartThatFailsSaysWhy) {
    EXPECT_EQ(platform::StartChild({"/no/such/program"}, {}, {}).error,
              "No such file or directory");
    EXPECT_EQ(platform::StartChild({}, {}, {}).pid, -1);
    EXPECT_NE(platform::StartChild({"/etc/passwd"}, {}, {}).error, "");
}

}  // namespace
