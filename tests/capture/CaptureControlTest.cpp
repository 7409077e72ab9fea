// Capture export control: the ":ETH_" keywords, the menu and toolbar rules,
// the viewer start with its argument vector, Save As and the hex listing.
#include <gtest/gtest.h>

#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureControl.h"
#include "capture/CaptureExportSeam.h"
#include "capture/PcapWriter.h"
#include "tests/capture/CaptureFixture.h"

namespace quorvan::capturetest {
namespace {

class CaptureControlTest : public CaptureTest {
  protected:
    void Config(const std::vector<std::string>& lines) {
        const fs::path path = folder / "config.icf";
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
        out.close();
        qd.ReadConfigFile(path.string());
    }
    // One session that exports one MTP3 message.
    void ExportOneMessage() {
        qd.StartNewSession();
        qd.GetMTPData().si = 3;
        for (int k = 0; k < 6; ++k) qd.SetOctetDecimal(2 + k, 0x83);
        SetExportFirstOctet(qd, 2);
        SetExportOctetCount(qd, 5);
        SaveMessageToPcap(qd, 0, 5, 0);
        qd.EndNewSession();
    }
    fs::path MakeViewer() {
        const fs::path viewer = folder / "Viewer" / "wireshark";
        fs::create_directories(viewer.parent_path());
        std::ofstream(viewer) << "#!/bin/sh\n";
        return viewer;
    }
};

TEST_F(CaptureControlTest, KeywordsSetTheExportState) {
    qd.SetDecoderMode(2);
    qd.SetSuppressResultFileOutput(true);
    Config({":ETH_SAVE_PCAP_ON", ":ETH_SAVE_PCAP_ETHERNET", ":ETH_INTERCONVERT_ETHERNET_MTP3_OFF",
            ":ETH_DUMMY_TIMESTAMP_ON", ":ETH_EXPORT_MTP3_STANDARD_ON", ":ETH_SAVE_M3UA_HEX_ON",
            ":ETH_APP_PATH /opt/Viewer/WireShark", ":ETH_PCAP_FILE my.cap"});
    EXPECT_TRUE(GetPcapExport(qd));
    EXPECT_EQ(GetCaptureMenuState(qd).statusText,
              qd.GetDecoderModeStatusText() + " (Export data to Wireshark )");
    EXPECT_TRUE(GetCaptureMenuState(qd).suppressResultMenuEnabled);
    EXPECT_FALSE(qd.GetSuppressResultFileOutput());
    EXPECT_EQ(GetPcapLinkType(qd), 1);
    EXPECT_FALSE(GetInterconvertEthernetMtp3(qd));
    EXPECT_TRUE(GetDummyTimestamp(qd));
    EXPECT_TRUE(GetExportMtp3Standard(qd));
    EXPECT_EQ(GetWiresharkAppPath(qd), "/opt/Viewer/WireShark");
    EXPECT_EQ(GetPcapFileName(qd), (folder / "TEMP" / "my.cap").string());

    // The decoder-mode text now carries the export mark; switching off drops it.
    qd.SetDecoderMode(2);
    Config({":ETH_SAVE_PCAP_OFF", ":ETH_SAVE_PCAP_MTP3", ":ETH_PCAP_FILE ../elsewhere.cap",
            ":ETH_PCAP_FILE /tmp/x.cap", ":ETH_PCAP_FILE "});
    EXPECT_FALSE(GetPcapExport(qd));
    EXPECT_FALSE(GetCaptureMenuState(qd).suppressResultMenuEnabled);
    EXPECT_EQ(GetCaptureMenuState(qd).statusText + " (Export data to Wireshark )",
              qd.GetDecoderModeStatusText());
    EXPECT_EQ(GetPcapLinkType(qd), 141);
    EXPECT_EQ(GetPcapFileName(qd), (folder / "TEMP" / "my.cap").string());
    EXPECT_EQ(
        CountLines(
            "WARNING : ':ETH_PCAP_FILE' takes a file name without folder; the capture file stays " +
            (folder / "TEMP" / "my.cap").string()),
        2);
}

TEST_F(CaptureControlTest, CreateClickedTwiceRestoresTheToolbarButNotTheOptions) {
    qd.SetInterpretTcapAsn1(true);
    qd.Set_InterpretAsn1PER(false);
    qd.SetPrintDecodedInterpretedValues(true);
    ClickCreateWiresharkPcapFile(qd);
    const CaptureMenuState& on = GetCaptureMenuState(qd);
    EXPECT_TRUE(on.createPcapChecked);
    EXPECT_TRUE(on.linkLayerMenuEnabled);
    EXPECT_FALSE(on.tcapAsn1Enabled || on.asn1PerEnabled || on.dcodeEnabled);
    EXPECT_TRUE(on.mtp3Checked);
    EXPECT_FALSE(on.ethernetChecked);
    EXPECT_FALSE(qd.interpretTcapAsn1());
    EXPECT_FALSE(qd.printDecodedInterpretedValues());

    ClickCreateWiresharkPcapFile(qd);
    const CaptureMenuState& off = GetCaptureMenuState(qd);
    EXPECT_FALSE(GetPcapExport(qd));
    EXPECT_FALSE(off.createPcapChecked);
    EXPECT_FALSE(off.linkLayerMenuEnabled);
    EXPECT_TRUE(off.tcapAsn1Enabled && off.asn1PerEnabled);
    EXPECT_FALSE(off.dcodeEnabled);
    EXPECT_FALSE(qd.interpretTcapAsn1());
    qd.Set_InterpretAsn1PER(true);
    ClickPcapLinkLayer(qd, 1);
    EXPECT_TRUE(GetCaptureMenuState(qd).dcodeEnabled);
    EXPECT_TRUE(GetCaptureMenuState(qd).ethernetChecked);
    EXPECT_FALSE(GetCaptureMenuState(qd).mtp3Checked);
}

TEST_F(CaptureControlTest, ViewerArgumentsCarryTheStandardPreference) {
    struct Case {
        int standard;
        const char* preference;
    };
    Config({":ETH_APP_PATH /usr/bin/viewer", ":ETH_EXPORT_MTP3_STANDARD_ON"});
    for (const Case& c : {Case{1, "mtp3.standard: ANSI"}, Case{2, "mtp3.standard: ITU"},
                          Case{3, "mtp3.standard: Chinese ITU"}, Case{4, "mtp3.standard: Japan"}}) {
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(c.standard);
        EXPECT_EQ(PcapViewerArguments(qd),
                  (std::vector<std::string>{"/usr/bin/viewer", "-r", GetPcapFileName(qd), "-o",
                                            c.preference}));
    }
    Config({":ETH_EXPORT_MTP3_STANDARD_OFF"});
    EXPECT_EQ(PcapViewerArguments(qd),
              (std::vector<std::string>{"/usr/bin/viewer", "-r", GetPcapFileName(qd)}));
}

TEST_F(CaptureControlTest, ViewerStartsOnlyAfterASessionClosedACaptureFile) {
    const fs::path viewer = MakeViewer();
    Config({":ETH_APP_PATH " + viewer.string(), ":ETH_RUN"});
    EXPECT_TRUE(ui.StartedPrograms().empty());
    EXPECT_FALSE(IsPcapViewerRunnable(qd));

    ExportOneMessage();
    EXPECT_TRUE(IsPcapViewerRunnable(qd));
    EXPECT_TRUE(GetCaptureMenuState(qd).saveAsEnabled);
    Config({":ETH_RUN"});
    ASSERT_EQ(ui.StartedPrograms().size(), 1u);
    EXPECT_EQ(ui.StartedPrograms()[0].argv,
              (std::vector<std::string>{viewer.string(), "-r", CapturePath().string()}));
    EXPECT_TRUE(ui.StartedPrograms()[0].minimized);

    // A session that exports nothing leaves its finished flag clear.
    qd.StartNewSession();
    qd.EndNewSession();
    EXPECT_FALSE(IsPcapViewerRunnable(qd));
    EXPECT_FALSE(GetCaptureMenuState(qd).saveAsEnabled);
    RunPcapViewer(qd);
    EXPECT_EQ(ui.StartedPrograms().size(), 1u);
}

TEST_F(CaptureControlTest, MissingViewerGivesABoxAndStartsNothing) {
    ExportOneMessage();
    ui.ClearBoxes();
    Config({":ETH_APP_PATH /nonexistent/viewer"});
    RunPcapViewer(qd);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : Can not find Wireshark application.\r\n\r\nFile : /nonexistent/viewer");
    EXPECT_TRUE(ui.StartedPrograms().empty());
    Config({":ETH_APP_PATH "});
    EXPECT_FALSE(IsPcapViewerRunnable(qd));
}

TEST_F(CaptureControlTest, SaveAsProposesANameAndCopiesTheFile) {
    qd.Set_OpenFileName("/data/traces/trace.log");
    EXPECT_EQ(ProposedPcapSaveName(qd), "/data/traces/trace.quorvan.cap");
    qd.Set_OpenFileName("");
    EXPECT_EQ(ProposedPcapSaveName(qd), "quorvan.cap");
    qd.SetClipBoard(true);
    EXPECT_EQ(ProposedPcapSaveName(qd), "Clipboard.cap");
    qd.SetClipBoard(false);

    const fs::path target = folder / "copy.cap";
    ui.QueueFileAnswer(target.string());
    ClickSaveWiresharkPcapFileAs(qd);  // no capture file yet: nothing happens
    EXPECT_FALSE(fs::exists(target));

    Config({":ETH_PCAP_FILE my.cap"});
    ExportOneMessage();
    EXPECT_TRUE(fs::exists(folder / "TEMP" / "my.cap"));
    ui.QueueFileAnswer(target.string());
    ClickSaveWiresharkPcapFileAs(qd);
    ASSERT_EQ(ui.FileDialogs().size(), 2u);
    EXPECT_EQ(ui.FileDialogs()[1].filter, "Cap Files (*.cap)|*.cap|All Files (*.*)|*.*");
    EXPECT_TRUE(ui.FileDialogs()[1].confirmOverwrite);
    EXPECT_EQ(ReadBytes(target), ReadBytes(folder / "TEMP" / "my.cap"));
    ClickSaveWiresharkPcapFileAs(qd);  // cancelled
    EXPECT_EQ(ui.FileDialogs().size(), 3u);
}

TEST_F(CaptureControlTest, ToolsConvertsACaptureToHex) {
    Bytes file;
    PutLe(file, 0xA1B2C3D4u, 4);
    PutLe(file, 2, 2);
    PutLe(file, 4, 2);
    PutLe(file, 0, 4);
    PutLe(file, 0, 4);
    PutLe(file, 0, 4);
    PutLe(file, 141, 4);
    PutLe(file, 0, 8);
    PutLe(file, 3, 4);
    PutLe(file, 3, 4);
    file.insert(file.end(), {0x83, 0x01, 0x02});
    const fs::path path = folder / "in.pcap";
    WriteBytes(path, file);
    ui.QueueFileAnswer(path.string());
    ClickPcapToHex(qd);
    EXPECT_EQ(ui.FileDialogs().at(0).filter,
              "Pcap Files (*.pcap)|*.pcap|Cap Files (*.cap)|*.cap|All Files (*.*)|*.*");
    EXPECT_TRUE(HasLine("Open File : " + path.string()));
    EXPECT_TRUE(HasLine("Link Layer : MTPL3"));
    EXPECT_TRUE(HasLine(" 83 01 02"));
    EXPECT_TRUE(HasLine("Close File : " + path.string()));

    ui.QueueFileAnswer((folder / "missing.pcap").string());
    ClickPcapToHex(qd);
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().text,
              "Error : Can not find file " + (folder / "missing.pcap").string());
}

}  // namespace
}  // namespace quorvan::capturetest
