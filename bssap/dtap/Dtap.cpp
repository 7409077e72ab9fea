#include "bssap/dtap/Dtap.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "bssap/bssmap/Bssmap.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"
#include "framework/config/ConfigText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

struct DtapEngineState {
    bool halfOctet = false;
};

enum class Variant : std::uint8_t { kMessage, kLayer3Info };

// Protocol discriminator texts and the protocol-name suffix of each PD.
struct PdRow {
    std::string_view text;
    std::string_view suffix;
};

constexpr std::string_view kUnknownPd = " = Error : Unknown Protocol Discriminator value";

constexpr PdRow kPds[kDtapPds] = {
    {" = group call control", ""},
    {" = broadcast call control", ""},
    {" = EPS session management messages", ""},
    {" = Call Control, Call Related SS messages", " CC"},
    {kUnknownPd, ""},
    {" = Mobility Management messages", " MM"},
    {" = Radio Resources Management messages ", " RR"},
    {" = EPS mobility management messages", ""},
    {" = GPRS mobility management messages", " GMM"},
    {" = SMS messages", " SM"},
    {" = GPRS session management messages", ""},
    {" = Non Call Related SS messages", " NCSS"},
    {" = Location services", ""},
    {kUnknownPd, ""},
    {" = reserved for extension of the PD to one octet length", ""},
    {" = reserved for tests procedures described in 3GPP TS 04.14 and 3GPP TS 34.109.", ""},
};

// The PDs whose messages are walked element by element.
bool Walked(int pd) {
    return pd == 3 || pd == 5 || pd == 6 || pd == 8 || pd == 9 || pd == 11;
}

PdRow PdTexts(int pd, Variant variant) {
    if (variant == Variant::kLayer3Info && !Walked(pd)) return {kUnknownPd, ""};
    return kPds[pd & 0xF];
}

std::string ProtocolBase(DecodeContext& ctx, const std::string& callerWord) {
    if (ctx.Options().GetBSSType() == 1) return "CDMA";
    if (callerWord == "BSSMAP" || callerWord == "BSSAP") return "GSM";
    if (callerWord == "RANAP") return "UMTS";
    return "DTAP";
}

// The ASN.1 decode of hex text against a module file (nothing is printed
// for a module that is not shipped).
void DecodeAsn1Text(DecodeContext& ctx, const std::string& hex, const std::string& module,
                    std::string_view encoding) {
    Seams().tcap->DecodeAsn1(ctx, 0, 0, module, std::string(encoding), hex, "", "");
}

// The RRC handover command carried where a DTAP message was expected: its
// octets as hex text, a blank before each octet, against the RRC module.
void DecodeRrcContainer(DecodeContext& ctx, OctetView octets) {
    std::string hex;
    while (!octets.AtEnd()) hex += " " + TwoHexDigits(octets.U8());
    DecodeAsn1Text(
        ctx, hex,
        platform::ProgramFolder().string() + "\\ASN1\\RRC\\HandoverToUTRANCommand.ASN1.txt", "PER");
}

bool RrcContainer(DecodeContext& ctx, int protocolDiscriminator, Variant variant) {
    const int bssmapType = GetCurrentBssmapMessageType(ctx);
    if (variant == Variant::kLayer3Info)
        return !Walked(protocolDiscriminator) && (bssmapType == 18 || bssmapType == 19);
    if ((protocolDiscriminator != 4 && protocolDiscriminator != 13) || bssmapType != 18)
        return false;
    std::int16_t direction = -1;
    return ctx.Printer().Asn1BerTagExists("prepareHandoverRes", direction);
}

