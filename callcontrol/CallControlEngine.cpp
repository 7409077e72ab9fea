#include "callcontrol/CallControlEngine.h"

#include <algorithm>
#include <array>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/TableScriptPath.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/FileOps.h"
#include "framework/MessageWalker.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr int kMaxOptionalParameters = 256;
constexpr std::string_view kParameterIndent = "   ";

std::string HexByte(int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

std::string DirectionPrefix(const DecodeContext& ctx) {
    switch (ctx.Message().Get_MsgDir()) {
        case 1:
            return "(R) ==> ";
        case 2:
            return "(S) <== ";
        default:
            return "(?)<=> ";
    }
}

// A heading line of the walk: indent " ", no value, marker " ++".
void PrintSectionHeading(DecodeContext& ctx, std::string_view text) {
    ctx.Printer().SetParameterType(" ++");
    ctx.Printer().PrintLine(" ", text, {}, 0);
    ctx.Printer().SetParameterType("");
}

// A right-aligned pointer line with marker " ++".
void PrintPointerLine(DecodeContext& ctx, std::string_view label, const std::string& value) {
    ctx.Printer().SetPrintAlignLeft(0);
    ctx.Printer().SetParameterType(" ++");
    ctx.Printer().PrintLine("", label, value);
    ctx.Printer().SetParameterType("");
    ctx.Printer().SetPrintAlignLeft(-1);
}

// The octet at buffer cell `cell` (the layout walk keeps buffer positions),
// marked read; 0 outside the buffer.
int OctetAt(OctetBuffer& buffer, int cell) {
    return CellRange(buffer, cell, 1).ReadAt(0).value_or(0);
}

void PrintOptionalPointerLine(DecodeContext& ctx, int pointer) {
    std::string value = std::to_string(pointer);
    if (pointer == 0) value += ", No optional parameter(s)";
    PrintPointerLine(ctx, "Pointer to start of optional parameter(s)", value);
}

// The layout of one message as the walk reads it: the rows from entry 2 on
// (entry 1 is the message type), and whether the parameter table defines
// each row's code. A copy of the loaded entries, so that a nested message
// that loads other tables cannot pull them from under its caller.
struct CallControlRows {
    std::array<LayoutRow, kCallControlLayoutEntries> rows{};
    std::array<bool, kCallControlLayoutEntries> usable{};
    int count = 0;

    CallControlRows(const CallControlTables& tables, const CallControlLayout& layout) {
        for (int k = 2; k <= kCallControlLayoutEntries; ++k) {
            const CallControlLayoutEntry& e = layout[static_cast<std::size_t>(k)];
            if (!e.defined) break;
            const auto i = static_cast<std::size_t>(count++);
            rows[i] = {e.parameterCode, PartOf(e.part), e.fixedLength};
            usable[i] = tables.parameters[static_cast<std::size_t>(e.parameterCode)].defined;
        }
    }
    std::span<const LayoutRow> Rows() const {
        return std::span(rows).first(static_cast<std::size_t>(count));
    }

    static LayoutPart PartOf(CallControlPart part) {
        switch (part) {
            case CallControlPart::kFixed:
                return LayoutPart::kFixed;
            case CallControlPart::kVariable:
                return LayoutPart::kVariable;
            case CallControlPart::kOptional:
                return LayoutPart::kOptional;
            default:
                return LayoutPart::kUnknown;
        }
    }
};

// The ISUP side of the message walk. Phase 1 reads the layout row by row
// and prints nothing: it stops at the first row whose code the parameter
// table does not define; a variable row before any fixed row followed by a
// fixed row, or a row of another part letter, puts the layout out of order,
// and no fixed or variable row is read after that (the optional pointer
// still is). Between the phases the optional parameters are collected, and
// the message line, the fixed part and the pointer lines are printed; phase
// 2 decodes the variable and optional parameters.
class CallControlWalk final : public MessageLayoutDecoder {
  public:
    CallControlWalk(DecodeContext& ctx, int messageCode, const CallControlRows& rows)
        : ctx_(ctx), messageCode_(messageCode), rows_(rows) {}

    bool Fixed(MessageWalk& walk, int row) override {
        if (!Usable(row)) return false;
        if (seenVariable_ && !seenFixed_) outOfOrder_ = true;
        if (!outOfOrder_) {
            walk.SetTarget(row, walk.position);
            walk.position += walk.Row(row).length;
            fixedRead_ = true;
        }
        if (!seenVariable_) seenFixed_ = true;
        return true;
    }

    bool Pointer(MessageWalk& walk, int row) override {
        if (!Usable(row)) return false;
        if (!outOfOrder_) {
            const int p = OctetAt(ctx_.Buffer(), walk.position);
            pointers_[static_cast<std::size_t>(row)] = p;
            walk.SetTarget(row, walk.position + p);
            ++walk.position;
            variableRead_ = true;
            pointerRead_[static_cast<std::size_t>(row)] = true;
        }
        seenVariable_ = true;
        return true;
    }

    bool OptionalPointer(MessageWalk& walk, int row, bool) override {
        if (!Usable(row)) return false;
        walk.optionalPointer = OctetAt(ctx_.Buffer(), walk.position);
        walk.position += walk.optionalPointer;
        walk.optionalStart = walk.position;
        optionalFound_ = true;
        return true;
    }

    bool OtherPart(MessageWalk&, int row) override {
        if (!Usable(row)) return false;
        outOfOrder_ = true;
        return true;
    }

    // The optional parameters from the start of the optional part to the
    // end of the message: each a code, a length octet and its octets. The
    // end code does not stop the collection; no parameter found leaves no
    // optional part.
    void CollectOptionalParameters(const MessageWalk& walk) {
        if (!optionalFound_ || walk.optionalPointer == 0) return;
        optionalFound_ = false;
        const int last = ctx_.Message().Get_SIFLastOctet();
        for (int at = walk.optionalStart; at <= last;) {
            if (optionalCount_ == kMaxOptionalParameters) {
                platform::MessageBox box;
                box.text =
                    "Error : While decoding ISUP/BICC. Number of Pamareters more than 256.\r\n\r\n"
                    "Input line number : " +
                    std::to_string(ctx_.Reports().InputLineNumber());
                ctx_.Reports().ShowMessage(box);
                return;
            }
            const auto n = static_cast<std::size_t>(optionalCount_++);
            // The code and length octets; the length octet is looked at here
            // and read where the parameter is decoded.
            const OctetView parameter = CellRange(ctx_.Buffer(), at, 2);
            optionalCode_[n] = parameter.ReadAt(0).value_or(0);
            optionalLengthIndex_[n] = at + 1;
            optionalFound_ = true;
            at += 2 + parameter.Peek(1).value_or(0);
        }
    }

    // The fixed part, the pointer lines and the pointer to the optional part.
    void PrintBeforeVariablePart(const MessageWalk& walk) {
        if (fixedRead_) {
            PrintSectionHeading(ctx_, "   Mandatory Fixed Length Parameter(s):");
            for (int i = 0; i < walk.RowCount(); ++i) {
                if (!Usable(i) || walk.Row(i).part != LayoutPart::kFixed) break;
                DecodeLayoutParameter(ctx_, kParameterIndent, messageCode_, walk.Row(i).code,
                                      walk.Target(i), LayoutParameterKind::kFixed, -1, i + 2);
            }
        }
        if (variableRead_) {
            for (int i = 0; i < walk.RowCount(); ++i) {
                const LayoutRow& row = walk.Row(i);
                if (row.part == LayoutPart::kOptional) break;
                if (!PointerRead(i) || row.part != LayoutPart::kVariable) continue;
                PrintPointerLine(ctx_, "Pointer to mandatory variable length parameter",
                                 std::to_string(pointers_[static_cast<std::size_t>(i)]) +
                                     " ( PI = " + std::to_string(row.code) + " )");
            }
        }
        if (optionalFound_) PrintOptionalPointerLine(ctx_, walk.optionalPointer);
        if (variableRead_) PrintSectionHeading(ctx_, "   Mandatory Variable Length Parameter(s):");
    }

    void Variable(MessageWalk& walk, int row) override {
        if (!variableRead_ || !PointerRead(row)) return;
        DecodeLayoutParameter(ctx_, kParameterIndent, messageCode_, walk.Row(row).code,
                              walk.Target(row), LayoutParameterKind::kVariable, 0, 0);
    }

    void Optional(MessageWalk&, int) override {
        if (!optionalFound_) return;
        PrintSectionHeading(ctx_, "   Optional Parameter(s):");
        for (int n = 0; n < optionalCount_; ++n) {
            const int code = optionalCode_[static_cast<std::size_t>(n)];
            DecodeLayoutParameter(ctx_, kParameterIndent, messageCode_, code,
                                  optionalLengthIndex_[static_cast<std::size_t>(n)],
                                  LayoutParameterKind::kOptional, 0, 0);
            if (code == 0) break;
        }
    }

  private:
    bool Usable(int row) const { return rows_.usable[static_cast<std::size_t>(row)]; }
    // A variable row whose pointer was read: one the walk left unread (the
    // layout out of order, or after a code the parameter table lacks) has
    // no pointer and no parameter to print.
    bool PointerRead(int row) const { return pointerRead_[static_cast<std::size_t>(row)]; }

    DecodeContext& ctx_;
    int messageCode_;
    const CallControlRows& rows_;
    bool seenFixed_ = false, seenVariable_ = false, outOfOrder_ = false;
    bool fixedRead_ = false, variableRead_ = false, optionalFound_ = false;
    std::array<int, kCallControlLayoutEntries> pointers_{};
    std::array<bool, kCallControlLayoutEntries> pointerRead_{};
    int optionalCount_ = 0;
    std::array<std::uint8_t, kMaxOptionalParameters> optionalCode_{};
    std::array<int, kMaxOptionalParameters> optionalLengthIndex_{};
};

}  // namespace

