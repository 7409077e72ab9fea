// SCCP message decoding: message type, mandatory fixed part, pointers,
// mandatory variable part and optional part, walked by the message's layout
// from the table file.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/MessageWalker.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ScratchText.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

constexpr const char* kHeadings[] = {"Unknown SCCP Type :", "ANSI - SCCP :", "ITU-T - SCCP :",
                                     "MPT (China) - SCCP :", "TTC (Japan) - SCCP :"};

// A parameter's name upper-cased (and followed by `tail`), as its heading
// line prints it: made in storage kept from parameter to parameter (a nested
// use, while an outer heading is held, gets a string of its own).
thread_local ScratchSlot headingSlot;

class UpperName {
  public:
    explicit UpperName(std::string_view name, std::string_view tail = {}) : text_(headingSlot) {
        std::string& out = text_.Text();
        out.assign(name);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        out.append(tail);
    }
    std::string_view View() { return text_.Text(); }

  private:
    ScratchText text_;
};

bool LongMessage(int messageDecodeNumber) {
    return messageDecodeNumber == 1019 || messageDecodeNumber == 1020;
}

void ErrorTriple(DecodeContext& ctx, const std::string& middle) {
    ctx.Printer().PrintLine("", "", "");
    ctx.Printer().PrintLine("", "", middle);
    ctx.Printer().PrintLine("", "", "");
}

void Box(DecodeContext& ctx, const std::string& text) {
    ctx.Reports().ShowMessage(platform::MessageBox{
        text, "", platform::BoxButtons::Ok, platform::BoxIcon::Error, platform::BoxAnswer::Ok});
}

// The octet `offset` places after the view's cursor, marked read; the reads
// below check first that the octets lie in the message.
int Octet(const OctetView& at, int offset = 0) {
    return at.ReadAt(offset).value_or(0);
}

constexpr FieldForm kHexValueOnly{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};

void UnderlineLine(DecodeContext& ctx, const SccpState& st, const std::string& name) {
    if (st.tables.underline != -1) return;
    // The dashes of the usual names from one kept run of them.
    static constexpr std::string_view kDashes =
        "----------------------------------------------------------------"
        "----------------------------------------------------------------";
    if (name.size() <= kDashes.size()) {
        ctx.Printer().PrintLine("", kDashes.substr(0, name.size()), "", 0);
    } else {
        ctx.Printer().PrintLine("", std::string(name.size(), '-'), "", 0);
    }
}

// Decodes one parameter value with its script or the built-in decoder.
// value: from the parameter's first value octet to the end of the message.
void DecodeValue(DecodeContext& ctx, const SccpParameterRow& para, const OctetView& value,
                 int length, SccpMessageInfo& info, int messageDecodeNumber) {
    if (!para.script.empty()) {
        OctetView rest = value;
        RunSccpParameterScript(ctx, rest.Sub(length), " ", para.script);
    } else {
        DecodeSccpParameter(ctx, para.decodeNumber, value, static_cast<int16_t>(length), " ", info,
                            static_cast<int16_t>(messageDecodeNumber));
    }
}

// The SCCP side of the message walk: what each row of the layout prints.
// One object per message; nothing of the walk is kept in the tables or in
// the module state.
class SccpWalkDecoder : public MessageLayoutDecoder {
  public:
    SccpWalkDecoder(DecodeContext& context, SccpState& state, SccpMessageInfo& messageInfo,
                    const SccpMessageRow& message)
        : ctx(context), st(state), info(messageInfo), msg(message) {}

  private:
    DecodeContext& ctx;
    SccpState& st;
    SccpMessageInfo& info;
    const SccpMessageRow& msg;
    // The optional part is decoded without printing when the segmentation
    // parameter is needed before the data.
    int16_t optionalPrintSwitch = 0;

