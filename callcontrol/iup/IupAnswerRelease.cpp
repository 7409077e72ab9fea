// The interconnect user part's answer, release and service contents (ACM,
// ANS, CNA, CDB, REL, RES, SAD, SUS, SIM, SWP) and the fields only they
// carry: CNA reason and diagnostics, facility and service indicator codes,
// CUG interlock code, network address extension and the spare octet.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "callcontrol/iup/Iup.h"
#include "callcontrol/iup/IupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

using iup::Cat;
using iup::EmptyValueLine;
using iup::FieldValue;
using iup::MeaningValue;
using iup::OctetValue;
using iup::Upper;

constexpr std::string_view kReserved = "Reserved";

// ---- Tables ----

constexpr ValueText kChargeIndicator[] = {{0, "No charge"}, {1, "Charge"}};

constexpr ValueText kLastPartyRelease[] = {{0, "Invoke normal (calling party) release"},
                                           {1, "Invoke last party release"}};

constexpr ValueText kInterworkingIndicators[] = {
    {0,
     "Analogue interworking encountered within the PSTN or call encounters an analogue or "
     "digital signalling system of lesser capability than C7 IUP, ie. Group 7 messages are not "
     "supported."},
    {1,
     "Fully digital internodal transmission path available with message based signalling of "
     "equivalent capability to C7 IUP, connecting a digitally-connected customer/PBX."},
    {2,
     "Fully digital internodal transmission path available with message based signalling of "
     "equivalent capability to C7 IUP, connecting an analogue-connected customer/PBX."},
    {16, "Interpret as value 0."},
    {17,
     "Fully digital internodal transmission path available with C7(IUP) signalling (or "
     "equivalent), accessing a digital private network."},
    {18,
     "Fully digital internodal transmission path available with C7(IUP) signalling (or "
     "equivalent), accessing a digital private network; analogue part of private network "
     "encountered, (early backward transmission path requested)."},
};

constexpr ValueText kIncomingEchoControl[] = {{0, "Incoming half echo control device not included"},
                                              {1, "Incoming half echo control device included"}};

constexpr ValueText kTypesOfAnswer[] = {{0, "Non chargeable"}, {1, "Chargeable"}};

constexpr ValueText kCnaReasons[] = {
    {0, "Number Unobtainable"},
    {1, "Address Incomplete"},
    {2, "Network Termination"},
    {3, "Service Unavailable"},
    {4, "Subscriber Incompatible"},
    {5, "Subscriber Transferred"},
    {7, "Congestion (Not Re - routing)"},
    {8, "Subscriber Engaged"},
    {9, "Subscriber Out of Order"},
    {10, "Subscriber Controlled Incoming Calls Barred"},
    {12, "Network Protective Controls"},
    {13, "Rejected Diverted Call"},
    {14, "Selective call barring"},
    {18, "Remote Procedure Error"},
    {19, "Service Incompatible"},
    {24, "Facility not Registered"},
    {30, "NAE Error"},
    {33, "Temporary Out of Service"},
    {34, "protocol Violation"},
    {36, "Operator Priority Access"},
    {41, "CUG Access Barred"},
    {45, "DTE not Controlled"},
    {46, "DTE Not Uncontrolled"},
    {48, "Subscriber Call Termination"},
    {53, "Flow Controlled"},
    {54, "Out of catchment area"},
    {55, "Translation out of service"},
    {56, "Permanent Incoming Calls Barred"},
    {57, "Spare Number/Spare Code"},
    {58, "Anonymous Call Rejection"},
};

// Diagnostics after congestion (7) and subscriber engaged (8).
constexpr ValueText kCallCompletionDiagnostics[] = {{0, "No Information"},
                                                    {1, "CCBS possible using SCCP/TCAP"},
                                                    {2, "CCBS not possible using SCCP/TCAP"}};
constexpr ValueText kOtherDiagnostics[] = {{0, "No Information"}};

constexpr ValueText kReleaseReasons[] = {
    {2, "Network Termination"},          {31, "No Reply"},
    {32, "Service Termination"},         {34, "protocol Violation"},
    {36, "Operator Priority Access"},    {47, "Null (Unknown)"},
    {48, "Subscriber Call Termination"},
};