void DecodeCallControlMessage(DecodeContext& ctx, const OctetView& message,
                              const std::string& tableFilePath, const std::string& protocolWord,
                              std::int16_t loaderFlag, std::int16_t skipCic) {
    EnsureCallControlConfiguration(ctx, protocolWord, tableFilePath);
    ctx.Printer().SetProtocolName(protocolWord);
    auto& s = GetCallControlState(ctx);
    if (!s.loaded) {
        ctx.Printer().SetProtocolName("");
        return;
    }
    ctx.Printer().PrintLine("", "", {}, 0);
    ctx.Printer().PrintLine("",
                            "Current " + protocolWord + " configuration is \"" +
                                std::string(TrimText(s.chosenDisplayName, " ")) + "\"",
                            {}, 0);
    ctx.Printer().PrintLine("", "", {}, 0);
    ctx.Printer().PrintLine("", "DATA - " + ctx.Options().Get_MTPTypeName() + " - " + protocolWord,
                            {}, 0);

    // The header is read as the buffer holds it, also past the end of a
    // message cut short: the circuit code and the message type are where
    // they would be in a whole message.
    OctetView header = CellRange(message.Buffer(), message.Position(), kToBufferEnd);
    if (skipCic == 0) {
        if (protocolWord == "ISUP" || protocolWord == "WENDRIK") {
            s.cicValid = false;
            ctx.Printer().PrintLine("", " Circuit Identification Code (CIC)", {}, 0);
            const OctetView label = header.Sub(2);
            ctx.Printer().PrintLine(" ", " Octet-1", HexFieldText(label, 0));
            ctx.Printer().PrintLine(" ", " Octet-2", HexFieldText(label, 1));
            const int highMask = ctx.Message().Get_MTPSCCPType() == 1 ? 0x3F : 0x0F;
            const auto cic = static_cast<std::uint32_t>(
                label.Peek(0).value_or(0) + 256 * (label.Peek(1).value_or(0) & highMask));
            SaveMessageCic(ctx, cic);
            ctx.Printer().PrintLine(" ", "  CIC", std::to_string(cic));
        } else if (protocolWord == "BICC") {
            s.cicValid = false;
            ctx.Printer().PrintLine("", " Call Instance Code (CIC)", {}, 0);
            const OctetView label = header.Sub(4);
            const std::uint32_t cic = label.PeekNumber(0, 4, ByteOrder::kLittleEndian).value_or(0);
            for (int k = 1; k <= 4; ++k) {
                ctx.Printer().PrintLine(" ", " Octet-" + std::to_string(k),
                                        HexFieldText(label, k - 1));
            }
            SaveMessageCic(ctx, cic);
            ctx.Printer().PrintLine(" ", "  CIC", std::to_string(cic));
        }
    }
    const int code = header.Sub(1).ReadAt(0).value_or(0);
    SaveMessageTypeCode(ctx, code);
    if (s.Tables().messages[static_cast<std::size_t>(code)].defined) {
        WalkMessageLayout(ctx, code, header);
    } else {
        ctx.Printer().PrintLine(
            " ", DirectionPrefix(ctx) + " UNKNOWN MESSAGE , MI = " + std::to_string(code), {}, 0);
    }
    ctx.Printer().SetProtocolName("");
}

