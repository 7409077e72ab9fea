// SCCP message decoding: message type, mandatory fixed part, pointers,
// mandatory variable part and optional part, walked by the message's layout
// from the table file.
#include <algorithm>
#include <cctype>

#include "framework/Conversions.h"
#include "framework/FieldPrinter.h"
#include "framework/MessageWalker.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

constexpr const char* kHeadings[] = {"Unknown SCCP Type :", "ANSI - SCCP :", "ITU-T - SCCP :",
                                     "MPT (China) - SCCP :", "TTC (Japan) - SCCP :"};

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool LongMessage(int messageDecodeNumber) {
    return messageDecodeNumber == 1019 || messageDecodeNumber == 1020;
}

void ErrorTriple(QuorvanDecoder& qd, const std::string& middle) {
    qd.PrintLine("", "", "");
    qd.PrintLine("", "", middle);
    qd.PrintLine("", "", "");
}

void Box(QuorvanDecoder& qd, const std::string& text) {
    qd.Ui().ShowMessage(platform::MessageBox{text, "", platform::BoxButtons::Ok,
                                             platform::BoxIcon::Error, platform::BoxAnswer::Ok});
}

// The message from buffer cell `cell` on; the reads below check first that
// the octets lie in the message.
int Octet(QuorvanDecoder& qd, int cell, int offset = 0) {
    return MessageView(qd, cell).ReadAt(offset).value_or(0);
}

// The octet, not marked.
int PeekOctet(QuorvanDecoder& qd, int cell) {
    return MessageView(qd, cell).Peek().value_or(0);
}

constexpr FieldForm kHexValueOnly{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};

void UnderlineLine(QuorvanDecoder& qd, const SccpState& st, const std::string& name) {
    if (st.tables.underline == -1) qd.PrintLine("", std::string(name.size(), '-'), "", 0);
}

// Decodes one parameter value with its script or the built-in decoder.
void DecodeValue(QuorvanDecoder& qd, const SccpParameterRow& para, int position, int length,
                 SccpMessageInfo& info, int messageDecodeNumber) {
    if (!para.script.empty()) {
        RunSccpParameterScript(qd, static_cast<int16_t>(position), static_cast<int16_t>(length),
                               " ", para.script);
    } else {
        DecodeSccpParameter(qd, para.decodeNumber, static_cast<int16_t>(position),
                            static_cast<int16_t>(length), " ", info,
                            static_cast<int16_t>(messageDecodeNumber));
    }
}

// The SCCP side of the message walk: what each row of the layout prints.
// One object per message; nothing of the walk is kept in the tables or in
// the module state.
class SccpWalkDecoder : public MessageLayoutDecoder {
  public:
    SccpWalkDecoder(QuorvanDecoder& decoder, SccpState& state, SccpMessageInfo& messageInfo,
                    const SccpMessageRow& message)
        : qd(decoder), st(state), info(messageInfo), msg(message) {}

  private:
    QuorvanDecoder& qd;
    SccpState& st;
    SccpMessageInfo& info;
    const SccpMessageRow& msg;
    // The optional part is decoded without printing when the segmentation
    // parameter is needed before the data.
    int16_t optionalPrintSwitch = 0;

    int Number() const { return msg.decodeNumber; }
    // Pointer of one or two octets at the position; false past the message.
    bool ReadPointer(const MessageWalk& walk, int& pointer) {
        const int position = walk.position;
        const int size = LongMessage(Number()) ? 2 : 1;
        if (!SccpOctetsInMessage(qd, position, position + size - 1, "SCCP pointer")) return false;
        pointer = Octet(qd, position);
        if (size == 2) pointer += 256 * Octet(qd, position, 1);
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
        std::string value = std::to_string(pointer);
        if (pointer == 0) {
            value += ", No optional parameters in this message";
        } else {
            value += " (stream octet # " + std::to_string(start) + ")";
        }
        qd.PrintLine("", " Pointer to optional part.", value);
    }

    void BeginFixedPart(MessageWalk&) override {
        qd.PrintLine("", "MANDATORY FIXED LENGTH PARAMATERS(s)", "", 0);
    }

    bool Fixed(MessageWalk& walk, int i) override {
        const LayoutRow& row = walk.Row(i);
        const int length = row.length;
        int& position = walk.position;
        if (row.code == 0) {
            if (!SccpOctetsInMessage(qd, position, position + std::max(length, 1) - 1,
                                     "SCCP message type"))
                return false;
            const int type = Octet(qd, position);
            const std::string value =
                GetBitmapAndDecimalValue(type, 0, 7, 8) + ", " + msg.name + " - " + msg.longName;
            qd.PrintLine(" ", st.tables.messageTypeName, value);
            if (st.tables.underline == -1) {
                qd.PrintLine(" ", std::string(st.tables.messageTypeName.size(), '='),
                             std::string(value.size(), '='));
            }
            position += length;
            return true;
        }
        const SccpParameterRow* para = st.tables.FindParameterByCode(row.code, 1);
        if (para == nullptr) {
            Box(qd, "Error : Mandatory fixed length parameter code not found.");
            return false;
        }
        qd.PrintLine(" ", Upper(para->name), "");
        UnderlineLine(qd, st, para->name);
        if (length > 0 && !SccpOctetsInMessage(qd, position, position + length - 1,
                                               "Parameter '" + para->longName + "'")) {
            return false;
        }
        DecodeValue(qd, *para, position, length, info, 0);
        SccpConnectionHook(qd, Number(), para->decodeNumber, info);
        position += length;
        return true;
    }

