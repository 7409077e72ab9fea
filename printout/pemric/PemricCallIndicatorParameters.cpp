// Call indicator parameters carried between the exchange's modules: the
// backward, forward and connection indicators, continuity, carrier, event,
// flash and exchange indicators, the IN loop counter and the internal
// service key. All are one table each.
#include "framework/QuorvanDecoder.h"
#include "printout/pemric/PemricCodeTables.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

constexpr PemricMeaning kEmptyMeaning{};

// 7132 Backward call indicators.
constexpr RangeText k7132ChargeRows[] = {
    {0, 0, "no indication"}, {1, 1, "no charge"}, {2, 2, "charge"}, {3, 3, "spare"}};
constexpr PemricMeaning k7132Charge{k7132ChargeRows};
constexpr RangeText k7132StatusRows[] = {{0, 0, "no indication"},
                                         {1, 1, "subscriber free"},
                                         {2, 2, "connect when free (national use)"},
                                         {3, 3, "spare"}};
constexpr PemricMeaning k7132Status{k7132StatusRows};
constexpr RangeText k7132CategoryRows[] = {
    {0, 0, "no indication"}, {1, 1, "ordinary subscriber"}, {2, 2, "payphone"}, {3, 3, "spare"}};
constexpr PemricMeaning k7132Category{k7132CategoryRows};
constexpr RangeText k7132InterworkingRows[] = {
    {0, 0, "no interworking encountered (Signalling System No. 7 all the way)"},
    {1, 1, "interworking encountered"}};
constexpr PemricMeaning k7132Interworking{k7132InterworkingRows};
constexpr RangeText k7132HoldingRows[] = {{0, 0, "holding Not requested"},
                                          {1, 1, "holding requested"}};
constexpr PemricMeaning k7132Holding{k7132HoldingRows};
constexpr RangeText k7132IsdnAccessRows[] = {{0, 0, "terminating access non-ISDN"},
                                             {1, 1, "terminating access ISDN"}};
constexpr PemricMeaning k7132IsdnAccess{k7132IsdnAccessRows};
constexpr RangeText k7132EchoControlRows[] = {{0, 0, "incoming echo control device not included"},
                                              {1, 1, "incoming echo control device included"}};
constexpr PemricMeaning k7132EchoControl{k7132EchoControlRows};
// The apostrophes are the 8-bit right single quotation mark.
constexpr PemricRow k7132Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Charge indicator (BA)", 1, 0, 1, k7132Charge),
    PemricRow::Bits("Called party\x92s status indicator (DC)", 1, 2, 3, k7132Status),
    PemricRow::Bits("Called party\x92s category indicator (FE)", 1, 4, 5, k7132Category),
    PemricRow::Bits("End-to-end method indicator (HG)", 1, 6, 7, kPemricEndToEndMethod),
    PemricRow::Octet(2),
    PemricRow::Bits("Interworking indicator (I)", 2, 0, 0, k7132Interworking),
    PemricRow::Bits("End-to-end information indicator (national use) (J)", 2, 1, 1,
                    kPemricEndToEndInformation),
    PemricRow::Bits("ISDN user part indicator (K)", 2, 2, 2, kPemricIsdnUserPart),
    PemricRow::Bits("Holding indicator (L)", 2, 3, 3, k7132Holding),
    PemricRow::Bits("ISDN access indicator (M)", 2, 4, 4, k7132IsdnAccess),
    PemricRow::Bits("Echo control device indicator (N)", 2, 5, 5, k7132EchoControl),
    PemricRow::Bits("SCCP method indicator (PO)", 2, 6, 7, kPemricSccpMethod),
};
constexpr PemricParameter k7132{PemricLength::AtLeast(2), k7132Rows, PemricIndent::kGiven};

// 7146 Continuity indicator.
constexpr RangeText k7146ContinuityRows[] = {{0, 0, "continuity check failed"},
                                             {1, 1, "continuity check successful"}};
constexpr PemricMeaning k7146Continuity{k7146ContinuityRows};
constexpr PemricRow k7146Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Continuity indicators", 1, 0, 0, k7146Continuity),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7146{PemricLength::Exactly(1), k7146Rows};

// 7147 Dialled carrier indicators.
constexpr PemricMeaning k7147Reserved{{}, "Reserved"};
constexpr RangeText k7147ForbiddenRows[] = {{0, 0, "Dialled FGD carrier not forbidden (default)"},
                                            {1, 1, "Dialled FGD carrier forbidden"}};
constexpr PemricMeaning k7147Forbidden{k7147ForbiddenRows};
constexpr RangeText k7147SubstitutionRows[] = {
    {0, 0, "Dialled FGD carrier substitution not allowed (default)"},
    {1, 1, "Dialled FGD carrier substitution allowed"}};
constexpr PemricMeaning k7147Substitution{k7147SubstitutionRows};
constexpr PemricRow k7147Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Reserved", 1, 0, 1, k7147Reserved),
    PemricRow::Bits("Dialled FGD Carrier Forbidden Indicator", 1, 2, 2, k7147Forbidden),
    PemricRow::Bits("Dialled FGD Carrier Substitution Indicator", 1, 3, 3, k7147Substitution),
    PemricRow::Bits("Spare", 1, 4, 7),
};
constexpr PemricParameter k7147{PemricLength::Exactly(1), k7147Rows};

