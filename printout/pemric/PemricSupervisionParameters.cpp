// Switch view, language, precedence, echo control, device and route
// selection, locking, counters, jurisdiction, time supervision and alerting
// parameters. All but the device and route selection are one table each.
#include "framework/QuorvanDecoder.h"
#include "printout/pemric/PemricCodeTables.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

constexpr PemricMeaning kEmptyMeaning{};

// 7210 Switch view, channel and key.
constexpr PemricRow k7210Rows[] = {
    PemricRow::Hex("Switch View", 1, 4, true),
    PemricRow::Hex("Switch View Channel", 5, 4, true),
    PemricRow::Hex("Switch View Key", 9, 2, true),
};
constexpr PemricParameter k7210{PemricLength::Exactly(10), k7210Rows};

// 7214 Language or digit indication.
constexpr RangeText k7214IndicationRows[] = {{0, 0, "Automatic dialled call (no operator)"}};
constexpr PemricMeaning k7214Indication{k7214IndicationRows,
                                        "Digit representing the language spoken by the calling "
                                        "operator"};
constexpr PemricRow k7214Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("LOD indication", 1, 0, 3, k7214Indication),
    PemricRow::BitsValue("Spare", 1, 4, 7),
};
constexpr PemricParameter k7214{PemricLength::Exactly(1), k7214Rows};

// 7223 Precedence.
constexpr RangeText k7223LevelRows[] = {
    {1, 1, "MLPP Priority level 4 = lowest priority"},
    {2, 2, "MLPP Priority level 3 = fourth highest priority"},
    {3, 3, "MLPP Priority level 2 = third highest priority"},
    {4, 4, "MLPP Priority level 1 = second highest priority"},
    {5, 5, "MLPP Priority level 0 = highest priority"},
};
constexpr PemricMeaning k7223Level{k7223LevelRows, "Not used"};
constexpr RangeText k7223LfbRows[] = {
    {0, 0, "LFB allowed"}, {1, 1, "Path reserved"}, {2, 2, "LFB not allowed"}, {3, 3, "unknown"}};
constexpr PemricMeaning k7223Lfb{k7223LfbRows};
constexpr PemricRow k7223Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Precedence level", 1, 0, 3, k7223Level),
    PemricRow::Bits("Spare", 1, 4, 4, kEmptyMeaning),
    PemricRow::Bits("LFB", 1, 5, 6, k7223Lfb),
    PemricRow::Bits("Spare", 1, 7, 7, kEmptyMeaning),
    PemricRow::HexOctets("NI Digits", 2, 2),
    PemricRow::Hex("MLPP service domain", 4, 3, false),
};
constexpr PemricParameter k7223{PemricLength::Exactly(6), k7223Rows};

// 7239 User-to-user call reference validity.
constexpr PemricMeaning k7239Validity{{}, "UT-UT Call Reference Invalid"};
constexpr PemricRow k7239Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Priority", 1, 0, 0, k7239Validity),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7239{PemricLength::Exactly(1), k7239Rows};