    void UnknownPart(MessageWalk&, int) override { qd.PrintLine("", "Unknown parameter type", ""); }

    void BeginPointers(MessageWalk&) override {
        qd.PrintLine("", "POINTER(S) TO MANDATORY VARIABLE LENGTH PARAMETER(S)", "", 0);
    }

    void EndPointers(MessageWalk&) override {
        qd.PrintLine("", "MANDATORY VARIABLE LENGTH PARAMATERS(s)", "", 0);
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
            ReportSccpError(qd, text);
            qd.PrintLine(" ", "Error : LUDT/LUDTS pointer to parameter > 4095.",
                         "Pointer = " + std::to_string(start));
            walk.position += PointerSize();
            return true;
        }
        walk.SetTarget(i, start);
        qd.PrintLine("", " Pointer to parameter '" + para->longName + "'",
                     std::to_string(pointer) + " (stream octet # " + std::to_string(start) + ")");
        if (start > qd.Get_SIFLastOctet()) {
            ErrorTriple(qd, "ERROR : pointed octet is outside message data.");
        } else {
            // Only the length octet(s) are looked at here; the value is
            // decoded in phase 2.
            const OctetView lengthOctets = MessageView(qd, start);
            int length = lengthOctets.Peek(0).value_or(0);
            int lengthSize = 1;
            if (LongMessage(Number()) && para->decodeNumber == 2019) {
                lengthSize = 2;
                length += 256 * lengthOctets.Peek(1).value_or(0);
            }
            if (start + lengthSize - 1 + length > qd.Get_SIFLastOctet()) {
                const std::string text = "ERROR : Octet(s) of parameter '" + para->longName +
                                         "' outside message data while decoding SCCP "
                                         "Protocol.";
                ErrorTriple(qd, text);
                ReportSccpError(qd, text);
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
            qd.PrintLine("", "POINTER TO START OF OPTIONAL PART", "", 0);
            if (!SccpOctetsInMessage(qd, position, position, "SCCP pointer")) return false;
            const int pointer = Octet(qd, position);
            SetOptional(walk, pointer, position + pointer);
            OptionalPointerLine(pointer, position + pointer);
            if (pointer > 0 && position + pointer > qd.Get_SIFLastOctet()) {
                ErrorTriple(qd, "ERROR : pointed octet is outside message data.");
                ReportSccpError(
                    qd, "ERROR : pointed octet is outside message data for optional parameter.");
                DropOptional(walk);
            }
            return true;
        }
        qd.PrintLine("", "POINTER TO START OF OPTIONAL PART", "");
        int pointer = 0;
        if (!ReadPointer(walk, pointer)) return false;
        if (LongMessage(Number()) && pointer > 4095) {
            const std::string text =
                "Error : LUDT/LUDTS pointer to optional parameters > 4095, Pointer = " +
                std::to_string(pointer);
            ReportSccpError(qd, text);
            qd.PrintLine("", text, "");
            return true;
        }
        const int start = PointedStart(walk, pointer);
        SetOptional(walk, pointer, start);
        OptionalPointerLine(pointer, start);
        if (pointer > 0 && start > qd.Get_SIFLastOctet()) {
            ErrorTriple(qd, "ERROR : pointed octet is outside message data.");
            ReportSccpError(
                qd, "ERROR : pointed octet is outside message data for optional parameter.");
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
        qd.PrintLine(" ", Upper(para->name) + " :", "", 0);
        UnderlineLine(qd, st, para->name);
        const int start = walk.Target(i);
        if (start <= 0) return;  // no valid pointer led here
        if (!SccpOctetsInMessage(qd, start, start, "Length of parameter '" + para->longName + "'"))
            return;
        int length = 0;
        int lengthSize = 1;
        std::string lengthText;
        if (LongMessage(number) && para->decodeNumber == 2019) {
            lengthSize = 2;
            if (!SccpOctetsInMessage(qd, start, start + 1,
                                     "Length of parameter '" + para->longName + "'"))
                return;
            length = Octet(qd, start) + 256 * Octet(qd, start, 1);
            if (length > 4095) {
                const std::string text =
                    "Error : LUDT/LUDTS variable length parameter > 4095, Length = " +
                    std::to_string(length);
                Box(qd, text);
                qd.PrintLine("", text, "");
                return;
            }
            qd.Binary_Bitmap(length, 0, 15, 16);
            lengthText = qd.GetBitFieldMap() + ", " + std::to_string(length);
        } else {
            length = Octet(qd, start);
            qd.Binary_Bitmap(length, 0, 7, 8);
            lengthText = qd.GetBitFieldMap() + ", " + std::to_string(length);
        }
        info.lengthIndicatorSize = static_cast<int16_t>(lengthSize);
        qd.PrintLine(" ", " Length", lengthText);
        if (para->decodeNumber == 2015 || para->decodeNumber == 2019) {
            info.dataLengthIndex = static_cast<int16_t>(start);
            info.dataLength = static_cast<int16_t>(length);
            info.totalDataOctets = static_cast<int16_t>(length);
        }
        const int first = start + lengthSize;
        if (length > 0 && !SccpOctetsInMessage(qd, first, first + length - 1,
                                               "Parameter '" + para->longName + "'"))
            return;
        DecodeValue(qd, *para, first, length, info, number);
        if (number == 1001 && para->decodeNumber == 2003) {
            SccpConnectionHook(qd, number, 2003, info);
        }
        if (first <= qd.Get_SIFLastOctet()) qd.Set_arrayOctetAccounting(first);
    }

    void Optional(MessageWalk& walk, int firstRow) override {
        qd.Set_DoNotPrint(optionalPrintSwitch);
        qd.PrintLine("", "OPTIONAL PARAMATERS(s)", "", 0);
        int current = walk.optionalStart;
        while (true) {
            if (current > qd.Get_SIFLastOctet()) {
                ErrorTriple(qd, "ERROR : some octet(s) outside message data.");
                break;
            }
            const int code = PeekOctet(qd, current);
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
                Box(qd, "Error : Non optional parameter in SCCP Setup");
                break;
            }
            if (!found) {
                const std::string text = "Error : Optional parameter '" + std::to_string(code) +
                                         "' in data stream not part of current SCCP message.";
                ReportSccpError(qd, text);
                qd.PrintLine("", "", "");
                qd.PrintLine("", text, "", 0);
                qd.PrintLine("", "", "");
                break;
            }
            const SccpParameterRow* para = st.tables.FindParameterByCode(code, 1);
            if (para == nullptr) {
                Box(qd, "Error : Mapped parameter not found");
                break;
            }
            PrintField(qd, MessageView(qd, current), " ", {0, 0, 7, Upper(para->name)},
                       kHexValueOnly);
            UnderlineLine(qd, st, para->name);
            if (para->decodeNumber == 2000) break;
            const int lengthSize = para->decodeNumber == 2019 ? 2 : 1;
            if (!SccpOctetsInMessage(qd, current + 1, current + lengthSize,
                                     "Length of parameter '" + para->longName + "'"))
                break;
            int length = Octet(qd, current, 1);
            int lengthIndex = current + 1;
            if (lengthSize == 2) {
                length += 256 * Octet(qd, current, 2);
                lengthIndex = current + 2;
            }
            if (para->decodeNumber == 2015 || para->decodeNumber == 2019) {
                info.dataPointer = static_cast<int16_t>(lengthIndex);
                info.dataLengthIndex = static_cast<int16_t>(lengthIndex);
                info.dataLength = static_cast<int16_t>(length);
                info.totalDataOctets = static_cast<int16_t>(length);
                info.lengthIndicatorSize = 1;
            }
            qd.PrintLine(" ", " Length", std::to_string(length));
            if (lengthIndex + length > qd.Get_SIFLastOctet()) {
                ErrorTriple(qd, "ERROR : some octet(s) outside message data.");
                qd.Ui().ShowMessage(platform::MessageBox{
                    "ERROR : some octet(s) outside message data for parameter ' " + para->longName +
                        "'.\r\n\r\nInput line number : " + std::to_string(qd.GetInputLineNumber()),
                    "", platform::BoxButtons::Ok, platform::BoxIcon::Error,
                    platform::BoxAnswer::Ok});
                break;
            }
            DecodeValue(qd, *para, lengthIndex + 1, length, info, 0);
            current = lengthIndex + 1 + length;
        }
        qd.Set_DoNotPrint(0);
        optionalPrintSwitch = 0;
    }
};

}  // namespace