void WalkMessageLayout(DecodeContext& ctx, int messageCode, const OctetView& parameters) {
    const auto& s = GetCallControlState(ctx);
    if (messageCode < 0 || messageCode >= kCallControlCodes) return;
    const auto& message = s.Tables().messages[static_cast<std::size_t>(messageCode)];
    const CallControlRows rows(s.Tables(),
                               s.Tables().layouts[static_cast<std::size_t>(messageCode)]);
    // The walk keeps buffer positions: the pointers count from them.
    MessageWalk walk(rows.Rows(), parameters.Position());
    walk.scan = LayoutScan::kRowByRow;
    CallControlWalk decoder(ctx, messageCode, rows);
    // Message code 0 is not walked: its line only.
    const bool walked = messageCode >= 1 && message.defined;
    if (walked) {
        ReadMessageLayout(walk, decoder);
        decoder.CollectOptionalParameters(walk);
    }

    const std::string label = DirectionPrefix(ctx) + message.abbreviation + ", " + message.name +
                              ", MI = " + std::to_string(messageCode);
    ctx.Printer().PrintLine(" ", label, GetBitmapAndHexValue(HexByte(messageCode), 0, 7, 8));
    if (s.underline) ctx.Printer().PrintLine(" ", std::string(label.size(), '='), "");
    if (!walked) return;
    decoder.PrintBeforeVariablePart(walk);
    DecodeMessageParts(walk, decoder);
}

