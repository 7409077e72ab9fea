// Reading decoded-trace files into the message store.
#include <gtest/gtest.h>

#include <filesystem>

#include "pellavue/MessageStore.h"
#include "pellavue/TraceFile.h"
#include "platform/HeadlessUi.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::CrLfLines;
using testing::FixturePath;
using testing::TempDir;
using testing::WriteFile;

class StoreTest : public ::testing::Test {
  protected:
    // Reads the given content from a file and returns the read result.
    bool Read(const std::string& content) {
        const std::string path = dir.File("trace.txt");
        WriteFile(path, content);
        return store.ReadLogFile(path);
    }
    void Select(int32_t n) { store.MessageNbr(n); }

    TempDir dir;
    clsC7Messages store;
};

TEST_F(StoreTest, MixedTraceIsCutAndClassified) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    ASSERT_EQ(store.TotC7Messages(), 5);

    struct Expected {
        const char* type;
        const char* name;
        const char* opc;
        const char* dpc;
        bool test;
        const char* stamp;
        const char* direction;
        const char* secondary;
    };
    const Expected expected[] = {
        {"ISUP", "IAM (R)", "national-2345", "national-1234", false, "2010-05-01 10:00:00.250", "",
         "CIC:17"},
        {"ISUP", "ACM (S)", "national-1234", "national-2345", false, "2010-05-01 10:00:01.100", "",
         "CIC:17"},
        {"MTP", "Test message", "2345", "1234", true, "", "", ""},
        {"MAP", "[2] sendRoutingInfo - provideRoamingNumber", "2345", "3000", false,
         "2010-05-01 10:00:02.000", "", "TCAP:Begin"},
        {"DSS1", "SETUP", "MSC", "PBX", false, "", "SENT", ""},
    };
    for (int32_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i - 1];
        Select(i);
        EXPECT_EQ(store.C7MessageType(), e.type);
        EXPECT_EQ(store.C7ComponentType(), e.name);
        EXPECT_EQ(store.MsgMTPOPC(), e.opc);
        EXPECT_EQ(store.MsgMTPDPC(), e.dpc);
        EXPECT_EQ(store.bC7TestMsg(), e.test);
        EXPECT_EQ(store.TimeStamp(), e.stamp);
        EXPECT_EQ(store.sQUORVANDirection(), e.direction);
        EXPECT_EQ(store.SecInformation(), e.secondary);
    }
    // The message text runs from the marker line to the line before the end.
    Select(3);
    EXPECT_EQ(store.C7MessageData(),
              CrLfLines({"(MTPL3)      Signalling network testing and maintenance",
                         "(MTPL3)      Destination Point Code                             : 1234",
                         "(MTPL3)      Originating Point Code                             : 2345",
                         "(MTPL3)      Signalling link test message"}));
}

TEST_F(StoreTest, LfOnlyFileReadsLikeCrLf) {
    std::string crlf = testing::ReadFile(FixturePath("mixed_trace.txt"));
    std::string lf;
    for (char c : crlf) {
        if (c != '\r') lf += c;
    }
    ASSERT_TRUE(Read(lf));
    ASSERT_EQ(store.TotC7Messages(), 5);
    clsC7Messages other;
    ASSERT_TRUE(other.ReadLogFile(FixturePath("mixed_trace.txt")));
    for (int32_t i = 1; i <= 5; ++i) {
        Select(i);
        other.MessageNbr(i);
        EXPECT_EQ(store.C7MessageData(), other.C7MessageData());
        EXPECT_EQ(store.C7ComponentType(), other.C7ComponentType());
    }
}

TEST_F(StoreTest, MissingOrEmptyNameKeepsTheOldContent) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    EXPECT_FALSE(store.ReadLogFile(""));
    EXPECT_FALSE(store.ReadLogFile(dir.File("no-such-file.txt")));
    EXPECT_FALSE(store.ReadLogFile(dir.Path().string()));  // a folder is no file
    EXPECT_EQ(store.TotC7Messages(), 5);
}

TEST_F(StoreTest, FileWithoutMarkersGivesNoMessages) {
    EXPECT_TRUE(Read(CrLfLines({"Open File : x", "some text", "END - DATA."})));
    EXPECT_EQ(store.TotC7Messages(), 0);
    EXPECT_EQ(store.OnlyTestMessages(), 0);
    EXPECT_FALSE(store.CheckOPCDPC());
    EXPECT_EQ(store.CountSelectedMsg(), 0);
}

