// SCCP message decoding: the walk through fixed part, pointers, variable and
// optional parts, the bounds checks, and the data hand-off with reassembly.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ProgramFolder.h"
#include "tests/transport/MtpTestFixture.h"
#include "transport/sccp/Sccp.h"

namespace quorvan {
namespace {

const std::string kTableFile = std::string(QUORVAN_SOURCE_DIR) + "/data/ICF/SCCP/SCCP.ICF";

class SccpMessageTest : public testsupport::MtpDecoderTest {
  protected:
    void SetUp() override {
        MtpDecoderTest::SetUp();
        InitSccpConfigPath(qd);
        SetSccpConfigPath(qd, kTableFile);
        ResetSccpReassembly(qd);
        SetStandard(kMtpItu);
    }

    // The message (type octet first) at index 2; decoded from index 1.
    void Decode(const std::vector<std::uint8_t>& message, int direction = 7) {
        qd.ClearMessageBuffer();
        Load(2, message);
        qd.Set_MTPData_SIFLastOctet(1 + static_cast<int>(message.size()));
        qd.Set_MTPData_TotalSIFOctets(static_cast<int>(message.size()));
        DecodeSccpMessage(qd, MessageView(qd, 2), info(), static_cast<int16_t>(direction));
    }
    SccpMessageInfo& info() { return CurrentSccpMessage(qd); }
    int Boxes(const std::string& text) const {
        int n = 0;
        for (const auto& b : ui.Boxes()) n += b.text.find(text) != std::string::npos;
        return n;
    }
    // The octets printed by the dump that starts at the labelled line.
    std::string DumpAfter(const std::string& label) const {
        const auto lines = Lines();
        std::string octets;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(label) == std::string::npos) continue;
            for (size_t k = i; k < lines.size(); ++k) {
                const auto colon = lines[k].find(": ");
                if (colon == std::string::npos) {
                    if (k == i) continue;
                    break;
                }
                std::string part = lines[k].substr(0, colon);
                if (!part.empty() && part[0] == '(') part.erase(0, part.find(')') + 1);
                if (k > i && part.find_first_not_of(' ') != std::string::npos) break;
                octets += lines[k].substr(colon + 2);
            }
            break;
        }
        return octets;
    }
};

// UDT, class 0: called 43 C8 02 08 (SPC 712, SSN 8), calling SSN 6, data.
const std::vector<std::uint8_t> kUdt = {0x09, 0x00, 0x03, 0x07, 0x0B,  //
                                        0x04, 0x43, 0xC8, 0x02, 0x08,  //
                                        0x04, 0x43, 0x01, 0x00, 0x06,  //
                                        0x03, 0xAA, 0xBB, 0xCC};