// The DTAP message: its length octet (read for the length line only) and
// the octets after it, the view running on to the end of the buffer.
void DecodeDtapHeader(DecodeContext& ctx, const OctetView& lengthOctet, const OctetView& octets,
                      int length, const std::string& indent, int lengthLine,
                      const std::string& callerWord, Variant variant) {
    PrepareDtapTables(ctx);
    const DtapTableSet& t = GetDtapTables(ctx);
    const bool cdma = ctx.Options().GetBSSType() == 1;
    const std::string base = ProtocolBase(ctx, callerWord);
    const int direction = ctx.Message().Get_MsgDir();
    const std::string header = indent + " ";
    if (lengthLine == 0) {
        ctx.Printer().PrintLine(
            header, "Length Indicator",
            "0x" + IeOctetHex(lengthOctet, 0) + ", " + std::to_string(IeOctet(lengthOctet, 0)));
    }
    // The octets after the length octet, read whatever the length says;
    // the elements stop at its end.
    if (octets.AtEnd()) return;
    int at = 0;
    const int pd = octets.Bits(at, 0, 4);
    if (RrcContainer(ctx, pd, variant)) {
        DecodeRrcContainer(ctx, IeFirst(octets, length));
        return;
    }
    const PdRow texts = PdTexts(pd, variant);
    const ProtocolNameScope name(ctx, base + std::string(texts.suffix));
    ctx.Printer().PrintLine(header, "Protocol Discriminator",
                            octets.BitmapAndDecimal(at, 0, 3) + std::string(texts.text));
    if (pd == 3 || pd == 9) {
        const int tio = octets.Bits(at, 4, 3);
        ctx.Printer().PrintLine(header, "Transaction Identifier",
                                octets.BitmapAndDecimal(at, 4, 6) + ", TIO");
        ctx.Printer().PrintLine(header, "Transaction Identifier Flag",
                                octets.BitmapAndDecimal(at, 7, 7) +
                                    (octets.Bits(at, 7, 1) == 1 ? ", Sent to TI originator"
                                                                : ", Sent from TI originator"));
        if (tio == 7) {
            ++at;
            ctx.Printer().PrintLine(header, "Transaction Identifier",
                                    octets.BitmapAndDecimal(at, 0, 6) + ", TIE");
        }
    } else if (pd == 5 || pd == 6 || pd == 8 || pd == 15) {
        ctx.Printer().PrintLine(header, "Skip Indicator", octets.BitmapAndDecimal(at, 4, 7));
    }
    ++at;
    if (!octets.Has(at + 1)) return;
    ctx.Printer().PrintLine(header, cdma ? "Reserved Octet" : "", octets.BitmapAndHex(at, 0, 7));
    if (cdma) ++at;
    if (!Walked(pd) && pd != 15) return;
    if (!octets.Has(at + 1)) return;
    const int lastBit = cdma || pd == 8 ? 7 : 5;
    const int type = octets.Bits(at, 0, lastBit + 1);
    const std::string value =
        octets.BitmapAndDecimal(at, 0, lastBit) + " = " + t.MessageName(type, pd);
    constexpr std::string_view kLabel = "Message Type";
    ctx.Printer().PrintLine(header, kLabel, value);
    const bool gsmSixBits = !cdma && pd != 8;
    if (t.underline && !(gsmSixBits && pd == 15))
        ctx.Printer().PrintLine(header, std::string(kLabel.size(), '='),
                                std::string(value.size(), '='));
    if (gsmSixBits && pd != 15) {
        ctx.Printer().PrintLine(header, "N(SD) - Send Sequence Number",
                                octets.BitmapAndDecimal(at, 6, 6));
        ctx.Printer().PrintLine(header, "Ext-Bit", octets.BitmapAndDecimal(at, 7, 7));
    }
    DecodeDtapIeSequence(ctx, pd, type, IeAfter(octets, at + 1), length - at - 1, header,
                         direction);
}

// Octets of an element no decoder is registered for: those of the `length`
// from the view's cursor on that the view holds.
void DtapHexDump(DecodeContext& ctx, const OctetView& octets, int length,
                 const std::string& indent) {
    ctx.Printer().PrintLine(indent, length == 1 ? " Hex octet" : " Hex octets",
                            length <= 1 ? "Octet-1" : "Octet-1 to " + std::to_string(length));
    for (int at = 0; at < length && octets.Has(at + 1); ++at) {
        ctx.Printer().PrintLine(indent, "  Octet-" + std::to_string(at + 1),
                                octets.BitmapAndHex(at, 0, 7));
    }
}

// BSSMAP number 1023, Layer 3 Information: the DTAP message it carries.
int DecodeLayer3Information(DecodeContext& ctx, const ParameterCall& call) {
    DecodeDtapLayer3Info(ctx, IeCallOctets(ctx, call), call.octets.Remaining(),
                         std::string(call.indent), "BSSMAP");
    return 0;
}

}  // namespace

