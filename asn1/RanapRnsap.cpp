#include "asn1/RanapRnsap.h"

#include <array>
#include <memory>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileCheckRounds.h"
#include "framework/FileOps.h"
#include "framework/NestedBufferScope.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {

namespace {

// One protocol's module store, read at the first message that needs it and
// kept for the run.
struct ProtocolModule {
    std::unique_ptr<DecoderAsn1Host> host;
    std::unique_ptr<CASN1MOD> store;
    bool loaded = false;
};

struct RanapRnsapState {
    ProtocolModule ranap;
    ProtocolModule rnsap;
};

const char* const kRanapModule = "\\ASN1\\RANAP\\RANAP.ASN1.txt";
const char* const kRnsapModule = "\\ASN1\\RNSAP\\RNSAP.ASN1.txt";

// Loads the module file when it has not been loaded yet; false when it does
// not exist (the next message tries again).
bool EnsureLoaded(DecodeContext& ctx, ProtocolModule& m, const char* file, std::string& path) {
    if (!m.host) m.host = std::make_unique<DecoderAsn1Host>(ctx);
    if (!m.store) m.store = std::make_unique<CASN1MOD>(*m.host);
    path = ResolvePathInRound(file);
    if (m.loaded) return true;
    if (!FileExists(path)) return false;
    m.store->Set_User("PER");
    m.store->Read_ASN1_Modules(path);
    m.store->Verify();
    m.loaded = true;
    return true;
}

void DecodePer(DecodeContext& ctx, ProtocolModule& m, const char* file, int start, int stop,
               const std::string& octetText) {
    std::string path;
    if (!EnsureLoaded(ctx, m, file, path)) return;
    CAsn1PER per(*m.host);
    per.Save_Octets(start, stop, octetText);
    per.SaveAsn1FileName(path, ctx.Printer().printDecodedInterpretedValues() ? -1 : 0);
    m.store->InterpretAsn1PER(per);
    per.PrintAsn1PER();
}

// The octets of a text given in place of the message buffer stand in the
// buffer while the hand path reads them (as reassembled data does).
class TextInBuffer {
  public:
    TextInBuffer(DecodeContext& ctx, const std::string& hex) : scope_(ctx) {
        ctx.Buffer().ClearMessageBuffer();
        const std::string clean = RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(hex));
        const int count = std::min<int>(static_cast<int>(clean.size() / 2), kOctetBufferClearCells);
        for (int i = 0; i < count; ++i)
            ctx.Buffer().SetOctetDecimal(
                i, Hex2Decimal(clean.substr(static_cast<std::size_t>(2 * i), 2)) & 0xFF);
        ctx.Message().Set_SIFLastOctet(count - 1);
    }

  private:
    NestedBufferScope scope_;
};

const char* ProcedureName(int code) {
    static const std::array<const char*, 33> kNames = {
        "rAB-Assignment",
        "iu-Release",
        "relocationPreparation",
        "relocationResourceAllocation",
        "relocationCancel",
        "sRNS-ContextTransfer",
        "securityModeControl",
        "dataVolumeReport",
        "",
        "reset",
        "rAB-ReleaseRequest",
        "iu-ReleaseRequest",
        "relocationDetect",
        "relocationComplete",
        "paging",
        "commonID",
        "cN-InvokeTrace",
        "locationReportingControl",
        "locationReport",
        "initialUE-Message",
        "directTransfer",
        "overloadControl",
        "errorIndication",
        "sRNS-DataForward",
        "forwardSRNS-Context",
        "privateMessage",
        "cN-DeactivateTrace",
        "resetResource",
        "rANAP-Relocation",
        "rAB-ModifyRequest",
        "locationRelatedData",
        "informationTransfer",
        "uESpecificInformation",
    };
    return code >= 0 && code < static_cast<int>(kNames.size())
               ? kNames[static_cast<std::size_t>(code)]
               : "";
}

// A PER length octet (or two when bit 8 is set), read at the cursor.
int ReadLength(OctetView& v) {
    const int first = v.U8();
    if ((first & 0x80) == 0) return first;
    return (first & 0x3F) * 256 + v.U8();
}