TEST_F(SccpMessageTest, UnitdataWalk) {
    Decode(kUdt);
    EXPECT_TRUE(HasLine("ITU-T - SCCP :"));
    EXPECT_EQ(Value("MSG_TYPE"), "00001001, 9, UDT - Unitdata");
    EXPECT_TRUE(HasLine("POINTER(S) TO MANDATORY VARIABLE LENGTH PARAMETER(S)"));
    EXPECT_EQ(Value(" Pointer to parameter 'Called party address'"), "3 (stream octet # 7)");
    EXPECT_EQ(Value(" Pointer to parameter 'Data'"), "11 (stream octet # 17)");
    EXPECT_EQ(Value("SPC"), "712");
    EXPECT_EQ(Value("SSN"), "8");
    EXPECT_EQ(Value("SSN", 1), "6");
    EXPECT_EQ(Value("Protocol Class"), "....0000, 0, Basic Connectionless class");
    EXPECT_EQ(info().messageType, 9);
    EXPECT_EQ(info().protocolClass, 0);
    EXPECT_EQ(info().called.ssn, 8);
    EXPECT_EQ(info().calling.ssn, 6);
    EXPECT_EQ(info().dataLengthIndex, 17);
    EXPECT_EQ(info().dataLength, 3);
    EXPECT_EQ(info().lengthIndicatorSize, 1);
    EXPECT_TRUE(HasLine(" Data Octets"));
    EXPECT_EQ(DumpAfter(" Data Octets"), " AA BB CC");
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(SccpMessageTest, UnknownTypeAndMissingTable) {
    Decode({0x55, 0x00});
    EXPECT_EQ(Value("Error : Unknown Sccp message type"), "85");

    SetSccpConfigPath(qd, "/nonexistent/folder/SCCP.ICF");
    Decode(kUdt);
    Decode(kUdt);
    EXPECT_EQ(Boxes("Error : Can not find SCCP config file /nonexistent/folder/SCCP.ICF"), 2);
    EXPECT_EQ(CountLinesContaining("Error : Unknown Sccp message type"), 3);
}

TEST_F(SccpMessageTest, ManagementMessageThroughSsn1) {
    // UDT to SSN 1 carrying SSP for SSN 8 of point code 0x0123.
    Decode({0x09, 0x00, 0x03, 0x05, 0x07,  //
            0x02, 0x42, 0x01,              //
            0x02, 0x42, 0x01,              //
            0x05, 0x02, 0x08, 0x23, 0x01, 0x00});
    EXPECT_TRUE(HasLine("DATA - SCM - SCCP Management Message :"));
    EXPECT_EQ(Value("SCM : SCCP Management Message Type"), "2, Subsystem-prohibited (SSP)");
    EXPECT_EQ(Value("Affected SSN"), "8");
    EXPECT_EQ(Value("Affected SPC"), "291");
    EXPECT_EQ(Value("Subsystem Multiplicity Indicator"), "0");
}

TEST_F(SccpMessageTest, OptionalPointerZeroAndEndOctetAtMessageEnd) {
    // XUDT with no optional part.
    Decode({0x11, 0x00, 0x0F, 0x04, 0x06, 0x08, 0x00,  //
            0x02, 0x42, 0x08, 0x02, 0x42, 0x08, 0x01, 0x55});
    EXPECT_EQ(Value(" Pointer to optional part."), "0, No optional parameters in this message");
    EXPECT_FALSE(HasLine("OPTIONAL PARAMATERS(s)"));

    // XUDT whose optional part is the end octet alone, the last octet.
    sink.Clear();
    Decode({0x11, 0x00, 0x0F, 0x04, 0x06, 0x08, 0x09,  //
            0x02, 0x42, 0x08, 0x02, 0x42, 0x08, 0x01, 0x55, 0x00});
    EXPECT_EQ(CountLinesContaining("OPTIONAL PARAMATERS(s)"), 1);
    EXPECT_FALSE(HasLine("outside message data"));
}

TEST_F(SccpMessageTest, PointersAndLengthsPastTheMessageStopTheElement) {
    // Data pointer leads past the end.
    Decode({0x09, 0x00, 0x03, 0x05, 0x30, 0x02, 0x42, 0x01, 0x02, 0x42, 0x01});
    EXPECT_EQ(CountLinesContaining("ERROR : pointed octet is outside message data."), 1);
    EXPECT_FALSE(HasLine(" Data Octets"));

    // Data length reaches past the end: reported, the value is not decoded.
    sink.Clear();
    Decode({0x09, 0x00, 0x03, 0x05, 0x07, 0x02, 0x42, 0x01, 0x02, 0x42, 0x01, 0x09, 0xAA});
    EXPECT_TRUE(HasLine("ERROR : Octet(s) of parameter 'Data' outside message data"));
    EXPECT_TRUE(HasLine("Error : Parameter 'Data' outside message data."));
    EXPECT_FALSE(HasLine(" Data Octets"));

    // Message cut inside its fixed part and inside its pointers.
    for (const std::vector<std::uint8_t>& cut :
         {std::vector<std::uint8_t>{0x09}, std::vector<std::uint8_t>{0x09, 0x00, 0x03},
          std::vector<std::uint8_t>{0x04, 0x01, 0x02}}) {
        sink.Clear();
        Decode(cut);
        EXPECT_TRUE(HasLine("Error : ")) << cut.size();
    }

    // Optional parameter whose length runs past the end.
    sink.Clear();
    Decode({0x11, 0x00, 0x0F, 0x04, 0x06, 0x08, 0x09,  //
            0x02, 0x42, 0x01, 0x02, 0x42, 0x01, 0x01, 0x55, 0x10, 0x04, 0x80});
    EXPECT_TRUE(HasLine("ERROR : some octet(s) outside message data."));
    EXPECT_FALSE(HasLine("Segmentation Local Reference"));
}

TEST_F(SccpMessageTest, LongUnitdataPointers) {
    // LUDT: two-octet pointers; 02 00 starts three octets after the pointer.
    Decode({0x13, 0x00, 0x0F,                                // type, class, hop counter
            0x07, 0x00, 0x08, 0x00, 0x09, 0x00, 0x00, 0x00,  // pointers
            0x02, 0x42, 0x01, 0x02, 0x42, 0x01,              // addresses
            0x02, 0x00, 0x11, 0x22});                        // long data
    EXPECT_EQ(Value(" Pointer to parameter 'Called party address'"), "7 (stream octet # 13)");
    EXPECT_EQ(Value(" Pointer to parameter 'Long data'"), "9 (stream octet # 19)");
    EXPECT_EQ(Value(" Length", 2), "0000000000000010, 2");
    EXPECT_EQ(info().dataLength, 2);
    EXPECT_EQ(info().lengthIndicatorSize, 2);

    sink.Clear();
    Decode({0x13, 0x00, 0x0F, 0x00, 0x10, 0x08, 0x00, 0x09, 0x00, 0x00, 0x00,  //
            0x02, 0x42, 0x01, 0x02, 0x42, 0x01, 0x02, 0x00, 0x11, 0x22});
    EXPECT_EQ(Value("Error : LUDT/LUDTS pointer to parameter > 4095."), "Pointer = 4102");
    EXPECT_EQ(Value(" Pointer to parameter 'Calling party address'"), "8 (stream octet # 16)");
}

TEST_F(SccpMessageTest, CauseWithoutText) {
    // RLSD with release cause 0x7F and no optional part.
    Decode({0x04, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x7F, 0x00});
    EXPECT_EQ(Value("DLR"), "0x030201 (197121)");
    EXPECT_EQ(info().dlrHex, "030201");
    EXPECT_EQ(info().slrText, "06 05 04");
    EXPECT_EQ(Value("Value"),
              "01111111, 127, Error : 'Release cause' label are not setup. See "
              "'SCCP.ICF' file.");
    sink.Clear();
    Decode({0x04, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x02, 0x00});
    EXPECT_EQ(Value("Value"), "00000010, 2, End user failure");
}

TEST_F(SccpMessageTest, ErrorBoxCanBeSilenced) {
    qd.SetReportError(true);
    const std::vector<std::uint8_t> bad = {0x09, 0x00, 0x03, 0x05, 0x07, 0x02, 0x42,
                                           0x01, 0x02, 0x42, 0x01, 0x09, 0xAA};
    Decode(bad);
    Decode(bad);  // the headless run answers No: no further SCCP boxes
    EXPECT_EQ(Boxes("Report each error ?"), 1);
    EXPECT_EQ(GetSccpReportErrors(qd), 0);
}

TEST_F(SccpMessageTest, TableFileChangesTakeEffect) {
    const auto dir = std::filesystem::temp_directory_path() / "sccp_table_change";
    std::filesystem::create_directories(dir);
    const auto file = dir / "MY.ICF";
    std::filesystem::copy_file(kTableFile, file, std::filesystem::copy_options::overwrite_existing);
    SetSccpConfigPath(qd, file.string());
    Decode(kUdt);
    EXPECT_EQ(Value("MSG_TYPE"), "00001001, 9, UDT - Unitdata");

    // A new file of the same name (different content) is read again.
    std::ifstream in(kTableFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto at = text.find("<Unitdata>", text.find(":ITU BEGIN"));
    text.replace(at, 10, "<Unit data message>");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    sink.Clear();
    Decode(kUdt);
    EXPECT_EQ(Value("MSG_TYPE"), "00001001, 9, UDT - Unit data message");

    // Another standard reads another block.
    SetStandard(kMtpAnsi);
    sink.Clear();
    Decode({0x09, 0x00, 0x03, 0x05, 0x07, 0x02, 0xC1, 0x08, 0x02, 0xC1, 0x08, 0x01, 0x55});
    EXPECT_TRUE(HasLine("ANSI - SCCP :"));
    EXPECT_EQ(Value("MSG_TYPE"), "00001001, 9, UDT - Unitdata");
    std::filesystem::remove_all(dir);
}

// A trace that goes back to a standard takes that standard's block as it was
// read while the file stays as it is, with the result a new read would give
// (the message type name carried in from the block before included), and
// reads a changed file again.
TEST_F(SccpMessageTest, BlocksOfEarlierStandardsAreKeptUntilTheFileChanges) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("sccp_kept_blocks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ifstream in(kTableFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The ANSI block without a message type name of its own, the MPT block
    // with another one.
    const std::string kTypeName = ":MSG_TYPE_PARA MSG_TYPE";
    text.erase(text.find(kTypeName, text.find(":ANSI BEGIN")), kTypeName.size());
    text.replace(text.find(kTypeName, text.find(":MPT BEGIN")), kTypeName.size(),
                 ":MSG_TYPE_PARA MTYPE");
    const auto file = dir / "KEPT.ICF";
    const auto same = dir / "SAME.ICF";
    std::ofstream(file, std::ios::binary) << text;
    std::ofstream(same, std::ios::binary) << text;

    const auto decodeIn = [&](int standard) {
        SetStandard(standard);
        sink.Clear();
        Decode(standard == kMtpAnsi
                   ? std::vector<std::uint8_t>{0x09, 0x00, 0x03, 0x05, 0x07, 0x02, 0xC1, 0x08, 0x02,
                                               0xC1, 0x08, 0x01, 0x55}
                   : kUdt);
        return Lines();
    };
    SetSccpConfigPath(qd, file.string());
    decodeIn(kMtpItu);
    const auto ansiAfterItu = decodeIn(kMtpAnsi);
    decodeIn(kMtpChina);
    const auto ansiAfterMpt = decodeIn(kMtpAnsi);
    EXPECT_NE(ansiAfterItu, ansiAfterMpt);
    decodeIn(kMtpItu);
    EXPECT_EQ(decodeIn(kMtpAnsi), ansiAfterItu);
    decodeIn(kMtpChina);
    EXPECT_EQ(decodeIn(kMtpAnsi), ansiAfterMpt);
    // The same file under another name is read anew: the same lines.
    SetSccpConfigPath(qd, same.string());
    decodeIn(kMtpChina);
    EXPECT_EQ(decodeIn(kMtpAnsi), ansiAfterMpt);

    // A changed file: the block of the standard that comes back is read again.
    SetSccpConfigPath(qd, file.string());
    decodeIn(kMtpItu);
    decodeIn(kMtpAnsi);
    const auto at = text.find("<Unitdata>", text.find(":ITU BEGIN"));
    text.replace(at, 10, "<Unit data message>");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    decodeIn(kMtpItu);
    EXPECT_EQ(Value("MSG_TYPE"), "00001001, 9, UDT - Unit data message");
    std::filesystem::remove_all(dir);
}

// A missing table folder is made below the program folder only: a relative
// or outside folder named by a configuration line is never created (the
// load fails with the box either way).
TEST_F(SccpMessageTest, MissingTableFolderIsMadeOnlyBelowProgramFolder) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("sccp_folder_" + std::to_string(::getpid()));
    const fs::path home = base / "home";
    const fs::path work = base / "work";
    fs::create_directories(home);
    fs::create_directories(work);
    const fs::path oldHome = platform::ProgramFolder();
    const fs::path oldWork = fs::current_path();
    platform::SetProgramFolder(home);
    fs::current_path(work);

    struct Case {
        std::string path;  // as a configuration line gives it
        fs::path folder;   // the folder it names
        bool made;
    };
    const Case cases[] = {
        {(home / "ICF" / "OTHER").string() + "\\SCCP.ICF", home / "ICF" / "OTHER", true},
        {"ICF\\SCCP\\SCCP.--------UP", work / "ICF", false},
        {"ICF/SCCP2/SCCP.ICF", work / "ICF", false},
        {(home / "..").string() + "\\outside\\SCCP.ICF", base / "outside", false},
        {(base / "elsewhere").string() + "\\SCCP.ICF", base / "elsewhere", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ui.ClearBoxes();
        SetSccpConfigPath(qd, c.path);
        Decode(kUdt);
        EXPECT_EQ(fs::is_directory(c.folder), c.made);
        EXPECT_EQ(Boxes("Error : Can not find SCCP config file " + c.path), 1);
    }
    EXPECT_TRUE(fs::is_empty(work));

    fs::current_path(oldWork);
    platform::SetProgramFolder(oldHome);
    fs::remove_all(base);
}

// ---- Connectionless reassembly ----

// XUDT to SSN 254 (BSSAP) with a segmentation parameter.
std::vector<std::uint8_t> Segment(bool first, int remaining, std::uint8_t ref,
                                  const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> m = {0x11, 0x00, 0x0F, 0x04, 0x06, 0x08, 0x00,
                                   0x02, 0x42, 0xFE, 0x02, 0x42, 0xFE};
    m.push_back(static_cast<std::uint8_t>(data.size()));
    m.insert(m.end(), data.begin(), data.end());
    m[6] = static_cast<std::uint8_t>(m.size() - 6);  // optional part after the data
    m.insert(m.end(), {0x10, 0x04, static_cast<std::uint8_t>((first ? 0x80 : 0) | remaining), ref,
                       0x00, 0x00, 0x00});
    return m;
}

TEST_F(SccpMessageTest, ThreeSegmentsAreReassembledExactly) {
    Decode(Segment(true, 2, 0x11, {0x00, 0x05}));
    Decode(Segment(false, 1, 0x11, {0x01, 0x02, 0x03}));
    EXPECT_EQ(CountLinesContaining("DATA (in this segment)"), 2);
    EXPECT_FALSE(HasLine("BSSAP Protocol"));
    const auto third = Segment(false, 0, 0x11, {0x04, 0x05});
    Decode(third);
    EXPECT_EQ(CountLinesContaining("OPTIONAL PARAMATERS(s)"), 3);  // once per segment
    EXPECT_EQ(DumpAfter("DATA (in complete message)"), " 00 05 01 02 03 04 05");
    EXPECT_EQ(CountLinesContaining("BSSAP Protocol"), 1);
    // The message is put back afterwards.
    EXPECT_EQ(qd.GetArrayByte(2), 0x11);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 1 + static_cast<int>(third.size()));
    EXPECT_EQ(info().totalDataOctets, 7);
    EXPECT_EQ(info().dataLengthIndex, 0);
}

TEST_F(SccpMessageTest, SegmentStoreLimits) {
    for (std::uint8_t ref = 1; ref <= 6; ++ref) Decode(Segment(true, 1, ref, {0x01}));
    EXPECT_EQ(Boxes("Error : SCCP : Can not save new segmented message. All records in use."), 1);
    // The fifth slot is found by its next segment.
    Decode(Segment(false, 0, 5, {0x02}));
    EXPECT_EQ(DumpAfter("DATA (in complete message)"), " 01 02");

    // A last segment without stored segments hands nothing on.
    sink.Clear();
    Decode(Segment(true, 0, 0x77, {0x09, 0x09}));
    EXPECT_EQ(Boxes("Can not find stored segments connected to the current segment, SegLocRef = "
                    "000077"),
              1);
    EXPECT_FALSE(HasLine("DATA (in complete message)"));
    EXPECT_FALSE(HasLine("BSSAP Protocol"));

    // A new session forgets stored segments.
    Decode(Segment(true, 1, 0x33, {0x01}));
    ResetSccpReassembly(qd);
    Decode(Segment(false, 0, 0x33, {0x02}));
    EXPECT_EQ(Boxes("SegLocRef = 000033"), 1);
}

TEST_F(SccpMessageTest, OverlongSegmentedMessageStaysInsideItsSlot) {
    const std::vector<std::uint8_t> data(240, 0x5A);
    Decode(Segment(true, 9, 0x42, data));
    for (int remaining = 8; remaining >= 0; --remaining) {
        Decode(Segment(false, remaining, 0x42, data));
    }
    EXPECT_TRUE(HasLine("Segmented message longer than 2049 octets"));
    EXPECT_TRUE(HasLine("DATA (in complete message)"));
    EXPECT_EQ(info().totalDataOctets, 2049);
}

// ---- What the user is handed ----

// The data an SCCP user was handed last: where they lie and what they hold,
// and where their length indicator lies (-1 when there is none).
struct HandedData {
    int first = -1;
    std::vector<std::uint8_t> octets;
    int lengthFirst = -1;
    int lengthOctets = 0;
};
HandedData handed;

void RecordHandedData(DecodeContext&, const SccpUserData& data, SccpMessageInfo&) {
    handed = {};
    handed.first = data.octets.Position();
    for (int k = 0; k < data.octets.Remaining(); ++k) {
        handed.octets.push_back(data.octets.Peek(k).value_or(0));
    }
    if (data.lengthIndicator.Remaining() > 0) {
        handed.lengthFirst = data.lengthIndicator.Position();
        handed.lengthOctets = data.lengthIndicator.Remaining();
    }
}

// The users TCAP and BSSAP replaced by the recorder while it lives.
class RecordingUsers {
  public:
    RecordingUsers() {
        RegisterSccpUser({.word = "TCAP", .decode = RecordHandedData});
        RegisterSccpUser({.word = "BSSAP", .decode = RecordHandedData});
    }
    ~RecordingUsers() {
        RegisterSccpUser({.word = "TCAP", .decode = tcap_});
        RegisterSccpUser({.word = "BSSAP", .decode = bssap_});
    }
    RecordingUsers(const RecordingUsers&) = delete;
    RecordingUsers& operator=(const RecordingUsers&) = delete;

  private:
    SccpUserDecoder tcap_ = FindSccpUser("TCAP");
    SccpUserDecoder bssap_ = FindSccpUser("BSSAP");
};

TEST_F(SccpMessageTest, UserIsHandedExactlyItsData) {
    const RecordingUsers users;
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> messages;  // decoded in turn from cell 2
        HandedData expected;
    };
    const Case cases[] = {
        {"UDT to SSN 8", {kUdt}, {18, {0xAA, 0xBB, 0xCC}, 17, 1}},
        // The optional part after the data is not the user's.
        {"XUDT with an optional part",
         {{0x11, 0x00, 0x0F, 0x04, 0x06, 0x08, 0x0B, 0x02, 0x42, 0xFE, 0x02, 0x42, 0xFE,  //
           0x03, 0xAA, 0xBB, 0xCC, 0x12, 0x01, 0x02, 0x00}},
         {16, {0xAA, 0xBB, 0xCC}, 15, 1}},
        {"LUDT: a two-octet length indicator",
         {{0x13, 0x00, 0x0F, 0x07, 0x00, 0x08, 0x00, 0x09, 0x00, 0x00, 0x00,  //
           0x02, 0x42, 0xFE, 0x02, 0x42, 0xFE, 0x03, 0x00, 0xAA, 0xBB, 0xCC}},
         {21, {0xAA, 0xBB, 0xCC}, 19, 2}},
        {"reassembled: no length indicator",
         {Segment(true, 1, 0x21, {0x00, 0x05}), Segment(false, 0, 0x21, {0x01, 0x02})},
         {0, {0x00, 0x05, 0x01, 0x02}, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handed = {};
        for (const auto& message : c.messages) Decode(message);
        EXPECT_EQ(handed.first, c.expected.first);
        EXPECT_EQ(handed.octets, c.expected.octets);
        EXPECT_EQ(handed.lengthFirst, c.expected.lengthFirst);
        EXPECT_EQ(handed.lengthOctets, c.expected.lengthOctets);
    }
}

// ---- Connection-oriented messages ----

TEST_F(SccpMessageTest, ConnectionKeepsCalledSsn) {
    // CR from one side (SLR 000001) to SSN 254.
    Decode({0x01, 0x01, 0x00, 0x00, 0x02, 0x02, 0x04, 0x02, 0x42, 0xFE, 0x00}, -1);
    // CC from the other side (DLR 000001, SLR 000002).
    Decode({0x02, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x02, 0x00}, 0);
    EXPECT_EQ(info().called.ssn, 254);
    // DT1 from either side reaches BSSAP.
    sink.Clear();
    Decode({0x06, 0x02, 0x00, 0x00, 0x00, 0x01, 0x04, 0x00, 0x02, 0x30, 0x00}, -1);
    EXPECT_EQ(info().called.ssnPresent, -1);
    EXPECT_EQ(info().called.ssn, 254);
    EXPECT_TRUE(HasLine("BSSAP Protocol"));
    sink.Clear();
    Decode({0x06, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x00, 0x02, 0x30, 0x00}, 0);
    EXPECT_EQ(info().called.ssn, 254);
    EXPECT_TRUE(HasLine("BSSAP Protocol"));

    // An unknown connection with no default protocol gets the hints.
    sink.Clear();
    Decode({0x06, 0x09, 0x09, 0x09, 0x00, 0x01, 0x02, 0x00, 0x00}, -1);
    EXPECT_TRUE(HasLine("ERROR : Can not find application for this message."));
    EXPECT_TRUE(HasLine("Click the 'SCCP RANAP' button on Toolbar"));
}

TEST_F(SccpMessageTest, ConnectionOrientedSegments) {
    const auto dt1 = [](bool more, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> m = {0x06,
                                       0x05,
                                       0x00,
                                       0x00,
                                       static_cast<std::uint8_t>(more),
                                       0x01,
                                       static_cast<std::uint8_t>(data.size())};
        m.insert(m.end(), data.begin(), data.end());
        return m;
    };
    qd.SetSccpCoDefault("BSSAP");
    Decode(dt1(true, {0x00, 0x06}));
    Decode(dt1(true, {0x01, 0x02}));
    EXPECT_EQ(CountLinesContaining("Decoding of message data pending."), 2);
    Decode(dt1(false, {0x03, 0x04}));
    EXPECT_EQ(Value(" Total number of octets in complete message"), "6");
    EXPECT_EQ(DumpAfter("DATA (in complete message)"), " 00 06 01 02 03 04");
    EXPECT_TRUE(HasLine("WARNING : Can not find application, assuming BSSAP."));
    EXPECT_EQ(GetSccpCoMoreData(qd), 0);
}

}  // namespace
}  // namespace quorvan