void DecodeDtap(DecodeContext& ctx, const OctetView& octets, int length, const std::string& indent,
                int lengthLine, const std::string& callerWord) {
    DecodeDtapHeader(ctx, IeFirst(octets, 1), IeAfter(octets, 1), length, indent, lengthLine,
                     callerWord, Variant::kMessage);
}

void DecodeDtapLayer3Info(DecodeContext& ctx, const OctetView& octets, int length,
                          const std::string& indent, const std::string& callerWord) {
    // The element's length octet was the engine's: no length line.
    DecodeDtapHeader(ctx, IeFirst(octets, 0), octets, length, indent, -1, callerWord,
                     Variant::kLayer3Info);
}

void DecodeDtapFromDlci(DecodeContext& ctx, const OctetView& octets, int length,
                        const std::string& indent) {
    ctx.Printer().PrintLine("", "", "DTAP");
    PrintDlciLines(ctx, IeFirst(octets, 1), indent + " ");
    DecodeDtap(ctx, IeAfter(octets, 1), length, " ", 0, "BSSAP");
}

void DecodeDtapIei(DecodeContext& ctx, const OctetView& octets, const std::string& indent,
                   const std::string& protocolWord) {
    PrepareDtapTables(ctx);
    const DtapTableSet& t = GetDtapTables(ctx);
    const ProtocolNameScope name(ctx, protocolWord);
    const int iei = IeOctet(octets, 0);
    ctx.Printer().PrintLine(indent, config::Upper(t.iei[static_cast<std::size_t>(iei)].name),
                            "0x" + IeOctetHex(octets, 0));
    const std::string inner = indent + " ";
    const int length = IeOctet(octets, 1);
    ctx.Printer().PrintLine(inner, "Length Indicator", std::to_string(length));
    DecodeDtapIeByNumber(ctx, t.DecodeNumber(iei, 0), IeAfter(octets, 2), length, inner);
}

namespace {

DtapWalker EngineWalker(DecodeContext& ctx) {
    const DtapTableSet& t = GetDtapTables(ctx);
    return DtapWalker{
        &t, &ctx.Module<DtapEngineState>().halfOctet, true, t.underline, true, t.currentFolder};
}

}  // namespace

void DecodeDtapIeSequence(DecodeContext& ctx, int pd, int messageType, const OctetView& octets,
                          int count, const std::string& indent, int direction) {
    DecodeDtapIeSequence(ctx, EngineWalker(ctx), pd, messageType, octets, count, indent, direction);
}

int DecodeDtapIe(DecodeContext& ctx, int pd, const DtapIeEntry& entry, const OctetView& octets,
                 const std::string& indent) {
    return DecodeDtapIe(ctx, EngineWalker(ctx), pd, entry, octets, indent);
}

void DecodeDtapIeSequence(DecodeContext& ctx, const DtapWalker& walker, int pd, int messageType,
                          const OctetView& octets, int count, const std::string& indent,
                          int direction) {
    if (!Walked(pd) || (pd == 8 && !walker.walksGmm)) return;
    const DtapTableSet& t = *walker.tables;
    const MessageIeList* list = nullptr;
    if (direction == 1) list = t.List(messageType, pd, DtapListKind::kToMsc);
    if (direction == 2) list = t.List(messageType, pd, DtapListKind::kToMs);
    if (list == nullptr) list = t.List(messageType, pd, DtapListKind::kCommon);
    if (list == nullptr) return;
    // The toggle belongs to this message: a half octet left open by the
    // message before does not hold the first element of this one.
    *walker.halfOctet = false;
    const int walked = IeWalkCount(octets, count);
    const int end = std::min(list->first + list->count, static_cast<int>(t.entries.size()));
    int p = 0;
    for (int k = list->first; k < end; ++k) {
        if (p >= walked || !octets.Has(p + 1)) return;
        const DtapIeEntry& e = t.entries[static_cast<std::size_t>(k)];
        const OctetView element = IeAfter(octets, p);
        if ((e.format & kIeT) != 0 && element.Peek() != e.iei) {
            if (e.presence != "M") continue;
            ctx.Printer().PrintLine(indent, "ERROR : Madatory IEI not found.",
                                    "Tag = 0x" + IeOctetHex(element, 0) + ", IEI = '" +
                                        t.iei[static_cast<std::size_t>(e.iei)].name + "'");
            return;
        }
        p += DecodeDtapIe(ctx, walker, pd, e, element, indent);
    }
}