    int Number() const { return msg.decodeNumber; }
    // The printer drops the message's lines unseen: the walk reads the
    // octets and keeps its records without laying out the lines' texts.
    bool Quiet() const { return ctx.Printer().DropsLines(); }
    // The message from the walk's cell `cell` on.
    OctetView At(int cell) const { return MessageView(ctx, cell); }
    // Pointer of one or two octets at the position; false past the message.
    bool ReadPointer(const MessageWalk& walk, int& pointer) {
        const int position = walk.position;
        const int size = LongMessage(Number()) ? 2 : 1;
        const OctetView octets = At(position);
        if (!SccpOctetsInMessage(ctx, octets, 0, size, "SCCP pointer")) return false;
        pointer = Octet(octets);
        if (size == 2) pointer += 256 * Octet(octets, 1);
        return true;
    }
    int PointerSize() const { return LongMessage(Number()) ? 2 : 1; }
    int PointedStart(const MessageWalk& walk, int pointer) const {
        return LongMessage(Number()) ? walk.position + 1 + pointer : walk.position + pointer;
    }
    void SetOptional(MessageWalk& walk, int pointer, int start) {
        info.optionalPointer = static_cast<int16_t>(pointer);
        info.optionalPartStart = static_cast<int16_t>(start);
        walk.optionalPointer = pointer;
        walk.optionalStart = start;
    }
    void DropOptional(MessageWalk& walk) {
        info.optionalPointer = 0;
        walk.optionalPointer = 0;
    }

    void OptionalPointerLine(int pointer, int start) {
        if (Quiet()) return;
        char value[80];
        const int used =
            pointer == 0
                ? std::snprintf(value, sizeof value, "%d, No optional parameters in this message",
                                pointer)
                : std::snprintf(value, sizeof value, "%d (stream octet # %d)", pointer, start);
        ctx.Printer().PrintLine("", " Pointer to optional part.",
                                std::string_view(value, static_cast<std::size_t>(used)));
    }

    // The line of a pointer to a mandatory variable parameter, laid out
    // without a heap block for its usual names.
    void PointerLine(std::string_view longName, int pointer, int start) {
        if (Quiet()) return;
        thread_local ScratchSlot labelSlot;
        ScratchText label(labelSlot);
        label.Text().append(" Pointer to parameter '").append(longName).append("'");
        char value[48];
        const int used =
            std::snprintf(value, sizeof value, "%d (stream octet # %d)", pointer, start);
        ctx.Printer().PrintLine("", label.Text(),
                                std::string_view(value, static_cast<std::size_t>(used)));
    }

    void BeginFixedPart(MessageWalk&) override {
        ctx.Printer().PrintLine("", "MANDATORY FIXED LENGTH PARAMATERS(s)", "", 0);
    }

    bool Fixed(MessageWalk& walk, int i) override {
        const LayoutRow& row = walk.Row(i);
        const int length = row.length;
        int& position = walk.position;
        if (row.code == 0) {
            if (!SccpOctetsInMessage(ctx, At(position), 0, std::max(length, 1),
                                     "SCCP message type"))
                return false;
            const int type = Octet(At(position));
            position += length;
            if (Quiet()) return true;
            const std::string value =
                GetBitmapAndDecimalValue(type, 0, 7, 8) + ", " + msg.name + " - " + msg.longName;
            ctx.Printer().PrintLine(" ", st.tables.messageTypeName, value);
            if (st.tables.underline == -1) {
                ctx.Printer().PrintLine(" ", std::string(st.tables.messageTypeName.size(), '='),
                                        std::string(value.size(), '='));
            }
            return true;
        }
        const SccpParameterRow* para = st.tables.FindParameterByCode(row.code, 1);
        if (para == nullptr) {
            Box(ctx, "Error : Mandatory fixed length parameter code not found.");
            return false;
        }
        if (!Quiet()) {
            ctx.Printer().PrintLine(" ", UpperName(para->name).View(), "");
            UnderlineLine(ctx, st, para->name);
        }
        if (length > 0 && !SccpParameterOctetsInMessage(ctx, At(position), 0, length, "Parameter '",
                                                        para->longName)) {
            return false;
        }
        DecodeValue(ctx, *para, At(position), length, info, 0);
        SccpConnectionHook(ctx, Number(), para->decodeNumber, info);
        position += length;
        return true;
    }

    void UnknownPart(MessageWalk&, int) override {
        ctx.Printer().PrintLine("", "Unknown parameter type", "");
    }

    void BeginPointers(MessageWalk&) override {
        ctx.Printer().PrintLine("", "POINTER(S) TO MANDATORY VARIABLE LENGTH PARAMETER(S)", "", 0);
    }

