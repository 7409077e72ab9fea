#include "callcontrol/CallControlEngine.h"

#include <algorithm>
#include <array>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/TableScriptPath.h"
#include "framework/Conversions.h"
#include "framework/FileOps.h"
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

std::string DirectionPrefix(const QuorvanDecoder& qd) {
    switch (qd.Get_MsgDir()) {
        case 1:
            return "(R) ==> ";
        case 2:
            return "(S) <== ";
        default:
            return "(?)<=> ";
    }
}

// A heading line of the walk: indent " ", no value, marker " ++".
void PrintSectionHeading(QuorvanDecoder& qd, std::string_view text) {
    qd.SetParameterType(" ++");
    qd.PrintLine(" ", text, {}, 0);
    qd.SetParameterType("");
}

// A right-aligned pointer line with marker " ++".
void PrintPointerLine(QuorvanDecoder& qd, std::string_view label, const std::string& value) {
    qd.SetPrintAlignLeft(0);
    qd.SetParameterType(" ++");
    qd.PrintLine("", label, value);
    qd.SetParameterType("");
    qd.SetPrintAlignLeft(-1);
}

void PrintOptionalPointerLine(QuorvanDecoder& qd, int pointer) {
    std::string value = std::to_string(pointer);
    if (pointer == 0) value += ", No optional parameter(s)";
    PrintPointerLine(qd, "Pointer to start of optional parameter(s)", value);
}

// What the scan of one message found; kept per message, never in the
// loaded layout, so that a nested message cannot disturb its caller.
struct LayoutWalk {
    std::array<int, kCallControlLayoutEntries + 1> start{};
    std::array<int, kCallControlLayoutEntries + 1> pointer{};
    bool fixedProcessed = false;
    bool variableProcessed = false;
    bool optionalFound = false;
    int optionalPointer = 0;
    int position = 0;
    int optionalCount = 0;
    std::array<std::uint8_t, kMaxOptionalParameters> optionalCode{};
    std::array<int, kMaxOptionalParameters> optionalLengthIndex{};
};

bool EntryUsable(const CallControlState& s, const CallControlLayoutEntry& e) {
    return e.defined && s.Tables().parameters[static_cast<std::size_t>(e.parameterCode)].defined;
}

void ScanLayout(QuorvanDecoder& qd, const CallControlLayout& layout, LayoutWalk& w) {
    const auto& s = GetCallControlState(qd);
    bool seenFixed = false, seenVariable = false, outOfOrder = false;
    for (int k = 2; k <= kCallControlLayoutEntries; ++k) {
        const auto& e = layout[static_cast<std::size_t>(k)];
        if (!EntryUsable(s, e)) break;
        switch (e.part) {
            case CallControlPart::kFixed:
                if (seenVariable && !seenFixed) outOfOrder = true;
                if (!outOfOrder) {
                    w.start[static_cast<std::size_t>(k)] = w.position;
                    w.position += e.fixedLength;
                    w.fixedProcessed = true;
                }
                if (!seenVariable) seenFixed = true;
                break;
            case CallControlPart::kOptional:
                w.optionalPointer = qd.ReadOctetDecimal(w.position);
                w.optionalFound = true;
                w.position += w.optionalPointer;
                return;
            case CallControlPart::kVariable:
                if (!outOfOrder) {
                    const int p = qd.ReadOctetDecimal(w.position);
                    w.pointer[static_cast<std::size_t>(k)] = p;
                    w.start[static_cast<std::size_t>(k)] = w.position + p;
                    ++w.position;
                    w.variableProcessed = true;
                }
                seenVariable = true;
                break;
            default:
                outOfOrder = true;
                break;
        }
    }
}

void CollectOptionalParameters(QuorvanDecoder& qd, LayoutWalk& w) {
    if (!w.optionalFound || w.optionalPointer == 0) return;
    w.optionalFound = false;
    const int last = qd.Get_SIFLastOctet();
    for (int at = w.position; at <= last;) {
        if (w.optionalCount == kMaxOptionalParameters) {
            platform::MessageBox box;
            box.text =
                "Error : While decoding ISUP/BICC. Number of Pamareters more than 256.\r\n\r\n"
                "Input line number : " +
                std::to_string(qd.GetInputLineNumber());
            qd.Ui().ShowMessage(box);
            return;
        }
        const auto n = static_cast<std::size_t>(w.optionalCount++);
        w.optionalCode[n] = static_cast<std::uint8_t>(qd.ReadOctetDecimal(at));
        w.optionalLengthIndex[n] = at + 1;
        w.optionalFound = true;
        at += 2 + qd.GetArrayByte(at + 1);
    }
}

}  // namespace