void DecodeParameterHeader(DecodeContext& ctx, std::string_view indentText, int messageCode,
                           int parameterCode, int index, LayoutParameterKind kind,
                           int fixedLengthFlag, int entry) {
    const auto& s = GetCallControlState(ctx);
    const int code = parameterCode & 0xFF;
    ctx.Printer().SetPrintAlignLeft(0);
    std::string name = config::Upper(s.Tables().parameters[static_cast<std::size_t>(code)].name);
    if (TrimText(name, " ").empty()) name = "UNRECOGNIZED PARAMETER";
    const std::string label = name + ", PI = " + std::to_string(code);
    std::string value;
    if (kind == LayoutParameterKind::kOptional) {
        const std::string hex = HexByte(code);
        value = GetBitMapFromHex(hex, 0, 7, 8) + ", 0x" + hex;
    }
    ctx.Printer().SetParameterType("+++");
    ctx.Printer().PrintLine(" ", label, value);
    ctx.Printer().SetParameterType("");
    if (s.underline) ctx.Printer().PrintLine(" ", std::string(label.size(), '-'), "");

    int length = 0;
    if (kind != LayoutParameterKind::kFixed && code != 0) {
        length = OctetAt(ctx.Buffer(), index);
        ctx.Printer().SetParameterType(" ++");
        ctx.Printer().PrintLine(" ", " Len Ind (# of oct)", std::to_string(length));
        ctx.Printer().SetParameterType("");
        ++index;
    } else if (code == 0) {
        OctetAt(ctx.Buffer(), index);  // the end code's octet counts as read
    } else if (fixedLengthFlag == -1 && messageCode >= 0 && messageCode < kCallControlCodes &&
               entry >= 1 && entry <= kCallControlLayoutEntries) {
        length =
            s.Tables()
                .layouts[static_cast<std::size_t>(messageCode)][static_cast<std::size_t>(entry)]
                .fixedLength;
        // A table's fixed length reaches at most to the end of the octet
        // buffer: octets past it belong to no message, and handing them on
        // would only repeat the buffer's index error for each of thousands
        // of them.
        length = std::min(length, std::max(0, ctx.Buffer().ReadableLastIndex() + 1 - index));
    }
    DecodeParameterContents(ctx, code, OctetView(ctx.Buffer(), index, index + length), indentText);
    ctx.Printer().SetPrintAlignLeft(-1);
}