    void EndPointers(MessageWalk&) override {
        ctx.Printer().PrintLine("", "MANDATORY VARIABLE LENGTH PARAMATERS(s)", "", 0);
    }

    bool Pointer(MessageWalk& walk, int i) override {
        const SccpParameterRow* para = st.tables.FindParameterByCode(walk.Row(i).code, 1);
        if (para == nullptr) return true;
        int pointer = 0;
        if (!ReadPointer(walk, pointer)) return false;
        const int start = PointedStart(walk, pointer);
        if (LongMessage(Number()) && start > 4095) {
            const std::string text = "Error : LUDT/LUDTS pointer to parameter > 4095, Pointer = " +
                                     std::to_string(start);
            ReportSccpError(ctx, text);
            ctx.Printer().PrintLine(" ", "Error : LUDT/LUDTS pointer to parameter > 4095.",
                                    "Pointer = " + std::to_string(start));
            walk.position += PointerSize();
            return true;
        }
        walk.SetTarget(i, start);
        PointerLine(para->longName, pointer, start);
        if (start > ctx.Message().Get_SIFLastOctet()) {
            ErrorTriple(ctx, "ERROR : pointed octet is outside message data.");
        } else {
            // Only the length octet(s) are looked at here; the value is
            // decoded in phase 2.
            const OctetView lengthOctets = MessageView(ctx, start);
            int length = lengthOctets.Peek(0).value_or(0);
            int lengthSize = 1;
            if (LongMessage(Number()) && para->decodeNumber == 2019) {
                lengthSize = 2;
                length += 256 * lengthOctets.Peek(1).value_or(0);
            }
            if (start + lengthSize - 1 + length > ctx.Message().Get_SIFLastOctet()) {
                const std::string text = "ERROR : Octet(s) of parameter '" + para->longName +
                                         "' outside message data while decoding SCCP "
                                         "Protocol.";
                ErrorTriple(ctx, text);
                ReportSccpError(ctx, text);
            }
        }
        if (para->decodeNumber == 2015 || para->decodeNumber == 2019) {
            info.dataPointer = static_cast<int16_t>(pointer);
        }
        walk.position += PointerSize();
        return true;
    }

    bool OptionalPointer(MessageWalk& walk, int, bool afterPointers) override {
        const int position = walk.position;
        if (!afterPointers) {
            // A message without variable part: a one-octet pointer.
            ctx.Printer().PrintLine("", "POINTER TO START OF OPTIONAL PART", "", 0);
            if (!SccpOctetsInMessage(ctx, At(position), 0, 1, "SCCP pointer")) return false;
            const int pointer = Octet(At(position));
            SetOptional(walk, pointer, position + pointer);
            OptionalPointerLine(pointer, position + pointer);
            if (pointer > 0 && position + pointer > ctx.Message().Get_SIFLastOctet()) {
                ErrorTriple(ctx, "ERROR : pointed octet is outside message data.");
                ReportSccpError(
                    ctx, "ERROR : pointed octet is outside message data for optional parameter.");
                DropOptional(walk);
            }
            return true;
        }
        ctx.Printer().PrintLine("", "POINTER TO START OF OPTIONAL PART", "");
        int pointer = 0;
        if (!ReadPointer(walk, pointer)) return false;
        if (LongMessage(Number()) && pointer > 4095) {
            const std::string text =
                "Error : LUDT/LUDTS pointer to optional parameters > 4095, Pointer = " +
                std::to_string(pointer);
            ReportSccpError(ctx, text);
            ctx.Printer().PrintLine("", text, "");
            return true;
        }
        const int start = PointedStart(walk, pointer);
        SetOptional(walk, pointer, start);
        OptionalPointerLine(pointer, start);
        if (pointer > 0 && start > ctx.Message().Get_SIFLastOctet()) {
            ErrorTriple(ctx, "ERROR : pointed octet is outside message data.");
            ReportSccpError(
                ctx, "ERROR : pointed octet is outside message data for optional parameter.");
            DropOptional(walk);
        }
        walk.position += PointerSize();
        return true;
    }

