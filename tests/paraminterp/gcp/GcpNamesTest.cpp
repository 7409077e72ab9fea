// GCP (H.248) package-and-item names and event and signal parameter names,
// by the descriptor that encloses them and the package saved before them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/paraminterp/gcp/GcpFixture.h"

namespace paraminterptest {
namespace {

class GcpNames : public GcpFixture {};

using Lines = GcpLines;

quorvan::GcpValue Value(std::string_view value, std::string_view labelType, std::string descriptor,
                        std::string packageItem = {}, std::string_view name = "id") {
    return GcpValueOf(value, labelType, std::move(descriptor), std::move(packageItem), name);
}

TEST_F(GcpNames, PackageNamesByDescriptor) {
    struct Case {
        const char* value;
        const char* descriptor;
        const char* labelType;
        const char* line;
    };
    const Case cases[] = {
        {"00230042", "SignalsDescriptor", "SignalName",
         "Basic Call Progress Tones Generator with Directionality Package: Busy Tone"},
        {"00230042", "SignalsDescriptor", "PkgdName",
         "Basic Call Progress Tones Generator with Directionality Package: Busy Tone"},
        {"00230042", "MediaDescriptor", "PkgdName", ""},
        {"00230099", "SignalsDescriptor", "SignalName",
         "Basic Call Progress Tones Generator with Directionality Package: Unknown Signal"},
        {"00540001", "SignalsDescriptor", "SignalName",
         "Loopback Line Test Response Package (NOT DECIDED): Loopback Line Test Component"},
        {"00050021", "SignalsDescriptor", "SignalName",
         "Basic DTMF Generator Package: DTMF Character #"},
        {"0005001A", "SignalsDescriptor", "SignalName",
         "Basic DTMF Generator Package: DTMF Character A"},
        {"80030006", "SignalsDescriptor", "SignalName",
         "Varnholm Line Test Package: Test Tone 2804 Hz -10dBm0"},
        {"00990001", "SignalsDescriptor", "SignalName", "Unknown PackeId"},
        {"00230042", "SignalsDescriptor", "EventName", ""},
        {"00010009", "EventsDescriptor", "PkgdName", "Generic Package: Unknown Event"},
        {"00010002", "ObservedEventsDescriptor", "EventName", "Generic Package: Signal Completion"},
        {"00060005", "EventsDescriptor", "EventName", "DTMF Detection Package: Unknown Signal"},
        {"00070001", "EventsDescriptor", "PkgdName", "Unknow Package: "},
        {"00010001", "EventsDescriptor", "SignalName", ""},
        {"00009023", "MediaDescriptor", "PkgdName",
         "Media Property: USI, User Service Information"},
        {"0000B00F", "MediaDescriptor", "PkgdName",
         "Media Property: SDP_M, Media type, port, transport and format"},
        {"00000001", "MediaDescriptor", "PkgdName", "Media Property: Unknown Media Property"},
        {"000D0008", "MediaDescriptor", "PkgdName", "TDM Circuit Package: Echo Cancellation"},
        {"00680001", "MediaDescriptor", "PkgdName",
         "Cellular Text telephone Modem Text Transport Package: Unknown Media Propperty"},
        {"00E30002", "MediaDescriptor", "PkgdName",
         "3G Interface Type Package: Unknown 3G Interface Type"},
        {"800E0002", "MediaDescriptor", "PkgdName",
         "Varnholm Tracing Enhancements Package: Varnholm Trace Mask"},
        {"00310002", "MediaDescriptor", "PkgdName", "3GPP Tandem Free Operation (TFO): Codec List"},
        {"000D0008", "MediaDescriptor", "EventName", ""},
        {"000D0008", "TerminationID", "PkgdName", ""},
        {"000D0008", "", "PkgdName", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(quorvan::DecodeGcpPackageName, Value(c.value, c.labelType, c.descriptor)),
                  Lines{c.line})
            << c.value << " in " << c.descriptor << " as " << c.labelType;
    }
    for (const char* bad : {"000D00", "000D000800"}) {
        EXPECT_EQ(
            Run(quorvan::DecodeGcpPackageName, Value(bad, "PkgdName", "MediaDescriptor")),
            (Lines{"Error : Invalid length indicator for Package Name = " + std::string(bad), ""}))
            << bad;
    }
}

TEST_F(GcpNames, EventParameterNamesUnderTheSavedPackage) {
    struct Case {
        const char* value;
        const char* packageItem;
        const char* descriptor;
        const char* labelType;
        Lines lines;
    };
    const Case cases[] = {
        {"0002", "00010001", "ObservedEventsDescriptor", "Name", {"Failure Cause"}},
        {"0001", "00010001", "EventsDescriptor", "Name", {"General Cause"}},
        {"0007", "00010001", "EventsDescriptor", "Name", {"Unknown Event Parameter Value"}},
        {"0099", "00010002", "EventsDescriptor", "Name", {"Signal Completion"}},
        {"0003", "00060001", "EventsDescriptor", "EventName", {"Tone Id"}},
        {"0008", "000A0005", "EventsDescriptor", "PkgdName", {"Result"}},
        {"0002", "00300001", "ObservedEventsDescriptor", "Name", {"Possible Failure Cause"}},
        {"0003", "800E0001", "ObservedEventsDescriptor", "Name", {"Varnholm Trace Mask"}},
        {"0001", "00290002", "EventsDescriptor", "Name", {"Unknown Event"}},
        {"0001", "00990001", "EventsDescriptor", "Name", {""}},
        {"0002", "00010001", "SignalsDescriptor", "Name", {""}},
        {"0002", "00010001", "EventsDescriptor", "SignalName", {""}},
        {"0002",
         "",
         "ObservedEventsDescriptor",
         "Name",
         {"Error : Invalid length indicator for Package Name = ", ""}},
        {"0002",
         "000100",
         "ObservedEventsDescriptor",
         "Name",
         {"Error : Invalid length indicator for Package Name = 000100", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(quorvan::DecodeGcpEventParameterName,
                      Value(c.value, c.labelType, c.descriptor, c.packageItem)),
                  c.lines)
            << c.value << " under " << c.packageItem << " in " << c.descriptor;
    }
}

TEST_F(GcpNames, SignalParameterNamesUnderTheSavedPackage) {
    struct Case {
        const char* value;
        const char* packageItem;
        const char* labelType;
        Lines lines;
    };
    const Case cases[] = {
        {"0006", "001D0002", "Name", {"Specific parameter"}},
        {"0006", "001D0001", "Name", {"Unknown Signal Parameter Value"}},
        {"0004", "001D0001", "Name", {"Announcement Direction"}},
        {"0099", "00210001", "Name", {"Establish BNC"}},
        {"0003", "00210003", "SignalName", {"Reset"}},
        {"0001", "00230045", "PkgdName", {"Play Direction"}},
        {"0001", "0023004A", "Name", {"Unknown Signal"}},
        {"0001", "0027005B", "Name", {"Play Direction"}},
        {"0001", "0027005A", "Name", {"Unknown Signal"}},
        {"0010", "0032004F", "Name", {"Play Direction"}},
        {"0001", "0032004F", "Name", {"Unknown Signal Parameter Name"}},
        {"0001", "8002004E", "Name", {"Play Direction"}},
        {"0001", "80020051", "Name", {"Unknown Signal"}},
        // These packages name the signal itself, whatever the value.
        {"0042", "00050015", "Name", {"DTMF Character 5"}},
        {"0001", "00050030", "Name", {"Unknown Signal"}},
        {"0001", "80030002", "Name", {"Test Tone 1004 Hz 0dBm0"}},
        {"0001", "005E0001", "Name", {"Test Tone 1004Hz"}},
        {"0001", "00990001", "Name", {"Unknown PackeId"}},
        {"0001", "001D0001", "EventName", {""}},
        {"0001", "", "Name", {"Error : Invalid length indicator for Package Name = ", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(quorvan::DecodeGcpSignalParameterName,
                      Value(c.value, c.labelType, "SignalsDescriptor", c.packageItem)),
                  c.lines)
            << c.value << " under " << c.packageItem;
    }
    EXPECT_EQ(Run(quorvan::DecodeGcpSignalParameterName,
                  Value("0006", "Name", "EventsDescriptor", "001D0002")),
              Lines{""});
}

}  // namespace
}  // namespace paraminterptest