std::int16_t DecodeCallControlMessage(QuorvanDecoder& qd, std::int16_t index,
                                      const std::string& tableFilePath,
                                      const std::string& protocolWord, std::int16_t loaderFlag,
                                      std::int16_t skipCic) {
    EnsureCallControlConfiguration(qd, protocolWord, tableFilePath);
    qd.SetProtocolName(protocolWord);
    auto& s = GetCallControlState(qd);
    if (!s.loaded) {
        qd.SetProtocolName("");
        return index;
    }
    qd.PrintLine("", "", {}, 0);
    qd.PrintLine("",
                 "Current " + protocolWord + " configuration is \"" +
                     std::string(TrimText(s.chosenDisplayName, " ")) + "\"",
                 {}, 0);
    qd.PrintLine("", "", {}, 0);
    qd.PrintLine("", "DATA - " + qd.Get_MTPTypeName() + " - " + protocolWord, {}, 0);

    int at = index;
    if (skipCic == 0) {
        if (protocolWord == "ISUP" || protocolWord == "WENDRIK") {
            s.cicValid = false;
            qd.PrintLine("", " Circuit Identification Code (CIC)", {}, 0);
            qd.PrintLine(" ", " Octet-1", qd.ReadBitmapAndHexValue(at + 1, 0, 7, 8));
            qd.PrintLine(" ", " Octet-2", qd.ReadBitmapAndHexValue(at + 2, 0, 7, 8));
            const int highMask = qd.Get_MTPSCCPType() == 1 ? 0x3F : 0x0F;
            const auto cic = static_cast<std::uint32_t>(qd.GetArrayByte(at + 1) +
                                                        256 * (qd.GetArrayByte(at + 2) & highMask));
            SaveMessageCic(qd, cic);
            qd.PrintLine(" ", "  CIC", std::to_string(cic));
            at += 2;
        } else if (protocolWord == "BICC") {
            s.cicValid = false;
            qd.PrintLine("", " Call Instance Code (CIC)", {}, 0);
            std::uint32_t cic = 0;
            for (int k = 1; k <= 4; ++k) {
                qd.PrintLine(" ", " Octet-" + std::to_string(k),
                             qd.ReadBitmapAndHexValue(at + k, 0, 7, 8));
                cic |= static_cast<std::uint32_t>(qd.GetArrayByte(at + k)) << (8 * (k - 1));
            }
            SaveMessageCic(qd, cic);
            qd.PrintLine(" ", "  CIC", std::to_string(cic));
            at += 4;
        }
        ++at;
    }
    const int code = qd.ReadOctetDecimal(at);
    SaveMessageTypeCode(qd, code);
    if (s.Tables().messages[static_cast<std::size_t>(code)].defined) {
        WalkMessageLayout(qd, code, at + 1);
    } else {
        qd.PrintLine(" ", DirectionPrefix(qd) + " UNKNOWN MESSAGE , MI = " + std::to_string(code),
                     {}, 0);
    }
    qd.SetProtocolName("");
    return static_cast<std::int16_t>(at);
}

void WalkMessageLayout(QuorvanDecoder& qd, int messageCode, int index) {
    const auto& s = GetCallControlState(qd);
    if (messageCode < 0 || messageCode >= kCallControlCodes) return;
    const auto& layout = s.Tables().layouts[static_cast<std::size_t>(messageCode)];
    const auto& message = s.Tables().messages[static_cast<std::size_t>(messageCode)];
    LayoutWalk w;
    w.position = index;
    if (messageCode >= 1 && message.defined) {
        ScanLayout(qd, layout, w);
        CollectOptionalParameters(qd, w);
    }

    const std::string label = DirectionPrefix(qd) + message.abbreviation + ", " + message.name +
                              ", MI = " + std::to_string(messageCode);
    qd.PrintLine(" ", label, GetBitmapAndHexValue(HexByte(messageCode), 0, 7, 8));
    if (s.underline) qd.PrintLine(" ", std::string(label.size(), '='), "");

    if (w.fixedProcessed) {
        PrintSectionHeading(qd, "   Mandatory Fixed Length Parameter(s):");
        for (int k = 2; k <= kCallControlLayoutEntries; ++k) {
            const auto& e = layout[static_cast<std::size_t>(k)];
            if (!EntryUsable(s, e) || e.part != CallControlPart::kFixed) break;
            DecodeLayoutParameter(qd, kParameterIndent, messageCode, e.parameterCode,
                                  w.start[static_cast<std::size_t>(k)], LayoutParameterKind::kFixed,
                                  -1, k);
        }
    }
    // The variable entries in layout order, up to the optional part.
    const auto forEachVariable = [&](auto&& take) {
        for (int k = 2; k <= kCallControlLayoutEntries; ++k) {
            const auto& e = layout[static_cast<std::size_t>(k)];
            if (e.defined && e.part == CallControlPart::kOptional) break;
            if (!EntryUsable(s, e) || e.part != CallControlPart::kVariable) continue;
            take(k, e);
        }
    };
    if (w.variableProcessed) {
        forEachVariable([&](int k, const CallControlLayoutEntry& e) {
            PrintPointerLine(qd, "Pointer to mandatory variable length parameter",
                             std::to_string(w.pointer[static_cast<std::size_t>(k)]) +
                                 " ( PI = " + std::to_string(e.parameterCode) + " )");
        });
        if (w.optionalFound) PrintOptionalPointerLine(qd, w.optionalPointer);
        PrintSectionHeading(qd, "   Mandatory Variable Length Parameter(s):");
        forEachVariable([&](int k, const CallControlLayoutEntry& e) {
            DecodeLayoutParameter(qd, kParameterIndent, messageCode, e.parameterCode,
                                  w.start[static_cast<std::size_t>(k)],
                                  LayoutParameterKind::kVariable, 0, 0);
        });
    } else if (w.optionalFound) {
        PrintOptionalPointerLine(qd, w.optionalPointer);
    }
    if (w.optionalFound && w.optionalPointer >= 1) {
        PrintSectionHeading(qd, "   Optional Parameter(s):");
        for (int n = 0; n < w.optionalCount; ++n) {
            const int code = w.optionalCode[static_cast<std::size_t>(n)];
            DecodeLayoutParameter(qd, kParameterIndent, messageCode, code,
                                  w.optionalLengthIndex[static_cast<std::size_t>(n)],
                                  LayoutParameterKind::kOptional, 0, 0);
            if (code == 0) break;
        }
    }
}

