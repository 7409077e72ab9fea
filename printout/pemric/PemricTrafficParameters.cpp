// Origin, priority, end-of-selection, protection and traffic activity
// parameters, the user-to-user indicators and the user group call. The type
// of indicator takes its table from the type of seizure elsewhere in the
// message; the rest are one table each.
#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/charging/TrafficActivityTables.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricCodeTables.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

// 7175 Originating code.
constexpr auto k7175CodeRows =
    PemricOriginatingCodes("Call from integrated special service module/node");
constexpr PemricMeaning k7175Code{k7175CodeRows};
constexpr PemricRow k7175Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Originating Code", 1, 0, 3, k7175Code),
    PemricRow::Bits("Spare", 1, 4, 7),
};
constexpr PemricParameter k7175{PemricLength::Exactly(1), k7175Rows};

// 7177 Originating transport area: the meaning alone.
constexpr RangeText k7177AreaRows[] = {
    {0, 0, "Any own Transport area (default)"},
    {1, 254,
     "Transport Area (transport area served by this mobile Switching Center (MSC), or "
     "neighbouring MSC)."},
    {255, 255,
     "Any other Transport Area (transport area not served by this Mobile Switching Center (MSC), "
     "can be used for a transport area served by the neighbouring MSC)."},
};
constexpr PemricMeaning k7177Area{k7177AreaRows};
constexpr PemricRow k7177Rows[] = {PemricRow::Meaning("Originating Transport Area", 1, k7177Area)};
constexpr PemricParameter k7177{PemricLength::Exactly(1), k7177Rows};

// 7180 Priority.
constexpr RangeText k7180PriorityRows[] = {
    {0, 0, "No priority"},
    {1, 1, "Priority during normal state"},
    {2, 2, "Priority during alarm state 1"},
    {3, 3, "Priority during all states"},
};
constexpr PemricMeaning k7180Priority{k7180PriorityRows};
constexpr PemricRow k7180Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Priority", 1, 0, 1, k7180Priority),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7180{PemricLength::Exactly(1), k7180Rows};

// 7184 End-of-selection information and codes; octet 2 is not read.
constexpr RangeText k7184InformationRows[] = {
    {0x00, 0x00, "EOS Information field is not valid"},
    {0x21, 0x21, "Access barred"},
    {0x22, 0x22, "Transferred subscriber"},
    {0x23, 0x23, "Busy subscriber"},
    {0x24, 0x24, "Busy subscriber with callback protection"},
    {0x25, 0x25, "Unallocated Number"},
    {0x26, 0x26, "Address incomplete"},
    {0x27, 0x27,
     "Call transfer protection, that is Case follow meCase  not allowed to this subscriber"},
    {0x28, 0x28, "Subscriber line out of order"},
    {0x29, 0x29, "Intercepted subscriber"},
    {0x2A, 0x2A, "Supervised by an operator Trunk offering marked."},
    {0x2B, 0x2B, "Rerouting to service centre"},
    {0x2C, 0x2C, "Line lock out"},
    {0x2D, 0x2D, "Send acceptance tone. Only used at subscriber services"},
    {0x2E, 0x2E, "No answer/incompatible destination (used for ISDN)"},
    {0x2F, 0x2F, "Send refusal tone. Only used at subscriber services"},
    {0x33, 0x33, "Digital path not provided"},
    {0x34, 0x34, "Congestion without differentiation"},
    {0x35, 0x35, "Time Release"},
    {0x36, 0x36, "Technical fault"},
    {0x37, 0x37, "Congestion in group selection network"},
    {0x38, 0x38, "Lack of device"},
    {0x39, 0x39, "Congestion in subscriber selection network"},
    {0x3A, 0x3A, "Congestion in international network"},
    {0x3B, 0x3B, "Congestion in national network"},
    {0x3C, 0x3C, "Conditional congestion (Region option)"},
    {0x3D, 0x3D, "Route congestion"},
    {0x3E, 0x3E, "Unpermitted traffic case"},
    {0x3F, 0x3F, "No call acknowledgement from mobile subscriber"},
};
constexpr PemricMeaning k7184Information{k7184InformationRows};
constexpr PemricRow k7184Rows[] = {
    PemricRow::HexOctet("EOS Information", 1, k7184Information),
    PemricRow::Decimal("First EOS Code", 3, 2, true),
    PemricRow::Decimal("Last analyzed EOS Code leading to release", 5, 2, true),
};
constexpr PemricParameter k7184{PemricLength::Exactly(6), k7184Rows};