constexpr ValueText kCallLogIndicators[] = {{0, "Call log not required"},
                                            {1, "Generate call log if call is answered"},
                                            {2, "Generate call log unconditionally"}};
constexpr ValueText kCallLogCli[] = {{0, "CLI request not required for call logging"},
                                     {1, "Request CLI for call logging record"}};
constexpr ValueText kScpIndicators[] = {
    {0, "No information (Length of CDB SCP Information set to 0)"},
    {1, "Reason for Termination"},
    {128, "Number portability"}};
constexpr RangeText kScpLengths[] = {{0, 0, "No information"},
                                     {1, 9, "Length of CDB SCP Information"}};
constexpr ValueText kCallingLineInformation[] = {{0, "No CLI information included"},
                                                 {1, "Full Calling Line Identity included"}};

constexpr ValueText kExtensionBit[] = {{0, "Next octet is not valid"}, {1, "Next octet is valid"}};
constexpr ValueText kTypesOfInformation[] = {
    {0, "Speech"}, {1, "Speech"},   {2, "Data"},      {3, "Data"},
    {4, "Telex"},  {5, "Videotex"}, {6, "Facsimile"}, {7, "SSTV"},
};
// Data rates of type 2 with a second octet, and without one (each text
// ends with a blank).
constexpr ValueText kDataRatesExtended[] = {
    {0, "64000 bit/s"}, {1, "56000 bit/s"}, {2, "48000 bit/s"}, {3, "32000 bit/s"},
    {4, "19200 bit/s"}, {5, "16000 bit/s"}, {6, "14400 bit/s"}, {7, "12000 bit/s"},
    {8, "9600 bit/s"},  {9, "8000 bit/s"},  {10, "7200 bit/s"}, {11, "4800 bit/s"},
    {12, "3600 bit/s"}, {13, "2400 bit/s"}, {14, "1200 bit/s"}, {15, "600 bit/s"},
};
constexpr ValueText kDataRatesSingle[] = {
    {1, "48000 bit/s (6+2 rate adaptation) "},
    {2, "9600 bit/s (6+2 rate adaptation) "},
    {4, "4800 bit/s (6+2 rate adaptation) "},
    {5, "2400 bit/s (6+2 rate adaptation) "},
    {8, "64000 bit/s "},
    {11, "8000 bit/s in bit 1 "},
    {12, "4800 bit/s (5 octet frame in bit 1) "},
    {13, "2400 bit/s (half of 5 octet frame in bit 1) "},
    {14, "8000 bit/s multisampled "},
    {15, "64000 bit/s multisampled "},
};
constexpr ValueText kSecondOctetRates[] = {
    {0, "Multisampled asynchronous (no terminal attributes)"},
    {1, "Reserved"},
    {2, "Reserved"},
    {3, "Reserved"},
    {4, "Synchronous"},
    {5, "Asynchronous with 1 stop bit"},
    {6, "Asynchronous with 1.5 stop bit"},
    {7, "Asynchronous with 2.0 stop bit"},
};
constexpr ValueText kDuplexModes[] = {{0, "Full Duplex (FDX)"}, {1, "Half Duplex (HDX)"}};
constexpr ValueText kByteTiming[] = {{0, "Not provided"}, {1, "Provided"}};
constexpr ValueText kSynchronousFormats[] = {{0, "Anonymous or unformatted"},
                                             {1, "X.25 Packet Mode"}};
constexpr ValueText kNetworkClock[] = {{0, "Clock locked to transmission"},
                                       {1, "Bits E4/E5/E6 indicate phase"}};
constexpr ValueText kAsynchronousFormats[] = {{0, "Unspecified number of data bits"},
                                              {1, "5 data bits"},
                                              {2, "7 data bits"},
                                              {3, "8 data bits"}};
constexpr ValueText kFlowControl[] = {{0, "TA does not have capability"},
                                      {1, "TA has ESRA capability"}};