TEST_F(StoreTest, TimeStampsTakeTextAfterFirstColonAndAreNotCarried) {
    ASSERT_TRUE(Read(CrLfLines({
        "QUORVAN TIMESTAMP : 11:00:00.000",
        "QUORVAN TIMESTAMP :   12:00:01.250  ",  // the later line wins
        "(ISUP)       first",
        "END - DATA.",
        "(ISUP)       second",
        "END - DATA.",
        "QUORVAN TIMESTAMP without separator",
        "(ISUP)       third",
        "END - DATA.",
    })));
    ASSERT_EQ(store.TotC7Messages(), 3);
    Select(1);
    EXPECT_EQ(store.TimeStamp(), "12:00:01.250");
    Select(2);
    EXPECT_EQ(store.TimeStamp(), "");
    Select(3);
    EXPECT_EQ(store.TimeStamp(), "");
}

TEST_F(StoreTest, MessageBoundaries) {
    // A second marker line before the end line is an ordinary line; a missing
    // end line runs the message to the end of the file without its last line.
    ASSERT_TRUE(Read(CrLfLines({
        "(ISUP)       one",
        "(MAP)        still one",
        "END - DATA.",
        "ignored between messages",
        "(ISUP)       two",
        "line a",
        "last line",
    })));
    ASSERT_EQ(store.TotC7Messages(), 2);
    Select(1);
    EXPECT_EQ(store.C7MessageData(), CrLfLines({"(ISUP)       one", "(MAP)        still one"}));
    Select(2);
    EXPECT_EQ(store.C7MessageData(), CrLfLines({"(ISUP)       two", "line a"}));

    // A marker line that is the file's last line starts a message with no text.
    ASSERT_TRUE(Read("text\r\n(ISUP)       only line"));
    ASSERT_EQ(store.TotC7Messages(), 1);
    Select(1);
    EXPECT_EQ(store.C7MessageData(), "");
    EXPECT_EQ(store.MsgMTPOPC(), "OPC");
    EXPECT_EQ(store.MsgMTPDPC(), "DPC");
}

TEST_F(StoreTest, DirectionIsRecordedForAbisAndDss1Only) {
    ASSERT_TRUE(Read(CrLfLines({
        "QUORVAN MESSAGE DIRECTION : RECEIVED",
        "(ISUP)       isup message",
        "(ISUP)       more",
        "END - DATA.",
        "(DSS1)       no direction line",
        "(DSS1)       field",
        "END - DATA.",
        "QUORVAN MESSAGE DIRECTION : RECEIVED",
        "(ABIS)       abis",
        "(ABIS)       field",
        "END - DATA.",
        "(ABIS)       abis without direction",
        "(ABIS)       Destination Signalling Point : 7",
        "(ABIS)       Origination Signalling Point : 8",
        "END - DATA.",
        "QUORVAN MESSAGE DIRECTION : RECEIVED",
        "(DSS1)       received",
        "(DSS1)       field",
        "END - DATA.",
    })));
    ASSERT_EQ(store.TotC7Messages(), 5);
    Select(1);
    EXPECT_EQ(store.sQUORVANDirection(), "");
    Select(2);  // the ISUP message's direction is not carried over
    EXPECT_EQ(store.sQUORVANDirection(), "");
    EXPECT_EQ(store.MsgMTPOPC(), "PBX");
    EXPECT_EQ(store.MsgMTPDPC(), "MSC");
    Select(3);
    EXPECT_EQ(store.sQUORVANDirection(), "RECEIVED");
    EXPECT_EQ(store.MsgMTPOPC(), "BTS");
    EXPECT_EQ(store.MsgMTPDPC(), "BSC");
    Select(4);  // no direction: the classified points stay
    EXPECT_EQ(store.MsgMTPOPC(), "8");
    EXPECT_EQ(store.MsgMTPDPC(), "7");
    Select(5);
    EXPECT_EQ(store.MsgMTPOPC(), "PBX");
    EXPECT_EQ(store.MsgMTPDPC(), "MSC");
}