void DecodeParameterHeader(QuorvanDecoder& qd, std::string_view indentText, int messageCode,
                           int parameterCode, int index, LayoutParameterKind kind,
                           int fixedLengthFlag, int entry) {
    const auto& s = GetCallControlState(qd);
    const int code = parameterCode & 0xFF;
    qd.SetPrintAlignLeft(0);
    std::string name = config::Upper(s.Tables().parameters[static_cast<std::size_t>(code)].name);
    if (TrimText(name, " ").empty()) name = "UNRECOGNIZED PARAMETER";
    const std::string label = name + ", PI = " + std::to_string(code);
    std::string value;
    if (kind == LayoutParameterKind::kOptional) {
        const std::string hex = HexByte(code);
        value = GetBitMapFromHex(hex, 0, 7, 8) + ", 0x" + hex;
    }
    qd.SetParameterType("+++");
    qd.PrintLine(" ", label, value);
    qd.SetParameterType("");
    if (s.underline) qd.PrintLine(" ", std::string(label.size(), '-'), "");

    int length = 0;
    if (kind != LayoutParameterKind::kFixed && code != 0) {
        length = qd.ReadOctetDecimal(index);
        qd.SetParameterType(" ++");
        qd.PrintLine(" ", " Len Ind (# of oct)", std::to_string(length));
        qd.SetParameterType("");
        ++index;
    } else if (code == 0) {
        qd.ReadOctetDecimal(index);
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
        length = std::min(length, std::max(0, qd.ReadableLastIndex() + 1 - index));
    }
    DecodeParameterContents(qd, code, index, length, indentText);
    qd.SetPrintAlignLeft(-1);
}

void DecodeLayoutParameter(QuorvanDecoder& qd, std::string_view indentText, int messageCode,
                           int parameterCode, int index, LayoutParameterKind kind,
                           int fixedLengthFlag, int entry) {
    DecodeParameterHeader(qd, indentText, messageCode, parameterCode, index, kind, fixedLengthFlag,
                          entry);
    qd.SetParameterType("");
}

void DecodeParameterContents(QuorvanDecoder& qd, int parameterCode, int index, int length,
                             std::string_view indentText) {
    const auto& p =
        GetCallControlState(qd).Tables().parameters[static_cast<std::size_t>(parameterCode & 0xFF)];
    const std::string_view script = TrimText(p.scriptName, " ");
    if (!script.empty()) {
        const std::string path = ResolveScriptPath(qd, script);
        if (FileExists(path)) {
            const std::array<ScriptParameter, 3> parameters = {{
                {"intIndex", std::to_string(index), "NUMBER"},
                {"iLenInd", std::to_string(length), "NUMBER"},
                {"strTab", std::string(indentText), "STRING"},
            }};
            Seams().script->RunDecodeScript(qd, path, parameters);
            return;
        }
    }
    DecodeParameterByNumber(qd, p.decodeNumber, index, length);
}

std::string ResolveScriptPath(QuorvanDecoder& qd, std::string_view scriptName) {
    return ResolveTableScriptPath(GetCallControlState(qd).tableFolder, scriptName);
}

std::int64_t GetMessageCic(QuorvanDecoder& qd) {
    const auto& s = GetCallControlState(qd);
    return s.cicValid ? static_cast<std::int64_t>(s.cic) : -1;
}

void SaveMessageCic(QuorvanDecoder& qd, std::uint32_t value) {
    auto& s = GetCallControlState(qd);
    s.cic = value;
    s.cicValid = true;
}

int GetMessageTypeCode(QuorvanDecoder& qd) {
    const auto& s = GetCallControlState(qd);
    return s.messageTypeValid ? s.messageTypeCode : -1;
}

void SaveMessageTypeCode(QuorvanDecoder& qd, int code) {
    auto& s = GetCallControlState(qd);
    s.messageTypeCode = static_cast<std::int16_t>(code);
    s.messageTypeValid = true;
}

}  // namespace quorvan
