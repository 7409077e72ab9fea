// The host built-ins, thin bindings onto the central object's operations,
// and the protocol-module built-ins, which reach the subsystems through the
// script services they register.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OutputPrinter.h"
#include "framework/ProtocolServices.h"
#include "script/BuiltIns.h"
#include "script/ScriptHost.h"

namespace quorvan {

namespace {

using K = ArgKind;
using Q = DecodeContext;

// A binding runs only for a host with a decoding context.
template <void (*F)(BuiltInCall&, Q&)>
void OnDecoder(BuiltInCall& c) {
    if (DecodeContext* ctx = c.host.Context()) F(c, *ctx);
}

std::int16_t S16(BuiltInCall& c, std::size_t i) {
    return static_cast<std::int16_t>(c.Number(i));
}

int FlagValue(bool on) {
    return on ? -1 : 0;
}

// The PER tree is searched backwards with -1, forwards with 0.
std::int16_t PerSearchDirection(bool backwards) {
    return static_cast<std::int16_t>(FlagValue(backwards));
}

// The bit-field rows: index or value, first bit, last bit, width.
#define BIT_ROW(NAME, FIRST, CALL)                             \
    {                                                          \
        NAME, 4, 4, {FIRST, K::Short, K::Short, K::Short}, {}, \
            OnDecoder<+[](BuiltInCall& c, Q& q) {              \
                (void)q;                                       \
                CALL;                                          \
            }>                                                 \
    }

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr BuiltIn kHost[] = {
    // Message octets.
    {"QUORVANDECODER.READOCTETDECIMAL",
     1,
     1,
     {K::OctetIndex},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetNumber(q.Buffer().ReadOctetDecimal(c.Number(0)));
     }>},
    {"QUORVANDECODER.READOCTETHEX",
     1,
     1,
     {K::OctetIndex},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) { c.SetText(q.Buffer().ReadOctetHex(c.Number(0))); }>},
    {"QUORVANDECODER.SETOCTETDECIMAL",
     2,
     2,
     {K::Short, K::Short},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         q.Buffer().SetOctetDecimal(c.Number(0), c.Number(1));
     }>},
    {"QUORVANDECODER.SETOCTETHEX",
     2,
     2,
     {K::Short, K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetBoolean(q.Buffer().SetOctetHex(c.Number(0), c.Text(1)));
     }>},
    {"QUORVANDECODER.SETOCTETHEXSTRING",
     2,
     2,
     {K::Short, K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetNumber(q.Buffer().SetOctetHexString(c.Number(0), c.Text(1)));
     }>},
    {"QUORVANDECODER.READHEXSTRING",
     2,
     3,
     {K::Short, K::Short, K::Flag},
     {"", "", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetText(q.Buffer().ReadHexString(c.Number(0), c.Number(1), FlagValue(c.Flag(2))));
     }>},
    {"QUORVANDECODER.READHEX2DECIMALSTRING",
     2,
     3,
     {K::Short, K::Short, K::Flag},
     {"", "", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetText(
             q.Buffer().ReadHex2DecimalString(c.Number(0), c.Number(1), FlagValue(c.Flag(2))));
     }>},
    // Bits of buffer octets.
    BIT_ROW(
        "QUORVANDECODER.READBITVALUE", K::Short,
        c.SetNumber(q.Buffer().ReadBitValue(c.Number(0), c.Number(1), c.Number(2), c.Number(3)))),
    BIT_ROW("QUORVANDECODER.READBITMAP", K::Short,
            c.SetText(q.Buffer().ReadBitMap(c.Number(0), c.Number(1), c.Number(2), c.Number(3)))),
    BIT_ROW("QUORVANDECODER.READBITMAPANDDECIMALVALUE", K::Short,
            c.SetText(Trimmed(q.Buffer().ReadBitmapAndDecimalValue(c.Number(0), c.Number(1),
                                                                   c.Number(2), c.Number(3))))),
    BIT_ROW("QUORVANDECODER.READBITMAPANDHEXVALUE", K::Short,
            c.SetText(Trimmed(q.Buffer().ReadBitmapAndHexValue(c.Number(0), c.Number(1),
                                                               c.Number(2), c.Number(3))))),
    // Bits of given values.
    BIT_ROW(
        "QUORVANDECODER.GETBITVALUEFROMDECIMAL", K::Long,
        c.SetNumber(GetBitValueFromDecimal(c.Number(0), c.Number(1), c.Number(2), c.Number(3)))),
    BIT_ROW("QUORVANDECODER.GETBITVALUEFROMHEX", K::Text,
            c.SetNumber(GetBitValueFromHex(q.Reports().Ui(), c.Text(0), c.Number(1), c.Number(2),
                                           c.Number(3)))),
    BIT_ROW("QUORVANDECODER.GETBITMAPFROMDECIMAL", K::Long,
            c.SetText(GetBitMapFromDecimal(c.Number(0), c.Number(1), c.Number(2), c.Number(3)))),
    BIT_ROW("QUORVANDECODER.GETBITMAPFROMHEX", K::Text,
            c.SetText(c.host.GetBitMapFromHex(c.Text(0), c.Number(1), c.Number(2), c.Number(3)))),
    BIT_ROW("QUORVANDECODER.GETBITMAPANDDECIMALVALUE", K::Long,
            c.SetText(Trimmed(
                GetBitmapAndDecimalValue(c.Number(0), c.Number(1), c.Number(2), c.Number(3))))),
    BIT_ROW(
        "QUORVANDECODER.GETBITMAPANDHEXVALUE", K::Text,
        c.SetText(Trimmed(GetBitmapAndHexValue(c.Text(0), c.Number(1), c.Number(2), c.Number(3))))),
    // Number and text conversions.
    {"QUORVANDECODER.HEX2DECIMAL",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetNumber(c.host.Hex2Decimal(c.Text(0))); }>},
    {"QUORVANDECODER.BIN2DECIMAL",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetNumber(Bin2Decimal(c.Text(0))); }>},
    {"QUORVANDECODER.BIN2HEX",
     1,
     2,
     {K::Text, K::Flag},
     {"", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetText(Bin2Hex(c.Text(0), FlagValue(c.Flag(1)))); }>},
    {"QUORVANDECODER.HEX2BIN",
     1,
     3,
     {K::Text, K::Flag, K::Short},
     {"", "TRUE", "-1"},
     OnDecoder<+[](BuiltInCall& c, Q&) {
         c.SetText(Hex2Bin(c.Text(0), FlagValue(c.Flag(1)), c.Number(2)));
     }>},
    {"QUORVANDECODER.GETHEX2DECIMALSTRING",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetText(GetHex2DecimalString(c.Text(0))); }>},
    {"QUORVANDECODER.GETHEX2DEC2SCOMPSTR",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetText(GetHex2Dec2sCompStr(c.Text(0))); }>},
    {"QUORVANDECODER.GETGSM7BITDEFAULTALPHAFROMHEX",
     1,
     2,
     {K::Text, K::Short},
     {"", "0"},
     OnDecoder<+[](BuiltInCall& c, Q&) {
         c.SetText(ProtocolServices::GetGsm7bitDefaultAlphaFromHex(c.Text(0), c.Number(1)));
     }>},
    {"QUORVANDECODER.GETUTCDATE",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetText(GetUTCDate(c.Text(0))); }>},
    // Decoded output.
    {"QUORVANDECODER.PRINTLINE",
     3,
     4,
     {K::Text, K::Text, K::Text, K::Flag},
     {"", "", "", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         q.Printer().PrintLine(c.Text(0), c.Text(1), c.Text(2), FlagValue(c.Flag(3)), "");
     }>},
    {"QUORVANDECODER.PRINTPLAIN",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) { q.Printer().PrintPlain(c.Text(0), 0, 0); }>},
    {"QUORVANDECODER.SETPRINTALIGNLEFT", 1, 1, {K::Flag}, {}, OnDecoder<+[](BuiltInCall& c, Q&) {
         c.SetBoolean(c.host.SetPrintAlignLeft(FlagValue(c.Flag(0))) == -1);
     }>},
    {"QUORVANDECODER.SETPROTOCOLNAME",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) { c.SetText(q.Printer().SetProtocolName(c.Text(0))); }>},
    {"QUORVANDECODER.SETPARAMETERTYPE",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) { q.Printer().SetParameterType(c.Text(0)); }>},
    {"QUORVANDECODER.PRINTDATAOCTETS",
     3,
     3,
     {K::Short, K::Short, K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         q.Printer().PrintDataOctets(c.Number(0), c.Number(1), c.Text(2));
     }>},
    {"QUORVANDECODER.ARRAYHEXDUMP",
     3,
     6,
     {K::Short, K::Short, K::Text, K::Short, K::Text, K::Flag},
     {"", "", "", "0", "   ", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         q.Printer().ArrayHexDump(c.Number(0), c.Number(1), c.Text(2), c.Number(3), c.Text(4),
                                  FlagValue(c.Flag(5)));
     }>},
    {"QUORVANDECODER.PRINTINVALIDLENGTHANDOCTETS",
     3,
     3,
     {K::Short, K::Short, K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) {
         c.host.PrintInvalidLengthAndOctets(c.Number(0), c.Number(1), c.Text(2));
     }>},
    {"QUORVANDECODER.SETOUTPUTTOFILE",
     1,
     1,
     {K::Flag},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) { q.Printer().SetOutputToFile(FlagValue(c.Flag(0))); }>},
    {"QUORVANDECODER.DATEANDTIMESTAMP",
     0,
     0,
     {},
     {},
     OnDecoder<+[](BuiltInCall&, Q& q) { q.Printer().DateAndTimeStamp(); }>},
    {"QUORVANDECODER.PRINTMESSAGEDIRECTIONANDTIMESTAMP",
     0,
     1,
     {K::Short},
     {"0"},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.host.PrintMessageDirectionAndTimestamp(c.Number(0)); }>},
    // Unread-octet audit.
    {"QUORVANDECODER.SETOCTETAUDITRANGE",
     2,
     2,
     {K::Short, K::Short},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         q.Buffer().SetOctetAuditRange(c.Number(0), c.Number(1));
     }>},
    {"QUORVANDECODER.RUNOCTETAUDIT",
     0,
     0,
     {},
     {},
     OnDecoder<+[](BuiltInCall&, Q& q) { q.Buffer().RunOctetAudit(); }>},
    // Input and decoding: through the line router and the raw-decode reader,
    // with their checks of configuration lines arriving with the input.
    {"QUORVANDECODER.WRITELINETODECODER",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.host.WriteLineToDecoder(c.Text(0)); }>},
    {"QUORVANDECODER.RAWDECODE",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.host.RawDecode(c.Text(0)); }>},
    {"QUORVANDECODER.GETINPUTLINE",
     0,
     0,
     {},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) { c.SetText(q.Reports().NextInputLine()); }>},
    {"QUORVANDECODER.ENDOFINPUT", 0, 0, {}, {}, OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetBoolean(false);
         c.value = q.Reports().EndOfInput() ? "True" : "False";
     }>},
    {"QUORVANDECODER.DECODEMESSAGEOCTETS",
     4,
     4,
     {K::StrictShort, K::Flag, K::StrictShort, K::StrictShort},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) {
         c.host.DecodeMessageOctets(c.Number(0), FlagValue(c.Flag(1)), c.Number(2), c.Number(3));
     }>},
    {"QUORVANDECODER.GETMTP3STANDARD",
     0,
     0,
     {},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetNumber(c.host.GetMtp3Standard()); }>},
    {"QUORVANDECODER.SETMTP3STANDARD",
     1,
     1,
     {K::Short},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.SetNumber(c.host.SetMtp3Standard(S16(c, 0))); }>},
    // Nested decoders.
    {"QUORVANDECODER.DECODEBSS",
     1,
     1,
     {K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.host.DecodeBSS(c.Text(0)); }>},
    {"QUORVANDECODER.DECODEBSSIEI",
     1,
     2,
     {K::Text, K::Text},
     {"", "GSM-0408"},
     OnDecoder<+[](BuiltInCall& c, Q&) { c.host.DecodeBSSIEI(c.Text(0), c.Text(1)); }>},
    {"QUORVANDECODER.DECODEISDNPI",
     2,
     3,
     {K::Text, K::Short, K::Flag},
     {"", "", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q&) {
         c.host.DecodeISDNPI(c.Text(0), c.Number(1), c.Flag(2));
     }>},
    // Carried by the ASN.1 decoders of other subsystems (script services).
    {"QUORVANDECODER.DECODEASN1NSAPADDRESS", 3, 3, {K::Text, K::Text, K::Text}, {}, nullptr},
    {"QUORVANDECODER.DECODEASN1",
     4,
     7,
     {K::Short, K::Short, K::Text, K::Text, K::Text, K::Text, K::Text},
     {"", "", "", "", "", "", ""},
     nullptr},
    {"QUORVANDECODER.LOADPROTOCOLCONFIG",
     2,
     2,
     {K::Short, K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q&) {
         c.SetBoolean(c.host.LoadProtocolConfig(c.Number(0), c.Text(1)));
     }>},
    {"QUORVANDECODER.DECODEPROTOCOL",
     5,
     6,
     {K::Short, K::Short, K::Short, K::Short, K::Text, K::Short},
     {"", "", "", "", "", "0"},
     OnDecoder<+[](BuiltInCall& c, Q&) {
         c.host.DecodeProtocol(c.Number(0), c.Number(1), c.Number(2), c.Number(3), c.Text(4),
                               c.Number(5));
     }>},
    // ASN.1 queries: empty while no tag list or PER printer is active.
    {"QUORVANDECODER.GETASN1SAVEDPARADATA",
     2,
     2,
     {K::Short, K::Short},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetText(q.Printer().GetAsn1SavedParaData(S16(c, 0), S16(c, 1)));
     }>},
    {"QUORVANDECODER.GETASN1LISTSEARCH",
     2,
     2,
     {K::Short, K::Text},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetText(q.Printer().GetAsn1ListSearch(S16(c, 0), c.Text(1)));
     }>},
    {"QUORVANDECODER.GETASN1ENCLOSINGTAGDATA",
     0,
     4,
     {K::Short, K::Short, K::Short, K::Short},
     {"0", "1", "-1", "-1"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         std::int16_t step = S16(c, 2);
         std::int16_t dir = S16(c, 3);
         c.SetText(q.Printer().GetAsn1EnclosingTagData(S16(c, 0), S16(c, 1), step, dir));
     }>},
    {"QUORVANDECODER.GETASN1TAGVALUELABEL",
     1,
     2,
     {K::Text, K::Short},
     {"", "-1"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         std::int16_t dir = S16(c, 1);
         c.SetText(q.Printer().GetAsn1TagValueLabel(c.Text(0), dir));
     }>},
    {"QUORVANDECODER.GETASN1TAGCONTENTS",
     1,
     3,
     {K::Text, K::Short, K::Short},
     {"", "-1", "1"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         std::int16_t dir = S16(c, 1);
         std::int16_t labelType = S16(c, 2);
         c.SetText(q.Printer().GetAsn1TagContents(c.Text(0), dir, labelType));
     }>},
    {"QUORVANDECODER.GETASN1PERCONSTRUCTORLABEL",
     0,
     0,
     {},
     {},
     OnDecoder<+[](BuiltInCall& c, Q& q) { c.SetText(q.Printer().GetAsn1PerConstructorLabel()); }>},
    {"QUORVANDECODER.GETASN1PERTAGCONTENTSFORTAGLABEL",
     1,
     2,
     {K::Text, K::ExactFlag},
     {"", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetText(q.Printer().GetAsn1PerTagContentsForTagLabel(c.Text(0),
                                                                PerSearchDirection(c.Flag(1))));
     }>},
    {"QUORVANDECODER.GETASN1PERTAGCHOICEVALUE",
     1,
     2,
     {K::Text, K::ExactFlag},
     {"", "TRUE"},
     OnDecoder<+[](BuiltInCall& c, Q& q) {
         c.SetText(q.Printer().GetAsn1PerTagChoiceValue(c.Text(0), PerSearchDirection(c.Flag(1))));
     }>},
    // Session variables: the host's store, also without a central object.
    {"QUORVANDECODER.VARSAVE",
     3,
     4,
     {K::Text, K::Text, K::Text, K::Short},
     {"", "", "", "0"},
     [](BuiltInCall& c) { c.host.VarSave(c.Text(0), c.Text(1), c.Text(2), S16(c, 3)); }},
    {"QUORVANDECODER.VARREAD",
     2,
     2,
     {K::Text, K::Text},
     {},
     [](BuiltInCall& c) { c.SetText(c.host.VarRead(c.Text(0), c.Text(1))); }},
    {"QUORVANDECODER.VARDELETE",
     2,
     2,
     {K::Text, K::Text},
     {},
     [](BuiltInCall& c) { c.host.VarDelete(c.Text(0), c.Text(1)); }},
};