// 7149 Enquiry call indicator.
constexpr RangeText k7149EnquiryRows[] = {{0, 0, "No indication"}, {1, 1, "Enquiry call"}};
constexpr PemricMeaning k7149Enquiry{k7149EnquiryRows, "unknown"};
constexpr PemricRow k7149Rows[] = {PemricRow::Number("Enquiry Call Indicator", 1, k7149Enquiry)};
constexpr PemricParameter k7149{PemricLength::Exactly(1), k7149Rows};

// 7151 Event information.
constexpr RangeText k7151EventRows[] = {
    {0, 0, "Spare"},
    {1, 1, "Alerting"},
    {2, 2, "Progress"},
    {3, 3, "In-band information is now available"},
    {4, 4, "Call forwarding on busy"},
    {5, 5, "Call forwarding on no reply"},
    {6, 6, "Call forwarding unconditional"},
    {7, 7, "Spare"},
    {8, 8, "Notification for supplementary services"},
    {9, 9, "Spare"},
    {10, 10, "Delay in response at the called interface"},
    {11, 110, "Spare"},
    {119, 119, "service information included"},
};
constexpr PemricMeaning k7151Event{k7151EventRows, "unknown"};
constexpr RangeText k7151PresentationRows[] = {{0, 0, "No indication"},
                                               {1, 1, "Presentation restricted"}};
constexpr PemricMeaning k7151Presentation{k7151PresentationRows};
constexpr PemricRow k7151Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Event Indicator", 1, 0, 6, k7151Event),
    PemricRow::Bits("EPRI (Event Presentation Restricted Indicator)", 1, 7, 7, k7151Presentation),
};
constexpr PemricParameter k7151{PemricLength::Exactly(1), k7151Rows};

// 7155 Flash indicator.
constexpr RangeText k7155FlashRows[] = {{0, 0, "No flash"}, {1, 1, "Flash"}};
constexpr PemricMeaning k7155Flash{k7155FlashRows};
constexpr PemricRow k7155Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Flash Indicator", 1, 0, 0, k7155Flash),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7155{PemricLength::Exactly(1), k7155Rows};

// 7159 IN loop counter.
constexpr PemricRow k7159Rows[] = {
    PemricRow::Octet(1),
    PemricRow::BitsValue("IN Loop Counter", 1, 0, 3),
    PemricRow::Bits("Spare", 1, 4, 7),
};
constexpr PemricParameter k7159{PemricLength::Exactly(1), k7159Rows};

// 7160 Type of exchange indicator.
constexpr RangeText k7160ExchangeRows[] = {{0, 0, "type A exchange"}, {1, 1, "type B exchange"}};
constexpr PemricMeaning k7160Exchange{k7160ExchangeRows, "unknown"};
constexpr PemricRow k7160Rows[] = {
    PemricRow::Number("Type Of Exchange Indicator", 1, k7160Exchange)};
constexpr PemricParameter k7160{PemricLength::Exactly(1), k7160Rows};

// 7166 Internal service key; octet 2 is not read.
constexpr RangeText k7166TypeRows[] = {
    {0, 0, "Reserved"},
    {1, 1, "IN Service Trigger (IST)"},
    {2, 2, "Reserved for Internet Service Provider (ISP)"},
    {3, 3, "Mobile Interrogation Trigger (MIT)"},
    {4, 4, "Mobile Number Portability Trigger (MNPT)"},
    {5, 5, "Emergency Number Conversion Trigger (ENCT)"},
};
constexpr PemricMeaning k7166Type{k7166TypeRows, "Unknown"};
constexpr PemricMeaning k7166Spare{{}, "spare"};
constexpr PemricRow k7166Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Internal Service Key Type", 1, 0, 4, k7166Type),
    PemricRow::Bits("Spare", 1, 5, 7, k7166Spare),
    PemricRow::Decimal("Internal Service Key Value", 3, 2, true),
};
constexpr PemricParameter k7166{PemricLength::Exactly(4), k7166Rows, PemricIndent::kGiven};

// 7171 Nature of connection indicators.
constexpr RangeText k7171SatelliteRows[] = {
    {0, 0, "no satellite circuit in the connection"},
    {1, 1, "one satellite circuit in the connection"},
    {2, 2, "two satellite circuits in the connection"},
    {3, 3, "three or more satellite circuits in the connection"},
};
constexpr PemricMeaning k7171Satellite{k7171SatelliteRows};
constexpr RangeText k7171ContinuityRows[] = {
    {0, 0, "continuity check not required"},
    {1, 1,
     "continuity check required on this circuit (not used on PEMRIC between system modules, only "
     "TSS internal)"},
    {2, 2, "continuity check performed on a previous circuit"},
    {3, 3, "unknown"},
};
constexpr PemricMeaning k7171Continuity{k7171ContinuityRows};
constexpr RangeText k7171EchoControlRows[] = {
    {0, 0, "outgoing echo control device not included"},
    {1, 1, "outgoing echo control device included"},
    {2, 2, "unknown"},
    {3, 3, "outgoing echo control device requested"},
};
constexpr PemricMeaning k7171EchoControl{k7171EchoControlRows};
constexpr PemricRow k7171Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Satellite indicator", 1, 0, 1, k7171Satellite),
    PemricRow::Bits("Continuity check indicator", 1, 2, 3, k7171Continuity),
    PemricRow::Bits("Echo control device indicator", 1, 4, 5, k7171EchoControl),
    PemricRow::Bits("Spare", 1, 6, 7),
};
constexpr PemricParameter k7171{PemricLength::Exactly(1), k7171Rows};