void DecodeLayoutParameter(DecodeContext& ctx, std::string_view indentText, int messageCode,
                           int parameterCode, int index, LayoutParameterKind kind,
                           int fixedLengthFlag, int entry) {
    DecodeParameterHeader(ctx, indentText, messageCode, parameterCode, index, kind, fixedLengthFlag,
                          entry);
    ctx.Printer().SetParameterType("");
}

void DecodeParameterContents(DecodeContext& ctx, int parameterCode, const OctetView& parameter,
                             std::string_view indentText) {
    const auto& p = GetCallControlState(ctx)
                        .Tables()
                        .parameters[static_cast<std::size_t>(parameterCode & 0xFF)];
    const std::string_view script = TrimText(p.scriptName, " ");
    if (!script.empty()) {
        const std::string path = ResolveScriptPath(ctx, script);
        if (FileExists(path)) {
            // A script names the parameter by its buffer cell and length.
            const std::array<ScriptParameter, 3> parameters = {{
                {"intIndex", std::to_string(parameter.Position()), "NUMBER"},
                {"iLenInd", std::to_string(parameter.Remaining()), "NUMBER"},
                {"strTab", std::string(indentText), "STRING"},
            }};
            Seams().script->RunDecodeScript(ctx, path, parameters);
            return;
        }
    }
    DecodeParameterByNumber(ctx, p.decodeNumber, parameter);
}

std::string ResolveScriptPath(DecodeContext& ctx, std::string_view scriptName) {
    return ResolveTableScriptPath(GetCallControlState(ctx).tableFolder, scriptName);
}

std::int64_t GetMessageCic(DecodeContext& ctx) {
    const auto& s = GetCallControlState(ctx);
    return s.cicValid ? static_cast<std::int64_t>(s.cic) : -1;
}

void SaveMessageCic(DecodeContext& ctx, std::uint32_t value) {
    auto& s = GetCallControlState(ctx);
    s.cic = value;
    s.cicValid = true;
}

int GetMessageTypeCode(DecodeContext& ctx) {
    const auto& s = GetCallControlState(ctx);
    return s.messageTypeValid ? s.messageTypeCode : -1;
}

void SaveMessageTypeCode(DecodeContext& ctx, int code) {
    auto& s = GetCallControlState(ctx);
    s.messageTypeCode = static_cast<std::int16_t>(code);
    s.messageTypeValid = true;
}

}  // namespace quorvan
