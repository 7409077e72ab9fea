// The message time stamp assembled from the readers' pieces: one table of
// piece sequences with the header line, seconds and milliseconds each gives.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"
#include "paraminterp/time/TimeStampEpoch.h"
#include "paraminterp/time/TimeStampSeam.h"
#include "platform/HeadlessUi.h"

namespace quorvan {
namespace {

// A step of a sequence: a piece of a source kind, or one of these calls.
constexpr int kString = -1;      // SetTimeStampString(text)
constexpr int kClearValid = -2;  // SetTimeStampValid(0)
constexpr int kSetValid = -3;    // SetTimeStampValid(-1)

struct Step {
    int kind;
    const char* text = "";
};

// Every case starts from a session start after the stamp below, so that
// seconds and milliseconds a sequence leaves alone are these.
constexpr const char* kEarlier = "2001-02-03 04:05:06.789";
constexpr std::int64_t kEarlierSeconds = 981173106;
constexpr std::int32_t kEarlierMilliseconds = 789;

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::int16_t valid;
    std::optional<std::string> line;  // nullopt: the out text is left as it was
    // After the line was asked for (kinds 2, 3, 5 and 6 take the seconds from
    // the stamp they print).
    std::int64_t seconds = kEarlierSeconds;
    std::int32_t milliseconds = kEarlierMilliseconds;
};

const std::string kPrefix = "QUORVAN TIMESTAMP : ";

// Exchange variables: year, month, day, hour, minute, second as hex octets.
constexpr const char* kExchange08 = "TIME H'08H'03 H'0FH'0A H'14H'1E";
constexpr const char* kExchange5A = "TIME H'5AH'03 H'0FH'0A H'14H'1E";
constexpr const char* kExchange50 = "TIME 5003 0F0A 141E";

const Case kCases[] = {
    {"start of 1970",
     {{kString, "1970-01-01 00:00:00.000"}},
     -1,
     kPrefix + "1970-01-01 00:00:00.000",
     0,
     0},
    {"noon of 1 March 2000",
     {{kString, "2000-03-01 12:00:00.250"}},
     -1,
     kPrefix + "2000-03-01 12:00:00.250",
     951912000,
     250},
    {"a second before 1970",
     {{kString, "1969-12-31 23:59:59.000"}},
     -1,
     kPrefix + "1969-12-31 23:59:59.000",
     -1,
     0},
    {"comma before the milliseconds", {{kString, "2007-03-15 10:20:30,123"}}, 0, std::nullopt},
    {"no calendar date", {{kString, "2007-02-29 10:20:30.123"}}, 0, std::nullopt},
    {"full stamp piece",
     {{0, "2007-03-15 10:20:30.123"}},
     -1,
     kPrefix + "2007-03-15 10:20:30.123",
     1173954030,
     123},
    {"a valid stamp keeps its texts, the seconds change",
     {{20, "10:20:30.5"}, {kString, "2000-03-01 12:00:00.250"}},
     -1,
     kPrefix + " 10:20:30.5",
     951912000,
     250},
    {"the held full stamp gives its seconds again with its line",
     {{kString, "2007-03-15 10:20:30.123"}, {kString, "2000-03-01 12:00:00.250"}},
     -1,
     kPrefix + "2007-03-15 10:20:30.123",
     1173954030,
     123},
    {"date, hour-minute and fraction",
     {{1, "070315"}, {2, "1020"}, {3, ".123"}},
     -1,
     kPrefix + "2007-03-15 10:20 MS .123"},
    {"fraction trimmed",
     {{1, "070315"}, {2, "1020"}, {3, "  .123 "}},
     -1,
     kPrefix + "2007-03-15 10:20 MS .123"},
    {"first complete stamp wins",
     {{1, "070315"}, {2, "1020"}, {3, ".123"}, {1, "991231"}, {2, "2359"}, {3, ".999"}},
     -1,
     kPrefix + "2007-03-15 10:20 MS .123"},
    {"date and hour-minute alone stay invalid", {{1, "070315"}, {2, "1020"}}, 0, std::nullopt},
    {"pieces only, made valid: no line", {{1, "070315"}, {kSetValid}}, -1, std::nullopt},
    {"short date piece",
     {{1, "0703"}, {2, "1020"}, {3, ".1"}},
     -1,
     kPrefix + "2007-03- 10:20 MS .1"},
    {"time without a date", {{20, "10:20:30.5"}}, -1, kPrefix + " 10:20:30.5"},
    {"time of hundredths",
     {{1, "070315"}, {4, "10:20:30.12"}},
     -1,
     kPrefix + "2007-03-15 10:20:30.120",
     1173954030,
     120},
    {"time of milliseconds joins the date",
     {{1, "070315"}, {4, "10:20:30.123"}},
     -1,
     kPrefix + "2007-03-15 10:20:30.123",
     1173954030,
     123},
    {"time of milliseconds without a date", {{4, "10:20:30.123"}}, -1, kPrefix + " 10:20:30.123"},
    {"time of a wrong length",
     {{1, "070315"}, {4, "10:20:30"}, {4, "10:20:30.1234"}},
     0,
     std::nullopt},
    {"tenths after a colon",
     {{8, "2007-03-15"}, {5, "10:20:30:5"}},
     -1,
     kPrefix + "2007-03-15 10:20:30.500",
     1173954030,
     500},
    {"milliseconds after a colon, then the date",
     {{7, "10:20:30:123"}, {8, "2007-03-15"}},
     -1,
     kPrefix + "2007-03-15 10:20:30.123",
     1173954030,
     123},
    {"milliseconds after a colon clear the stamp",
     {{0, "2007-03-15 10:20:30.123"}, {7, "10:20:30:123"}},
     0,
     std::nullopt,
     1173954030,
     123},
    {"exchange variable, year 08", {{40, kExchange08}}, -1, kPrefix + "2008-03-15 10:20:30.000"},
    {"exchange variable, year 5A", {{40, kExchange5A}}, -1, kPrefix + "1990-03-15 10:20:30.000"},
    {"exchange variable, year 50", {{40, kExchange50}}, -1, kPrefix + "1980-03-15 10:20:30.000"},
    {"exchange variable too short", {{40, "TIME H'08H'03 H'0FH'0A H'14H'1"}}, 0, std::nullopt},
    {"exchange variable with a non-hex digit", {{40, "TIME 08G3 0F0A 141E"}}, 0, std::nullopt},
    {"a faulty exchange variable leaves the held stamp",
     {{0, "2007-03-15 10:20:30.123"}, {40, "TIME 0803"}},
     -1,
     kPrefix + "2007-03-15 10:20:30.123",
     1173954030,
     123},
    {"tenths and hundredths patched in",
     {{40, kExchange08}, {41, "4"}, {42, "5"}},
     -1,
     kPrefix + "2008-03-15 10:20:30.450",
     1205576430,
     450},
    {"fraction values of two digits are ignored",
     {{40, kExchange08}, {41, "A"}, {42, "12"}},
     -1,
     kPrefix + "2008-03-15 10:20:30.000",
     1205576430,
     0},
    {"fraction values that are not hex are ignored",
     {{40, kExchange08}, {41, "G"}, {42, ""}},
     -1,
     kPrefix + "2008-03-15 10:20:30.000",
     1205576430,
     0},
    {"hundredths without a stamp: valid, no line", {{42, "5"}}, -1, std::nullopt},
    {"tenths of a cleared stamp, hundredths hold it again",
     {{40, kExchange08}, {kClearValid}, {41, "7"}, {42, "0"}},
     -1,
     kPrefix + "2008-03-15 10:20:30.700",
     1205576430,
     700},
    {"other source kinds are ignored",
     {{6, "2007-03-15 10:20:30.123"}, {9, "x"}, {43, "1"}},
     0,
     std::nullopt},
};

TEST(TimeStamp, PieceSequencesGiveTheirLineAndSeconds) {
    for (const Case& c : kCases) {
        platform::HeadlessUi ui;
        QuorvanDecoder qd(ui);
        SetTimeStampString(qd, kEarlier);
        InitTimeStamp(qd);
        for (const Step& step : c.steps) {
            if (step.kind == kString) {
                SetTimeStampString(qd, step.text);
            } else if (step.kind == kClearValid || step.kind == kSetValid) {
                SetTimeStampValid(qd, step.kind == kSetValid ? -1 : 0);
            } else {
                SaveTimeStampPart(qd, step.kind, step.text);
            }
        }
        const std::string untouched = "untouched";
        std::string line = untouched;
        EXPECT_EQ(GetTimeStampLine(qd, line), c.valid) << c.what;
        EXPECT_EQ(GetTimeStampValid(qd), c.valid) << c.what;
        EXPECT_EQ(line, c.line.value_or(untouched)) << c.what;
        EXPECT_EQ(GetTimeStampSeconds(qd), c.seconds) << c.what;
        EXPECT_EQ(GetTimeStampMilliseconds(qd), c.milliseconds) << c.what;
    }
}

TEST(TimeStamp, SessionStartRestoresPlaceholdersAndKeepsSeconds) {
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    SaveTimeStampPart(qd, 1, "070315");
    SaveTimeStampPart(qd, 2, "1020");
    SaveTimeStampPart(qd, 3, ".123");
    SaveTimeStampPart(qd, 20, "10:20:30.5");
    SetTimeStampString(qd, "2000-03-01 12:00:00.250");
    InitTimeStamp(qd);
    const TimeStampState& ts = qd.Module<TimeStampState>();
    EXPECT_EQ(ts.valid, 0);
    EXPECT_EQ(ts.kind, 0);
    EXPECT_EQ(ts.date, "YYYY-MM-DD");
    EXPECT_EQ(ts.time, "HH:MM:SS.MMM");
    EXPECT_EQ(ts.hourMinute, "HH:MM");
    EXPECT_EQ(ts.milliseconds, "mmmmmmm");
    EXPECT_EQ(ts.fullStamp, "");
    EXPECT_EQ(GetTimeStampSeconds(qd), 951912000);
    EXPECT_EQ(GetTimeStampMilliseconds(qd), 250);

    // The line empties a date still holding its placeholder, valid or not.
    std::string line;
    EXPECT_EQ(GetTimeStampLine(qd, line), 0);
    EXPECT_EQ(ts.date, "");
    EXPECT_EQ(line, "");
}

}  // namespace
}  // namespace quorvan
