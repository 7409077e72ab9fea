#include "bssap/FacilityIe.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "bssap/sms/GsmSms.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/OctetBuffer.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/ValueText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

// The DTAP decode number of the Facility element.
constexpr int kFacilityNumber = 2028;
// The print column value that switches the tag list's own column off.
constexpr std::int16_t kPrintTabOff = 51;
constexpr std::string_view kSsModuleFile = "\\ASN1\\SS\\GSM_SS.ASN1.txt";

constexpr int kNotifySs = 16;
constexpr int kProcessUssData = 19;
constexpr int kProcessUssRequest = 59;

constexpr ValueText kOperations[] = {
    {10, "Register SS"},
    {11, "Erase SS"},
    {12, "Activate SS"},
    {13, "Deactivate SS"},
    {14, "Interrogate SS"},
    {16, "Notify SS"},
    {17, "Register Password"},
    {18, "Get Password"},
    {19, "Process Unstructured SS-Data"},
    {38, "Forward Check SS-Indication"},
    {59, "Process Unstructured SS-Request"},
    {60, "Unstructured SS-Request"},
    {61, "Unstructured SS-Notify"},
    {77, "EraseCC-Entry"},
    {115, "LCS-MOLR"},
    {116, "LCS-LocationNotification"},
    {117, "CallDeflection"},
    {118, "UserUserService"},
    {119, "AccessRegisterCCEntry"},
    {120, "Forward CUG-Info"},
    {121, "Split MPTY"},
    {122, "Retrieve MPTY"},
    {123, "Hold MPTY"},
    {124, "Build MPTY"},
    {125, "Forward Charge Advice"},
    {126, "Explicit Call Transfer (ECT)"},
};

constexpr ValueText kErrors[] = {
    {1, "UnknownSubscriber"},
    {9, "IllegalSubscriber"},
    {10, "BearerServiceNotProvisioned"},
    {11, "TeleserviceNotProvisioned"},
    {12, "IllegalEquipment"},
    {13, "CallBarred"},
    {16, "IllegalSS-Operation"},
    {17, "SS-ErrorStatus"},
    {18, "SS-NotAvailable"},
    {19, "SS-SubscriptionViolation"},
    {20, "SS-Incompatibility"},
    {21, "FacilityNotSupported"},
    {27, "AbsentSubscriber"},
    {29, "ShortTermDenial"},
    {30, "LongTermDenial"},
    {34, "SystemFailure"},
    {35, "DataMissing"},
    {36, "UnexpectedDataValue"},
    {37, "PW-RegistrationFailure"},
    {38, "NegativePW-Check"},
    {43, "NumberOfPW-AttemptsViolation"},
    {54, "PositionMethodFailure"},
    {71, "UnknownAlphabet"},
    {72, "USSD-Busy"},
    {120, "Nbr-SbExceeded"},
    {121, "RejectedByUser"},
    {122, "RejectedByNetwork"},
    {123, "DeflectionToServedSubscriber"},
    {124, "SpecialServiceCode"},
    {125, "InvalidDeflectedToNumber"},
    {126, "MaxNumberOfMPTY-ParticipantsExceeded"},
    {127, "ResourcesNotAvailable"},
};

constexpr ValueText kSsCodes[] = {
    {0, "allSS"},
    {16, "allLineIdentificationSS"},
    {17, "Calling Line Identification Presentation"},
    {18, "Calling Line Identification Restriction"},
    {19, "Connected Line Identification Presentation"},
    {20, "Connected Line Identification Restriction"},
    {21, "Malicious call identification"},
    {32, "allforwarding SS"},
    {33, "Call forwarding unconditional"},
    {40, "All conditional forwarding services"},
    {41, "Call forwarding on mobile subscriber busy"},
    {42, "Call forwarding on no reply"},
    {43, "Call forwarding on subscriber not reachable"},
    {48, "allcallofferingSS"},
    {49, "call transfer"},
    {50, "mobile access hunting"},
    {64, "allCallCompletionSS"},
    {65, "Call waiting"},
    {66, "Call hold"},
    {67, "completion of call to busy subscribers"},
    {80, "all multi party"},
    {81, "Multi Party"},
    {96, "allCommunityOfInterest-SS call restrict"},
    {97, "closed user group"},
    {112, "allChargingSS"},
    {113, "Advice of Charge (Information)"},
    {114, "Advice of Charge (Charging)"},
    {128, "allAdditionalInfotransferSS"},
    {129, "UUS user to user signalling"},
    {144, "all call restriction SS"},
    {145, "Barring of outgoing calls"},
    {146, "Barring of all outgoing calls"},
    {147, "Barring of outgoing international calls"},
    {148,
     "Barring of outgoing international calls except those directed to the Home PLMN "
     "Country"},
    {160, "allCallPrioritySS"},
    {161, "enhanced Multilevel Precedence Pre-emption (EMLPP) Service"},
    {240, "allPLMN-specificSS"},
};

