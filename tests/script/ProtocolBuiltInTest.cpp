// The protocol built-ins of the script language reach their subsystems'
// decoders: a script that calls one prints what a direct call of the decoder
// prints over the same octets, and every row of the built-in table has an
// operation once the subsystems have registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bssap/bssmap/Bssmap.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "callcontrol/CallControlConfig.h"
#include "callcontrol/CallControlEngine.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/ProgramFolder.h"
#include "script/BuiltIns.h"
#include "tests/script/ScriptTestSupport.h"
#include "transport/sccp/Sccp.h"

namespace {

using quorvan::QuorvanDecoder;

// A fresh decoder over the shipped tables, printing into a string, with the
// octets of a case laid from buffer index 0.
struct Decoder {
    explicit Decoder(const std::string& hex) {
        qd.SetOutputSink(&sink);
        qd.SaveIsupConfigFileName(quorvan::ResolvePathString("\\ICF\\ISUP\\ISUP.ICF"));
        quorvan::SetBssmapConfigPath(qd, 1,
                                     quorvan::ResolvePathString("\\ICF\\BSS\\GSM\\BSSMAP.ICF"));
        quorvan::SetDtapConfigPath(qd, 1, quorvan::ResolvePathString("\\ICF\\BSS\\GSM\\DTAP.ICF"));
        const int count = qd.SetOctetHexString(0, hex);
        qd.Set_MTPData_SIFLastOctet(count > 0 ? count - 1 : 0);
        qd.Set_MTPData_TotalSIFOctets(count);
    }
    ~Decoder() { qd.SetOutputSink(nullptr); }
    scripttest::ScriptedUi ui;
    QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
};

class ProtocolBuiltIns : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::ProgramFolder();
        platform::SetProgramFolder(std::string(QUORVAN_SOURCE_DIR) + "/data");
    }
    void TearDown() override { platform::SetProgramFolder(saved_); }

    // Runs one statement as the body of a script's Sub.
    static void RunStatement(QuorvanDecoder& qd, const std::string& statement) {
        const std::string path =
            scripttest::WriteScript("Call.sb", "Public Sub Call()\n  " + statement + "\nEnd Sub\n");
        quorvan::CRunScript(qd).Run("", path, 0, -1);
    }

  private:
    std::filesystem::path saved_;
};

// The ISUP table file with the underline option on, in a private folder.
std::string UnderliningIsupTable() {
    const std::filesystem::path folder = scripttest::ScriptFolder() / "isup";
    std::filesystem::create_directories(folder);
    std::ifstream shipped(quorvan::ResolvePath("\\ICF\\ISUP\\ISUP.ICF"), std::ios::binary);
    const std::filesystem::path path = folder / "ISUP.ICF";
    std::ofstream out(path, std::ios::binary);
    out << ":UNDERLINE_MSG_PARA_NAME\n" << shipped.rdbuf();
    return path.string();
}

TEST_F(ProtocolBuiltIns, ScriptPrintsWhatTheDecoderPrints) {
    struct Case {
        const char* name;
        const char* octets;
        std::function<void(QuorvanDecoder&)> prepare;  // on both decoders
        std::string statement;
        std::function<void(QuorvanDecoder&)> direct;
        const char* shows;  // a text of the decoder's output
    };
    const auto none = [](QuorvanDecoder&) {};
    const Case cases[] = {
        {"SCCP.DECODEPARAMETER", "02", none, "Call SCCP.DECODEPARAMETER(5, 0, 1, \" \")",
         [](QuorvanDecoder& qd) {
             quorvan::DecodeSccpParameterById(qd, quorvan::CellRange(qd, 0, 1), 5, " ");
         },
         "Basic Connection-oriented class"},
        {"ISUP.PRINTINVALIDLENGTHANDOCTETS", "0A1B2C", none,
         "Call ISUP.PRINTINVALIDLENGTHANDOCTETS(0, 3)",
         [](QuorvanDecoder& qd) {
             quorvan::PrintIsupInvalidLength(qd, quorvan::OctetView(qd, 0, 3));
         },
         "0A 1B 2C"},
        {"ISUP.DECODEPI", "0412028090", none, "Call ISUP.DECODEPI(0, \" \", TRUE)",
         [](QuorvanDecoder& qd) {
             bool printNameAndLength = true;
             quorvan::DecodeEmbeddedIsupParameters(qd,
                                                   quorvan::CellRange(qd, 0, quorvan::kToBufferEnd),
                                                   " ", true, printNameAndLength);
         },
         "Normal call clearing"},
        {"ISUP.GETMESSAGECIC", "", [](QuorvanDecoder& qd) { quorvan::SaveMessageCic(qd, 1234); },
         "Call QUORVANDECODER.PRINTLINE(\"\", \"CIC\", ISUP.GETMESSAGECIC())",
         [](QuorvanDecoder& qd) {
             qd.PrintLine("", "CIC", std::to_string(quorvan::GetMessageCic(qd)), -1, "");
         },
         "1234"},
        {"ISUP.UNDERLINEMSGPARANAME", "",
         [](QuorvanDecoder& qd) {
             quorvan::EnsureCallControlConfiguration(qd, "ISUP", UnderliningIsupTable(), true);
         },
         "Call QUORVANDECODER.PRINTLINE(\"\", \"Underline\", ISUP.UNDERLINEMSGPARANAME())",
         [](QuorvanDecoder& qd) {
             qd.PrintLine("", "Underline", quorvan::GetUnderlineOption(qd) ? "TRUE" : "FALSE", -1,
                          "");
         },
         "TRUE"},
        {"ISUP.DECODEITUISUPUSERSRVINFO", "8090A3", none,
         "Call ISUP.DECODEITUISUPUSERSRVINFO(0, 3, \" \")",
         [](QuorvanDecoder& qd) {
             quorvan::DecodeItuUserServiceInfo(qd, quorvan::CellRange(qd, 0, quorvan::kToBufferEnd),
                                               3, " ");
         },
         "Speech"},
        {"DTAP.DECODEIEI", "0803A0B0C0", none, "Call DTAP.DECODEIEI(0, \" \", \"GSM-0408\")",
         [](QuorvanDecoder& qd) {
             quorvan::DecodeDtapIei(qd, IeCellsFrom(qd, 0), " ", "GSM-0408");
         },
         "Octet"},
        {"BSSMAP.DECODEBSSMAPMESSAGE", "20040101", none,
         "Call BSSMAP.DECODEBSSMAPMESSAGE(0, 3, \" \")",
         [](QuorvanDecoder& qd) {
             quorvan::DecodeBssmapMessageForScript(qd, IeCellsFrom(qd, 0), 3, " ");
         },
         "CLEAR COMMAND"},
    };
    std::vector<std::string_view> covered;
    for (const Case& c : cases) {
        covered.push_back(c.name);
        Decoder byScript(c.octets);
        c.prepare(byScript.qd);
        byScript.sink.Clear();
        RunStatement(byScript.qd, c.statement);

        Decoder byCall(c.octets);
        c.prepare(byCall.qd);
        byCall.sink.Clear();
        c.direct(byCall.qd);

        EXPECT_EQ(byScript.sink.Text(), byCall.sink.Text()) << c.name;
        EXPECT_NE(byScript.sink.Text().find(c.shows), std::string::npos) << c.name << "\n"
                                                                         << byScript.sink.Text();
        for (const auto& box : byScript.ui.boxes) ADD_FAILURE() << c.name << ": " << box.text;
    }
    // Every decoder row of the protocol family is a case here (the others
    // have tests of their own in the subsystems that carry them).
    for (const quorvan::BuiltIn& b : quorvan::ProtocolBuiltIns()) {
        const std::string_view family = b.name.substr(0, b.name.find('.'));
        if (family != "SCCP" && family != "ISUP" && family != "DTAP" && family != "BSSMAP")
            continue;
        EXPECT_NE(std::find(covered.begin(), covered.end(), b.name), covered.end()) << b.name;
    }
}

