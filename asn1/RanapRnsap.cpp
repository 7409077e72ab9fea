#include "asn1/RanapRnsap.h"

#include <array>
#include <memory>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "framework/Conversions.h"
#include "framework/FieldPrinter.h"
#include "framework/FileCheckRounds.h"
#include "framework/FileOps.h"
#include "framework/NestedBufferScope.h"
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
bool EnsureLoaded(QuorvanDecoder& qd, ProtocolModule& m, const char* file, std::string& path) {
    if (!m.host) m.host = std::make_unique<DecoderAsn1Host>(qd);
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

void DecodePer(QuorvanDecoder& qd, ProtocolModule& m, const char* file, int start, int stop,
               const std::string& octetText) {
    std::string path;
    if (!EnsureLoaded(qd, m, file, path)) return;
    CAsn1PER per(*m.host);
    per.Save_Octets(start, stop, octetText);
    per.SaveAsn1FileName(path, qd.printDecodedInterpretedValues() ? -1 : 0);
    m.store->InterpretAsn1PER(per);
    per.PrintAsn1PER();
}

// The octets of a text given in place of the message buffer stand in the
// buffer while the hand path reads them (as reassembled data does).
class TextInBuffer {
  public:
    TextInBuffer(QuorvanDecoder& qd, const std::string& hex) : scope_(qd) {
        qd.ClearMessageBuffer();
        const std::string clean = RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(hex));
        const int count = std::min<int>(static_cast<int>(clean.size() / 2), kOctetBufferClearCells);
        for (int i = 0; i < count; ++i)
            qd.SetOctetDecimal(
                i, Hex2Decimal(clean.substr(static_cast<std::size_t>(2 * i), 2)) & 0xFF);
        qd.Set_SIFLastOctet(count - 1);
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

// The first octets of a RANAP message, read from the octet at r on. The
// view runs to the end of the buffer: a length that runs past the message
// reads what the buffer holds there.
void DecodeRanapByHand(QuorvanDecoder& qd, int r) {
    qd.SetProtocolName("RANAP");
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("",
                 "WARNING : For complete RANAP  decoding, activate the toolbar button 'ASN1 PER' "
                 "and repeat the decoding.",
                 "", 0);
    qd.PrintLine("", "", "", 0);
    qd.PrintLine("", "", "", 0);
    OctetView v = CellView(qd, r);
    const int pdu = v.U8();
    const int choice = (pdu >> 5) & 7;
    static const char* const kChoices[] = {", initiatingMessage", ", successfulOutcome",
                                           ", unsuccessfulOutcome", ", outcome"};
    qd.PrintLine("  ", "RANAP-PDU :",
                 GetBitMapFromDecimal(pdu, 5, 7, 8) + ", " + std::to_string(choice) +
                     (choice <= 3 ? kChoices[choice] : ", unknown"));
    const int code = v.U8();
    const std::string name = ProcedureName(code);
    qd.PrintLine("   ", "procedureCode", std::to_string(code) + ", " + name);
    qd.PrintLine("   ", "criticality", Criticality(v.U8()));
    qd.PrintLine("   ", "value", name);
    const int length = ReadLength(v);
    qd.PrintLine("    ", "length indicator", std::to_string(length));
    if (code != 19 && code != 20) {
        qd.SetProtocolName("");
        return;
    }
    qd.PrintLine("", "protocolIEs :", "", 0);
    if (v.U8() != 0) {
        qd.SetProtocolName("");
        return;
    }
    const int count = v.U16();
    qd.PrintLine(
        "", " Number of protocolIEs",
        "0x" + TwoHexDigits(count >> 8) + TwoHexDigits(count) + ", " + std::to_string(count));
    if (code == 20 && count > 0) {
        const int id = v.U16();
        if (id == 16) {
            const int criticality = v.U8();
            qd.PrintLine("    ", "criticality", Criticality(criticality));
            if (((criticality >> 6) & 3) != 3) {
                ReadLength(v);  // the IE value's open-type length
                const int nasLength = ReadLength(v);
                qd.PrintLine("     ", "NAS-PDU length indicator", std::to_string(nasLength));
                qd.SetProtocolName("DTAP");
                // The DTAP decoder takes the index of the octet before its data.
                Seams().bssap->DecodeDtap(qd, static_cast<std::int16_t>(v.Position() - 1),
                                          static_cast<std::int16_t>(nasLength), " ", 0, "RANAP");
                qd.SetProtocolName("RANAP");
            }
        }
    }
    qd.SetProtocolName("");
}

}  // namespace

void DecodeRanap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                 const std::string& octetText) {
    auto& state = qd.Module<RanapRnsapState>();
    if (qd.Get_InterpretAsn1PER()) {
        const int start = (index == 0 && length != 0) ? 0 : index + 1;
        DecodePer(qd, state.ranap, kRanapModule, start, qd.Get_SIFLastOctet(), octetText);
        return;
    }
    if (!octetText.empty()) {
        TextInBuffer swap(qd, octetText);
        DecodeRanapByHand(qd, 0);
        return;
    }
    DecodeRanapByHand(qd, (index == 0 && length != 0) ? 0 : index + 1);
}

void DecodeRnsap(QuorvanDecoder& qd, std::int16_t index) {
    if (!qd.Get_InterpretAsn1PER()) return;
    auto& state = qd.Module<RanapRnsapState>();
    DecodePer(qd, state.rnsap, kRnsapModule, index + 1, qd.Get_SIFLastOctet(), "");
}

}  // namespace quorvan
