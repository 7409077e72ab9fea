// The naming tree of object identifiers: the ITU-T dialogue syntaxes, the
// ETSI mobile-domain definitions (MAP application contexts and their
// versions, CAP), ETSI INAP CS1, and the identifiers of our own extensions
// under iso. The tree is data: each node names one arc and says how the arcs
// below it are named.
#include "paraminterp/ObjectIdentifiers.h"
#include "framework/DecodeContext.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "asn1/Asn1Util.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ScratchText.h"
#include "paraminterp/ValueDecoders.h"

namespace quorvan {
namespace {

// How the arcs below a node are named.
enum class Below : std::uint8_t {
    kNothing,         // no names below
    kTable,           // the node's children
    kLetter,          // 1 to 26: the letter of the alphabet, then kRecommendation
    kRecommendation,  // 1 to 773: the number; after q 773 the dialogue syntaxes
    kMapContext,      // the MAP and CAP application contexts, then their version
    kCs1Version,      // a remaining single arc 0 is the version
};

struct OidNode {
    std::uint64_t arc;
    std::string_view name;
    Below below = Below::kNothing;
    std::span<const OidNode> children = {};
};

// ---- Under mobileDomain(0) gsm-Network(1) ----

struct ContextArc {
    std::uint64_t arc;
    std::string_view name;
    bool cap;  // a CAP context: its version arc counts from 0
};

constexpr ContextArc kApplicationContexts[] = {
    {1, "networkLocUp(1)", false},
    {2, "locationCancel(2)", false},
    {3, "roamingNbEnquiry(3)", false},
    {5, "locInfoRetrieval(5)", false},
    {6, "callControlTransfer(6)", false},
    {7, "reporting(7)", false},
    {8, "callCompletion(8)", false},
    {10, "reset(10)", false},
    {11, "handoverControl(11)", false},
    {12, "sIWFSAllocation(12)", false},
    {13, "equipmentMngt(13)", false},
    {14, "infoRetrieval(14)", false},
    {15, "interVlrInfoRetrieval(15)", false},
    {16, "subscriberDataMngt(16)", false},
    {17, "tracing(17)", false},
    {18, "networkFunctionalSs(18)", false},
    {19, "networkUnstructuredSSContext(19) | networkUnstructuredSs(19)", false},
    {20, "shortMsgGateway(20)", false},
    {21, "shortMsgMO-Relay(21)", false},
    {23, "shortMsgAlert(23)", false},
    {24, "mwdMngt(24)", false},
    {25, "shortMsgMT-Relay(25)", false},
    {27, "msPurging(27)", false},
    {28, "subscriberInfoEnquiry(28)", false},
    {29, "anyTimeInfoEnquiry(29)", false},
    {31, "groupCallControl(31)", false},
    {32, "gprsLocationUpdate(32)", false},
    {33, "gprsLocationInfoRetrieval(33)", false},
    {34, "failureReport(34)", false},
    {35, "gprsNotify(35)", false},
    {36, "ss-InvocationNotification(36)", false},
    {37, "locationSvcGateway(37)", false},
    {38, "locationSvcEnquiry(38)", false},
    {42, "mm-EventReporting(42)", false},
    {50, "cap-gsmssf-to-gsmscf(50)", true},
    {51, "cap-assist-handoff-gsmssf-to-gsmscf(51)", true},
    {52, "cap-gsmSRF-to-gsmscf(52)", true},
};

// Highest version arc of a MAP context (versions 1 to 4) and of a CAP
// context (arcs 0 to 3 for versions 1 to 4).
constexpr std::uint64_t kMapVersions = 4;
constexpr std::uint64_t kCapVersionArcs = 4;

constexpr OidNode kVersion1[] = {{1, "version1(1)"}};
constexpr OidNode kVersion3[] = {{2, "version3(2)"}};
constexpr OidNode kAbstractSyntax[] = {
    {1, "map-DialoguePDU(1)", Below::kTable, kVersion1},
    {2, "cap-u-abort-reason(2)", Below::kTable, kVersion3},
    {5, "cap-GPRS-ReferenceNumber(5)", Below::kTable, kVersion3},
};

constexpr OidNode kCap3Ac3[] = {{14, "id-ac-gsmSRF-gsmSCF(14)"}};
constexpr OidNode kCap3Ac5[] = {
    {14, "id-as-basic-gsmSRF-gsmSCF(14)"},
    {50, "id-as-gprsSSF-gsmSCF-AS(50)"},
    {51, "id-as-gsmSCF-gprsSSF-AS(51)"},
    {61, "id-as-sms-AS(61)"},
};
constexpr OidNode kCap3[] = {
    {3, "ac(3)", Below::kTable, kCap3Ac3},
    {5, "ac(5)", Below::kTable, kCap3Ac5},
    {25, "rosObject(25)"},
    {26, "contract(26)"},
    {27, "package(27)"},
};

constexpr OidNode kCap3OeAc3[] = {
    {4, "id-ac-CAP-gsmSSF-scfGenericAC(4)"}, {6, "id-ac-CAP-gsmSSF-scfAssistHandoffAC(6)"},
    {50, "id-ac-CAP-gprsSSF-gsmSCF-ac(50)"}, {51, "id-ac-CAP-gsmSCF-gprsSSF-ac(51)"},
    {61, "id-ac-cap3-sms-ac(61)"},
};
constexpr OidNode kCap3OeAc5[] = {
    {4, "id-as-gsmSSF-scfGenericAS(4)"},
    {6, "id-as-assistHandoff-gsmSSF-scfAS(6)"},
};
constexpr OidNode kCap3Oe[] = {
    {3, "ac(3)", Below::kTable, kCap3OeAc3},
    {5, "ac(5)", Below::kTable, kCap3OeAc5},
    {26, "contract(26)"},
    {27, "package(27)"},
};

constexpr OidNode kCap4OeAc3[] = {{4, "id-ac-CAP-gsmSSF-scfGenericAC(4)"}};
constexpr OidNode kCap4Oe[] = {{3, "ac(3)", Below::kTable, kCap4OeAc3}};

constexpr OidNode kGsmNetwork[] = {
    {0, "applicationContext(0)", Below::kMapContext},
    {1, "abstractSyntax(1)", Below::kTable, kAbstractSyntax},
    {2, "applicationServiceElement(2)"},
    {3, "modules(3)"},
    {4, "encodingRules(4)"},
    {20, "cAP3(20) | cap3(20)", Below::kTable, kCap3},
    {21, "cAP3OE(21) | cap3OE(21)", Below::kTable, kCap3Oe},
    {22, "cap4(22)"},
    {23, "cap4OE(23)", Below::kTable, kCap4Oe},
};

constexpr OidNode kMobileDomain[] = {
    {0, "mobileDomainDefinitions(0)"},
    {1, "gsm-Network(1) | umts-Network(1)", Below::kTable, kGsmNetwork},
    {2, "gsm-Access(2)"},
};

// ---- Under inDomain(1) ----

constexpr OidNode kCs1[] = {
    {0, "cs1-ssp-to-scp(0)", Below::kCs1Version},
    {1, "cs1-assist-handoff-ssp-to-scp(1)", Below::kCs1Version},
    {2, "cs1-ip-to-scp(2)", Below::kCs1Version},
};
constexpr OidNode kInNetwork[] = {
    {0, "modules(0)"},
    {1, "cs1(1)", Below::kTable, kCs1},
};
constexpr OidNode kInDomain[] = {
    {0, "inDomainDefinitions(0)"},
    {1, "in-Network(1) | in-network(1)", Below::kTable, kInNetwork},
    {2, "in-Upt(2)"},
    {3, "in-Ctm(3)"},
};

constexpr OidNode kEtsi[] = {
    {0, "mobileDomain(0)", Below::kTable, kMobileDomain},
    {1, "inDomain(1)", Below::kTable, kInDomain},
};
constexpr OidNode kIdentifiedOrganization[] = {{0, "etsi(0)", Below::kTable, kEtsi}};

// The arcs after itu-t(0).
constexpr OidNode kItuT[] = {
    {0, "recommendation(0)", Below::kLetter},
    {1, "question(1)"},
    {2, "administration(2)"},
    {3, "network-operator(3)"},
    {4, "identified-organization(4)", Below::kTable, kIdentifiedOrganization},
    {5, "r-recommendation(5)"},
    {9, "data(9)"},
};

constexpr std::uint64_t kLetters = 26;
constexpr std::uint64_t kRecommendationNumbers = 773;
constexpr std::uint64_t kLetterQ = 17;
constexpr std::uint64_t kRecommendationQ773 = 773;

// The dialogue abstract syntaxes, by the whole rest after q 773.
struct RestRow {
    std::string_view rest;
    std::string_view pieces;
};
constexpr RestRow kQ773Rest[] = {
    {"1.1.1", "as(1), dialoguePDU(1), version1(1)"},
    {"1.2.1", "as(1), unidialoguePDU(2), version1(1)"},
};

// ---- Our own identifiers under iso(1), by the whole rest ----

constexpr std::string_view kMakerPrefix = "member-body(2), bsi(826), disc(0), varnholm(1249), ";

constexpr RestRow kMakerRows[] = {
    {"2.826.0.1249.51.1.1.1.7.0",
     "inDomain(51), inNetwork(1), capabilitySet1plus(1), ac(1), cs1plus-data-management(7), "
     "revisionA(0)"},
    {"2.826.0.1249.51.1.1.1.8.0",
     "inDomain(51), inNetwork(1), capabilitySet1plus(1), ac(1), "
     "cs1plus-scp-to-ssp-traffic-limitation(8), revisionA(0)"},
    {"2.826.0.1249.58.1.0", "gsmNetworkApplicationsDefinitions(58), gsm-Map(1), gsm-Map-Ext(0)"},
    {"2.826.0.1249.58.1.1.3.3",
     "gsmNetworkApplicationsDefinitions(58), gsm-Map(1), gsm-Map-AC(1), "
     "vrnUpdateDeviceConfiguration(3), version3(3)"},
    {"2.826.0.1249.58.1.1.6.3",
     "gsmNetworkApplicationsDefinitions(58), gsm-Map(1), gsm-Map-AC(1), "
     "vrnLocationSvcEnquiry(6), version3(3)"},
    {"2.826.0.1249.58.1.1.7.3",
     "gsmNetworkApplicationsDefinitions(58), gsm-Map(1), gsm-Map-AC(1), "
     "vrnLocationSvcPositioning(7), version3(3)"},
    {"2.826.0.1249.58.1.1.8.3",
     "gsmNetworkApplicationsDefinitions(58), gsm-Map(1), gsm-Map-AC(1), "
     "vrnLocationSvc\?\?\?\?(8), version3(3)"},
    {"2.826.0.1249.58.61.5.1.3",
     "gsmNetworkApplicationsDefinitions(58), varnholmMOVRIN(61), varnholmDUNVEL(5), "
     "version1(1), ac(3)"},
    {"2.826.0.1249.58.61.54.1",
     "gsmNetworkApplicationsDefinitions(58), varnholmMOVRIN(61), "
     "varnholmDUNVEL-ReferenceNumber(54), version1(1)"},
};

// The capability-set row: 2.826.0.1249.51.1.S.1.A.R.
constexpr std::string_view kCapabilitySetStart = "2.826.0.1249.51.1.";
constexpr std::string_view kCapabilitySets[] = {"capabilitySet1(0)", "capabilitySet1plus(1)"};
constexpr std::string_view kContextPrefixes[] = {"cs1-", "cs1plus-"};
constexpr std::string_view kContextNames[] = {
    "ssp-to-scp",
    "assist-handoff-ssp-to-scp",
    "ip-to-scp",
    "scp-to-ssp",
    "scp-to-ssp-traffic-management",
    "scp-to-ssp-service-management",
    "ssp-to-scp-service-management",
};
constexpr std::string_view kRevisions[] = {"revisionA(0)", "revisionB(1)"};

// ---- Arcs ----

// The arc's number; none when it does not fit 64 bits or is no number.
std::optional<std::uint64_t> ArcNumber(std::string_view arc) {
    if (arc.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : arc) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (n > (UINT64_MAX - digit) / 10) return std::nullopt;
        n = n * 10 + digit;
    }
    return n;
}

std::vector<std::string_view> SplitArcs(std::string_view dotted) {
    std::vector<std::string_view> arcs;
    while (!dotted.empty()) {
        const std::size_t dot = dotted.find('.');
        arcs.push_back(dotted.substr(0, dot));
        dotted = dot == std::string_view::npos ? std::string_view() : dotted.substr(dot + 1);
    }
    return arcs;
}

std::string Named(std::string_view name, std::uint64_t arc) {
    return std::string(name) + "(" + std::to_string(arc) + ")";
}

// Builds the list piece by piece.
class NameList {
  public:
    void Add(std::string_view piece) {
        if (!text_.empty()) text_ += ", ";
        text_ += piece;
    }
    void Unknown(std::string_view arc) { Add("unknwon(" + std::string(arc) + ")"); }
    std::string Close() { return text_.empty() ? text_ : text_ + "}"; }

