#include "callcontrol/aal2/Aal2Decoder.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/TableScriptPath.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

// The keywords, each recognised only while the reader waits for it.
constexpr std::string_view kKeywords[] = {":BEGIN",   ":MSG",      ":PARA",        ":MSG_SETUP",
                                          ":MSG_MAP", ":PARA_MAP", ":PARA_DECODE", ":END"};
constexpr std::size_t kAfterMessages = 2;    // rows after ":MSG"
constexpr std::size_t kAfterParameters = 3;  // rows after ":PARA"
constexpr std::size_t kAfterDecode = 7;      // rows after ":PARA_DECODE"
constexpr std::size_t kDone = 8;

// The compatibility octet of a message or a parameter: what a node that does
// not understand it does, in general and where it cannot pass it on, and
// whether it tells the sender.
constexpr ValueText kInstructions[] = {{0, "Pass on message or parameter"},
                                       {1, "Discard parameter"},
                                       {2, "Discard message"},
                                       {3, "Release connection"}};
constexpr ValueText kNotifications[] = {{0, "Do not send notification"}, {1, "Send notification"}};
constexpr RangeText kSpare[] = {{0, 1, "Spare"}};
constexpr BitField kCompatibility[] = {
    {0, 0, 1, "Instruction indicator for general action", kInstructions, ""},
    {0, 2, 2, "Send notification indicator for general action", kNotifications, ""},
    {0, 3, 3, "Spare", kSpare, ""},
    {0, 4, 5, "Instruction indicator for pass-on not possible", kInstructions, ""},
    {0, 6, 6, "Send notification indicator for pass-on not possible", kNotifications, ""},
    {0, 7, 7, "Spare", kSpare, ""},
};

// The compatibility line of the octet `offset` places after the view's
// cursor and, for an octet of the view, its fields.
void PrintCompatibility(OutputPrinter& printer, std::string_view label, const OctetView& octets,
                        int offset) {
    const OctetView octet = OctetsAt(octets, offset, 1);
    printer.PrintLine("", label, HexFieldText(octet, 0));
    if (octet.Remaining() > 0) PrintFields(printer, octet, "", kCompatibility, kIsupFieldForm);
}

std::string NameText(const Aal2Name& name, std::string_view unknown) {
    if (!name.defined) return std::string(unknown);
    return ", " + name.first + " - " + name.second;
}

// The built-in decoder of the parameter's decode number; false when none is
// registered (the octets are printed then).
bool CallAal2Decoder(DecodeContext& ctx, int decodeNumber, const OctetView& parameter) {
    if (decodeNumber == 0) return false;
    const DecodeNumberDecoder decoder = FindDecodeNumber(kAal2Dispatcher, decodeNumber);
    if (decoder == nullptr) return false;
    decoder(ctx, {.octets = parameter});
    return true;
}

}  // namespace

Aal2State& GetAal2State(DecodeContext& ctx) {
    return ctx.Module<Aal2State>();
}

void InitAal2Module(DecodeContext& ctx, const std::string& tableFolder) {
    Aal2State& s = GetAal2State(ctx);
    s = Aal2State{};
    s.tableFolder = tableFolder.empty()
                        ? (platform::ProgramFolder() / "ICF" / "AAL2").generic_string()
                        : tableFolder;
}

bool LoadAal2Table(DecodeContext& ctx, const std::string& path) {
    if (!FileExists(path)) return false;
    std::ifstream in(NativePath(path), std::ios::binary);
    return LoadAal2TableText(ctx, in);
}

bool LoadAal2TableText(DecodeContext& ctx, std::istream& in) {
    Aal2State& s = GetAal2State(ctx);
    s.boxRows.clear();
    std::size_t waiting = 0;
    std::string trimmed;
    while (waiting < kDone && NextTableLine(in, kAal2TableGrammar, trimmed)) {
        if (trimmed == kKeywords[waiting]) {
            ++waiting;
            continue;
        }
        if (waiting != kAfterMessages && waiting != kAfterParameters && waiting != kAfterDecode)
            continue;
        TableRowSplit split = SplitTableRow(&ctx, trimmed, kAal2TableGrammar);
        if (split.mismatched) s.boxRows.emplace_back(trimmed);
        const std::vector<std::string> t = std::move(split.tokens);
        if (t.size() != 3) continue;
        const int code = Bin2Decimal(waiting == kAfterDecode ? t[0] : t[2]);
        if (code < 0 || code > 255) continue;
        const auto k = static_cast<std::size_t>(code);
        if (waiting == kAfterMessages) {
            s.messages[k] = {
                .first = t[0], .second = t[1], .script = {}, .decodeNumber = 0, .defined = true};
        } else if (waiting == kAfterParameters) {
            s.parameters[k] = {
                .first = t[0], .second = t[1], .script = {}, .decodeNumber = 0, .defined = true};
        } else if (s.parameters[k].defined) {
            s.parameters[k].script = t[2];
            s.parameters[k].decodeNumber = config::NumericValue(t[1]);
        }
    }
    return waiting == kDone;
}