constexpr ValueText kSimCodes[] = {
    {0, "No Information"},
    {1, "Called Line Identity"},
    {2,
     "Facility Indicator Code (FIC), Service Indicator Code (SIC), CUG Interlock Code (CIC), "
     "Calling Line Identity (CLI)"},
    {3, "Facility Indicator Code (FIC), Service Indicator Code (SIC), Calling Line Identity (CLI)"},
    {4,
     "Facility Indicator Code (FIC), Service Indicator Code (SIC), CUG Interlock Code (CIC), "
     "Calling Line Identity (CLI), Network Address Extension (NAE)"},
    {5,
     "Facility Indicator Code (FIC), Calling Line Identity (CLI), Service Indicator Code (SIC), "
     "Network Address Extension (NAE)"},
    {6, "Facility Indicator Code (FIC)"},
    {7, "Facility Indicator Code (FIC), Calling Line Identity (CLI)"},
};

constexpr ValueText kFacilityIndicatorCodes[] = {
    {0, "No Information"},
    {2, "CUG with Outgoing Access"},
    {3, "User-to-User Data Service available"},
    {4, "User-to-User Data Service available and data following"},
    {5, "CUG with Outgoing Access + User-to-User Data Service available"},
    {6, "CUG with Outgoing Access + User-to-User Data Service available and data following"},
};

// The fields of a SIM type, in order from octet 3.
enum class SimField : std::uint8_t { kFic, kSic, kCug, kSpare, kLine, kNae };

struct SimType {
    int number;
    int icc;
    int irc1;  // the IRC values that make the type (irc2 -1 when only one)
    int irc2;
    std::string_view line;
    int count;
    std::array<SimField, 6> fields;
};

using enum SimField;
constexpr SimType kSimTypes[] = {
    {1, 0, 3, -1, "  SIM Type 1 (SIM A)", 0, {}},
    {2, 3, 1, 7, "  SIM Type 2 (SIM B)", 4, {kFic, kSic, kSpare, kLine}},
    {3, 2, 1, 7, "  SIM Type 3 (SIM B)", 5, {kFic, kSic, kCug, kSpare, kLine}},
    {4, 1, 0, -1, "  SIM Type 4 (SIM C)", 1, {kLine}},
    {5, 5, 7, -1, "  SIM Type 5 (SIM B)", 5, {kFic, kSic, kSpare, kLine, kNae}},
    {6, 4, 7, -1, "  SIM Type 6 (SIM B)", 6, {kFic, kSic, kCug, kSpare, kLine, kNae}},
    {7, 6, 3, 5, "  SIM Type 7 (SIM A)", 1, {kFic}},
    {8, 7, 0, -1, "  SIM Type 8 (SIM C)", 3, {kFic, kSpare, kLine}},
};

// A line per reserved bit from `first` to `last`: the label and the bit's
// number, meaning "Reserved".
void PrintReservedBits(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at,
                       int first, int last, std::string_view label) {
    for (int bit = first; bit <= last; ++bit) {
        ctx.Printer().PrintLine(indent, Cat(label, std::to_string(bit)),
                                MeaningValue(octets, at, bit, bit, kReserved));
    }
}

}  // namespace

// ---- Address complete and answer ----

int DecodeIupAddressComplete(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    const std::string t = Cat(indent, " ");
    EmptyValueLine(ctx, t, Upper("ACM Indicators"));

    ctx.Printer().PrintLine(t, " Octet-1", OctetValue(octets, 0));
    DecodeIupCalledPartyCategory(ctx, octets, Cat(indent, "  "));
    PrintReservedBits(ctx, t, octets, 0, 7, 8, "  ACM_O1_B");

    const int o2 = 1;
    ctx.Printer().PrintLine(t, " Octet-2", OctetValue(octets, o2));
    PrintReservedBits(ctx, t, octets, o2, 1, 6, "  ACM_O2_B");
    ctx.Printer().PrintLine(t, "  Charge Indicator",
                            MeaningValue(octets, o2, 7, 7, kChargeIndicator, {}));
    PrintReservedBits(ctx, t, octets, o2, 8, 8, "  ACM_O2_B");

    const int o3 = 2;
    ctx.Printer().PrintLine(t, " Octet-3", OctetValue(octets, o3));
    ctx.Printer().PrintLine(t, "  Last Party Release (LPR)",
                            MeaningValue(octets, o3, 1, 1, kLastPartyRelease, {}));
    ctx.Printer().PrintLine(t, "  Interworking Indicators",
                            MeaningValue(octets, o3, 2, 6, kInterworkingIndicators, kReserved));
    ctx.Printer().PrintLine(t, "  Echo Control Device (ECD)",
                            MeaningValue(octets, o3, 7, 7, kIncomingEchoControl, {}));
    PrintReservedBits(ctx, t, octets, o3, 8, 8, "  ACM_O3_B");
    return 3;
}

