// The dispatch hub called directly: the MTP3 message of data type 0 with its
// filter and user table, unknown codes, the common end, and the
// exchange-signal layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden/HubFixture.h"

namespace {

class HubDispatchTest : public hubtest::HubFixture {
  protected:
    // Octets from index 0 on.
    void Put(const std::vector<int>& octets) {
        for (std::size_t i = 0; i < octets.size(); ++i) {
            qd.SetOctetDecimal(static_cast<int>(i), octets[i]);
        }
    }
    // An MTP3 message (SIO first) with its SIF length in octets 0 and 1.
    void PutMtp3(const std::vector<int>& sioAndSif) {
        std::vector<int> octets{static_cast<int>(sioAndSif.size() - 1) % 256,
                                static_cast<int>(sioAndSif.size() - 1) / 256};
        octets.insert(octets.end(), sioAndSif.begin(), sioAndSif.end());
        Put(octets);
    }
};

const std::vector<int> kItuSccpMessage = {0x83, 0x01, 0x40, 0x00, 0x00, 0x09, 0x00, 0x03};

TEST_F(HubDispatchTest, FilteredNetworkManagementPrintsNothing) {
    qd.SetFilterState(true);
    PutMtp3({0x81, 0x01, 0x40, 0x00, 0x00, 0x17});  // SI 1
    qd.Set_MsgDir(-1, 1);
    qd.DecodeMessageOctets(0, 0, 0);
    EXPECT_TRUE(Output().empty());
    EXPECT_EQ(qd.Get_MsgDir(), 0);
}

TEST_F(HubDispatchTest, ZeroLengthPrintsOnlyTheHeader) {
    Put({0, 0, 0x83});
    qd.DecodeMessageOctets(0, 0, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 1",
                                                 "QUORVAN MESSAGE DIRECTION : NOT KNOWN(0)"}));
}

TEST_F(HubDispatchTest, TupUnderAnsiDecodesNothingAfterTheLabel) {
    qd.SetMtp3SiUser(quorvan::kMtpAnsi, 4, "TUP");
    qd.SetMtp3SiUser(quorvan::kMtpItu, 4, "TUP");
    const std::vector<int> sif = {0x84, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    PutMtp3(sif);
    qd.GetMTPData().mtp3Standard = quorvan::kMtpAnsi;
    qd.DecodeMessageOctets(0, 0, 0);
    EXPECT_EQ(Output().find("Decoding of TUP"), std::string::npos);
    EXPECT_EQ(CountLines("END - DATA."), 1);

    sink.Clear();
    PutMtp3(sif);
    qd.GetMTPData().mtp3Standard = quorvan::kMtpItu;
    qd.DecodeMessageOctets(0, 0, 0);
    EXPECT_NE(Output().find("Decoding of TUP messages not implemented yet."), std::string::npos);
}

TEST_F(HubDispatchTest, MissingUserScriptDecodesNothingSilently) {
    qd.SetMtp3SiUser(quorvan::kMtpItu, 3, "NO_SUCH_SCRIPT");
    PutMtp3(kItuSccpMessage);
    qd.DecodeMessageOctets(0, 0, 0);
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_EQ(CountLines("END - DATA."), 1);
    // The label was read; the user part was left to the audit.
    EXPECT_NE(Output().find(" >09 >00 >03"), std::string::npos);
}

TEST_F(HubDispatchTest, UnknownCodesPrintNothingAndResetTheDirection) {
    for (int code : {1, 8, 9, 240, 242, 1034, 2000}) {
        qd.Set_MsgDir(-1, 2);
        Put({3, 0, 1, 2, 3});
        qd.DecodeMessageOctets(1, -1, code);
        EXPECT_EQ(qd.Get_MsgDir(), 0) << code;
    }
    EXPECT_TRUE(Output().empty());
}

TEST_F(HubDispatchTest, UserCodesWithoutDecoderGetNoEndLines) {
    Put({3, 0, 1, 2, 3});
    qd.DecodeMessageOctets(1, 0, 245);
    EXPECT_EQ(CountLines("END - DATA."), 0);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 3);
    // The user part is octets 2 to 4: its last octet is index + L.
    EXPECT_EQ(qd.Get_SIFLastOctet(), 1 + 3);
}

TEST_F(HubDispatchTest, LengthBeyondTheBufferIsCut) {
    // A length far beyond the buffer: the message is cut at 4096.
    qd.DecodeMessageOctets(4000, 0, 1036, 0, 30000);
    EXPECT_EQ(Output().find("Error : Index outside"), std::string::npos);
    EXPECT_NE(Output().find("Error : Message length 30000 extends beyond the message buffer; "
                            "97 octets decoded."),
              std::string::npos);
}

TEST_F(HubDispatchTest, Mtp2UnitHandsItsMsuToDataTypeZero) {
    // Raw MTP2 signal unit: BSN/BIB, FSN/FIB, LI, then the MSU.
    std::vector<int> unit = {0, 0, 0x81, 0x82, 0x08};
    unit.insert(unit.end(), kItuSccpMessage.begin(), kItuSccpMessage.end());
    Put(unit);
    const int lastFromFirst = static_cast<int>(unit.size()) - 3;
    qd.DecodeMessageOctets(2, -1, 30, 0, lastFromFirst);
    EXPECT_EQ(CountLines("QUORVAN DECODED MESSAGE NUMBER : 1"), 1);
    EXPECT_EQ(Output().find("QUORVAN DECODED MESSAGE NUMBER : 2"), std::string::npos);
    EXPECT_EQ(qd.GetPrintMsgDirAndTimestamp(), -1);
    EXPECT_EQ(qd.Get_MsgDir(), 0);
}