  private:
    std::string text_;
};

const OidNode* FindNode(std::span<const OidNode> nodes, std::optional<std::uint64_t> arc) {
    if (!arc) return nullptr;
    for (const OidNode& node : nodes)
        if (node.arc == *arc) return &node;
    return nullptr;
}

std::string_view JoinArcs(std::span<const std::string_view> arcs, std::string& storage) {
    storage.clear();
    for (const std::string_view arc : arcs) {
        if (!storage.empty()) storage += '.';
        storage += arc;
    }
    return storage;
}

// The pieces of the capability-set row for the rest, or nothing.
std::optional<std::string> CapabilitySetPieces(std::string_view rest) {
    if (!rest.starts_with(kCapabilitySetStart)) return std::nullopt;
    const std::string_view tail = rest.substr(kCapabilitySetStart.size());
    // S.1.A.R, each a single digit.
    if (tail.size() != 7 || tail[1] != '.' || tail.substr(2, 2) != "1." || tail[5] != '.')
        return std::nullopt;
    const int s = tail[0] - '0';
    const int a = tail[4] - '0';
    const int r = tail[6] - '0';
    if (s < 0 || s > 1 || a < 0 || a > 6 || r < 0 || r > 1) return std::nullopt;
    return "inDomain(51), inNetwork(1), " + std::string(kCapabilitySets[s]) + ", ac(1), " +
           std::string(kContextPrefixes[s]) + std::string(kContextNames[a]) + "(" +
           std::to_string(a) + "), " + std::string(kRevisions[r]);
}

// Names the rest after iso(1) by our own rows; true when a row matched.
bool NameMakerRest(std::span<const std::string_view> arcs, NameList& list) {
    std::string storage;
    const std::string_view rest = JoinArcs(arcs, storage);
    if (const auto pieces = CapabilitySetPieces(rest)) {
        list.Add(std::string(kMakerPrefix) + *pieces);
        return true;
    }
    for (const RestRow& row : kMakerRows) {
        if (row.rest == rest) {
            list.Add(std::string(kMakerPrefix) + std::string(row.pieces));
            return true;
        }
    }
    return false;
}

// Names the arcs after itu-t(0); returns the index of the first arc left
// unnamed.
std::size_t NameItuArcs(std::span<const std::string_view> arcs, NameList& list) {
    std::span<const OidNode> level = kItuT;
    Below below = Below::kTable;
    std::uint64_t letter = 0;
    std::size_t i = 0;
    while (i < arcs.size()) {
        const std::optional<std::uint64_t> arc = ArcNumber(arcs[i]);
        switch (below) {
            case Below::kNothing:
                return i;
            case Below::kTable: {
                const OidNode* node = FindNode(level, arc);
                if (node == nullptr) return i;
                list.Add(node->name);
                below = node->below;
                level = node->children;
                ++i;
                break;
            }
            case Below::kLetter:
                if (!arc || *arc < 1 || *arc > kLetters) return i;
                list.Add(Named(std::string(1, static_cast<char>('a' + *arc - 1)), *arc));
                letter = *arc;
                below = Below::kRecommendation;
                ++i;
                break;
            case Below::kRecommendation: {
                if (!arc || *arc < 1 || *arc > kRecommendationNumbers) return i;
                list.Add(Named(std::to_string(*arc), *arc));
                ++i;
                if (letter != kLetterQ || *arc != kRecommendationQ773) return i;
                std::string storage;
                const std::string_view rest = JoinArcs(arcs.subspan(i), storage);
                for (const RestRow& row : kQ773Rest) {
                    if (row.rest == rest) {
                        list.Add(row.pieces);
                        return arcs.size();
                    }
                }
                return i;
            }
            case Below::kMapContext: {
                // The context arc, named or not, then its version arc.
                bool cap = false;
                const ContextArc* context = nullptr;
                for (const ContextArc& row : kApplicationContexts)
                    if (arc && row.arc == *arc) context = &row;
                if (context != nullptr) {
                    list.Add(context->name);
                    cap = context->cap;
                } else {
                    list.Unknown(arcs[i]);
                }
                ++i;
                if (i == arcs.size()) return i;
                const std::optional<std::uint64_t> version = ArcNumber(arcs[i]);
                if (!version) return i;
                if (cap && *version < kCapVersionArcs) {
                    list.Add("version" + std::to_string(*version + 1) + "(" +
                             std::to_string(*version) + ")");
                } else if (!cap && *version >= 1 && *version <= kMapVersions) {
                    list.Add(Named("version" + std::to_string(*version), *version));
                } else {
                    return i;
                }
                return i + 1;
            }
            case Below::kCs1Version:
                if (i + 1 == arcs.size() && arc && *arc == 0) {
                    list.Add("version1(0)");
                    return arcs.size();
                }
                return i;
        }
    }
    return i;
}

}  // namespace