// 7240 Origin for time supervision.
constexpr PemricRow k7240Rows[] = {
    PemricRow::Octet(1),
    PemricRow::BitsValue("Origin for Time Supervision", 1, 0, 1),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7240{PemricLength::Exactly(1), k7240Rows};

// 7244 Outgoing side echo control.
constexpr RangeText k7244EchoRows[] = {
    {0, 0, "no indication"},
    {1, 1, "terminating call, IEC included, OEC required"},
    {2, 2, "terminating call, EC on sending block can be enabled"},
    {3, 3, "no Echo Control Device Indicator received from succeeding exchange"},
};
constexpr PemricMeaning k7244Echo{k7244EchoRows};
constexpr PemricRow k7244Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Outgoing Side Echo Control Parameter", 1, 0, 1, k7244Echo),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7244{PemricLength::Exactly(1), k7244Rows};

// 7245 Device, route and echo canceller selection: the flags of octet 1
// switch the further fields on; octet 14 is never read.
constexpr RangeText k7245DeviceRows[] = {
    {0, 0, "Device and Route Selection Information Invalid as random selection"},
    {1, 1,
     "Device and Route Selection Information Valid as individual selection of route or device "
     "specified for test calls (words 2, 3, 4 and 5 are valid)"},
};
constexpr PemricMeaning k7245Device{k7245DeviceRows};
constexpr RangeText k7245EchoRows[] = {
    {0, 0, "Echo Canceller Information Invalid"},
    {1, 1, "Echo Canceller Information Valid (Words 6 and 7 are valid)"},
};
constexpr PemricMeaning k7245Echo{k7245EchoRows};
constexpr PemricRow k7245FlagRows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Device and Route Selection", 1, 0, 0, k7245Device),
    PemricRow::Bits("Echo Canceller Information", 1, 1, 1, k7245Echo),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricRow k7245DeviceRouteRows[] = {
    PemricRow::HexOctets("Block reference of outgoing device", 2, 2, "0x"),
    PemricRow::HexOctets("Internal route number", 4, 2, "0x"),
    PemricRow::HexOctetsDecimal("Device individual", 6, 4),
};
constexpr PemricRow k7245EchoCancellerRows[] = {
    PemricRow::HexOctetsDecimal("Echo Canceller Device Pointer", 10, 4),
};

// 7246 Dynamic locking.
constexpr RangeText k7246LockingRows[] = {
    {0, 0, "no influence of the locking function"},
    {1, 1, "Never give locking in register position"},
    {2, 2, "Always give locking in register position"},
    {3, 3, "Unknown"},
};
constexpr PemricMeaning k7246Locking{k7246LockingRows};
constexpr PemricRow k7246Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Dynamic Locking", 1, 0, 1, k7246Locking),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7246{PemricLength::Exactly(1), k7246Rows};

// 7251 Call quality indicator.
constexpr RangeText k7251QualityRows[] = {{0, 0, "Call is not approved"},
                                          {1, 1, "Call is approved"}};
constexpr PemricMeaning k7251Quality{k7251QualityRows};
constexpr PemricRow k7251Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Call Quality Indicator", 1, 0, 0, k7251Quality),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7251{PemricLength::Exactly(1), k7251Rows};

// 7252 Counter indicators.
constexpr RangeText k7252FirstRows[] = {
    {0, 0, "no indication"},
    {1, 1, "internal congestion counter"},
    {2, 2, "Unsuccessful call counter"},
    {3, 3, "unknown"},
};
constexpr PemricMeaning k7252First{k7252FirstRows};
constexpr RangeText k7252SecondRows[] = {
    {0, 0, "no indication"},
    {1, 1, "Call to/from integrated service or node counter"},
    {2, 2, "call to database counter"},
    {3, 3, "unknown"},
};
constexpr PemricMeaning k7252Second{k7252SecondRows};
constexpr PemricRow k7252Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Indicator-1", 1, 0, 1, k7252First),
    PemricRow::Bits("Indicator-2", 1, 2, 3, k7252Second),
    PemricRow::Bits("Spare", 1, 4, 7),
};
constexpr PemricParameter k7252{PemricLength::Exactly(1), k7252Rows};

// 7253 Originating code of operation and maintenance calls.
constexpr auto k7253CodeRows = PemricOriginatingCodes("Call from special services");
constexpr PemricMeaning k7253Code{k7253CodeRows, "Unknown"};
constexpr PemricRow k7253Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("OMS Originating Code", 1, 0, 3, k7253Code),
    PemricRow::Bits("Spare", 1, 4, 7),
};
constexpr PemricParameter k7253{PemricLength::Exactly(1), k7253Rows};

// 7255 Jurisdiction information.
constexpr RangeText k7255OriginRows[] = {{0, 0, "JIP received from incoming trunk"},
                                         {1, 1, "Exchange defined JIP"}};
