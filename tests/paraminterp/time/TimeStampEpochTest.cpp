// Exact message time stamps: the text form is checked position by position;
// a valid text sets the seconds and milliseconds and, when no stamp is held,
// becomes the held stamp.
#include <gtest/gtest.h>

#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"
#include "paraminterp/time/TimeStampEpoch.h"
#include "platform/HeadlessUi.h"

namespace quorvan {
namespace {

TEST(TimeStampEpoch, ValidTextsSetSecondsAndTheHeaderLine) {
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    SetTimeStampString(qd, "1970-01-01 00:00:01.002");
    EXPECT_EQ(GetTimeStampValid(qd), -1);
    EXPECT_EQ(GetTimeStampSeconds(qd), 1);
    EXPECT_EQ(GetTimeStampMilliseconds(qd), 2);
    SetTimeStampValid(qd, 0);  // the next message
    SetTimeStampString(qd, "2038-01-19 03:14:08.999");
    EXPECT_EQ(GetTimeStampSeconds(qd), 2147483648LL);
    std::string line;
    EXPECT_EQ(GetTimeStampLine(qd, line), -1);
    EXPECT_EQ(line, "QUORVAN TIMESTAMP : 2038-01-19 03:14:08.999");
    SetTimeStampValid(qd, 0);
    EXPECT_EQ(GetTimeStampValid(qd), 0);
}

TEST(TimeStampEpoch, FaultyTextsAreIgnored) {
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    SetTimeStampString(qd, "2001-02-03 04:05:06.789");
    SetTimeStampValid(qd, 0);
    for (const char* text :
         {"", "2024-01-02 03:04:05.12", "2024-01-02 03:04:05.1234", "2024/01/02 03:04:05.123",
          "2024-01-02T03:04:05.123", "2024-0a-02 03:04:05.123", "2024-02-30 03:04:05.123",
          "2024-13-01 03:04:05.123"}) {
        SetTimeStampString(qd, text);
        EXPECT_EQ(GetTimeStampValid(qd), 0) << text;
        EXPECT_EQ(GetTimeStampSeconds(qd), 981173106) << text;
        EXPECT_EQ(GetTimeStampMilliseconds(qd), 789) << text;
    }
}

}  // namespace
}  // namespace quorvan