// The criticality field (bits 7 and 8) of an octet.
std::string Criticality(int octet) {
    static const char* const kNames[] = {", reject", ", ignore", ", notify",
                                         ", Error : unknown criticality"};
    const int value = (octet >> 6) & 3;
    return GetBitMapFromDecimal(octet, 6, 7, 8) + ", " + std::to_string(value) + kNames[value];
}

// The first octets of a RANAP message, read from the view's cursor on. The
// callers' views run to the end of the buffer: a length that runs past the
// message reads what the buffer holds there.
void DecodeRanapByHand(DecodeContext& ctx, OctetView v) {
    ctx.Printer().SetProtocolName("RANAP");
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine(
        "",
        "WARNING : For complete RANAP  decoding, activate the toolbar button 'ASN1 PER' "
        "and repeat the decoding.",
        "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
    const int pdu = v.U8();
    const int choice = (pdu >> 5) & 7;
    static const char* const kChoices[] = {", initiatingMessage", ", successfulOutcome",
                                           ", unsuccessfulOutcome", ", outcome"};
    ctx.Printer().PrintLine("  ", "RANAP-PDU :",
                            GetBitMapFromDecimal(pdu, 5, 7, 8) + ", " + std::to_string(choice) +
                                (choice <= 3 ? kChoices[choice] : ", unknown"));
    const int code = v.U8();
    const std::string name = ProcedureName(code);
    ctx.Printer().PrintLine("   ", "procedureCode", std::to_string(code) + ", " + name);
    ctx.Printer().PrintLine("   ", "criticality", Criticality(v.U8()));
    ctx.Printer().PrintLine("   ", "value", name);
    const int length = ReadLength(v);
    ctx.Printer().PrintLine("    ", "length indicator", std::to_string(length));
    if (code != 19 && code != 20) {
        ctx.Printer().SetProtocolName("");
        return;
    }
    ctx.Printer().PrintLine("", "protocolIEs :", "", 0);
    if (v.U8() != 0) {
        ctx.Printer().SetProtocolName("");
        return;
    }
    const int count = v.U16();
    ctx.Printer().PrintLine(
        "", " Number of protocolIEs",
        "0x" + TwoHexDigits(count >> 8) + TwoHexDigits(count) + ", " + std::to_string(count));
    if (code == 20 && count > 0) {
        const int id = v.U16();
        if (id == 16) {
            const int criticality = v.U8();
            ctx.Printer().PrintLine("    ", "criticality", Criticality(criticality));
            if (((criticality >> 6) & 3) != 3) {
                ReadLength(v);  // the IE value's open-type length
                const int nasLength = ReadLength(v);
                ctx.Printer().PrintLine("     ", "NAS-PDU length indicator",
                                        std::to_string(nasLength));
                ctx.Printer().SetProtocolName("DTAP");
                // The DTAP decoder takes the index of the octet before its data.
                Seams().bssap->DecodeDtap(ctx, static_cast<std::int16_t>(v.Position() - 1),
                                          static_cast<std::int16_t>(nasLength), " ", 0, "RANAP");
                ctx.Printer().SetProtocolName("RANAP");
            }
        }
    }
    ctx.Printer().SetProtocolName("");
}

}  // namespace

void DecodeRanap(DecodeContext& ctx, const OctetView& pdu, const std::string& octetText) {
    auto& state = ctx.Module<RanapRnsapState>();
    if (ctx.Options().Get_InterpretAsn1PER()) {
        DecodePer(ctx, state.ranap, kRanapModule, pdu.Position(), ctx.Message().Get_SIFLastOctet(),
                  octetText);
        return;
    }
    if (!octetText.empty()) {
        TextInBuffer swap(ctx, octetText);
        DecodeRanapByHand(ctx, CellRange(ctx.Buffer(), 0, kToBufferEnd));
        return;
    }
    DecodeRanapByHand(ctx, CellRange(ctx.Buffer(), pdu.Position(), kToBufferEnd));
}

void DecodeRnsap(DecodeContext& ctx, const OctetView& pdu) {
    if (!ctx.Options().Get_InterpretAsn1PER()) return;
    auto& state = ctx.Module<RanapRnsapState>();
    DecodePer(ctx, state.rnsap, kRnsapModule, pdu.Position(), ctx.Message().Get_SIFLastOctet(), "");
}

}  // namespace quorvan