// 7185 Reason for calling line identity presentation failure.
constexpr RangeText k7185ReasonRows[] = {
    {0, 0, "Spare"},
    {1, 1, "User's request"},
    {2, 2, "Interaction with other service"},
    {3, 3, "Public telephone origination"},
    {4, 62, "Spare"},
    {63, 63, "Reserved for extension"},
};
constexpr PemricMeaning k7185Reason{k7185ReasonRows, "unknown"};
constexpr PemricRow k7185Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Reason for CLIP failure", 1, 0, 6, k7185Reason),
    PemricRow::Bits("Extension indicator", 1, 7, 7),
};
constexpr PemricParameter k7185{PemricLength::Exactly(1), k7185Rows};

// 7197 Tone protection information.
constexpr RangeText k7197ToneRows[] = {{0, 0, "Tone sending allowed"},
                                       {1, 1, "Tone sending not allowed"}};
constexpr PemricMeaning k7197Tone{k7197ToneRows};
constexpr PemricRow k7197Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Tone Protection Information", 1, 0, 0, k7197Tone),
    PemricRow::BitsValue("Spare", 1, 1, 7),
};
constexpr PemricParameter k7197{PemricLength::Exactly(1), k7197Rows};

// 7198 Transmission break protection (both meanings end in a blank).
constexpr RangeText k7198BreakRows[] = {{0, 0, "Transmission breaks allowed "},
                                        {1, 1, "Transmission breaks not allowed "}};
constexpr PemricMeaning k7198Break{k7198BreakRows};
constexpr PemricRow k7198Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Transmission Break Protection", 1, 0, 0, k7198Break),
    PemricRow::BitsValue("Spare", 1, 1, 7),
};
constexpr PemricParameter k7198{PemricLength::Exactly(1), k7198Rows};

// 7202 Type of indicator: the call table (type of seizure 2) and the
// supplementary service table (type of seizure 3).
constexpr PemricMeaning k7202Call{kTrafficCallIndicators};
constexpr PemricMeaning k7202Service{kTrafficServiceIndicators};
constexpr int kTypeOfSeizureTag = 204;

// 7203 Type of procedure.
constexpr PemricMeaning k7203Procedure{kTrafficProcedureTypes, "Unknown"};
constexpr PemricRow k7203Rows[] = {
    PemricRow::Bits("Type Of Procedure (TOP)", 1, 0, 7, k7203Procedure)};
constexpr PemricParameter k7203{PemricLength::Exactly(1), k7203Rows};

// 7204 Type of seizure.
constexpr PemricMeaning k7204Seizure{kTrafficSeizureTypes, "Unknown"};
constexpr PemricRow k7204Rows[] = {PemricRow::Bits("Type Of Seizure (TOS)", 1, 0, 7, k7204Seizure)};
constexpr PemricParameter k7204{PemricLength::Exactly(1), k7204Rows};

// 7206 User-to-user indicators: the services' meanings are the request's
// or the response's by bit 0.
constexpr RangeText k7206TypeRows[] = {{0, 0, "Request"}, {1, 1, "Response"}};
constexpr PemricMeaning k7206Type{k7206TypeRows};
constexpr RangeText k7206RequestRows[] = {{0, 0, "no information"},
                                          {1, 1, "spare"},
                                          {2, 2, "request, not essential"},
                                          {3, 3, "request, essential"}};