void DecodeAal2Signalling(DecodeContext& ctx, const OctetView& m) {
    Aal2State& s = GetAal2State(ctx);
    if (!s.loaded) {
        // A failed read is kept by the file's stamp: read again unchanged it
        // fails the same way, so only a changed file is read again.
        const std::string path = s.tableFolder + "/AAL2.ICF";
        const FileStamp stamp = FileStampOf(path);
        if (s.failedRead && s.failedRead->Same(path, stamp)) {
            // The rows' boxes, as the reading would show them again (while
            // errors are not reported no split shows one).
            if (ctx.Reports().ReportErrors() && ctx.Reports().ReportScriptErrors()) {
                for (const std::string& row : s.boxRows)
                    SplitTableRow(&ctx, row, kAal2TableGrammar);
            }
        } else if (stamp.regular) {
            s.failedRead.reset();
            s.loaded = LoadAal2Table(ctx, path);
            if (!s.loaded) s.failedRead = FailedTableRead{path, stamp};
        }
    }
    ctx.Printer().SetProtocolName("ALCAP");
    ctx.Printer().PrintLine("", "DATA - AAL2 :", "", 0);
    ctx.Printer().SetPrintAlignLeft(0);
    // One past the message's last octet reads as 0.
    std::string dsaid = m.Hex(0);
    for (int k = 1; k <= 3; ++k) dsaid += " " + m.Hex(k);
    ctx.Printer().PrintLine("", "Destination signalling association identifier", dsaid);
    const int message = m.Peek(4).value_or(0);
    ctx.Printer().PrintLine(
        "", "MESSAGE IDENTIFIER",
        HexFieldText(m, 4) +
            NameText(s.messages[static_cast<std::size_t>(message)], " Unrecognized Message"));
    PrintCompatibility(ctx.Printer(), "Message compatibility", m, 5);
    OctetView parameters = m.Rest();
    parameters.Skip(6);
    // A parameter starts before the message's last octet.
    while (parameters.Remaining() > 1) {
        const OctetView header = parameters.Rest();
        const Aal2Name& parameter = s.parameters[header.ReadAt(0).value_or(0)];
        ctx.Printer().PrintLine(
            "", "Parameter identifier",
            HexFieldText(header, 0) + NameText(parameter, " Unrecognized Parameter"));
        PrintCompatibility(ctx.Printer(), "Parameter compatibility", header, 1);
        const int length = header.ReadAt(2).value_or(0);
        ctx.Printer().PrintLine("", "Parameter length", HexFieldText(header, 2));
        // Octets past the message's last octet belong to no parameter.
        const OctetView contents = OctetsAt(header, 3, length);
        if (!parameter.defined || (!RunAal2ParameterScript(ctx, contents, "", parameter.script) &&
                                   !CallAal2Decoder(ctx, parameter.decodeNumber, contents))) {
            ctx.Printer().PrintLine("", "Parameter Data", "");
            PrintParameterOctets(ctx.Printer(), contents, "");
        }
        parameters.Skip(length + 3);
    }
    ctx.Printer().SetProtocolName("");
    ctx.Printer().SetPrintAlignLeft(-1);
}

bool RunAal2ParameterScript(DecodeContext& ctx, const OctetView& parameter, std::string_view indent,
                            std::string_view scriptName) {
    if (TrimText(scriptName, " ").empty()) return false;
    const std::string path = ResolveAal2ScriptPath(ctx, scriptName);
    if (!FileExists(path)) return false;
    const std::array<ScriptParameter, 3> parameters = {{
        {"intIndex", std::to_string(parameter.Position()), "NUMBER"},
        {"intLenInd", std::to_string(parameter.Remaining()), "NUMBER"},
        {"strTab", std::string(indent), "STRING"},
    }};
    Seams().script->RunDecodeScript(ctx, path, parameters);
    return true;
}

std::string ResolveAal2ScriptPath(DecodeContext& ctx, std::string_view name) {
    return ResolveTableScriptPath(GetAal2State(ctx).tableFolder, name);
}

}  // namespace quorvan