    void Variable(MessageWalk& walk, int i) override {
        const SccpParameterRow* para = st.tables.FindParameterByCode(walk.Row(i).code, 1);
        if (para == nullptr) return;
        const int number = Number();
        if (number >= 1017 && number <= 1020 &&
            (para->decodeNumber == 2015 || para->decodeNumber == 2019) &&
            walk.optionalPointerRead && walk.optionalPointer > 0 && walk.optionalRow >= 0) {
            // The segmentation parameter must be known before the data.
            optionalPrintSwitch = -1;
            Optional(walk, walk.optionalRow);
        }
        if (!Quiet()) {
            ctx.Printer().PrintLine(" ", UpperName(para->name, " :").View(), "", 0);
            UnderlineLine(ctx, st, para->name);
        }
        const int start = walk.Target(i);
        if (start <= 0) return;  // no valid pointer led here
        const OctetView parameter = At(start);
        if (!SccpParameterOctetsInMessage(ctx, parameter, 0, 1, "Length of parameter '",
                                          para->longName))
            return;
        int length = 0;
        int lengthSize = 1;
        std::string lengthText;
        if (LongMessage(number) && para->decodeNumber == 2019) {
            lengthSize = 2;
            if (!SccpParameterOctetsInMessage(ctx, parameter, 0, 2, "Length of parameter '",
                                              para->longName))
                return;
            length = Octet(parameter) + 256 * Octet(parameter, 1);
            if (length > 4095) {
                const std::string text =
                    "Error : LUDT/LUDTS variable length parameter > 4095, Length = " +
                    std::to_string(length);
                Box(ctx, text);
                ctx.Printer().PrintLine("", text, "");
                return;
            }
            ctx.Buffer().Binary_Bitmap(length, 0, 15, 16);
            if (!Quiet()) {
                lengthText = ctx.Buffer().GetBitFieldMap() + ", " + std::to_string(length);
            }
        } else {
            length = Octet(parameter);
            ctx.Buffer().Binary_Bitmap(length, 0, 7, 8);
            if (!Quiet()) {
                lengthText = ctx.Buffer().GetBitFieldMap() + ", " + std::to_string(length);
            }
        }
        info.lengthIndicatorSize = static_cast<int16_t>(lengthSize);
        ctx.Printer().PrintLine(" ", " Length", lengthText);
        if (para->decodeNumber == 2015 || para->decodeNumber == 2019) {
            info.dataLengthIndex = static_cast<int16_t>(start);
            info.dataLength = static_cast<int16_t>(length);
            info.totalDataOctets = static_cast<int16_t>(length);
        }
        const int first = start + lengthSize;
        if (length > 0 &&
            !SccpParameterOctetsInMessage(ctx, At(first), 0, length, "Parameter '", para->longName))
            return;
        DecodeValue(ctx, *para, At(first), length, info, number);
        if (number == 1001 && para->decodeNumber == 2003) {
            SccpConnectionHook(ctx, number, 2003, info);
        }
        if (first <= ctx.Message().Get_SIFLastOctet()) ctx.Buffer().Set_arrayOctetAccounting(first);
    }

