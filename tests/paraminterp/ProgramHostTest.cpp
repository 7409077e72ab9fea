// The answers that differ between the decoder programs, as the value
// decoders and the scripts get them from the program host.
#include <gtest/gtest.h>

#include <string>

#include "script/CRunScript.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

class ProgramHostAnswers : public ParamInterpFixture {};

TEST_F(ProgramHostAnswers, TraceDecoderAndFileDecoder) {
    qd.GetMTPData().mtp3Standard = 4;
    quorvan::ScriptHost& trace = quorvan::ProgramHost(qd);
    quorvan::DorvantScriptHost file(qd);
    const struct {
        const char* what;
        long trace;
        long file;
    } answers[] = {
        {"MAP version (no TCAP dialogue yet)", trace.GetMapVersion(), file.GetMapVersion()},
        {"MTP standard", trace.GetMtp3Standard(), file.GetMtp3Standard()},
        {"hex with a non-hex character", trace.Hex2Decimal("1G2"), file.Hex2Decimal("1G2")},
        {"hex with blanks around it", trace.Hex2Decimal(" 1f "), file.Hex2Decimal(" 1f ")},
        {"empty hex", trace.Hex2Decimal(""), file.Hex2Decimal("")},
        {"last charging-data item", trace.LastChargingDataItem(), file.LastChargingDataItem()},
    };
    const long expected[][2] = {{1, 3}, {4, 1}, {2, -1}, {31, 31}, {0, 0}, {21, 29}};
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        EXPECT_EQ(answers[i].trace, expected[i][0]) << answers[i].what;
        EXPECT_EQ(answers[i].file, expected[i][1]) << answers[i].what;
    }
    EXPECT_EQ(file.SeptetHexToText("C8329BFD06"), "");
}

TEST_F(ProgramHostAnswers, ScriptsGetTheInstalledProgramsAnswers) {
    const std::string script = Write("Answers.txt",
                                     "Public Sub Answers()\n"
                                     "    Call QUORVANDECODER.PRINTPLAIN(STR(QUORVANDECODER."
                                     "HEX2DECIMAL(\"1G2\")))\n"
                                     "    Call QUORVANDECODER.PRINTPLAIN(STR(QUORVANDECODER."
                                     "GETMTP3STANDARD()))\n"
                                     "End Sub\n");
    qd.GetMTPData().mtp3Standard = 2;
    const auto run = [&] {
        sink.Clear();
        quorvan::CRunScript(qd).Run("", script, 0, -1);
        return sink.Text();
    };
    EXPECT_EQ(run(), " 2\r\n 2\r\n");
    Use(Program::kDorvant);
    EXPECT_EQ(run(), "-1\r\n 1\r\n");
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace paraminterptest