void DecodeSccpMessage(QuorvanDecoder& qd, int16_t index, SccpMessageInfo& info,
                       int16_t directionFlag) {
    auto& st = GetSccpState(qd);
    qd.SetProtocolName("SCCP");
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

    const int position = index + 1;
    const int standard = qd.GetMtp3Standard();
    const bool known = LoadSccpTablesForStandard(qd);
    qd.PrintLine("", kHeadings[known ? standard : 0], "", 0);
    if (!SccpOctetsInMessage(qd, position, position, "SCCP message type")) {
        qd.SetProtocolName("");
        return;
    }
    info.messageType = static_cast<int16_t>(Octet(qd, position));

    const SccpMessageRow* msg = st.tables.FindMessageByCode(info.messageType);
    if (msg == nullptr) {
        qd.PrintLine("", "", "");
        qd.PrintLine("", "Error : Unknown Sccp message type", std::to_string(info.messageType));
        qd.PrintLine("", "", "");
        qd.SetProtocolName("");
        return;
    }
    MessageWalk walk(st.tables.WalkRows(*msg), position);
    SccpWalkDecoder decoder(qd, st, info, *msg);
    WalkMessage(walk, decoder);
    qd.Set_DoNotPrint(0);
    qd.SetProtocolName("");
}

}  // namespace quorvan