std::string OidNameList(std::string_view dotted) {
    const std::vector<std::string_view> arcs = SplitArcs(dotted);
    if (arcs.empty()) return {};
    NameList list;
    const std::span<const std::string_view> rest = std::span(arcs).subspan(1);
    std::size_t unnamed = 0;  // first arc of `rest` left unnamed
    const std::optional<std::uint64_t> first = ArcNumber(arcs[0]);
    if (first == 0u) {
        list.Add("{ itu-t(0) | ccitt(0) | itu-r(0)");
        unnamed = NameItuArcs(rest, list);
    } else if (first == 1u) {
        list.Add("{ iso(1)");
        if (NameMakerRest(rest, list)) unnamed = rest.size();
    } else if (first == 2u) {
        list.Add("{ joint-iso-itu-t(2) | joint-iso-ccitt(2)");
    } else {
        list.Add("{ unknwon(" + std::string(arcs[0]) + ")");
    }
    for (std::size_t i = unnamed; i < rest.size(); ++i) list.Unknown(rest[i]);
    return list.Close();
}

namespace {

// The texts of an identifier: a capture names the same few identifiers
// (the application contexts) over and over, so the last few are kept.
struct OidTexts {
    std::string hex;
    std::string dotted;
    std::string list;
};

const OidTexts& TextsOf(std::string_view hex) {
    constexpr std::size_t kKept = 16;
    thread_local std::vector<OidTexts> kept;
    thread_local std::size_t next = 0;
    for (const OidTexts& t : kept) {
        if (t.hex == hex) return t;
    }
    if (kept.size() < kKept) {
        kept.emplace_back();
        next = kept.size() - 1;
    } else {
        next = (next + 1) % kKept;
    }
    OidTexts& t = kept[next];
    t.hex.assign(hex);
    t.dotted = ConvertHexOIDToDec(hex);
    t.list = OidNameList(t.dotted);
    return t;
}

}  // namespace

void DecodeHexOID(DecodeContext& ctx, std::string_view hex, std::string_view, std::string_view) {
    const OidTexts& texts = TextsOf(hex);
    thread_local ScratchSlot lineSlot;
    ScratchText lineText(lineSlot);
    std::string& line = lineText.Text();
    line.assign("Hex OID = ");
    line += hex;
    ctx.Printer().PrintPlain(line);
    line.assign("Dec OID = ");
    line += texts.dotted;
    ctx.Printer().PrintPlain(line);
    const std::string& list = texts.list;
    if (list.find(',') == std::string::npos) return;
    static constexpr std::string_view kIndent = "          ";
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string::npos ? list.size() : comma + 1;
        line.assign(kIndent);
        line.append(list, start, end - start);
        ctx.Printer().PrintPlain(line);
        start = end;
    }
}

void DecodeHexOID(const ParameterValue& v) {
    DecodeHexOID(v.ctx, v.value, v.name, v.labelType);
}

}  // namespace quorvan