TEST_F(ProtocolBuiltIns, UnknownSccpParameterShowsTheBox) {
    Decoder d("02");
    RunStatement(d.qd, "Call SCCP.DECODEPARAMETER(99, 0, 1, \" \")");
    ASSERT_EQ(d.ui.boxes.size(), 1u);
    EXPECT_EQ(d.ui.boxes[0].text, "Error : Unknown SCCP parameter, parameter Id = 99");
    EXPECT_EQ(d.sink.Text(), "");
}

// A script decodes an SCCP address it stored itself, no message decoded
// around it: the parameter is bounded by the octets the script gives (as the
// BSSMAP and ISUP built-ins are), and the decoder's message keeps its bounds.
TEST_F(ProtocolBuiltIns, SccpParameterOfOctetsTheScriptStored) {
    struct Case {
        const char* call;
        const char* shows;
        bool outside;  // the address runs past the octets given
    };
    const Case cases[] = {
        {"Call SCCP.DECODEPARAMETER(3, 10, 4, \" \")", "Route on SPC+SSN", false},
        {"Call SCCP.DECODEPARAMETER(4, 10, 4, \" \")", "Route on SPC+SSN", false},
        {"Call SCCP.DECODEPARAMETER(3, 10, 2, \" \")", "SPC Indicator", true},
    };
    for (const Case& c : cases) {
        Decoder d("");
        RunStatement(d.qd, "Call QUORVANDECODER.SETOCTETHEXSTRING(10, \"43010008\")\n  " +
                               std::string(c.call));
        const std::string text = d.sink.Text();
        EXPECT_NE(text.find(c.shows), std::string::npos) << c.call << "\n" << text;
        EXPECT_EQ(text.find("outside message data") != std::string::npos, c.outside)
            << c.call << "\n"
            << text;
        // The subsystem number, the address's last octet.
        const bool ssn =
            text.find(": 8\n") != std::string::npos || text.find(": 8\r\n") != std::string::npos;
        EXPECT_EQ(ssn, !c.outside) << c.call << "\n" << text;
        EXPECT_EQ(d.qd.Get_SIFLastOctet(), 0) << c.call;
        for (const auto& box : d.ui.boxes) ADD_FAILURE() << c.call << ": " << box.text;
    }
}

TEST(BuiltInOperations, EveryRowReachesAnOperation) {
    // The test programs register the subsystems as the programs do.
    for (const std::string_view name : quorvan::BuiltInsWithoutOperation()) {
        ADD_FAILURE() << name << " has no operation";
    }
    // A row without an operation and without a registered service is found,
    // and stops a program at start-up.
    const quorvan::BuiltIn rows[] = {
        {"OWN.OPERATION", 0, 0, {}, {}, [](quorvan::BuiltInCall&) {}},
        {"ASN1.DECODEASN1", 0, 0, {}, {}, nullptr},  // a registered service
        {"NOBODY.REGISTERSTHIS", 0, 0, {}, {}, nullptr},
    };
    EXPECT_EQ(quorvan::BuiltInsWithoutOperation(rows),
              std::vector<std::string_view>{"NOBODY.REGISTERSTHIS"});
    quorvan::CheckBuiltInOperations(std::span(rows).first(2));  // returns
    EXPECT_DEATH(quorvan::CheckBuiltInOperations(rows),
                 "Error : script built-in NOBODY.REGISTERSTHIS has no operation");
}

}  // namespace
