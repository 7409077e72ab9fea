// The toolbar as a model: the pressed and enabled states the options give,
// and what a click changes in the options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dorvant/DorvantMain.h"
#include "dorvant/DorvantToolbar.h"
#include "tests/dorvant/DorvantFixture.h"

namespace dorvanttest {
namespace {

using quorvan::DorvantOptions;
using quorvan::DorvantToolbarState;

TEST(DorvantToolbar, ButtonTableKeysAndSeparators) {
    const auto& buttons = quorvan::DorvantToolbarButtons();
    const std::vector<int> separators{1, 4, 9, 13, 18, 20};
    for (int i = 1; i <= quorvan::kDorvantToolbarButtons; ++i) {
        const bool separator =
            std::find(separators.begin(), separators.end(), i) != separators.end();
        EXPECT_EQ(buttons[static_cast<std::size_t>(i - 1)].separator, separator) << i;
        if (!separator) {
            EXPECT_EQ(quorvan::DorvantToolbarIndex(buttons[static_cast<std::size_t>(i - 1)].key),
                      i);
        }
    }
    EXPECT_EQ(quorvan::DorvantToolbarIndex("ASN1PER"), 21);
    EXPECT_EQ(buttons[18].tooltip, "Dafault Application is DRAVEL");
    EXPECT_EQ(buttons[4].tooltip, "Input is DROSSET:HEX; printout");
    EXPECT_EQ(quorvan::DorvantToolbarIndex("asn1per"), 0);  // keys compare exactly
}

TEST(DorvantToolbar, FormatAndBlockLengthStates) {
    const struct {
        std::int16_t format;
        const char* pressed;  // nullptr: none
        bool blocksEnabled;
        bool paste;
    } formats[] = {
        {0, nullptr, false, false},           {1, "DrossetHexFile", false, true},
        {2, "BINFile", true, false},          {3, "HexOctetFile", false, true},
        {4, "OrrinDrossetFile", false, true},
    };
    const char* formatKeys[] = {"DrossetHexFile", "BINFile", "HexOctetFile", "OrrinDrossetFile"};
    const char* blockKeys[] = {"BlockLenUnknown", "BlockLen2048", "BlockLen4096"};
    for (const auto& f : formats) {
        for (std::int16_t block = 0; block <= 2; ++block) {
            SCOPED_TRACE("format " + std::to_string(f.format) + " block " + std::to_string(block));
            DorvantOptions o;
            o.intFileFormat = f.format;
            o.intBlockLength = block;
            DorvantToolbarState s;
            quorvan::ToolBarUpdate(o, false, s);
            for (const char* key : formatKeys)
                EXPECT_EQ(s[key].pressed, f.pressed != nullptr && std::string(key) == f.pressed)
                    << key;
            for (int b = 0; b < 3; ++b) {
                EXPECT_EQ(s[blockKeys[b]].enabled, f.blocksEnabled) << blockKeys[b];
                EXPECT_EQ(s[blockKeys[b]].pressed, b == block) << blockKeys[b];
            }
            EXPECT_EQ(s.pasteEnabled, f.paste);
        }
    }
    // Values out of range change none of the states they steer.
    DorvantOptions o;
    o.intFileFormat = 2;
    o.intBlockLength = 1;
    DorvantToolbarState s;
    quorvan::ToolBarUpdate(o, false, s);
    o.intFileFormat = 9;
    o.intBlockLength = -1;
    quorvan::ToolBarUpdate(o, false, s);
    EXPECT_TRUE(s["BINFile"].pressed);
    EXPECT_TRUE(s["BlockLen2048"].pressed);
    EXPECT_TRUE(s["BlockLen4096"].enabled);
    EXPECT_FALSE(s.pasteEnabled);
}

class ToolbarClicks : public DorvantTest {
  protected:
    ToolbarClicks() { dorvant.Options().intFileFormat = 1; }
    void Clicks(std::initializer_list<const char*> keys) {
        for (const char* key : keys) dorvant.ToolbarClick(key);
    }
    quorvan::DorvantMain dorvant{dv};
};

TEST_F(ToolbarClicks, InterpretationOffKeepsTheRawPrintValueAside) {
    const struct {
        bool interpret;
        bool raw;
        std::vector<const char*> clicks;
        bool rawAfter;
        bool keptAfter;
    } cases[] = {
        // Switched off: raw printing forced on, the old value kept aside...
        {true, false, {"InterpretASN1"}, true, false},
        // ...and back on: the kept value returns.
        {true, false, {"InterpretASN1", "InterpretASN1"}, false, false},
        // Another click while off puts the forced value aside: raw stays on.
        {true, false, {"InterpretASN1", "PrintInputOctets", "InterpretASN1"}, true, true},
        {true, false, {"InterpretASN1", "BINFile", "InterpretASN1"}, true, true},
        // A raw-print click while on sets both.
        {true, false, {"PrintRawASN1"}, true, true},
        {true, true, {"PrintRawASN1"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicks.size()) + " clicks from raw " + std::to_string(c.raw));
        DorvantOptions& o = dorvant.Options();
        o.blnInterpretAsn1 = c.interpret;
        o.blnPrintRawAsn1 = o.blnKeptPrintRawAsn1 = c.raw;
        dorvant.ToolBarUpdate();
        for (const char* key : c.clicks) dorvant.ToolbarClick(key);
        EXPECT_EQ(o.blnPrintRawAsn1, c.rawAfter);
        EXPECT_EQ(o.blnKeptPrintRawAsn1, c.keptAfter);
        EXPECT_EQ(dorvant.Toolbar()["PrintRawASN1"].pressed, c.rawAfter);
        EXPECT_EQ(dorvant.Toolbar()["PrintRawASN1"].enabled, o.blnInterpretAsn1);
        EXPECT_EQ(dorvant.Toolbar()["DecodeTagData"].enabled, o.blnInterpretAsn1);
    }
}

TEST_F(ToolbarClicks, AppDravelAlternatesTtAndXtt) {
    const struct {
        const char* before;
        const char* after;
        bool pressed;
    } cases[] = {{"", "TT", true}, {"XTT", "TT", true}, {"TT", "XTT", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        dorvant.Options().strAsn1App = c.before;
        dorvant.Options().blnAsn1AppSet = false;
        dorvant.ToolbarClick("AppDRAVEL");
        EXPECT_EQ(dorvant.Options().strAsn1App, c.after);
        EXPECT_TRUE(dorvant.Options().blnAsn1AppSet);
        EXPECT_EQ(dorvant.Toolbar()["AppDRAVEL"].pressed, c.pressed);
    }
}

TEST_F(ToolbarClicks, PerKeepsAndRestoresTheUserLabel) {
    DorvantOptions& o = dorvant.Options();
    o.strAsn1App = "TT";
    o.blnAsn1AppSet = true;
    o.blnInterpretAsn1 = false;
    qd.SetPrintDecodedInterpretedValues(true);
    dorvant.ToolbarClick("ASN1PER");
    EXPECT_TRUE(qd.Get_InterpretAsn1PER());
    EXPECT_EQ(o.strAsn1App, "XTT");
    EXPECT_EQ(o.strKeptAsn1App, "TT");
    EXPECT_TRUE(dorvant.Toolbar()["ASN1PER"].pressed);
    // PER on enables tag decoding even with interpretation off.
    EXPECT_TRUE(dorvant.Toolbar()["DecodeTagData"].enabled);
    EXPECT_FALSE(dorvant.Toolbar()["AppDRAVEL"].pressed);
    EXPECT_TRUE(qd.printDecodedInterpretedValues());

    dorvant.ToolbarClick("ASN1PER");
    EXPECT_FALSE(qd.Get_InterpretAsn1PER());
    EXPECT_EQ(o.strAsn1App, "TT");
    EXPECT_EQ(o.strKeptAsn1App, "");
    EXPECT_FALSE(dorvant.Toolbar()["ASN1PER"].pressed);
    EXPECT_TRUE(dorvant.Toolbar()["AppDRAVEL"].pressed);
    // Switched off without TCAP interpretation: interpreted values no longer printed.
    EXPECT_FALSE(qd.printDecodedInterpretedValues());

    qd.SetInterpretTcapAsn1(true);
    qd.SetPrintDecodedInterpretedValues(true);
    Clicks({"ASN1PER", "ASN1PER"});
    EXPECT_TRUE(qd.printDecodedInterpretedValues());
}

TEST_F(ToolbarClicks, ClickEffectsOnTheOptions) {
    DorvantOptions& o = dorvant.Options();
    o.blnInterpretAsn1 = true;
    Clicks({"BINFile", "BlockLen4096", "DecodeTagData", "PrintInputOctets"});
    EXPECT_EQ(o.intFileFormat, 2);
    EXPECT_EQ(o.intBlockLength, 2);
    EXPECT_TRUE(o.blnDecodeTagData);
    EXPECT_TRUE(o.blnPrintHex);
    EXPECT_TRUE(dorvant.Toolbar()["DecodeTagData"].pressed);
    EXPECT_TRUE(dorvant.Toolbar()["PrintInputOctets"].pressed);
    EXPECT_EQ(dorvant.ToolbarClick("Open"), quorvan::DorvantToolbarCommand::kOpen);
    EXPECT_EQ(dorvant.ToolbarClick("Save"), quorvan::DorvantToolbarCommand::kSaveAs);
    const DorvantOptions before = o;
    EXPECT_EQ(dorvant.ToolbarClick("NoSuchKey"), quorvan::DorvantToolbarCommand::kNone);
    EXPECT_EQ(o.intFileFormat, before.intFileFormat);
    EXPECT_EQ(o.blnPrintHex, before.blnPrintHex);
    o.blnSaveSettingsOnExit = true;
    dorvant.ToolBarUpdate();
    EXPECT_TRUE(dorvant.Toolbar().saveSettingsOnExitChecked);
}

}  // namespace
}  // namespace dorvanttest