int DecodeIupAnswer(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    ctx.Printer().PrintLine(indent, " Octet-1", OctetValue(octets, 0));
    ctx.Printer().PrintLine(indent, "  Type of Answer",
                            MeaningValue(octets, 0, 1, 4, kTypesOfAnswer, kReserved));
    PrintReservedBits(ctx, indent, octets, 0, 5, 8, "  ANS_O1_B");
    return 1;
}

// ---- Connection not admitted and release ----

int DecodeIupCnaReason(DecodeContext& ctx, const OctetView& octets, int& reason,
                       std::string_view indent) {
    reason = octets.Peek().value_or(0);
    ctx.Printer().PrintLine(Cat(indent, " "), Upper("CNA Reason"),
                            MeaningValue(octets, 0, 1, 8, kCnaReasons, kReserved));
    return 1;
}

int DecodeIupCnaDiagnostics(DecodeContext& ctx, const OctetView& octets, int reason,
                            std::string_view indent) {
    const bool callCompletion = reason == 7 || reason == 8;
    ctx.Printer().PrintLine(
        Cat(indent, " "), Upper("CNA Diagnostics"),
        callCompletion ? MeaningValue(octets, 0, 1, 8, kCallCompletionDiagnostics, kReserved)
                       : MeaningValue(octets, 0, 1, 8, kOtherDiagnostics, kReserved));
    return 1;
}

int DecodeIupReleaseReason(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    ctx.Printer().PrintLine(Cat(indent, " "), Upper("Release reason"),
                            MeaningValue(octets, 0, 1, 8, kReleaseReasons, kReserved));
    return 1;
}

int DecodeIupReservedOctet(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    ctx.Printer().PrintLine(indent, "  Reserved", OctetValue(octets, 0));
    return 1;
}

// ---- Call drop-back ----

int DecodeIupCallDropBack(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    ctx.Printer().PrintLine(indent, Upper("CDB Call Log Indicators"), OctetValue(octets, 0));
    ctx.Printer().PrintLine(indent, " Call Log Indicators",
                            MeaningValue(octets, 0, 1, 4, kCallLogIndicators, kReserved));
    ctx.Printer().PrintLine(indent, " Call Log Indicators",
                            MeaningValue(octets, 0, 5, 7, kReserved));
    ctx.Printer().PrintLine(indent, " Call Log CLI Indicators",
                            MeaningValue(octets, 0, 8, 8, kCallLogCli, {}));

    EmptyValueLine(ctx, indent, "CDB SCP Information");
    const int f = octets.Peek(1).value_or(0);
    ctx.Printer().PrintLine(indent, " CDB SCP Information Indicator",
                            MeaningValue(octets, 1, 1, 8, kScpIndicators, kReserved));
    const int m = octets.Peek(2).value_or(0);
    ctx.Printer().PrintLine(indent, " Length of CDB SCP Information",
                            MeaningValue(octets, 2, 1, 8, kScpLengths, kReserved));

    const int scp = 3;
    int next = scp;
    if (f == 0 || m == 0) {
        next = scp;
    } else if (f == 1 && m == 1) {
        int reason = 0;
        next = scp + DecodeIupCnaReason(ctx, OctetsFrom(octets, scp), reason, Cat(indent, "  "));
    } else {
        for (int k = 0; k < m; ++k)
            ctx.Printer().PrintLine(indent, " Octet", OctetValue(octets, scp + k));
        next = scp + m;
    }

    const int w = octets.Peek(next).value_or(0);
    ctx.Printer().PrintLine(indent, Upper("CDB Calling Line Information Indicator"),
                            OctetValue(octets, next) + ", " +
                                std::string(LookupText(kCallingLineInformation, w, kReserved)));
    ++next;
    const std::string inner = Cat(indent, " ");
    if (w == 1) next += DecodeIupLineIdentity(ctx, OctetsFrom(octets, next), inner);
    return next + DecodeIupCalledAddress(ctx, OctetsFrom(octets, next), "CDB", inner);
}