// The octets of the current tag's contents.
std::vector<std::uint8_t> ContentOctets(const CASN1& tags) {
    const std::string hex = tags.Get_TagContentString(0);
    std::vector<std::uint8_t> octets;
    octets.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        octets.push_back(static_cast<std::uint8_t>(Hex2Decimal(hex.substr(i, 2))));
    return octets;
}

int ContentValue(const CASN1& tags) {
    return Hex2Decimal(tags.Get_TagContentString(0));
}

// notifySS: the SS-Code and SS-Status of its argument.
void LabelNotifySs(CASN1& tags) {
    if (tags.Get_NextTag(-1) != "30" || tags.Get_NextTag(-1) != "81") return;
    tags.Set_TagLabel("ss-Code");
    tags.Set_TagContentStringLabel(GetSsCodeName(ContentValue(tags)));
    if (tags.Get_NextTag(-1) != "84") return;
    tags.Set_TagLabel("ss-Status");
    LabelSsStatus(ContentValue(tags), tags);
}

// processUnstructuredSS-Data: one character per octet.
void LabelSsUserData(CASN1& tags) {
    if (tags.Get_NextTag(-1) != "16") return;
    tags.Set_TagLabel("ss-UserData");
    std::string text;
    for (const std::uint8_t octet : ContentOctets(tags)) text.push_back(PrintableChar(octet));
    tags.SaveDecodedValue("USSD-String : " + text, 0);
}

// processUnstructuredSS-Request: the USSD string as packed septets,
// whatever its coding scheme says.
void LabelUssdArgument(CASN1& tags) {
    if (tags.Get_NextTag(-1) != "30" || tags.Get_NextTag(-1) != "04") return;
    tags.Set_TagLabel("USSD-Data Coding Scheme");
    if (tags.Get_NextTag(-1) != "04") return;
    tags.SaveDecodedValue("USSD-String : " + UnpackSeptets(ContentOctets(tags)), 0);
}

// The walk from the operation-code tag of an Invoke or a Return Result.
void LabelOperationCode(CASN1& tags) {
    tags.Set_TagLabel("Operation Code");
    LabelSsOperation(ContentValue(tags), tags);
}

void LabelComponents(CASN1& tags) {
    const std::string first = tags.Get_FirstTag(-1);
    if (first == "A1") {
        tags.Set_TagLabel("Component Type : Invoke");
        if (tags.Get_NextTag(-1) != "02") return;
        tags.Set_TagLabel("Invoke Id");
        std::string tag = tags.Get_NextTag(-1);
        if (tag == "80") {
            tags.Set_TagLabel("Link Id");
            tag = tags.Get_NextTag(-1);
        }
        if (tag == "02") LabelOperationCode(tags);
    } else if (first == "A2") {
        tags.Set_TagLabel("Return Result");
        if (tags.Get_NextTag(-1) != "02") return;
        tags.Set_TagLabel("Invoke Id");
        if (tags.Get_NextTag(-1) == "30" && tags.Get_NextTag(-1) == "02") LabelOperationCode(tags);
    } else if (first == "A3") {
        tags.Set_TagLabel("Return Error");
        if (tags.Get_NextTag(-1) != "02") return;
        tags.Set_TagLabel("Invoke Id");
        std::string tag = tags.Get_NextTag(-1);
        if (tag == "08") {
            tags.Set_TagLabel("Link Id");
            tag = tags.Get_NextTag(-1);
        }
        if (tag == "02") {
            tags.Set_TagLabel("ErrorCode, localvalue");
            tags.Set_TagContentStringLabel(GetSsErrorName(ContentValue(tags)));
        }
    } else if (first == "A4") {
        tags.Set_TagLabel("Reject");
    } else {
        tags.Set_TagLabel("Unknown component");
    }
}

// The supplementary-service module set of one decoder, read again only when
// the file's stamp changed (so every Facility sees the file as it is); none
// when the file does not read.
struct SsModuleCache {
    std::string path;
    FileStamp stamp;
    std::unique_ptr<CASN1MOD> store;
};

// The host of the Facility tag lists, the supplementary-service module, the
// module file's path as spelled below the program folder, and the entries
// the last tag list gave up (they, with their text buffers, serve the next
// element rather than being made anew).
struct FacilityWork {
    std::unique_ptr<DecoderAsn1Host> host;
    SsModuleCache module;
    std::filesystem::path spelledFolder;
    std::string spelledPath;
    std::vector<BerTagEntry> spareEntries;
};

// The module file's path and its stamp, with one look at the disk while the
// file lies where its name is spelled (the path the name resolves to then);
// else the name is resolved.
std::string SsModulePath(FacilityWork& w, FileStamp& stamp) {
    const std::filesystem::path folder = platform::ProgramFolder();
    if (w.spelledPath.empty() || folder != w.spelledFolder) {
        w.spelledFolder = folder;
        w.spelledPath = SpelledPath(kSsModuleFile).string();
    }
    stamp = FileStampOf(w.spelledPath);
    if (stamp.regular) return w.spelledPath;
    std::string path = ResolvePathString(kSsModuleFile);
    stamp = FileStampOf(path);
    return path;
}