TEST_F(StoreTest, PropertiesOutsideTheRangeAreEmpty) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    for (const int32_t n : {int32_t{0}, int32_t{-1}, int32_t{6}}) {
        Select(n);
        EXPECT_EQ(store.C7MessageData(), "");
        EXPECT_EQ(store.MsgMTPOPC(), "");
        EXPECT_EQ(store.C7MessageType(), "");
        EXPECT_FALSE(store.bC7TestMsg());
        EXPECT_FALSE(store.FoundString());
    }
}

TEST_F(StoreTest, UniquePointsInOrderOfFirstAppearance) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    EXPECT_TRUE(store.CheckOPCDPC());
    // Without test messages the plain points of the test message are left out.
    ASSERT_EQ(store.FindUniqueSP(false), 6);
    const char* points[] = {"", "national-2345", "national-1234", "2345", "3000", "MSC", "PBX", ""};
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(store.UniqueSP(i), points[i]) << i;
    ASSERT_EQ(store.FindUniqueSP(true), 7);
    EXPECT_EQ(store.UniqueSP(3), "2345");
    EXPECT_EQ(store.UniqueSP(4), "1234");
    EXPECT_EQ(store.UniqueSP(5), "3000");
    EXPECT_EQ(store.UniqueSP(99), "");

    platform::HeadlessUi ui;
    store.SelectedMsgforPrintout(4, ui);
    store.SelectedMsgforPrintout(3, ui);  // a test message: not in the selected list
    EXPECT_EQ(store.FindUniqueSP_Selmsg(), 2);
    EXPECT_EQ(store.UniqueSP(1), "2345");
    EXPECT_EQ(store.UniqueSP(2), "3000");
}

TEST_F(StoreTest, OnlyTestMessages) {
    const std::string test =
        CrLfLines({"(MTPL3)      x", "(MTPL3)      Test message", "END - DATA."});
    const std::string other = CrLfLines({"(ISUP)       x", "(ISUP)       IAM", "END - DATA."});
    ASSERT_TRUE(Read(test + test + test));
    EXPECT_EQ(store.OnlyTestMessages(), 3);
    EXPECT_EQ(store.FindUniqueSP(false), 0);
    ASSERT_TRUE(Read(test + test + other));
    EXPECT_EQ(store.OnlyTestMessages(), 0);
    ASSERT_TRUE(Read(test));
    EXPECT_EQ(store.OnlyTestMessages(), 1);
}

TEST_F(StoreTest, PrintoutSelection) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    platform::HeadlessUi ui;
    store.SelectedMsgforPrintout(2, ui);
    store.SelectedMsgforPrintout(2, ui);  // selecting twice does not toggle
    store.SelectedMsgforPrintout(5, ui);
    EXPECT_TRUE(store.SelectivePrint());
    EXPECT_EQ(store.CountSelectedMsg(), 2);
    EXPECT_TRUE(ui.Boxes().empty());

    store.SelectedMsgforPrintout(6, ui);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text, "Message can not be selected for printout");
    EXPECT_EQ(ui.Boxes()[0].title, "Pellavue");
    EXPECT_EQ(ui.Boxes()[0].icon, platform::BoxIcon::Information);
    EXPECT_EQ(store.CountSelectedMsg(), 2);

    store.ResetSelectMsgforPrintout();
    EXPECT_FALSE(store.SelectivePrint());
    EXPECT_EQ(store.CountSelectedMsg(), 0);

    // A new read discards selection and filter.
    store.SelectedMsgforPrintout(1, ui);
    ASSERT_GT(store.ApplyFindFilter("IAM", false, false), 0);
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    EXPECT_FALSE(store.SelectivePrint());
    EXPECT_FALSE(store.FindFilterActive());
    EXPECT_EQ(store.FindStringData(), "");
    EXPECT_EQ(store.CountSelectedMsg(), 0);
}