// ---- Service indicator code and swap ----

int DecodeIupServiceIndicatorCode(DecodeContext& ctx, const OctetView& octets,
                                  std::string_view indent) {
    const int octet = octets.Peek().value_or(0);
    const bool extended = (octet & 0x80) != 0;
    const int type = (octet >> 4) & 7;
    ctx.Printer().PrintLine(indent, "   Service Indicator Code (SIC) ( Octet-1)",
                            OctetValue(octets, 0));
    ctx.Printer().PrintLine(indent, "    Extension bit",
                            MeaningValue(octets, 0, 8, 8, kExtensionBit, {}));
    ctx.Printer().PrintLine(indent, "    Type of Information",
                            MeaningValue(octets, 0, 5, 7, kTypesOfInformation, {}));
    std::string rate;
    if (type != 2) {
        rate = MeaningValue(octets, 0, 1, 4, "");
    } else if (extended) {
        rate = MeaningValue(octets, 0, 1, 4, kDataRatesExtended, {});
    } else {
        rate = MeaningValue(octets, 0, 1, 4, kDataRatesSingle, "Reserved ");
    }
    ctx.Printer().PrintLine(indent, "    Speech Characteristics/Data Rate", rate);
    if (!extended) return 1;

    const int o2 = 1;
    const int rates = octets.Peek(1).value_or(0) & 7;
    ctx.Printer().PrintLine(indent, "   Service Indicator Code (SIC) ( Octet-2)",
                            OctetValue(octets, o2));
    ctx.Printer().PrintLine(indent, "    Data Rates",
                            MeaningValue(octets, o2, 1, 3, kSecondOctetRates, {}));
    ctx.Printer().PrintLine(indent, "    Duplex Mode",
                            MeaningValue(octets, o2, 4, 4, kDuplexModes, {}));
    if (rates == 4) {
        ctx.Printer().PrintLine(indent, "    Byte Timing",
                                MeaningValue(octets, o2, 5, 5, kByteTiming, {}));
        ctx.Printer().PrintLine(indent, "    Data Format",
                                MeaningValue(octets, o2, 6, 6, kSynchronousFormats, {}));
        ctx.Printer().PrintLine(indent, "    Network Independent Clock",
                                MeaningValue(octets, o2, 7, 7, kNetworkClock, {}));
    } else if (rates >= 5) {
        ctx.Printer().PrintLine(indent, "    Data Format",
                                MeaningValue(octets, o2, 5, 6, kAsynchronousFormats, {}));
        ctx.Printer().PrintLine(indent, "    Flow Control",
                                MeaningValue(octets, o2, 7, 7, kFlowControl, {}));
    }
    ctx.Printer().PrintLine(indent, "    Reserved", MeaningValue(octets, o2, 8, 8, kReserved));
    return 2;
}

// ---- Composite service information and its fields ----

std::string_view GetIupSimCodeName(int code) {
    return LookupText(kSimCodes, code, kReserved);
}

void PrintIupInvalidSimType(DecodeContext& ctx) {
    EmptyValueLine(ctx, "", "   ERROR : Invalid SIM Type");
}

