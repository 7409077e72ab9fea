// GCP (H.248) property, event parameter and signal parameter values and
// error codes, by the descriptor, package, item and parameter saved before
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paraminterp/gcp/GcpValueTexts.h"
#include "script/QuorvanScriptHost.h"
#include "tests/paraminterp/gcp/GcpFixture.h"

namespace paraminterptest {
namespace {

class GcpParameterValues : public GcpFixture {
  protected:
    GcpLines Value(const std::string& value, const std::string& descriptor,
                   const std::string& packageItem, const std::string& parameter = {},
                   const std::string& name = "value", const std::string& labelType = "OCTET") {
        sink.Clear();
        const quorvan::GcpValue v =
            GcpValueOf(value, labelType, descriptor, packageItem, name, parameter);
        quorvan::DecodeGcpParameterValue(qd, quorvan::ProgramHost(qd), v);
        return PrintedLines(sink.Text());
    }
};

struct Case {
    const char* packageItem;
    const char* value;
    const char* line;
};

TEST_F(GcpParameterValues, MediaPropertiesByPackageAndProperty) {
    const Case cases[] = {
        {"000D0008", "010101", "On"},
        {"000D0008", "010100", "Off"},
        {"000D0008", "0A0101", "Error : Unkown value"},
        {"000D0009", "010101", "Unknown Media Property"},
        {"0000B00F", "1605617564696F", "m=audio"},
        {"0000B00F", "0401FF", "m="},
        {"0000B001", "020100", "v=0"},
        {"0000B00C", "16034107", "a=A "},
        {"0000B008", "1603417F42", "c=A B"},
        {"00003002", "0404AABBCCDD", "BIR : AABBCCDD"},
        {"00003002", "0402AABB", "BIR : 0402AABB"},
        {"00003002", "0A0101", "BIR : 0A0101"},
        {"00000001", "0A0101", "Unknown Media Property"},
        {"001E0001", "0A0104", "IP/RTP"},
        {"001E0001", "0A0102", "AAL2"},
        {"001E0001", "0A0103", "Unkown"},
        {"001E0001", "020105", "Unkown"},
        {"00220001", "0A0102", "Tunnel message at any time"},
        {"002F0001", "0A0101", "Transparent"},
        {"002F0003", "0A0103", "Not Applicable"},
        {"002F0004", "0A0102", "Nb Interface"},
        {"002F0005", "0A0103", "Error : Unkown value"},
        {"00310001", "0A0102", "TFO is not enabled, TFO protocol is not initiated or terminated."},
        {"00310001", "0A0103", "Error : Unknown value"},
        {"00310002", "0403050102", "0403050102"},
        {"00680002", "0A0108", "For Text Transport in mobile voice channel"},
        {"00680003", "0A0108", "Unknown Media Propperty"},
        {"00830002", "020100", "Unknown Media Propperty"},
        {"00E30001", "0A0102", "AoIP"},
        {"00E30001", "0A0104", "EXTSIPI"},
        {"00E30002", "0A0102", ""},
        {"800E0001", "020201F4", "500 (0x1F4)"},
        {"800E0002", "0203ABCDEF", "11259375 (0xABCDEF)"},
        {"800E0002", "0405AABBCCDDEE", "0405AABBCCDDEE"},
        {"800E0003", "020101", "Unknown Media Propperty"},
        {"00990001", "0A0101", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.value, "MediaDescriptor", c.packageItem), GcpLines{c.line})
            << c.packageItem << " " << c.value;
    }
    EXPECT_EQ(Value("0A0101", "MediaDescriptor", "00E30001"),
              GcpLines{"Reserved" + std::string(48, ' ')});
    // The parameter names a media value stands under.
    EXPECT_EQ(Value("010101", "MediaDescriptor", "000D0008", "", "PkgdName"), GcpLines{"On"});
    EXPECT_EQ(Value("010101", "MediaDescriptor", "000D0008", "", "Name"), GcpLines{""});
}

TEST_F(GcpParameterValues, UdpPortPrintsItself) {
    EXPECT_EQ(Value("02020B80", "MediaDescriptor", "00830003"), GcpLines{"2944"});
    EXPECT_EQ(Value("0201", "MediaDescriptor", "00830003"), GcpLines{});
    EXPECT_EQ(Value("0A020B80", "MediaDescriptor", "00830003"), GcpLines{});
}

TEST_F(GcpParameterValues, EventParametersByPackageEventAndParameter) {
    struct EventCase {
        const char* packageItem;
        const char* parameter;
        const char* value;
        const char* line;
    };
    const EventCase cases[] = {
        {"00010001", "0001", "0A0102", "Unavailable Resources"},
        {"00010001", "0001", "0A0107", "Error : Unkown value"},
        {"00010001", "0002", "0401AB", "0401AB"},
        {"00010001", "0003", "0A0101", "Unknown Event Parameter Value"},
        {"00010002", "0002", "0A0103", "Halted by new Signal Descriptor"},
        {"00010003", "0001", "0A0101", "Unknown Event"},
        {"00060001", "0001", "0A0110", "DTMF Character 0"},
        {"00060001", "0001", "0A0119", "DTMF Character 9"},
        {"00060001", "0001", "0A011A", "DTMF Character A"},
        {"00060001", "0001", "0A011F", "DTMF Character F"},
        {"00060001", "0001", "0A0100", "Wildcard - Detect any DTMF tone"},
        {"00060001", "0001", "0A0120", "DTMF Character Unknown"},
        {"00060001", "0003", "0A0100", "DTMF Character Unknown"},
        {"000A0005", "0008", "0A020001", "Success"},
        {"000A0005", "0008", "0A0100", "Failure"},
        {"00210001", "0001", "0A0101", "Bearer Established"},
        {"00210001", "0001", "0A0102", "Unknown"},
        {"00290001", "0001", "020114", "20 percentage of load MGC is requested to block"},
        {"00290001", "0001", "02020014", "Error : Unknown value"},
        {"00300001", "0002", "0A0102", "V8V34"},
        {"800E0001", "0003", "020107", "7 (0x7)"},
        {"800E0001", "0001", "020107", ""},
        {"800E0002", "0002", "020107", ""},
        {"00990001", "0001", "0A0101", ""},
    };
    for (const EventCase& c : cases) {
        for (const char* descriptor : {"EventsDescriptor", "ObservedEventsDescriptor"}) {
            EXPECT_EQ(Value(c.value, descriptor, c.packageItem, c.parameter), GcpLines{c.line})
                << c.packageItem << " " << c.parameter << " " << c.value;
        }
    }
    EXPECT_EQ(Value("020114", "EventsDescriptor", "00290001", "0001", "Name"), GcpLines{""});
}

TEST_F(GcpParameterValues, SignalParametersByPackageSignalAndParameter) {
    struct SignalCase {
        const char* packageItem;
        const char* parameter;
        const char* value;
        const char* line;
    };
    const SignalCase cases[] = {
        {"00050015", "0001", "0A0101", "DTMF Character 5"},
        {"80030004", "0009", "0A0101", "Test Tone 816 Hz -10dBm0"},
        {"00540009", "0001", "0A0101", "Unknown Signal"},
        {"001D0001", "0001", "0A0105", "5"},
        {"001D0001", "0001", "0A020102", "258"},
        {"001D0001", "0001", "040105", "05"},
        {"001D0001", "0004", "0A0103", "Both"},
        {"001D0002", "0007", "0A0101", "External"},
        {"001D0002", "0002", "0A0101", "Unknown Signal Parameter Value"},
        {"001D0003", "0001", "0A0101", "Unknown Signal"},
        {"00210001", "0009", "0A0101", "Establish BNC"},
        {"00210003", "0001", "0A0101", "Normal Release"},
        {"00210003", "0003", "010101", "Call Level Reset"},
        {"00210003", "0003", "0A0101", "Error : Unkown value"},
        {"00230042", "0001", "0A0102", "Internal"},
        {"00230042", "0001", "0A0100", "Error : Unkown value"},
        {"0023004A", "0001", "0A0102", "Unknown Signal"},
        {"0027005C", "0001", "0A0101", "External"},
        {"00300001", "0001", "0A0101", "Terminating"},
        {"0032004F", "0010", "0A0101", "External"},
        {"0032004F", "0001", "0A0101", "Unknown Signal Parameter Value"},
        {"8002004E", "0001", "0A0100", "External"},
        {"8002004E", "0001", "0A0102", "Both"},
        {"80020051", "0001", "0A0100", "Unknown Signal"},
        {"00990001", "0001", "0A0100", "Unknown PackeId"},
    };
    for (const SignalCase& c : cases) {
        EXPECT_EQ(Value(c.value, "SignalsDescriptor", c.packageItem, c.parameter), GcpLines{c.line})
            << c.packageItem << " " << c.parameter << " " << c.value;
    }
    for (const char* name : {"PkgdName", "SignalName", "Name", "value"}) {
        EXPECT_EQ(Value("0A0102", "SignalsDescriptor", "00230042", "0001", name),
                  GcpLines{"Internal"})
            << name;
    }
    EXPECT_EQ(Value("0A0102", "SignalsDescriptor", "00230042", "0001", "sigParameterName"),
              GcpLines{""});
}

TEST_F(GcpParameterValues, ErrorCodesAndContextErrors) {
    const Case cases[] = {
        {"01BF", "", "Descriptor not legal in this command"},
        {"0190", "", "Syntax error in message"},
        {"01F5", "", "Not Implemented"},
        {"0245", "", "Does Not Exist"},
        {"0001", "", "Unknow Error Code"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.packageItem, "ErrorDescriptor", "", "", "errorCode", "ErrorCode"),
                  GcpLines{c.line})
            << c.packageItem;
    }
    EXPECT_EQ(Value("01BF", "ErrorDescriptor", "", "", "errorCode", "INTEGER"),
              (GcpLines{"Error : 'ErrorDescriptor' invalid tag type 'INTEGER'", ""}));
    EXPECT_EQ(Value("010101", "MediaDescriptor", ""),
              (GcpLines{"Error : Invalid length indicator for Package Name = ", ""}));
    EXPECT_EQ(Value("010101", "MediaDescriptor", "000D00"),
              (GcpLines{"Error : Invalid length indicator for Package Name = 000D00", ""}));
    EXPECT_EQ(Value("010101", "TerminationID", "000D0008"), GcpLines{""});
}

TEST(GcpValueTexts, SmallDecoders) {
    EXPECT_EQ(quorvan::GetGcpErrorCodeText("01C9"), "Missing parameter in signal or event");
    EXPECT_EQ(quorvan::GetAnnouncementDirectionText("0A0104"), "Error : Unkown value");
    EXPECT_EQ(quorvan::GetSdpFieldText("0201"), "");
    EXPECT_EQ(quorvan::GetSdpFieldText("028101FF"), "");
    EXPECT_EQ(quorvan::GetSdpFieldText("16020A0D"), "  ");
    EXPECT_EQ(quorvan::GetDtmfCharacterText("0A1F01"), "DTMF Character Unknown");
    EXPECT_EQ(quorvan::GetBncCharacteristicsText("0A0105"), "TDM");
}

}  // namespace
}  // namespace paraminterptest