TEST_F(StoreTest, TextsAreReadBackFromTheFileWithCrLfLineEnds) {
    // Mixed line ends, and a message whose long line crosses the blocks in
    // which the file is read.
    const std::string longLine = "(ISUP)       " + std::string(3 << 20, 'x');
    ASSERT_TRUE(Read("header\n(ISUP)       a\nb\r\nc\r\r\n\nEND - DATA.\n" + longLine +
                     "\n(MAP)        y\nEND - DATA.\r\n(ISUP)       last\r\nl\r\nEND - DATA."));
    ASSERT_EQ(store.TotC7Messages(), 3);
    const std::string expected[] = {
        "(ISUP)       a\r\nb\r\nc\r\r\n\r\n",
        longLine + "\r\n(MAP)        y\r\n",
        "(ISUP)       last\r\nl\r\n",
    };
    for (int32_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Select(i);
        EXPECT_EQ(store.C7MessageData(), expected[i - 1]);
        std::string text;
        std::string failure;
        EXPECT_TRUE(store.ReadMessageText(i, text, failure));
        EXPECT_EQ(text, expected[i - 1]);
    }
    Select(2);
    EXPECT_EQ(store.C7MessageType(), "MAP");
    std::string text;
    std::string failure;
    EXPECT_FALSE(store.ReadMessageText(4, text, failure));
    EXPECT_FALSE(store.ReadMessageText(0, text, failure));
}

TEST_F(StoreTest, FileRewrittenInPlaceIsNoticedRemovedOneKeepsItsTexts) {
    const std::string path = dir.File("trace.txt");
    ASSERT_TRUE(Read(CrLfLines({"(ISUP)       one", "(ISUP)       IAM", "END - DATA."})));
    EXPECT_EQ(store.FileName(), path);

    // Removed, and another file made under its name: the texts stay.
    std::filesystem::remove(path);
    WriteFile(path, "something else entirely\r\n");
    EXPECT_FALSE(store.TextChanged());
    Select(1);
    EXPECT_EQ(store.C7MessageData(), CrLfLines({"(ISUP)       one", "(ISUP)       IAM"}));
    EXPECT_EQ(store.ApplyFindFilter("IAM", false, false), 1);

    // Written to in place: the texts are refused, nothing is found.
    ASSERT_TRUE(Read(CrLfLines({"(ISUP)       one", "(ISUP)       IAM", "END - DATA."})));
    WriteFile(path, CrLfLines({"(ISUP)       two", "(ISUP)       IAM", "END - DATA."}) + "x");
    EXPECT_TRUE(store.TextChanged());
    Select(1);
    EXPECT_EQ(store.C7MessageData(), "");
    std::string text;
    std::string failure;
    EXPECT_FALSE(store.ReadMessageText(1, text, failure));
    EXPECT_EQ(failure, kTraceChanged);
    EXPECT_EQ(store.ApplyFindFilter("IAM", false, false), 0);
    EXPECT_EQ(store.C7MessageType(), "ISUP");  // what was classified stays
}

TEST_F(StoreTest, AMessageReadBeforeTheFileIsRewrittenIsRefusedAfter) {
    const std::string path = dir.File("trace.txt");
    ASSERT_TRUE(
        Read(CrLfLines({"(ISUP)       one", "END - DATA.", "(ISUP)       two", "END - DATA."})));
    Select(2);
    EXPECT_EQ(store.C7MessageData(), CrLfLines({"(ISUP)       two"}));
    EXPECT_EQ(store.C7MessageData(), CrLfLines({"(ISUP)       two"}));  // read again
    WriteFile(
        path,
        CrLfLines({"(ISUP)       one", "END - DATA.", "(ISUP)       TWO", "END - DATA."}) + "x");
    std::string text = "left over";
    std::string failure;
    EXPECT_FALSE(store.ReadMessageText(2, text, failure));
    EXPECT_EQ(failure, kTraceChanged);
    EXPECT_EQ(text, "");
    // Read anew, the file's new text is given.
    ASSERT_TRUE(store.ReadLogFile(path));
    Select(2);
    EXPECT_EQ(store.C7MessageData(), CrLfLines({"(ISUP)       TWO"}));
}