    void Optional(MessageWalk& walk, int firstRow) override {
        ctx.Printer().Set_DoNotPrint(optionalPrintSwitch);
        ctx.Printer().PrintLine("", "OPTIONAL PARAMATERS(s)", "", 0);
        int current = walk.optionalStart;
        while (true) {
            if (current > ctx.Message().Get_SIFLastOctet()) {
                ErrorTriple(ctx, "ERROR : some octet(s) outside message data.");
                break;
            }
            const OctetView parameter = At(current);
            const int code = parameter.Peek().value_or(0);
            bool found = false;
            bool nonOptional = false;
            for (int i = firstRow; i < walk.RowCount(); ++i) {
                if (walk.Row(i).part != LayoutPart::kOptional) {
                    nonOptional = true;
                    break;
                }
                if (walk.Row(i).code == code) {
                    found = true;
                    break;
                }
            }
            if (nonOptional && !found) {
                Box(ctx, "Error : Non optional parameter in SCCP Setup");
                break;
            }
            if (!found) {
                const std::string text = "Error : Optional parameter '" + std::to_string(code) +
                                         "' in data stream not part of current SCCP message.";
                ReportSccpError(ctx, text);
                ctx.Printer().PrintLine("", "", "");
                ctx.Printer().PrintLine("", text, "", 0);
                ctx.Printer().PrintLine("", "", "");
                break;
            }
            const SccpParameterRow* para = st.tables.FindParameterByCode(code, 1);
            if (para == nullptr) {
                Box(ctx, "Error : Mapped parameter not found");
                break;
            }
            if (Quiet()) {
                Octet(parameter);
            } else {
                PrintField(ctx.Printer(), parameter, " ", {0, 0, 7, UpperName(para->name).View()},
                           kHexValueOnly);
                UnderlineLine(ctx, st, para->name);
            }
            if (para->decodeNumber == 2000) break;
            const int lengthSize = para->decodeNumber == 2019 ? 2 : 1;
            if (!SccpParameterOctetsInMessage(ctx, parameter, 1, lengthSize,
                                              "Length of parameter '", para->longName))
                break;
            int length = Octet(parameter, 1);
            int lengthIndex = current + 1;
            if (lengthSize == 2) {
                length += 256 * Octet(parameter, 2);
                lengthIndex = current + 2;
            }
            if (para->decodeNumber == 2015 || para->decodeNumber == 2019) {
                info.dataPointer = static_cast<int16_t>(lengthIndex);
                info.dataLengthIndex = static_cast<int16_t>(lengthIndex);
                info.dataLength = static_cast<int16_t>(length);
                info.totalDataOctets = static_cast<int16_t>(length);
                info.lengthIndicatorSize = 1;
            }
            if (!Quiet()) ctx.Printer().PrintLine(" ", " Length", std::to_string(length));
            if (lengthIndex + length > ctx.Message().Get_SIFLastOctet()) {
                ErrorTriple(ctx, "ERROR : some octet(s) outside message data.");
                ctx.Reports().ShowMessage(platform::MessageBox{
                    "ERROR : some octet(s) outside message data for parameter ' " + para->longName +
                        "'.\r\n\r\nInput line number : " +
                        std::to_string(ctx.Reports().InputLineNumber()),
                    "", platform::BoxButtons::Ok, platform::BoxIcon::Error,
                    platform::BoxAnswer::Ok});
                break;
            }
            DecodeValue(ctx, *para, At(lengthIndex + 1), length, info, 0);
            current = lengthIndex + 1 + length;
        }
        ctx.Printer().Set_DoNotPrint(0);
        optionalPrintSwitch = 0;
    }
};

}  // namespace

void DecodeSccpMessage(DecodeContext& ctx, const OctetView& message, SccpMessageInfo& info,
                       int16_t directionFlag) {
    auto& st = GetSccpState(ctx);
    ctx.Printer().SetProtocolName("SCCP");
    info.messageType = 0;
    info.protocolClass = 2;
    info.directionFlag = directionFlag;
    for (SccpAddressFields* a : {&info.called, &info.calling}) {
        a->pointCodePresent = 0;
        a->ssnPresent = 0;
        a->globalTitlePresent = 0;
    }
    info.optionalPointer = 0;
    info.optionalPartStart = 0;
    info.lastSegment = 0;
    st.segmentationPresent = 0;

    // The layout walk counts the message's octets by their buffer cells.
    const int position = message.Position();
    const int standard = ctx.Message().GetMtp3Standard();
    const bool known = LoadSccpTablesForStandard(ctx);
    ctx.Printer().PrintLine("", kHeadings[known ? standard : 0], "", 0);
    if (!SccpOctetsInMessage(ctx, message, 0, 1, "SCCP message type")) {
        ctx.Printer().SetProtocolName("");
        return;
    }
    info.messageType = static_cast<int16_t>(message.ReadAt(0).value_or(0));

    const SccpMessageRow* msg = st.tables.FindMessageByCode(info.messageType);
    if (msg == nullptr) {
        ctx.Printer().PrintLine("", "", "");
        ctx.Printer().PrintLine("", "Error : Unknown Sccp message type",
                                std::to_string(info.messageType));
        ctx.Printer().PrintLine("", "", "");
        ctx.Printer().SetProtocolName("");
        return;
    }
    MessageWalk walk(st.tables.WalkRows(*msg), position);
    SccpWalkDecoder decoder(ctx, st, info, *msg);
    WalkMessage(walk, decoder);
    ctx.Printer().Set_DoNotPrint(0);
    ctx.Printer().SetProtocolName("");
}

}  // namespace quorvan
