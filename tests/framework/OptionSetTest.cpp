#include <gtest/gtest.h>

#include "ConfigTestFixture.h"

namespace quorvan::testing {
namespace {

using OptionSetTest = ConfigFixture;

TEST_F(OptionSetTest, StartValues) {
    EXPECT_EQ(qd().GetSccpCoDefault(), "None");
    EXPECT_EQ(qd().GetBSSType(), 0);
    EXPECT_EQ(qd().Get_TCAPType(), 255);
    EXPECT_TRUE(qd().GetRequestUserInput());
    EXPECT_TRUE(qd().GetReportAsn1BerInterpreterError());
    EXPECT_FALSE(qd().GetFilterState());
    EXPECT_FALSE(qd().GetUseSccpCgpaSsn());
    EXPECT_FALSE(qd().GetSaveDecodingResultToFileOnly());
    EXPECT_FALSE(qd().GetSuppressResultFileOutput());
    EXPECT_EQ(qd().GetMtp2Type(), 1);
    EXPECT_EQ(qd().GetPellavueOutputFileFormat(), 0);
    EXPECT_EQ(qd().GetIsupConfigFileName(), "\\ICF\\ISUP\\ISUP.ICF");
    EXPECT_EQ(qd().GetBiccConfigFileName(), "\\ICF\\BICC\\BICC.ICF");
    EXPECT_TRUE(qd().GetDUOInputType().empty());
    EXPECT_TRUE(qd().GetSettingsFileName().empty());
}

TEST_F(OptionSetTest, CdmaBssChangesOnlyWhileTheCdmaTablesArePresent) {
    qd().SetCdmaBss(true);
    EXPECT_EQ(qd().GetBSSType(), 0);
    Apply(":CDMA_BSS_ON");
    EXPECT_EQ(qd().GetBSSType(), 0);

    qd().SetCdmaBssEnabled(true);
    Apply(":CDMA_BSS_ON");
    EXPECT_EQ(qd().GetBSSType(), 1);
    EXPECT_TRUE(qd().GetCdmaBss());
    Apply(":CDMA_BSS_OFF");
    EXPECT_EQ(qd().GetBSSType(), 0);
}

TEST_F(OptionSetTest, SccpCoDefaultByWord) {
    struct Case {
        const char* word;
        const char* name;
        int protocol;
        bool ranap;
        bool bssapBox;
    };
    const Case cases[] = {
        {"BSSAP", "BSSAP", 1, false, true}, {"RANAP", "RANAP", 2, true, false},
        {"bssap", "None", 0, false, false}, {"None", "None", 0, false, false},
        {"", "None", 0, false, false},
    };
    for (const auto& c : cases) {
        qd().SetSccpCoDefault("RANAP");
        qd().SetSccpCoDefault(c.word);
        EXPECT_EQ(qd().GetSccpCoDefault(), c.name) << c.word;
        EXPECT_EQ(qd().Get_SccpCoDefaultProtocol(), c.protocol) << c.word;
        EXPECT_EQ(qd().Get_SccpCoRANAP(), c.ranap) << c.word;
        EXPECT_EQ(qd().GetDefBSSAP(), c.bssapBox) << c.word;
    }
}

TEST_F(OptionSetTest, OutOfRangeValuesAreStoredAsTheDefault) {
    qd().SetMtp2Type(2);
    EXPECT_EQ(qd().GetMtp2Type(), 2);
    qd().SetMtp2Type(3);
    EXPECT_EQ(qd().GetMtp2Type(), 1);
    qd().SetPellavueOutputFileFormat(1);
    EXPECT_EQ(qd().GetPellavueOutputFileFormat(), 1);
    qd().SetPellavueOutputFileFormat(-1);
    EXPECT_EQ(qd().GetPellavueOutputFileFormat(), 0);
}

TEST_F(OptionSetTest, FilterMenuItemTwiceRestoresTheFilter) {
    EXPECT_FALSE(qd().GetOptionMenuMarks().decodeMtp3TstAndMntMsg);  // clear until first set
    const bool start = qd().GetFilterState();
    qd().SetFilterState(!qd().GetFilterState());
    EXPECT_TRUE(qd().GetFilterState());
    EXPECT_FALSE(qd().GetOptionMenuMarks().decodeMtp3TstAndMntMsg);
    qd().SetFilterState(!qd().GetFilterState());
    EXPECT_EQ(qd().GetFilterState(), start);
    EXPECT_TRUE(qd().GetOptionMenuMarks().decodeMtp3TstAndMntMsg);  // decoded: checked
}

TEST_F(OptionSetTest, MenuMarksFollowTheirOptions) {
    qd().SetSaveDecodingResultToFileOnly(true);
    qd().SetSuppressResultFileOutput(true);
    EXPECT_TRUE(qd().GetOptionMenuMarks().saveResultToFile);
    EXPECT_TRUE(qd().GetOptionMenuMarks().suppressResultFileOutput);
    EXPECT_FALSE(qd().SetNativeMtpl3SpcLengthInSs7traceStatus(true));
    EXPECT_TRUE(qd().SetNativeMtpl3SpcLengthInSs7traceStatus(true));
    EXPECT_TRUE(qd().GetOptionMenuMarks().nativeMtpl3SpcLengthInSs7trace);
    EXPECT_FALSE(qd().SetSs7trace24BitRoutingLabelStatus(true));
    EXPECT_TRUE(qd().SetSs7trace24BitRoutingLabelStatus(false));
    EXPECT_FALSE(qd().GetSs7trace24BitRoutingLabelStatus());
}

TEST_F(OptionSetTest, QmapCallingPartyListGrowsByEachCommand) {
    Apply(":AUTO_QMAP_UI_SCCP_CGPA_SSN 6 7");
    Apply(":AUTO_QMAP_UI_SCCP_CGPA_SSN 8");
    EXPECT_EQ(qd().GetQmapAutoResolveCgpaSsnList(), (std::vector<int>{6, 7, 8}));
    EXPECT_TRUE(qd().IsQmapAutoResolveCgpaSsn(7));
    EXPECT_FALSE(qd().IsQmapAutoResolveCgpaSsn(9));
    qd().ClearQmapAutoResolve();
    EXPECT_TRUE(qd().GetQmapAutoResolveCgpaSsnList().empty());
}

TEST_F(OptionSetTest, MtpTypeByName) {
    struct Case {
        const char* name;
        int standard;
    };
    const Case cases[] = {{"ANSI", 1},    {"ITU", 2}, {"MPT-China", 3}, {"TTC-Japan", 4},
                          {"Unknown", 1}, {"itu", 1}, {"MPT", 1},       {"", 1}};
    for (const auto& c : cases) {
        qd().SetMTPTypeByName("TTC-Japan");
        qd().SetMTPTypeByName(c.name);
        EXPECT_EQ(qd().GetMtp3Standard(), c.standard) << c.name;
    }
    qd().SetMTPTypeByName("MPT-China");
    EXPECT_EQ(qd().Get_MTPTypeName(), "MPT-China");
}

}  // namespace
}  // namespace quorvan::testing