constexpr PemricMeaning k7206Request{k7206RequestRows};
constexpr RangeText k7206ResponseRows[] = {
    {0, 0, "no information"}, {1, 1, "not provided"}, {2, 2, "provided"}, {3, 3, "unknown"}};
constexpr PemricMeaning k7206Response{k7206ResponseRows};
constexpr RangeText k7206DiscardRows[] = {
    {0, 0, "no information"}, {1, 1, "User-to-user information discarded by the network"}};
constexpr PemricMeaning k7206Discard{k7206DiscardRows};
constexpr PemricRow k7206RequestRowsTable[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Type", 1, 0, 0, k7206Type),
    PemricRow::Bits("Service 1", 1, 1, 2, k7206Request),
    PemricRow::Bits("Service 2", 1, 3, 4, k7206Request),
    PemricRow::Bits("Service 3", 1, 5, 6, k7206Request),
    PemricRow::Bits("Network discard indicator", 1, 7, 7, k7206Discard),
};
constexpr PemricRow k7206ResponseRowsTable[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Type", 1, 0, 0, k7206Type),
    PemricRow::Bits("Service 1", 1, 1, 2, k7206Response),
    PemricRow::Bits("Service 2", 1, 3, 4, k7206Response),
    PemricRow::Bits("Service 3", 1, 5, 6, k7206Response),
    PemricRow::Bits("Network discard indicator", 1, 7, 7, k7206Discard),
};
constexpr PemricParameter k7206AsRequest{PemricLength::Exactly(1), k7206RequestRowsTable,
                                         PemricIndent::kGiven};
constexpr PemricParameter k7206AsResponse{PemricLength::Exactly(1), k7206ResponseRowsTable,
                                          PemricIndent::kGiven};

// 7208 User group call.
constexpr RangeText k7208GroupRows[] = {{0, 0, "normal call"}, {1, 1, "CUG internal call"}};
constexpr PemricMeaning k7208Group{k7208GroupRows};
constexpr PemricRow k7208Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("User Group Call", 1, 0, 0, k7208Group),
    PemricRow::BitsValue("Spare", 1, 1, 7),
};
constexpr PemricParameter k7208{PemricLength::Exactly(1), k7208Rows};

}  // namespace

void DecodePemric7175(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7175, parameter, indent);
}

void DecodePemric7177(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7177, parameter, indent);
}

void DecodePemric7180(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7180, parameter, indent);
}

void DecodePemric7184(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7184, parameter, indent);
}

void DecodePemric7185(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7185, parameter, indent);
}

void DecodePemric7197(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7197, parameter, indent);
}

void DecodePemric7198(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7198, parameter, indent);
}

void DecodePemric7202(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 1, f.GivenIndent())) return;
    // Silent without a one-octet type of seizure; the octet stays unread.
    if (IsPemricTagPresent(ctx, kTypeOfSeizureTag) == 0) return;
    const std::string seizure = GetPemricTagInstanceData(ctx, kTypeOfSeizureTag, 1);
    if (seizure.size() != 2) return;
    std::string label = "Type Of Indicator (TOI) - ";
    const PemricMeaning* meaning = nullptr;
    switch (Hex2Decimal(seizure)) {
        case 2:
            label += "CI";
            meaning = &k7202Call;
            break;
        case 3:
            label += "SSI";
            meaning = &k7202Service;
            break;
        default:
            break;
    }
    const int value = f.FieldValue(1, 0, 7);
    f.BitField(label, 1, 0, 7, meaning != nullptr ? PemricMeaningText(*meaning, value) : "");
}

void DecodePemric7203(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7203, parameter, indent);
}

void DecodePemric7204(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7204, parameter, indent);
}

void DecodePemric7206(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    const bool response = length >= 1 && f.FieldValue(1, 0, 0) == 1;
    RunPemricFieldTable(ctx, response ? k7206AsResponse : k7206AsRequest, parameter, indent);
}

void DecodePemric7208(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7208, parameter, indent);
}

void DecodePemric7209(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PrintPemricParameterValue(ctx, parameter, indent);
}

}  // namespace quorvan