// 7172 Optional backward call indicators.
constexpr RangeText k7172InBandRows[] = {
    {0, 0, "no indication"},
    {1, 1, "in-band information or an appropriate pattern is now available"}};
constexpr PemricMeaning k7172InBand{k7172InBandRows};
constexpr RangeText k7172DiversionRows[] = {{0, 0, "no indication"},
                                            {1, 1, "call diversion may occur"}};
constexpr PemricMeaning k7172Diversion{k7172DiversionRows};
constexpr PemricMeaning k7172Segmentation{{}, "Reserved (Simple segmentation indicator)"};
constexpr RangeText k7172MlppRows[] = {{0, 0, "no indication"}, {1, 1, "MLPP user"}};
constexpr PemricMeaning k7172Mlpp{k7172MlppRows};
constexpr RangeText k7172InteractionRows[] = {
    {0, 0, "No indication"},
    {1, 1, "User network interaction occurs, cut-through of bearer channel in both directions"}};
constexpr PemricMeaning k7172Interaction{k7172InteractionRows};
constexpr RangeText k7172SupervisionRows[] = {{0, 0, "Time supervision before answer"},
                                              {1, 1, "No time supervision before answer"}};
constexpr PemricMeaning k7172Supervision{k7172SupervisionRows};
constexpr RangeText k7172ReleaseRows[] = {{0, 0, "Ordinary release"}, {1, 1, "Last party release"}};
constexpr PemricMeaning k7172Release{k7172ReleaseRows};
constexpr PemricRow k7172Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("In-band information indicator (A)", 1, 0, 0, k7172InBand),
    PemricRow::Bits("Call diversion may occur indicator (B)", 1, 1, 1, k7172Diversion),
    PemricRow::Bits("Simple segmentation indicator (C)", 1, 2, 2, k7172Segmentation),
    PemricRow::Bits("MLPP user indicator (D)", 1, 3, 3, k7172Mlpp),
    PemricRow::Bits("User network interaction indicator (E)", 1, 4, 4, k7172Interaction),
    PemricRow::Bits("Reserved (F)", 1, 5, 5, kEmptyMeaning),
    PemricRow::Bits("Time supervision before answer indicator (national use) (G)", 1, 6, 6,
                    k7172Supervision),
    PemricRow::Bits("Last party release indicator (national use) (H)", 1, 7, 7, k7172Release),
};
constexpr PemricParameter k7172{PemricLength::AtLeast(1), k7172Rows, PemricIndent::kGiven};

// 7173 Optional forward call indicators.
constexpr RangeText k7173CugRows[] = {
    {0, 0, "non-CUG call"},
    {1, 1, "spare"},
    {2, 2, "closed user group call, outgoing access allowed"},
    {3, 3, "closed user group call, outgoing access not allowed"},
};
constexpr PemricMeaning k7173Cug{k7173CugRows};
constexpr PemricMeaning k7173Segmentation{{}, "reserved"};
constexpr RangeText k7173ConnectedLineRows[] = {{0, 0, "not requested"}, {1, 1, "requested"}};
constexpr PemricMeaning k7173ConnectedLine{k7173ConnectedLineRows};
constexpr PemricRow k7173Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Closed user group call indicator (BA)", 1, 0, 1, k7173Cug),
    PemricRow::Bits("Simple segmentation indicator (C)", 1, 2, 2, k7173Segmentation),
    PemricRow::BitsValue("Spare (GFED)", 1, 3, 6),
    PemricRow::Bits("Connected line identity request indicator (H)", 1, 7, 7, k7173ConnectedLine),
};
constexpr PemricParameter k7173{PemricLength::Exactly(1), k7173Rows};

}  // namespace

void DecodePemric7132(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7132, parameter, indent);
}

void DecodePemric7146(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7146, parameter, indent);
}

void DecodePemric7147(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7147, parameter, indent);
}

void DecodePemric7149(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7149, parameter, indent);
}

void DecodePemric7151(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7151, parameter, indent);
}

void DecodePemric7155(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7155, parameter, indent);
}

void DecodePemric7159(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7159, parameter, indent);
}

void DecodePemric7160(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7160, parameter, indent);
}

void DecodePemric7166(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7166, parameter, indent);
}

void DecodePemric7171(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7171, parameter, indent);
}

void DecodePemric7172(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7172, parameter, indent);
}

void DecodePemric7173(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7173, parameter, indent);
}

}  // namespace quorvan
