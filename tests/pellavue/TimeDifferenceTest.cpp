// The time difference between the shown message and another one.
#include <gtest/gtest.h>

#include "pellavue/TimeDifference.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::TempDir;
using testing::WriteFile;

// A store of messages with the given time stamps; a stamp starting with "T"
// makes a test message (the rest is the stamp).
clsC7Messages StoreWithStamps(const TempDir& dir, std::initializer_list<std::string> stamps) {
    std::string content;
    for (std::string s : stamps) {
        const bool test = !s.empty() && s[0] == 'T';
        if (test) s.erase(0, 1);
        if (!s.empty()) content += "QUORVAN TIMESTAMP : " + s + "\r\n";
        content += "(ISUP)       x\r\n(ISUP)       " + std::string(test ? "test message" : "IAM") +
                   "\r\nEND - DATA.\r\n";
    }
    const std::string path = dir.File("t.txt");
    WriteFile(path, content);
    clsC7Messages store;
    EXPECT_TRUE(store.ReadLogFile(path));
    return store;
}

TEST(TimeDifference, Texts) {
    TempDir dir;
    struct Case {
        const char* first;
        const char* second;
        const char* text;  // difference between message 1 (shown) and 2
    };
    const Case cases[] = {
        {"2010-05-01 10:00:00.250", "2010-05-01 10:00:00.250", "(1)-(2) Time diff.: 00:00:00.000"},
        {"2010-05-01 10:00:00.900", "2010-05-01 10:00:01.100", "(1)-(2) Time diff.: 00:00:00.200"},
        {"10:00:05", "10:00:01", "(1)-(2) Time diff.: 00:00:04.000"},
        {"10:00:00.005", "10:00:00.050", "(1)-(2) Time diff.: 00:00:00.045"},
        {"01/05/2010 23:00:00.000", "02/05/2010 01:30:00.500", "(1)-(2) Time diff.: 02:30:00.500"},
        {"2010-05-01 10:00:00", "2010-05-03 11:00:00", "(1)-(2) Time diff.: 2 days 01:00:00.000"},
        {"MS: 1500", "MS: 250", "(1)-(2) Time diff.: 1250 MS"},
        {"MS: 1500", "10:00:00", "(1)-(2) Time diff.: "},
        {"", "10:00:00", "No timestamp info"},
        // Captured packets' stamps, to the microsecond.
        {"2010-11-02 12:00:51.020151", "2010-11-02 12:00:51.020151",
         "(1)-(2) Time diff.: 00:00:00.000000"},
        {"2010-11-02 12:00:51.999990", "2010-11-02 12:00:52.000015",
         "(1)-(2) Time diff.: 00:00:00.000025"},
        {"2010-11-02 23:59:59.500000", "2010-11-03 00:00:01.250000",
         "(1)-(2) Time diff.: 00:00:01.750000"},
        {"2010-11-03 00:00:01.250000", "2010-11-02 23:59:59.500000",
         "(1)-(2) Time diff.: 00:00:01.750000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clsC7Messages store = StoreWithStamps(dir, {c.first, c.second});
        EXPECT_EQ(TimeDifferenceText(store, 1, 2).value_or("<error>"), c.text);
    }
}

TEST(TimeDifference, PositionsSkipTestMessages) {
    TempDir dir;
    clsC7Messages store = StoreWithStamps(dir, {"T10:00:00", "10:00:01", "T10:00:02", "10:00:04"});
    EXPECT_EQ(TimeDifferenceText(store, 4, 2).value_or(""), "(2)-(1) Time diff.: 00:00:03.000");
}

TEST(TimeDifference, UnreadableStampIsAnError) {
    TempDir dir;
    clsC7Messages store = StoreWithStamps(dir, {"yesterday", "10:00:00"});
    EXPECT_FALSE(TimeDifferenceText(store, 1, 2).has_value());
    clsC7Messages bad = StoreWithStamps(dir, {"2010-02-30 10:00:00", "10:00:00"});
    EXPECT_FALSE(TimeDifferenceText(bad, 1, 2).has_value());
    clsC7Messages badMicro =
        StoreWithStamps(dir, {"2010-02-30 10:00:00.000001", "2010-02-28 10:00:00.000001"});
    EXPECT_FALSE(TimeDifferenceText(badMicro, 1, 2).has_value());
}

TEST(TimeDifference, ParseDateTime) {
    EXPECT_EQ(ParseDateTime("1970-01-02 00:00:01"), 86401);
    EXPECT_EQ(ParseDateTime("02.01.1970"), 86400);
    EXPECT_EQ(ParseDateTime("00:01"), 60);
    EXPECT_FALSE(ParseDateTime("25:00:00").has_value());
    EXPECT_FALSE(ParseDateTime("").has_value());
    EXPECT_EQ(TimeOfDayText(86400 + 61), "1 day 00:01:01");
}

}  // namespace
}  // namespace pellavue