int DecodeDtapIe(DecodeContext& ctx, const DtapWalker& walker, int pd, const DtapIeEntry& entry,
                 const OctetView& octets, const std::string& indent) {
    const DtapTableSet& t = *walker.tables;
    bool& halfOctet = *walker.halfOctet;
    // The tag and length octets, read where they lie; the value follows them.
    int p = 0;
    std::string tag;
    if ((entry.format & kIeT) != 0) {
        tag = "Tag = 0x" + IeOctetHex(octets, 0);
        ++p;
    }
    const std::string& name = t.EntryName(entry);
    ctx.Printer().PrintLine(indent, config::Upper(name), tag);
    if (walker.underline) ctx.Printer().PrintLine(indent, std::string(name.size(), '-'), "");
    int length = 0;
    std::string decoderIndent = indent;
    if ((entry.format & kIeL) != 0) {
        decoderIndent = indent + " ";
        length = IeOctet(octets, p);
        ctx.Printer().PrintLine(decoderIndent, "Length Indicator", std::to_string(length));
        ++p;
    } else {
        const double fixed = t.FixedLength(entry.iei, pd);
        if (fixed == 0.5) {
            halfOctet = !halfOctet;
            length = 1;
        } else {
            halfOctet = false;
            length = static_cast<int>(std::nearbyint(fixed));
        }
    }
    if (length == 0 && entry.format == kIeT) {
        // An element that is its tag alone: a value in the tag's low half
        // (priority, repeat indicator) is read from the tag octet by the
        // element's decoder; a tag without a decoder is its own meaning.
        const int number = t.DecodeNumber(entry.iei, pd);
        if (number >= 2000 && number < 4000 && FindDecodeNumber(kDtapDispatcher, number))
            DecodeDtapIeByNumber(ctx, number, octets, 1, decoderIndent);
    }
    if (length > 0) {
        const std::string& script = t.Script(entry.iei, pd);
        const OctetView value = IeAfter(octets, p);
        if (script != "-") {
            RunIeScript(ctx, walker.scriptFolder, value, length, decoderIndent, script);
        } else {
            const int number = t.DecodeNumber(entry.iei, pd);
            if (number <= 1999) {
                DecodeBssmapIeByNumber(ctx, number, value, length, decoderIndent);
            } else if (number >= 3000 && number <= 3999) {
                DecodeBssapPlusIeByNumber(ctx, number, value, length, decoderIndent);
            } else if (number < 4000 || walker.decodesFrom4000) {
                DecodeDtapIeByNumber(ctx, number, value, length, decoderIndent);
            }
        }
    }
    return halfOctet ? p : p + length;
}

void RunDtapIeScript(DecodeContext& ctx, const OctetView& value, int length,
                     const std::string& indent, const std::string& scriptName) {
    RunIeScript(ctx, GetDtapTables(ctx).currentFolder, value, length, indent, scriptName);
}

std::string GetDtapScriptFileName(DecodeContext& ctx, const std::string& scriptName) {
    return GetIeScriptPath(GetDtapTables(ctx).currentFolder, scriptName);
}

bool GetDtapHalfOctet(DecodeContext& ctx) {
    return ctx.Module<DtapEngineState>().halfOctet;
}

int DecodeDtapIeByNumber(DecodeContext& ctx, int number, const OctetView& value, int length,
                         const std::string& indent) {
    if (const auto result = CallIeDecoder(ctx, kDtapDispatcher, number, value, length, indent))
        return *result;
    DtapHexDump(ctx, value, length, indent);
    return 0;
}

void RegisterDtapDecoders() {
    RegisterDecodeNumber(kBssmapDispatcher, 1023, DecodeLayer3Information);
}

}  // namespace quorvan