namespace quorvan {
namespace {

// From raw-decode input through the dispatch hub to the SCCP decoder.
TEST_F(SccpMessageTest, RawDecodeInputReachesTheDecoder) {
    for (const char* line : {":RAW_DECODE_ON", ":START_SCCP", "09 00 03 05 07 02 42 08 02 42 08",
                             "05 62 03 48 01 55", ""}) {
        qd.WriteLineToDecoder(line);
    }
    EXPECT_EQ(Value("MSG_TYPE"), "00001001, 9, UDT - Unitdata");
    EXPECT_EQ(Value("SSN"), "8");
    EXPECT_EQ(DumpAfter(" Data Octets"), " 62 03 48 01 55");
    EXPECT_FALSE(HasLine("Error"));
}

}  // namespace
}  // namespace quorvan

namespace quorvan {
namespace {

// A table whose EA message has a two-octet DLR and an unknown part letter.
TEST_F(SccpMessageTest, LayoutRulesOfTheTable) {
    const auto dir = std::filesystem::temp_directory_path() / "sccp_layout_rules";
    std::filesystem::create_directories(dir);
    const auto file = dir / "SCCP.ICF";
    std::ofstream(file, std::ios::binary) << ":ITU BEGIN\n"
                                             ":MSG_TYPE_PARA MSG_TYPE\n"
                                             ":MSG\nEA <Expedited ack> EA 00001100\n"
                                             "ED <Expedited data> ED 00001011\n"
                                             ":PARA\nDLR <Destination local reference> 00000001\n"
                                             "CLS <Protocol class> 00000101\n"
                                             ":MSG_SETUP\nMSG EA\nPARA MSG_TYPE F 1\n"
                                             "PARA DLR F 2\nPARA CLS F 1\n"
                                             "MSG ED\nPARA MSG_TYPE F 1\nPARA CLS X 1\n"
                                             "PARA DLR V -\n"
                                             ":MSG_MAP\n12 1012 EA\n11 1011 ED\n"
                                             ":PARA_MAP\n1 2001 dlr\n5 2005 class\n"
                                             ":ITU END\n";
    SetSccpConfigPath(qd, file.string());
    Decode({0x0C, 0x01, 0x02, 0x00});
    EXPECT_EQ(Value("DLR"), "");  // the heading only: nothing read
    EXPECT_EQ(CountLinesContaining("DLR"), 1);
    EXPECT_EQ(Value("Protocol Class"), "....0000, 0, Basic Connectionless class");

    sink.Clear();
    Decode({0x0B, 0x00, 0x01, 0x01, 0x55});
    EXPECT_TRUE(HasLine("Unknown parameter type"));
    EXPECT_FALSE(HasLine("POINTER(S) TO MANDATORY VARIABLE LENGTH PARAMETER(S)"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorvan
