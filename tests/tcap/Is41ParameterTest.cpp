// The IS-41 parameter decoders by type name: hex in, printed lines out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tcap/Is41Parameters.h"

namespace {

class Is41ParameterTest : public ::testing::Test {
  protected:
    Is41ParameterTest() { qd.SetOutputSink(&sink); }
    ~Is41ParameterTest() override { qd.SetOutputSink(nullptr); }

    std::vector<std::string> Decode(const std::string& type, const std::string& hex) {
        sink.Clear();
        quorvan::DecodeIs41Parameter(qd, type, hex);
        std::vector<std::string> out;
        const std::string text = sink.Text();
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) {
                out.push_back(text.substr(at));
                break;
            }
            out.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
};

struct Case {
    const char* type;
    const char* hex;
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

using Lines = std::vector<std::string>;

// A decoded line list holds the expected lines in order, each as the whole
// line (a list item starting "..." is a line ending with the rest).
void ExpectLines(const Lines& got, const Lines& want, const std::string& name) {
    std::size_t at = 0;
    for (const auto& w : want) {
        const bool tail = w.starts_with("...");
        const std::string text = tail ? w.substr(3) : w;
        bool found = false;
        for (; at < got.size() && !found; ++at) {
            found = tail ? got[at].ends_with(text) : got[at] == text;
        }
        EXPECT_TRUE(found) << name << ": no line " << w << " in order";
    }
}

const Lines kNothing;

TEST_F(Is41ParameterTest, DigitsLineByLine) {
    EXPECT_EQ(Decode("IS41_DIGITS", "000021052143F5"),
              (Lines{"Type of Digits  : 0x00, 0, Not Used", "Nature of number  : 0x00, 00000000, 0",
                     " Nat/Int Ind      : .......0, 0, National",
                     " Presentation Ind : ......0., 0, Presentation Allowed",
                     " # Availability   : .....0.., 0, Number is Available",
                     " Reserved         : ....0..., 0",
                     " Screening Ind    : ..00...., 0, User provided, not screened",
                     " Reserved         : 00......, 0",
                     "Encoding and Numbering Plan : 0x21, 00100001, 33",
                     " Encoding                   : ....0001, 1, BCD",
                     " Number Plan                : 0010...., 2, Telephony Numbering (ITU-T Rec. "
                     "E.164, E.163)",
                     " Number of Digits  : 0x05, 5, ", "  Digits : 12345"}));
}

TEST_F(Is41ParameterTest, NumbersIdentitiesAndTimes) {
    const Case kCases[] = {
        {"IS41_DIGITS",
         "0E3F2F0478563412",
         {"Type of Digits  : 0x0E, 14, Redirecting Number",
          " Nat/Int Ind      : .......1, 1, International",
          " Screening Ind    : ..11...., 3, Network provided",
          " Encoding                   : ....1111, 15, Reserved ",
          " Number Plan                : 0010...., 2, Telephony Numbering (ITU-T Rec. E.164, "
          "E.163)"}},
        {"IS41_DIGITS",
         "10003103",
         {"Type of Digits  : 0x10, 16, Reserved",
          " Number Plan                : 0011...., 3, Unknown or not applicable",
          " Number of Digits  : 0x03, 3, "}},
        {"IS41_DIGITS",
         "0000C1040121",
         {" Number Plan                : 1100...., 12, Reserved", " Number of Digits  : 0x04, 4, ",
          "  Digits : 1012"}},
        {"IS41_DIGITS",
         "00007107214365F7",
         {"...Private Numbering Plan (service provider defined)", "  Digits : 1234567"}},
        {"IS41_DIGITS", "00002104A1B2", {"  Digits : 1A2B"}},
        {"IS41_DIGITS", "0000D301020308", {"SS7 SPC : 3-2-1", "SSN     : 8"}},
        {"IS41_DIGITS", "0000E3C0A80001", {"IP Address : 1.0.168.192"}},
        {"IS41_DIGITS", "01032206414243", {" Number of Digits  : 0x06, 6, ", "  Digits : ABC"}},
        {"IS41_DIGITS", "0103220341000A", {"  Digits : A  "}},
        {"IS41_DIGITS",
         "00006104",
         {"...Land Mobile Numbering (ITU-T Rec. E.212)", " Number of Digits  : 0x04, 4, "}},
        {"IS41_DIGITS",
         "00000001",
         {" Encoding                   : ....0000, 0, Not used",
          " Number Plan                : 0000...., 0, Unknown or not applicable"}},
        {"IS41_MIN", "2143658709", {"MIN : 1234567890"}},
        {"IS41_MIN", "F1", {"MIN : 1F"}},
        {"IS41_BILLING_ID",
         "000A0500012383",
         {"Billing ID = 000A0500012383", " Anchor SID           = 0x000A, 10",
          " Anchor Switch Number = 0x05, 5", " ID Number            = 0x000123",
          " Segment Counter      = 0x83, 10000011, 131",
          "  Number of Intersystem Handoff    = .0000011, 3",
          "  Serving MSC upon call disconnect = 1......., 1"}},
        {"IS41_MSCID",
         "000A05",
         {"MSCID = 10-5", " System ID (SID)      = 0x000A, 10", " Switch Number (SWNO) = 0x05, 5"}},
        {"IS41_MSCID", "FFFFFF", {"MSCID = 65535-255"}},
        {"IS41_PC_SSN",
         "0401020308",
         {"Type : 4, HLR", "PC   : 3-2-1", "SSN  : 8, Mobile Switching Center (MSC)"}},
        {"IS41_PC_SSN",
         "0A00000003",
         {"Type : 10, Reserved. Treat as 'Not Specified' (0)", "SSN  : 3, Reserved"}},
        {"IS41_PC_SSN",
         "0900000009",
         {"Type : 9, Originating MSC",
          "SSN  : 9, Equipment Identification Register (EIR) (reserved)."}},
        {"IS41_PC_SSN",
         "000000000C",
         {"Type : 0, Not specified", "SSN  : 12, Treat as value 0 Unknown"}},
        {"IS41_CALLING_PARTY_ID1",
         "0311032143F5",
         {"Octet 1 : 0x03, 00000011, 3",
          " Nature of address indicator Value = .0000011, 3, Unique national number",
          " Encoding Value                    = 0......., 0, BCD", "Octet 2 : 0x11, 00010001, 17",
          " Screening indicator Value      = ......01, 1, User provided, screening passed",
          " Presentation indicator Value   = ....00.., 0, Presentation Allowed",
          " Numbering plan indicator Value = .001...., 1, ISDN/Telephony numbering plan",
          " Reserved                       = 0......., 0", "Octet 3 : 0x03, 00000011, 3",
          " Number of Digits/Chracters  : 0x03, 00000011, 3",
          "  Calling Party Identification : 123"}},
        {"IS41_CALLING_PARTY_ID1",
         "F87B0241001F",
         {"...1111000, 120, Reserved for network specific use", "...1, ASCII",
          "...10.., 2, Reserved. Treated as transparent data", "...111...., 7, Not used",
          "  Calling Party Identification : A "}},
        {"IS41_CALLING_PARTY_ID1",
         "7F000221",
         {"...1111111, 127, Reserved", " Number of Digits/Chracters  : 0x02, 00000010, 2",
          "  Calling Party Identification : 12"}},
    };
    for (const auto& c : kCases) {
        ExpectLines(Decode(c.type, c.hex), c.lines, std::string(c.type) + " " + c.hex);
    }
}

TEST_F(Is41ParameterTest, CountsDurationsAndServices) {
    const Case kCases[] = {
        {"IS41_SMS_TELESERV_IDENT",
         "7F03",
         {" SMS Teleservice Identifier = 32515, TDMA Over-the-Air Activation Teleservice "}},
        {"IS41_SMS_TELESERV_IDENT", "0000", {" SMS Teleservice Identifier = 0, Not used"}},
        {"IS41_SMS_TELESERV_IDENT",
         "7F81",
         {" SMS Teleservice Identifier = 32641, TDMA MS-based SME for Core Interim"}},
        {"IS41_SMS_TELESERV_IDENT", "1004", {" SMS Teleservice Identifier = 4100, spare"}},
        {"IS41_AUTH_PERIOD",
         "0205",
         {"Octet 1 : 0x02, 00000010, 2", " Authorization Period : Hours",
          "Octet 2 : 0x05, 00000101, 5",
          " Value                : Value of the period (Number of hours, days, weeks, or number of "
          "calls."}},
        {"IS41_AUTH_PERIOD",
         "DF00",
         {" Authorization Period : Reserved. Treated as 'Per Call' (1)."}},
        {"IS41_AUTH_PERIOD",
         "E000",
         {" Authorization Period : Reserved for ANSI-41 Protocol Extension. Treated as 'Per Call' "
          "(1)."}},
        {"IS41_ACTUAL_DURATION",
         "0E11",
         {"Actual Duration (in seconds) : 3601", " Actual Duration (HH:MM:SS) : 01:00:01"}},
        {"IS41_ACTUAL_DURATION",
         "FFFF",
         {"Actual Duration (in seconds) : 65535", " Actual Duration (HH:MM:SS) : 18:12:15"}},
        {"IS41_ALLOWED_CAL_DUR",
         "003D05",
         {"Call Duration (in seconds) : 61", " Call Duration (HH:MM:SS) : 00:01:01",
          " Call Duration Warning Value (in seconds) : 5"}},
        {"IS41_START_TIME", "173B3B", {"Start Time : 23:59:59"}},
        {"IS41_START_TIME", "010203", {"Start Time : 01:02:03"}},
        {"IS41_START_TIME", "180000", {}},
        {"IS41_START_TIME", "003C00", {}},
        {"IS41_START_TIME", "00003C", {}},
        {"IS41_MWI_MSG_COUNT",
         "05",
         {"0x05, 00000101, 5", " Number of Messages Waiting in Voice Mailbox = 00000101, 5"}},
        {"IS41_CALL_BARRING_INF",
         "3F",
         {"0x3F, 00111111, 63", " Call Barring Information = 00111111, 63 Value."}},
        {"IS41_CALL_BARRING_INF",
         "40",
         {" Call Barring Information = 01000000, 64 Reserved. Treated as transparent data."}},
    };
    for (const auto& c : kCases) {
        const auto got = Decode(c.type, c.hex);
        if (c.lines.empty()) {
            EXPECT_EQ(got, kNothing) << c.type << " " << c.hex;
        }
        ExpectLines(got, c.lines, std::string(c.type) + " " + c.hex);
    }
}

TEST_F(Is41ParameterTest, SizeGatesAndNames) {
    // One octet short and one octet long of each gate: exact gates print
    // nothing either way, at-least gates print nothing only when short.
    const struct {
        const char* type;
        std::size_t octets;
        bool atLeast;
    } kGates[] = {
        {"IS41_DIGITS", 4, true},
        {"IS41_MIN", 1, true},
        {"IS41_BILLING_ID", 7, false},
        {"IS41_MSCID", 3, false},
        {"IS41_PC_SSN", 5, false},
        {"IS41_CALLING_PARTY_ID1", 3, true},
        {"IS41_SMS_TELESERV_IDENT", 2, false},
        {"IS41_AUTH_PERIOD", 2, false},
        {"IS41_ACTUAL_DURATION", 2, false},
        {"IS41_ALLOWED_CAL_DUR", 3, false},
        {"IS41_START_TIME", 3, false},
        {"IS41_MWI_MSG_COUNT", 1, false},
        {"IS41_CALL_BARRING_INF", 1, false},
    };
    for (const auto& g : kGates) {
        const std::string fits(2 * g.octets, '1');
        EXPECT_NE(Decode(g.type, fits), kNothing) << g.type;
        EXPECT_EQ(Decode(g.type, fits.substr(2)), kNothing) << g.type << " short";
        EXPECT_EQ(Decode(g.type, fits + "11").empty(), !g.atLeast) << g.type << " long";
    }
    const Case kCases[] = {
        // Digits shorter than their count: BCD stops at the end, IA5 adds nothing.
        {"IS41_DIGITS", "0000210521", {" Number of Digits  : 0x05, 5, ", "  Digits : 12"}},
        {"IS41_DIGITS", "000022054142", {"  Digits : AB"}},
        // BCD count 0 and a calling party id whose digits are short.
        {"IS41_DIGITS", "0000210012", {"  Digits : "}},
        {"IS41_CALLING_PARTY_ID1",
         "0311052143",
         {" Number of Digits/Chracters  : 0x05, 00000101, 5"}},
        {"IS41_CALLING_PARTY_ID1", "031100", {" Number of Digits/Chracters  : 0x00, 00000000, 0"}},
        {"IS41_CALLING_PARTY_ID1",
         "83110241",
         {" Number of Digits/Chracters  : 0x02, 00000010, 2"}},
    };
    for (const auto& c : kCases) {
        const auto got = Decode(c.type, c.hex);
        ExpectLines(got, c.lines, std::string(c.type) + " " + c.hex);
        EXPECT_EQ(got.back(), c.lines.back()) << c.type << " " << c.hex;
    }
    // Names and values that no decoder takes.
    EXPECT_EQ(Decode("IS41_OTHER", "000A05"), kNothing);
    EXPECT_EQ(Decode("IS41_mscid", "000A05"), kNothing);
    EXPECT_EQ(Decode("IS41_MSCID", "000A0G"), kNothing);
    EXPECT_EQ(Decode("IS41_MSCID", " 000A05 "),
              (Lines{"MSCID = 10-5", " System ID (SID)      = 0x000A, 10",
                     " Switch Number (SWNO) = 0x05, 5"}));
}

TEST_F(Is41ParameterTest, OneOctetCodes) {
    const Case kCases[] = {
        {"IS41_AUTH_ALGO_VER",
         "05",
         {"0x05, 00000101, 5", " Authentication Algorithm Version : 0x05, 00000101, 5"}},
        {"IS41_AUTH_CAP",
         "02FF",
         {"0x02, 00000010, 2", " Authentication Capability : Authentication required"}},
        {"IS41_AUTH_CAP",
         "5F",
         {"0x5F, 01011111, 95",
          " Authentication Capability : Reserved. Treated as 'No authentication required ' (1)."}},
        {"IS41_AUTH_CAP",
         "60",
         {" Authentication Capability : Reserved for ANSI-41 protocol extension. Treated as 'No "
          "authentication required' (1)."}},
        {"IS41_AUTH_CAP",
         "DF",
         {" Authentication Capability : Reserved. Treated as 'Authentication required ' (2)."}},
        {"IS41_AUTH_CAP",
         "E0",
         {" Authentication Capability : Reserved for ANSI-41 protocol extension. Treated as "
          "'Authentication required' (2)."}},
        {"IS41_FAIL_REASON", "32", {" Failure Reason : 50, Congestion without differentiation"}},
        {"IS41_FAIL_REASON", "3B", {" Failure Reason : 59, Reserved"}},
        {"IS41_ICI_IND", "01", {" ICI Indicator = 00000001, 1, ICI service active"}},
        {"IS41_ICI_IND",
         "02",
         {" ICI Indicator = 00000010, 2, Reserved. Treated as 'ICI service not active' (0)."}},
        {"IS41_REL_REASON",
         "E3",
         {"0xE3, 11100011, Abnormal Call Release (used for Prepaid Phone functionality)"}},
        {"IS41_REL_REASON", "09", {"0x09, 00001001, Reserved. Treated as Unspecified (0)"}},
        {"IS41_QUERY_TYPE", "05", {"0x05, 00000101, 5, PreCall CPP Termination Query."}},
        {"IS41_QUERY_TYPE",
         "06",
         {"0x06, 00000110, 6, Reserved. Treated as Return Error 'Operation Not supported'."}},
        {"IS41_SMS_NOT_IND", "03", {" SMS Notification Indicator = 3, Notify upon registration"}},
        {"IS41_SMS_NOT_IND", "04", {" SMS Notification Indicator = 4, "}},
        {"IS41_SMS_CAUSE_CODE", "21", {"SMS Cause Code : 33, Destination busy "}},
        {"IS41_SMS_CAUSE_CODE",
         "43",
         {"SMS Cause Code : 67, Unsupported Base Station Compability"}},
        {"IS41_SMS_CAUSE_CODE", "6C", {"SMS Cause Code : 108, Other general problems"}},
        {"IS41_SMS_CAUSE_CODE",
         "6D",
         {"SMS Cause Code : 109, Treated as '107 = Other general problems'"}},
        {"IS41_SMS_CAUSE_CODE",
         "1F",
         {"SMS Cause Code : 31, Treated as '5 = Other network problem.'"}},
        {"IS41_ORIG_IND",
         "09",
         {" Origination Indicator : Reserved. Treated as 'Local calls only' (3)."}},
        {"IS41_ORIG_IND",
         "E0",
         {" Origination Indicator : Reserved for ANSI-41 protocol extension. Treated as 'Local "
          "calls only' (3)."}},
        {"IS41_TERM_REST_CODE",
         "03",
         {" Termination Restriction Code : The treatment of this value is not specified. (Not "
          "supported in Brontal. Treated as 'Termination denied')"}},
        {"IS41_TERM_REST_CODE",
         "DF",
         {" Termination Restriction Code : Reserved. Treated as 'Unrestricted' (2)"}},
        {"IS41_QUAL_INF_CODE",
         "E0",
         {" Qualification Information Code : Reserved for ANSI-41 protocol extension. Treated as "
          "'Validation and Profile' (3)."}},
        {"IS41_SYSTEM_MY_TYPE_CODE", "04", {"0x04, 00000100, 4", " Vendor Type : Ericsson"}},
        {"IS41_SYSTEM_MY_TYPE_CODE", "16", {" Vendor Type : Synacom Technology"}},
        {"IS41_SYSTEM_MY_TYPE_CODE",
         "17",
         {" Vendor Type : Reserved. Treated as transparent data."}},
        {"IS41_SYS_ACC_TYPE", "08", {" System Access Type : SMS Page Response"}},
        {"IS41_SYS_ACC_TYPE", "09", {" System Access Type : Reserved"}},
        {"IS41_TERM_TYPE", "22", {" Terminal Type : Reserved. Teated as 'Is-95-A' (33)"}},
        {"IS41_TERM_TYPE", "42", {" Terminal Type : IS-91"}},
        {"IS41_TERM_TYPE",
         "E0",
         {" Terminal Type : Reserved for ANSI-41 protocol extension. Treated as 'Not "
          "distinguished' (1)."}},
        {"IS41_MS_STATUS", "06", {" MS Status : Reserved. Treated as 'Idle' (1)."}},
        {"IS41_CONTROL_CH_MODE",
         "02",
         {" Control Channel Mode : MS in a digital control channel (DCC)"}},
        {"IS41_CONTROL_CH_MODE",
         "03",
         {" Control Channel Mode : Reserved. Treated as 'Unknown' (0)."}},
        {"IS41_ORIG_CALL_TYPE_IND",
         "03",
         {" Originating Call Type Indicator : Originating Call Access Message triggered by Service "
          "Code."}},
        {"IS41_TDMA_SERV_CODE",
         "08",
         {" TDMA Service Code : Reserved. Treat Reserved values as 'Analog Speech Only ' (0)."}},
    };
    for (const auto& c : kCases) {
        const auto got = Decode(c.type, c.hex);
        ExpectLines(got, c.lines, std::string(c.type) + " " + c.hex);
        EXPECT_EQ(got.back(), c.lines.back()) << c.type << " " << c.hex;
    }
    // Two octets print nothing, except for the authentication capability.
    for (const char* type :
         {"IS41_QUERY_TYPE", "IS41_ORIG_IND", "IS41_TERM_REST_CODE", "IS41_REL_REASON",
          "IS41_QUAL_INF_CODE", "IS41_SYSTEM_MY_TYPE_CODE", "IS41_SYS_ACC_TYPE",
          "IS41_AUTH_ALGO_VER", "IS41_SMS_NOT_IND", "IS41_FAIL_REASON", "IS41_TERM_TYPE",
          "IS41_SMS_CAUSE_CODE", "IS41_ICI_IND", "IS41_MS_STATUS", "IS41_CONTROL_CH_MODE",
          "IS41_ORIG_CALL_TYPE_IND", "IS41_TDMA_SERV_CODE", "IS41_AUTH_CAP"}) {
        EXPECT_EQ(Decode(type, "").empty(), true) << type;
        EXPECT_EQ(Decode(type, "0101").empty(), std::string_view(type) != "IS41_AUTH_CAP") << type;
    }
}

TEST_F(Is41ParameterTest, FeatureAndCapabilityIndicators) {
    const Case kCases[] = {
        {"IS41_CALLING_FEAT_IND",
         "E41B5A2C0F",
         {"Octet 1 : 0xE4, 11100100, 228",
          " Call Forwarding-Unconditional Feature Activity (CFU-FA) = ......00, 0, Not used. "
          "Treat as 'Not Authorized'",
          " Call Forwarding-Busy (CFB-FA)                           = ....01.., 1, Not authorized",
          " Call Forwarding-No Answer Feature Activity (CFNA-FA)    = ..10...., 2, Authorized but "
          "de-activated",
          " Call Waiting Feature Activity(CW-FA)                    = 11......, 3, Authorized and "
          "activated",
          "Octet 2 : 0x1B, 00011011, 27", " Reserved                                = 00......, 0",
          " Calling Number Identification Restriction Override Feature Activity(CNIROver - FA)    "
          "                    = 01......, 1, Not authorized",
          "Octet 4 : 0x2C, 00101100, 44",
          " Data Privacy Feature Activity (DP-FA) = ....11.., 3, Authorized and activated",
          " Reserved                              = 0010...., 2"}},
        {"IS41_CALLING_FEAT_IND2",
         "E4D9",
         {" CNIP                                  = 11......, 3, Authorized",
          " CNIR                                = ......01, 1, Allowed temporary restriction",
          " Enquiry                             = .101...., 5, Subscriber with full 3-party "
          "service with transfer on busy",
          " Barring for Originating Calls (BOC) = 1......., 1, Barred"}},
        {"IS41_CALLING_FEAT_IND2",
         "0060",
         {" Enquiry                             = .110...., 6, Reserved"}},
        {"IS41_CALLING_FEAT_IND3",
         "5014A91255",
         {" Traffic Classes              = ..010000, 16, Ordinary calling subscriber",
          " Priority (PRI)                   = ....0100, 4, Reserved. Treated as transparent data.",
          " Digit User Type (DUT)                       = ....10.., 2, Reserved. Treated as "
          "'All-digits user' (0)",
          " Emergency Area                = 0001...., 1",
          " Pre Paid Phone Class (PPP)              = 01......, 1, Subscriber defined in PrePay "
          "System (service available)."}},
        {"IS41_CALLING_FEAT_IND3",
         "8000000000",
         {" Malicious Call Tracing (MCT) = 10......, 2, Reserved. Treated as 'Not authorized to "
          "the service ' (0)"}},
        {"IS41_MOB_FEAT_IND",
         "0110130312FF25",
         {"Octet 1 : 0x01, 00000001, 1", "Octet 2 : 0x10, 00010000, 16",
          " MCA Class Value                  = 0000000100010000, 272, Mobile Charging Area.",
          "Octet 3 : 0x13, 00010011, 19",
          " MCA Notification Class (MCN)     = ....0011, 3, Reserved. Treated as 'No notification' "
          "(0).",
          " MCN Activity (MCNA)              = ...1...., 1, MCN Inactive.",
          " Control Channel Capability (CCC) = 00000011, 3, MS is Analog and Digital Control "
          "Channel capable (ACC and DCC).",
          " Mobile Priority Subscriber (MPS) = ....0010, 2, Service Type.",
          " Mobile Subscription Areas (MSA) = 11111111, 255, Subscription area category value "
          "(binary representation).",
          " Charge Rate Category = ....0101, 5, Reserved. Treated as 'No CRO categories' (0).",
          " Reserved             = 0010...., 2"}},
        {"IS41_MOB_FEAT_IND",
         "00000004080000",
         {" MCA Class Value                  = 0000000000000000, 0, Subscriber does not have "
          "mobile "
          "charging area service.",
          " Control Channel Capability (CCC) = 00000100, 4, Reserved.",
          " Mobile Priority Subscriber (MPS) = ....1000, 8, Reserved. Treated as 'No Access to the "
          "Service ' (0)."}},
        {"IS41_TDMA_DATA_FEAT_IND",
         "0E0C",
         {" Group 3 Fax Feature Activity       = ....11.., 3, Authorized and activated",
          "Octet 2 : 0x0C, 00001100, 12",
          " Full rate Data Feature Activity    = ....11.., 3, Authorized and activated"}},
        {"IS41_SYS_CAP",
         "10",
         {"0x10, 00010000, 16",
          " Authentication parameters requested (AUTH)              : .......0, 0, Authentication "
          "Parameters were NOT requested on this system access (AUTH=0 in the OMT).",
          " Signalling message encryption (SE) capability indicator : ......0., 0, Not supported "
          "by "
          "system",
          " SSD shared indicator (SSD)                              : ...1...., 1, SSD Shared",
          " Reserved                                                : 000....., 0"}},
        {"IS41_TRANSACT_CAP",
         "0000",
         {" Profile (PROF)                   = .......0, 0, The system is not capable of "
          "supporting the ANSI-41 C profile parameters.",
          " NAME Capability Indicator (NAMI) = 0......., 0, The system is not CNAP/CNAR capable.",
          " Multiple Terminations  = ....0000, 0, The system cannot accept a termination at this "
          "time (i.e., cannot accept routing information).",
          " Reserved               = 00......, 0"}},
        {"IS41_TRANSACT_CAP",
         "FF35",
         {" Multiple Terminations  = ....0101, 5, The system supports the number of call legs "
          "indicated.",
          " WIN Addressing (WIN A) = ..1....., 1, The system is capable of supporting the Trigger "
          "Address List parameter."}},
        {"IS41_TRIG_CAP",
         "7F7F1F000102",
         {" O_Disconnect (ODisc)                 = .1......, 1, O_Disconnect trigger is supported.",
          " Reserved                             = 0......., 0", "Octet 2 : 0x7F, 01111111, 127",
          " Prior Agreement (PA)                      = .....1.., 1, Sender is capable of "
          "supporting the Prior Agreement trigger.",
          "Octet 3 : 0x1F, 00011111, 31",
          " T_Disconnect (TDisc)                  = ...1...., 1, T_Disconnect trigger is "
          "supported.",
          " Reserved                              = 000....., 0",
          "Octet 4 : 0x00, 00000000, 0, Reserved.", "Octet 5 : 0x01, 00000001, 1, Reserved.",
          "Octet 6 : 0x02, 00000010, 2, Reserved."}},
        {"IS41_TRIG_CAP",
         "000000000000",
         {" O_Disconnect (ODisc)                 = .0......, 0, O_Disconnect trigger is not "
          "supported."}},
        {"IS41_WIN_OP_CAP",
         "02",
         {"0x02, 00000010, 2",
          " Connect Resource WIN Operations Capability (CONN) : Sender is capable of supporting "
          "the ConnectResource , DisconnectResource, Connection FailureReport and ResetTimer "
          "(SSFT timer) operations."}},
        {"IS41_TRIG_TYPE",
         "41",
         {"0x41, 01000001, 65", " Trigger Type : 0x41, 01000001, 65, T_Busy"}},
        {"IS41_TRIG_TYPE", "19", {" Trigger Type : 0x19, 00011001, 25, Intra -LATA_Toll_Call"}},
        {"IS41_TRIG_TYPE", "17", {"...15_Digit"}},
        {"IS41_TRIG_TYPE", "47", {"...Reserved.Treat as value 0."}},
        {"IS41_TRIG_TYPE", "DE", {"...Reserved for EDP-R DP Type Value."}},
        {"IS41_TRIG_TYPE",
         "E0",
         {"...Reserved for TIA/EIA-41 protocol extension. If unknown, treat the same as value 0, "
          "Unspecified."}},
        {"IS41_WIN_TRIG_TYPE_LIST",
         "DD4142",
         {"TDP-N : 11011101, 0xDD", "      : 01000001, 65, 01000001, 0x41T_Busy",
          "      : 01000010, 66, 01000010, 0x42T_No_Answer"}},
        {"IS41_WIN_TRIG_TYPE_LIST", "41DD", {" Unknown Trigger Type : 01000001, 0x41"}},
        {"IS41_WIN_TRIG_TYPE_LIST",
         "DC21DF27",
         {"TDP-R : 11011100, 0xDC", "      : 00100001, 33, 00100001, 0x21Advanced_Termination",
          "EDP-N : 11011111, 0xDF", "      : 00100111, 39, 00100111, 0x27O_Answer"}},
        {"IS41_MWI_FEAT_INF",
         "05",
         {"0x05, 00000101, 5", " MWI Tone Indication (MTI)        = .......1, 1, Required",
          " MWI Announcement Delivery (MAD)  = ......0., 0, Not Required",
          " MWO Delivery (MWO)               = .....1.., 1, Required",
          " Reserved                         = 00000..., 0"}},
        {"IS41_SMS_ORIG_REST",
         "0E01",
         {"0x0E, 00001110, 14",
          " Default                    = ......10, 2, Allow specific. Allow all message "
          "originations unless otherwise blocked or directed.",
          " Force Message Center (FMC) = ....1..., 1, Force Indirect. Force message originations "
          "to use indirect routing through the originating subscriber 's Message Center.",
          " Reserved                   = 0000...., 0"}},
        {"IS41_SMS_TERM_REST",
         "01",
         {" Default              = ......01, 1, Reserved.",
          " Reverse Charges (RC) = .....0.., 0, Block message terminations charged to the "
          "destination.",
          " Reserved             = 00000..., 0"}},
        {"IS41_SERV_DIR",
         "03",
         {"Service Directive                             : 00000011, 3",
          " MWI Announcement Delivery Result (MWI)       : .......1, 1, Valid, Successful",
          " MWO (IS 54B Indicator) Delivery Result (MWO) : ......1., 1, Valid, Successful"}},
        {"IS41_SETUP_CODE",
         "85",
         {"Setup Code                                    : 0x85, 10000101, 133",
          " Allow/Deny indicator (A/D I)                 : 1......., 1, Deny call completion",
          " Pre-call announcement type indicator (PCATI) : .000...., 0, Do not play "
          "announcement; route the call.",
          " Pre-call announcement value (PCAV)           : ....0101, 5, Reserved, treat "
          "transparently;",
          "                                                This values serves to construct a B-",
          "                                                number to the IVR wich is composed",
          "                                                of '*999xx' where xx is the value",
          "                                                of bit D-A in decimal (i.e. 00 to",
          "                                                15)."}},
        {"IS41_SETUP_CODE",
         "71",
         {" Allow/Deny indicator (A/D I)                 : 0......., 0, Allow call completion",
          " Pre-call announcement type indicator (PCATI) : .111...., 7, Unknown.",
          " Pre-call announcement value (PCAV)           : ....0001, 1, Low-balance "
          "announcement."}},
    };
    for (const auto& c : kCases) {
        ExpectLines(Decode(c.type, c.hex), c.lines, std::string(c.type) + " " + c.hex);
    }
}

TEST_F(Is41ParameterTest, FeatureSizeGates) {
    const struct {
        const char* type;
        std::size_t octets;
        bool atLeast;
    } kGates[] = {
        {"IS41_CALLING_FEAT_IND", 4, true},   {"IS41_CALLING_FEAT_IND2", 2, true},
        {"IS41_CALLING_FEAT_IND3", 5, true},  {"IS41_MOB_FEAT_IND", 7, true},
        {"IS41_TDMA_DATA_FEAT_IND", 2, true}, {"IS41_SYS_CAP", 1, false},
        {"IS41_TRANSACT_CAP", 2, false},      {"IS41_TRIG_CAP", 6, false},
        {"IS41_WIN_OP_CAP", 1, false},        {"IS41_TRIG_TYPE", 1, false},
        {"IS41_WIN_TRIG_TYPE_LIST", 2, true}, {"IS41_MWI_FEAT_INF", 1, false},
        {"IS41_SMS_ORIG_REST", 1, true},      {"IS41_SMS_TERM_REST", 1, true},
        {"IS41_SERV_DIR", 1, false},          {"IS41_SETUP_CODE", 1, false},
    };
    for (const auto& g : kGates) {
        const std::string fits(2 * g.octets, 'D');
        EXPECT_NE(Decode(g.type, fits), kNothing) << g.type;
        EXPECT_EQ(Decode(g.type, fits.substr(2)), kNothing) << g.type << " short";
        EXPECT_EQ(Decode(g.type, fits + "DD").empty(), !g.atLeast) << g.type << " long";
    }
    // Octets past the ones a decoder reads add nothing.
    EXPECT_EQ(Decode("IS41_CALLING_FEAT_IND", "E41B5A2C"),
              Decode("IS41_CALLING_FEAT_IND", "E41B5A2CFF"));
    EXPECT_EQ(Decode("IS41_SMS_ORIG_REST", "0E"), Decode("IS41_SMS_ORIG_REST", "0EFFFF"));
}

TEST_F(Is41ParameterTest, ReachedThroughTheTcapSeam) {
    quorvan::Seams().tcap->DecodeIs41Parameter(qd, "IS41_MSCID", "000A05", "MSCID", "");
    EXPECT_EQ(sink.Text().substr(0, 14), "MSCID = 10-5\r\n");
}

}  // namespace