// An IPv4 packet (data type 1033) switches the direction and time-stamp
// header off while its content is decoded, then leaves the option as it
// found it: off stays off for the messages after it, on stays on.
TEST_F(HubDispatchTest, Ipv4PacketLeavesTheHeaderOptionAsItWas) {
    // Version 4, 20-octet header, protocol 255 (no payload decoded).
    const std::vector<int> packet = {0,    0,    0x45, 0x00, 0x00, 0x14, 0x00, 0x00,
                                     0x40, 0x00, 0x40, 0xFF, 0x00, 0x00, 0x0A, 0x00,
                                     0x00, 0x01, 0x0A, 0x00, 0x00, 0x02};
    for (const int option : {0, -1}) {
        qd.SetPrintMsgDirAndTimestamp(option);
        Put(packet);
        qd.DecodeMessageOctets(2, -1, 1033, 0, 20);
        EXPECT_EQ(qd.GetPrintMsgDirAndTimestamp(), option);

        sink.Clear();
        PutMtp3(kItuSccpMessage);
        qd.DecodeMessageOctets(0, 0, 0);
        EXPECT_EQ(Output().find("QUORVAN MESSAGE DIRECTION") != std::string::npos, option != 0)
            << option;
        sink.Clear();
    }
}

// ---- Exchange-signal layouts ----

TEST_F(HubDispatchTest, Layout4WritesTheWorkedOutLength) {
    Put({0xEE, 0x00, 0x05, 0x01, 0x02, 0x03, 0x04, 0x05});
    qd.DecodeMessageOctets(0, 0, 4);
    EXPECT_EQ(qd.GetArrayByte(0), 7);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 7);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 7);
}

TEST_F(HubDispatchTest, Layout13LeavesACircuitCodePlaceholder) {
    std::vector<int> signal(13, 0);
    signal[4] = 3;  // length 3, low octet first
    signal.insert(signal.end(), {0x01, 0x02, 0x03});
    Put(signal);
    qd.DecodeMessageOctets(0, 0, 13);
    EXPECT_EQ(qd.GetArrayByte(11), 1);
    EXPECT_EQ(qd.GetArrayByte(12), 1);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 3);
    EXPECT_NE(Output().find("(ISUP)"), std::string::npos);
    EXPECT_NE(Output().find("Total Octets"), std::string::npos);
}

TEST_F(HubDispatchTest, Layout18DecodesUnderTheSignalsStandardAndRestoresIt) {
    struct Case {
        int kept;
        int mtpType;
    };
    const Case cases[] = {{quorvan::kMtpChina, 2}, {quorvan::kMtpAnsi, 0}, {quorvan::kMtpItu, 1}};
    for (const Case& c : cases) {
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(c.kept);
        std::vector<int> signal = {5, c.mtpType << 1, 0xB0, 0x01, 0x40, 0x00, 0x00};
        Put(signal);
        qd.DecodeMessageOctets(0, 0, 18);
        EXPECT_EQ(qd.GetMtp3Standard(), c.kept) << c.mtpType;
        EXPECT_EQ(qd.GetArrayByte(1), 0);
        EXPECT_EQ(qd.GetArrayByte(2), 0xB3);  // NI 2, priority 3, SI 3
    }
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(HubDispatchTest, Layout18UnknownMtpTypeShowsABox) {
    qd.GetMTPData().mtp3Standard = quorvan::kMtpItu;
    Put({5, 3 << 1, 0x80, 0x01, 0x40, 0x00, 0x00});
    qd.DecodeMessageOctets(0, 0, 18);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes().front().text, "Error : Signal WESMUND5, unknown MTP Type = 3");
    EXPECT_EQ(qd.GetMtp3Standard(), quorvan::kMtpItu);
}

TEST_F(HubDispatchTest, Layout3InvalidPointerShowsABoxAndDecodesNothing) {
    qd.SetInputLineNumber(4);
    Put({2, 0, 0, 3, 1, 2, 3});
    qd.DecodeMessageOctets(0, 0, 3);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes().front().text,
              "Error : Invalid Pointer to Message Data while decoding TOBRAST type signal. "
              "Pointer = 2\n\nInput Line Number : 4");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 1",
                                                 "QUORVAN MESSAGE DIRECTION : NOT KNOWN(0)"}));
}

TEST_F(HubDispatchTest, Layout11BeyondTheBufferDecodesNothing) {
    Put({0x0F, 0xFF});
    qd.DecodeMessageOctets(0, 0, 11);
    EXPECT_EQ(CountLines("END - DATA."), 0);
}

TEST_F(HubDispatchTest, LayoutsWithLengthsBeyondTheBufferStayInside) {
    for (int code = 2; code <= 20; ++code) {
        for (int i = 0; i < 24; ++i) qd.SetOctetDecimal(i, 0xFF);
        qd.SetOctetDecimal(0, 1);
        qd.SetOctetDecimal(1, 0);
        qd.DecodeMessageOctets(0, 0, code);
        EXPECT_EQ(Output().find("Error : Index outside"), std::string::npos) << code;
        EXPECT_EQ(qd.Get_MsgDir(), 0);
    }
}

}  // namespace