constexpr PemricMeaning k7255Origin{k7255OriginRows};
constexpr PemricRow k7255Rows[] = {
    PemricRow::PackedDigits("Jurisdiction information Parameter", 1, 3),
    PemricRow::Bits("JIP Org", 4, 0, 0, k7255Origin),
    PemricRow::Bits("Spare", 4, 1, 7),
};
constexpr PemricParameter k7255{PemricLength::Exactly(4), k7255Rows};

// 7258 Time supervision request levels.
constexpr RangeText k7258Level4Rows[] = {
    {0, 0, "No VORSK time supervision requested on request level 4"},
    {1, 1, "VORSK time supervision requested on request level 4"}};
constexpr PemricMeaning k7258Level4{k7258Level4Rows};
constexpr RangeText k7258Level3Rows[] = {
    {0, 0, "No VORSK time supervision requested on request level 3"},
    {1, 1, "VORSK time supervision requested on request level 3"}};
constexpr PemricMeaning k7258Level3{k7258Level3Rows};
constexpr RangeText k7258Level2Rows[] = {
    {0, 0, "No VORSK time supervision requested on request level 2"},
    {1, 1, "VORSK time supervision requested on request level 2"}};
constexpr PemricMeaning k7258Level2{k7258Level2Rows};
constexpr RangeText k7258Level1Rows[] = {
    {0, 0, "No VORSK time supervision requested on request level 1"},
    {1, 1, "VORSK time supervision requested on request level 1"}};
constexpr PemricMeaning k7258Level1{k7258Level1Rows};
constexpr PemricRow k7258Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Level 4 indicator", 1, 0, 0, k7258Level4),
    PemricRow::Bits("Level 3 indicator", 1, 1, 1, k7258Level3),
    PemricRow::Bits("Level 2 indicator", 1, 2, 2, k7258Level2),
    PemricRow::Bits("Level 1 indicator", 1, 3, 3, k7258Level1),
    PemricRow::BitsValue("Spare", 1, 4, 7),
};
constexpr PemricParameter k7258{PemricLength::Exactly(1), k7258Rows};

// 7260 Alerting and drop-back indicators.
constexpr RangeText k7260AlertingRows[] = {{0, 0, "no indication"},
                                           {1, 1, "redirect possible before alerting"}};
constexpr PemricMeaning k7260Alerting{k7260AlertingRows};
constexpr RangeText k7260DroppingRows[] = {
    {0, 0, "Drop back indication will lead to dropping of the call"},
    {1, 1, "Drop back indication will lead to rerouting of the call"}};
constexpr PemricMeaning k7260Dropping{k7260DroppingRows};
constexpr PemricRow k7260Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Alerting Indicator", 1, 0, 0, k7260Alerting),
    PemricRow::Bits("Dropping Possible Indicator", 1, 1, 1, k7260Dropping),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7260{PemricLength::Exactly(1), k7260Rows};

}  // namespace

void DecodePemric7210(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7210, parameter, indent);
}

void DecodePemric7214(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7214, parameter, indent);
}

void DecodePemric7223(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7223, parameter, indent);
}

void DecodePemric7239(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7239, parameter, indent);
}

void DecodePemric7240(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7240, parameter, indent);
}

void DecodePemric7244(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7244, parameter, indent);
}

void DecodePemric7245(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 14)) return;
    const int flags = f.FieldValue(1, 0, 1);
    PrintPemricRows(f, k7245FlagRows, length);
    if ((flags & 1) != 0) PrintPemricRows(f, k7245DeviceRouteRows, length);
    if ((flags & 2) != 0) PrintPemricRows(f, k7245EchoCancellerRows, length);
}

void DecodePemric7246(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7246, parameter, indent);
}

void DecodePemric7251(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7251, parameter, indent);
}

void DecodePemric7252(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7252, parameter, indent);
}

void DecodePemric7253(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7253, parameter, indent);
}

void DecodePemric7255(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7255, parameter, indent);
}

void DecodePemric7258(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7258, parameter, indent);
}

void DecodePemric7260(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7260, parameter, indent);
}

}  // namespace quorvan