int DecodeIupFacilityIndicatorCode(DecodeContext& ctx, const OctetView& octets, int simType) {
    const int v = OctetView(octets).U16(ByteOrder::kLittleEndian);
    std::string value = GetBitMapFromDecimal(v, 0, 15, 16) + ", " + std::to_string(v) + ", " +
                        std::string(LookupText(kFacilityIndicatorCodes, v, kReserved));
    const bool notAllowed =
        (simType == 2 && v != 0 && v != 3 && v != 5) || (simType == 7 && v != 0 && v != 3);
    if (notAllowed) value += ", This value not allowed for SIM Type-" + std::to_string(simType);
    ctx.Printer().PrintLine("", "   Facility Indicator Code (FIC)", value);
    return 2;
}

int DecodeIupSpareOctet(DecodeContext& ctx, const OctetView& octets) {
    ctx.Printer().PrintLine("", Upper("   Spare Octet"), OctetValue(octets, 0));
    return 1;
}

int DecodeIupCugInterlockCode(DecodeContext& ctx, const OctetView& octets) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    EmptyValueLine(ctx, "", "   Closed User Group (CUG) Interlock Code");
    std::string dnic;
    OctetView cursor = octets;
    for (int k = 0; k < 2; ++k) {
        const int octet = cursor.U8();
        dnic += kDigits[static_cast<std::size_t>(octet & 0xF)];
        dnic += kDigits[static_cast<std::size_t>((octet >> 4) & 0xF)];
    }
    ctx.Printer().PrintLine("", Upper("    Data/Interim Network ID Code (DNIC)/(INIC)"), dnic);
    const int code = cursor.U16(ByteOrder::kLittleEndian);
    ctx.Printer().PrintLine("", "    CUG Interlock Code", std::to_string(code));
    return 4;
}

int DecodeIupNetworkAddressExtension(DecodeContext& ctx, const OctetView& octets) {
    EmptyValueLine(ctx, "", "   Network Address Extension (NAE)");
    const int n = octets.Peek().value_or(0);
    ctx.Printer().PrintLine("", "    NAE Character Count", FieldValue(octets, 0, 1, 8));
    for (int k = 1; k <= n; ++k) {
        const int code = octets.Peek(k).value_or(0);
        // A control character taken from the octet prints as a blank.
        ctx.Printer().PrintLine("", "    NAE Character",
                                FieldValue(octets, 0 + k, 1, 8) + ", = " + PrintableChar(code));
    }
    return 1 + n;
}

int DecodeIupCompositeService(DecodeContext& ctx, const OctetView& octets,
                              std::string_view indent) {
    const int a = octets.Peek(0).value_or(0);
    const int b = octets.Peek(1).value_or(0);
    ctx.Printer().PrintLine("", Upper("  Information Contained Code (ICC)"),
                            MeaningValue(octets, 0, 1, 8, GetIupSimCodeName(a)));
    ctx.Printer().PrintLine("", Upper("  Information Requested Code (IRC)"),
                            MeaningValue(octets, 1, 1, 8, GetIupSimCodeName(b)));
    const SimType* type = nullptr;
    for (const SimType& t : kSimTypes) {
        if (t.icc == a && (t.irc1 == b || t.irc2 == b)) type = &t;
    }
    int next = 2;
    if (type == nullptr) {
        PrintIupInvalidSimType(ctx);
        return next;
    }
    EmptyValueLine(ctx, "", type->line);
    const std::string lineIndent = Cat(indent, "  ");
    for (int k = 0; k < type->count; ++k) {
        const SimField field = type->fields[static_cast<std::size_t>(k)];
        switch (field) {
            case kFic:
                next += DecodeIupFacilityIndicatorCode(ctx, OctetsFrom(octets, next), type->number);
                break;
            case kSic:
                next += DecodeIupServiceIndicatorCode(ctx, OctetsFrom(octets, next), "");
                break;
            case kCug:
                next += DecodeIupCugInterlockCode(ctx, OctetsFrom(octets, next));
                break;
            case kSpare:
                next += DecodeIupSpareOctet(ctx, OctetsFrom(octets, next));
                break;
            case kLine:
                next += DecodeIupLineIdentity(ctx, OctetsFrom(octets, next), lineIndent);
                break;
            case kNae:
                next += DecodeIupNetworkAddressExtension(ctx, OctetsFrom(octets, next));
                break;
        }
    }
    return next;
}

}  // namespace quorvan