CASN1MOD* SsModuleSet(FacilityWork& w, const std::string& path, const FileStamp& stamp) {
    SsModuleCache& m = w.module;
    if (m.path == path && m.stamp == stamp) return m.store.get();
    m = SsModuleCache{path, stamp, std::make_unique<CASN1MOD>(*w.host)};
    m.store->Set_User("ITUTCAP");
    m.store->Set_UserApp("SS");
    if (m.store->Read_ASN1_Modules(path) != -1) {
        m.store.reset();
        return nullptr;
    }
    m.store->Verify();
    return m.store.get();
}

// Lends the tag list to the TCAP users' interpretation and takes it back on
// every path.
class SsTreeLoan {
  public:
    SsTreeLoan(DecodeContext& ctx, CASN1& tags) : ctx_(ctx) {
        Seams().tcap->SetSsComponentTree(ctx_, &tags);
    }
    ~SsTreeLoan() { Seams().tcap->SetSsComponentTree(ctx_, nullptr); }
    SsTreeLoan(const SsTreeLoan&) = delete;
    SsTreeLoan& operator=(const SsTreeLoan&) = delete;

  private:
    DecodeContext& ctx_;
};

// The Facility contents from index on through the tag list: the raw tree,
// and with the interpretation on the tree labelled by the supplementary-
// service module.
void DecodeFacilityTags(DecodeContext& ctx, FacilityWork& w, CASN1& tags, const OctetView& octets,
                        int length, const std::string& indent) {
    const std::string ieIndent = indent + " ";
    // The tag list numbers the octets by their buffer cells. Cells 0 to
    // 4095: an octet past them is stored as 0.
    const int first = octets.Position();
    tags.StoreOctets(first, first + length,
                     OctetView(ctx.Buffer(), 0, kOctetBufferClearCells).PeekOctets());
    tags.DecodeBER();
    tags.VerifyBER();
    LabelComponents(tags);
    tags.Set_PrintTab(static_cast<std::int16_t>(std::min<std::size_t>(ieIndent.size(), 50)));
    tags.PrintBER();

    const SsTreeLoan loan(ctx, tags);
    tags.Set_PrintTab(kPrintTabOff);
    if (!ctx.Options().interpretTcapAsn1()) return;
    FileStamp stamp;
    const std::string path = SsModulePath(w, stamp);
    if (!stamp.regular) return;
    tags.Set_User("ITUTCAP");
    tags.Set_UserApp("SS");
    CASN1MOD* store = SsModuleSet(w, path, stamp);
    if (store == nullptr) return;
    store->NewInterpretBER(tags, -1);
    tags.PrintInterpretedBER();
    Seams().tcap->SaveTcapValue("CleanUp", "");
}

}  // namespace

int DecodeFacilityIe(DecodeContext& ctx, const OctetView& octets, int length,
                     const std::string& indent) {
    FacilityWork& w = ctx.Module<FacilityWork>();
    if (!w.host) w.host = std::make_unique<DecoderAsn1Host>(ctx);
    CASN1 tags(*w.host, std::move(w.spareEntries));
    DecodeFacilityTags(ctx, w, tags, octets, length, indent);
    w.spareEntries = tags.TakeEntries();
    return 0;
}

void LabelSsOperation(int code, CASN1& tags) {
    tags.Set_TagContentStringLabel(LookupText(kOperations, code, "Error : Unknown Operation Code"));
    switch (code) {
        case kNotifySs:
            LabelNotifySs(tags);
            break;
        case kProcessUssData:
            LabelSsUserData(tags);
            break;
        case kProcessUssRequest:
            LabelUssdArgument(tags);
            break;
        default:
            break;
    }
}

std::string GetSsCodeName(int value) {
    if (value >= 241 && value <= 255) return std::string("plmn-specificSS-") + IeHexDigit(value);
    return std::string(LookupText(kSsCodes, value, "unknownSS"));
}

std::string_view GetSsErrorName(int value) {
    return LookupText(kErrors, value, "Unknown ERROR CODE localvalue");
}

void LabelSsStatus(int value, CASN1& tags) {
    const auto bit = [&](int position, std::string_view set, std::string_view clear) {
        const bool on = GetBitValueFromDecimal(value, position, position, 8) != 0;
        tags.SaveDecodedValue(GetBitmapAndDecimalValue(value, position, position, 8) + ", " +
                                  std::string(on ? set : clear),
                              0);
    };
    tags.SaveDecodedValue(GetBitmapAndDecimalValue(value, 0, 7, 8), 0);
    bit(3, "quiescent", "operative");
    bit(2, "provisioned", "not provisioned");
    bit(1, "registered", "not registered");
    bit(0, "active", "not active");
}

void RegisterFacilityDecoders() {
    RegisterDecodeNumber(
        kDtapDispatcher, kFacilityNumber, [](DecodeContext& ctx, const ParameterCall& call) {
            return DecodeFacilityIe(ctx, IeCallOctets(ctx, call), call.octets.Remaining(),
                                    std::string(call.indent));
        });
}

}  // namespace quorvan