// Real Quorvan output of decoders that open a message without a lower
// layer: TCAP from an analyzer log (its user unknown, marker "(???)"), IUP
// from a telephony monitor printout (no end line), and a Pemric message
// whose table turns the header and pointer lines on.
TEST_F(StoreTest, DecodesThatOpenTheirOwnMessages) {
    struct Expected {
        const char* type;
        const char* name;
        const char* firstLine;  // how it begins
        const char* lastLine;   // the whole last line; empty: not checked
    };
    const struct {
        const char* fixture;
        std::vector<Expected> messages;
    } cases[] = {
        {"analyzer_tcap.txt",
         {{"TCAP", "begin - invoke", "(?\?\?)          DATA - ITU TCAP :", ""},
          {"TCAP", "begin - invoke", "(?\?\?)          DATA - ITU TCAP :", ""},
          {"TCAP", "begin - invoke", "(?\?\?)          DATA - ITU TCAP :", ""},
          {"TCAP", "end - returnError", "(?\?\?)          DATA - ITU TCAP :", ""}}},
        {"hembrot_iup.txt",
         {{"IUP", "IAM - Initial Address", "(IUP)          DATA - UK - IUP ",
           "(IUP)             Line Identity                                            : 700000"},
          {"IUP", "SAM - Subsequent Address", "(IUP)          DATA - UK - IUP ", ""},
          {"IUP", "ACM - Address Complete", "(IUP)          DATA - UK - IUP ", ""}}},
        {"pemric_pointers.txt", {{"PEMRIC", "ANSWER", "(PEMRIC)      ", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ASSERT_TRUE(store.ReadLogFile(FixturePath(c.fixture))) << store.ReadFailure();
        ASSERT_EQ(store.TotC7Messages(), static_cast<int32_t>(c.messages.size()));
        for (int32_t i = 1; i <= store.TotC7Messages(); ++i) {
            SCOPED_TRACE(i);
            const Expected& e = c.messages[static_cast<size_t>(i - 1)];
            Select(i);
            EXPECT_EQ(store.C7MessageType(), e.type);
            EXPECT_EQ(store.C7ComponentType(), e.name);
            const std::string data = store.C7MessageData();
            EXPECT_EQ(data.rfind(e.firstLine, 0), 0u) << data.substr(0, 80);
            // Every line of a message carries its decoder's marker.
            for (size_t at = 0; at < data.size(); at = data.find("\r\n", at) + 2) {
                EXPECT_EQ(data[at], '(') << data.substr(at, 40);
            }
            if (*e.lastLine != '\0') {
                const std::string withoutEnd = data.substr(0, data.size() - 2);
                EXPECT_EQ(withoutEnd.substr(withoutEnd.rfind("\r\n") + 2), e.lastLine);
            }
        }
    }
}

// A message that the IUP decoder opens ends before the first line without a
// marker; that line is read again between messages. Elsewhere "(IUP)" and
// "(???)" start nothing, and below a lower layer the end line still ends.
TEST_F(StoreTest, MarkerBlocksEndAtTheFirstOtherLine) {
    // An IUP field line as the decoder writes it: the value at column 77.
    auto field = [](const std::string& label, const std::string& value) {
        std::string line = "(IUP)           " + label;
        line.resize(75, ' ');
        return line + ": " + value;
    };
    ASSERT_TRUE(Read(CrLfLines({
        "10:11:12  SAM   R    IDLE   (IUP) 12",  // echoed printout: no start
        "(IUP)          DATA - UK - IUP ",       // message 1
        field("CLR - Clear", "0x00 0x06"),
        "QUORVAN TIMESTAMP : 10:00:01",     // ends it, and is read
        "(IUP)          DATA - UK - IUP ",  // message 2, to the blank line
        field("CLF - Clear Forward", "0x00 0x07"),
        "",
        "a note (?\?\?) and (IUP)",                     // no start
        "(MTPL3)      Service Information Octet : 84",  // message 3, to its end line
        "(IUP)          DATA - UK - IUP ",
        "",
        field("ANU - Answer", "0x00 0x08"),
        "END - DATA.",
    })));
    ASSERT_EQ(store.TotC7Messages(), 3);
    Select(1);
    EXPECT_EQ(store.C7MessageData(),
              CrLfLines({"(IUP)          DATA - UK - IUP ", field("CLR - Clear", "0x00 0x06")}));
    EXPECT_EQ(store.C7ComponentType(), "CLR - Clear");
    EXPECT_EQ(store.TimeStamp(), "");
    Select(2);
    EXPECT_EQ(store.TimeStamp(), "10:00:01");
    EXPECT_EQ(store.C7ComponentType(), "CLF - Clear Forward");
    Select(3);
    EXPECT_EQ(store.C7MessageType(), "IUP");
    EXPECT_NE(store.C7MessageData().find("ANU - Answer"), std::string::npos);
}

TEST_F(StoreTest, ReadFailuresSayWhy) {
    EXPECT_FALSE(store.ReadLogFile(dir.File("missing.txt")));
    EXPECT_EQ(store.ReadFailure(), "no such file");
    clsC7Messages limited(3);
    std::string content;
    for (int i = 0; i <= 3; ++i) content += "(ISUP)       m\r\nEND - DATA.\r\n";
    WriteFile(dir.File("four.txt"), content);
    EXPECT_FALSE(limited.ReadLogFile(dir.File("four.txt")));
    EXPECT_EQ(limited.ReadFailure(), "more than 3 messages");
    EXPECT_EQ(limited.TotC7Messages(), 3);
    EXPECT_TRUE(Read(CrLfLines({"(ISUP)       m", "END - DATA."})));
    EXPECT_EQ(store.ReadFailure(), "");
}

// Counts are 32-bit: a trace past the 16-bit count of the old viewer reads
// whole, and every message keeps its own place, class and text.
TEST_F(StoreTest, TraceEndingAtOrJustPastABlockEdgeReadsWhole) {
    // The file is read in blocks of 1 MiB: a last line without a line end
    // that ends exactly at a block's end, one octet before it or one past it.
    constexpr size_t kBlock = 1 << 20;
    const std::string head = "(ISUP)       first\r\nEND - DATA.\r\n(MAP)        ";
    const std::string tail = "\r\nEND - DATA.\r\n(ISUP)       z\r\nEND - DATA.";
    for (const size_t size : {kBlock - 1, kBlock, kBlock + 1}) {
        SCOPED_TRACE(size);
        const std::string fill(size - head.size() - tail.size(), 'x');
        const std::string content = head + fill + tail;
        ASSERT_EQ(content.size(), size);
        ASSERT_TRUE(Read(content));
        ASSERT_EQ(store.TotC7Messages(), 3);
        Select(2);
        EXPECT_EQ(store.C7MessageData(), "(MAP)        " + fill + "\r\n");
        Select(3);
        EXPECT_EQ(store.C7MessageData(), "(ISUP)       z\r\n");
    }
}

TEST(TraceFileTest, ReadAtGivesWhatTheFileHoldsFromThere) {
    TempDir dir;
    const std::string path = dir.File("t.txt");
    WriteFile(path, "0123456789");
    std::string failure;
    const auto file = TraceFile::Open(path, failure);
    ASSERT_NE(file, nullptr) << failure;
    struct Case {
        uint64_t offset;
        size_t length;
        std::string expected;
    };
    const Case cases[] = {
        {0, 4, "0123"}, {6, 4, "6789"}, {6, 1 << 20, "6789"}, {10, 5, ""}, {99, 5, ""}, {0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::string out = "old";
        EXPECT_TRUE(file->ReadAt(c.offset, c.length, out, failure));
        EXPECT_EQ(out, c.expected);
        // No room made for the whole of a large length asked.
        EXPECT_LT(out.capacity(), 65536U);
    }
}

TEST_F(StoreTest, TracePastSixteenBitCountsReadsWhole) {
    constexpr int32_t kMessages = 70000;
    std::string content;
    content.reserve(static_cast<size_t>(kMessages) * 60);
    for (int32_t i = 1; i <= kMessages; ++i) {
        content +=
            "(ISUP)       m " + std::to_string(i) + "\r\n(ISUP)       ==> IAM ,\r\nEND - DATA.\r\n";
    }
    ASSERT_TRUE(Read(content));
    EXPECT_EQ(store.TotC7Messages(), kMessages);
    for (const int32_t n : {1, 32767, 32768, 65536, kMessages}) {
        SCOPED_TRACE(n);
        Select(n);
        EXPECT_EQ(store.C7MessageType(), "ISUP");
        EXPECT_EQ(store.C7ComponentType(), "IAM (R)");
        EXPECT_EQ(store.C7MessageData().substr(0, 16 + std::to_string(n).size()),
                  "(ISUP)       m " + std::to_string(n) + "\r");
    }
    Select(kMessages + 1);
    EXPECT_EQ(store.C7MessageType(), "");
    platform::HeadlessUi ui;
    store.SelectedMsgforPrintout(kMessages, ui);
    EXPECT_EQ(store.CountSelectedMsg(), 1);
    EXPECT_EQ(store.ApplyFindFilter("m 40000", false, false), 1);
}

}  // namespace
}  // namespace pellavue