#undef BIT_ROW

// The protocol-module rows have no operation of their own: each calls the
// script service that its subsystem registers under the row's name at
// start-up. A program whose decoder does not carry a protocol
// (ScriptHost::CarriesProtocolBuiltIn) gets the row's fallback value.
constexpr BuiltIn kProtocol[] = {
    {"TIMESTAMP.SETTIMESTAMPSTRING", 1, 1, {K::Text}, {}, nullptr},
    {"QUORVANUTIL.CONVERTHEXOIDTODEC", 1, 1, {K::Text}, {}, nullptr},
    {"QUORVANUTIL.CONVERTDECOIDTOHEX", 1, 1, {K::Text}, {}, nullptr},
    {"PARA.DECODEHEXOID", 3, 3, {K::Text, K::Text, K::Text}, {}, nullptr},
    {"PARA.DECODEGSMADDRESSSTRING", 3, 3, {K::Text, K::Text, K::Text}, {}, nullptr},
    {"SCCP.DECODEPARAMETER", 4, 4, {K::Short, K::Short, K::Short, K::Text}, {}, nullptr},
    {"ISUP.PRINTINVALIDLENGTHANDOCTETS", 2, 2, {K::Short, K::Short}, {}, nullptr},
    {"ISUP.DECODEPI", 3, 3, {K::Short, K::Text, K::Flag}, {}, nullptr},
    {"ISUP.GETMESSAGECIC", 0, 0, {}, {}, nullptr, ValueKind::Number, "-1"},
    {"ISUP.UNDERLINEMSGPARANAME", 0, 0, {}, {}, nullptr, ValueKind::Boolean, "FALSE"},
    {"ISUP.DECODEITUISUPUSERSRVINFO", 3, 3, {K::Short, K::Short, K::Text}, {}, nullptr},
    {"DTAP.DECODEIEI", 3, 3, {K::Short, K::Text, K::Text}, {}, nullptr},
    {"BSSMAP.DECODEBSSMAPMESSAGE", 3, 3, {K::Short, K::Short, K::Text}, {}, nullptr},
    {"ASN1.DECODEASN1",
     4,
     7,
     {K::Short, K::Short, K::Text, K::Text, K::Text, K::Text, K::Text},
     {"", "", "", "", "", "", ""},
     nullptr},
};

}  // namespace

std::span<const BuiltIn> HostBuiltIns() {
    return kHost;
}

std::span<const BuiltIn> ProtocolBuiltIns() {
    return kProtocol;
}

}  // namespace quorvan
