#include "bssap/dtap/DtapTables.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileCheckRounds.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr std::string_view kUnnamedAfterRead = "Unknown DTAP IE";
constexpr std::string_view kUnnamedBeforeRead = "Unknown DTAP Message";

std::string Trimmed(std::string_view token) {
    return std::string(TrimText(token, " "));
}

std::uint16_t DtapFormatBits(std::string_view word) {
    struct Row {
        std::string_view word;
        std::uint16_t bits;
    };
    static constexpr Row kFormats[] = {
        {"T", kIeT},         {"TL", kIeT | kIeL}, {"TV", kIeT | kIeV}, {"TLV", kIeT | kIeL | kIeV},
        {"LV", kIeL | kIeV}, {"V", kIeV},
    };
    for (const Row& r : kFormats) {
        if (r.word == word) return r.bits;
    }
    return 0;
}

// A fixed length token: "V" for none, else a real number not below 0.
bool LengthToken(std::string_view token, DtapIeiRow& row) {
    const std::string word = config::Upper(Trimmed(token));
    if (word == "V") {
        row.length = 0;
        row.fixed = false;
        return true;
    }
    const double length = LeadingNumber(token);
    if (length < 0 || length > std::numeric_limits<std::int16_t>::max()) return false;
    row.length = length;
    row.fixed = true;
    return true;
}

// A key "PD-IEI" or "C-IEI": the PD (-1 for every PD) and the IEI.
bool Key(std::string_view token, int& pd, int& iei) {
    const std::string key = Trimmed(token);
    const std::size_t dash = key.find('-', 1);
    if (dash == std::string::npos) return false;
    const std::string head = key.substr(0, dash);
    if (head == "C" || head == "c") {
        pd = -1;
    } else {
        static constexpr std::string_view kPds[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                                    "8", "9", "10", "11", "12", "13", "14", "15"};
        pd = -2;
        for (int k = 0; k < kDtapPds; ++k) {
            if (head == kPds[k]) pd = k;
        }
        if (pd == -2) return false;
    }
    return WholeNumberIn(std::string_view(key).substr(dash + 1), 0, kDtapIeis - 1, iei);
}

template <class Cell, class Value>
void SetForKey(std::array<Cell, kDtapPds>& columns, int pd, const Value& value) {
    if (pd >= 0) {
        columns[static_cast<std::size_t>(pd)] = value;
        return;
    }
    columns.fill(value);
}

class DtapReader final : public IeTableFrame {
  public:
    explicit DtapReader(DtapTableSet& t)
        : IeTableFrame({":DTAP", true, true}, t.underline), t_(t) {}

  private:
    void Entered(IeSection s) override {
        if (s != IeSection::kIeiDecode) return;
        t_.ClearScripts();
    }

    bool Data(IeSection section, std::span<const std::string> tok, int n) override {
        switch (section) {
            case IeSection::kIe:
                return MessageName(tok, n);
            case IeSection::kIei:
                return Iei(tok, n);
            case IeSection::kIeSetup:
                return Setup(tok, n);
            case IeSection::kIeiMap:
                return Map(tok, n);
            case IeSection::kIeiDecode:
                return Script(tok, n);
            default:
                return true;
        }
    }

    bool MessageName(std::span<const std::string> tok, int n) {
        int pd = 0;
        int type = 0;
        if (n != 3 || !WholeNumberIn(tok[0], 0, kDtapPds - 1, pd) ||
            !WholeNumberIn(tok[1], 0, kDtapMessageTypes - 1, type))
            return false;
        t_.SetMessageName(type, pd, Trimmed(tok[2]));
        return true;
    }

    bool Iei(std::span<const std::string> tok, int n) {
        int iei = 0;
        if (n != 4 || !WholeNumberIn(tok[1], 0, kDtapIeis - 1, iei)) return false;
        DtapIeiRow row;
        row.name = Trimmed(tok[3]);
        if (!LengthToken(tok[2], row)) return false;
        const std::string first = config::Upper(Trimmed(tok[0]));
        if (first == "C") {
            t_.iei[static_cast<std::size_t>(iei)] = std::move(row);
            return true;
        }
        const double pdNumber = std::nearbyint(LeadingNumber(tok[0]));
        const int pd = pdNumber >= 0 && pdNumber < kDtapPds ? static_cast<int>(pdNumber) : -1;
        // The latest definition of a PD and IEI replaces an earlier one, also
        // one that an earlier reading made.
        t_.hasPdIeis[static_cast<std::size_t>(iei)] = true;
        for (DtapPdIei& d : t_.pdIeis) {
            if (d.pd == pd && d.iei == iei) {
                d.row = std::move(row);
                return true;
            }
        }
        if (t_.pdIeis.empty()) t_.pdIeis.reserve(6);
        t_.pdIeis.push_back({pd, iei, std::move(row)});
        return true;
    }

    bool Setup(std::span<const std::string> tok, int n) {
        if (tok[0] == "IE" && n >= 4) {
            int pd = 0;
            int type = 0;
            if (!WholeNumberIn(tok[1], 0, kDtapPds - 1, pd) ||
                !WholeNumberIn(tok[2], 0, kDtapMessageTypes - 1, type))
                return false;
            DtapListKind kind = DtapListKind::kCommon;
            if (n >= 5) {
                const std::string word = config::Upper(Trimmed(tok[4]));
                if (word == "2MS") {
                    kind = DtapListKind::kToMs;
                } else if (word == "2MSC") {
                    kind = DtapListKind::kToMsc;
                } else if (word != "C") {
                    return false;
                }
            }
            MessageIeList& list =
                t_.lists[static_cast<std::size_t>(type)][static_cast<std::size_t>(pd)]
                        [static_cast<std::size_t>(kind)];
            list.present = true;
            list.first = static_cast<int>(t_.entries.size());
            list.count = 0;
            list_ = &list;
            return true;
        }
        if (tok[0] == "IEI" && n >= 4) {
            DtapIeEntry e;
            int iei = 0;
            if (!WholeNumberIn(tok[1], 1, kDtapIeis - 2, iei)) return false;
            e.iei = static_cast<std::int16_t>(iei);
            e.presence = config::Upper(Trimmed(tok[2]));
            if (e.presence != "C" && e.presence != "M" && e.presence != "O") return false;
            e.format = DtapFormatBits(config::Upper(Trimmed(tok[3])));
            if (e.format == 0) return false;
            if (n >= 5) {
                e.name = Trimmed(tok[4]);
                e.named = true;
            }
            if (t_.entries.empty()) t_.entries.reserve(101);
            t_.entries.push_back(std::move(e));
            if (list_ != nullptr) ++list_->count;
            return true;
        }
        return false;
    }

    bool Map(std::span<const std::string> tok, int n) {
        int pd = 0;
        int iei = 0;
        if (n != 3 || !Key(tok[0], pd, iei)) return false;
        const double number = std::nearbyint(LeadingNumber(tok[1]));
        if (number < std::numeric_limits<std::int16_t>::min() ||
            number > std::numeric_limits<std::int16_t>::max())
            return false;
        SetForKey(t_.decodeNumber[static_cast<std::size_t>(iei)], pd,
                  static_cast<std::int16_t>(number));
        return true;
    }

    bool Script(std::span<const std::string> tok, int n) {
        int pd = 0;
        int iei = 0;
        if (n != 2 || !Key(tok[0], pd, iei)) return false;
        t_.SetScript(iei, pd, Trimmed(tok[1]));
        return true;
    }

    DtapTableSet& t_;
    MessageIeList* list_ = nullptr;
};

}  // namespace

const std::string& DtapTableSet::MessageName(int type, int pd) const {
    if (type < 0 || type >= kDtapMessageTypes || pd < 0 || pd >= kDtapPds) return unnamedMessage;
    const std::uint32_t cell =
        messageName[static_cast<std::size_t>(type)][static_cast<std::size_t>(pd)];
    return cell == 0 ? unnamedMessage : messageNames[cell - 1];
}

void DtapTableSet::SetMessageName(int type, int pd, std::string name) {
    messageNames.push_back(std::move(name));
    messageName[static_cast<std::size_t>(type)][static_cast<std::size_t>(pd)] =
        static_cast<std::uint32_t>(messageNames.size());
}

void DtapTableSet::SetScript(int ieiValue, int pd, std::string name) {
    scripts.push_back(std::move(name));
    SetForKey(script[static_cast<std::size_t>(ieiValue)], pd,
              static_cast<std::uint32_t>(scripts.size()));
}

void DtapTableSet::ClearMessageNames(std::string_view unnamed) {
    unnamedMessage = unnamed;
    ZeroCells(messageName);
    messageNames.clear();
}

void DtapTableSet::ClearScripts() {
    ZeroCells(script);
    scripts.clear();
}

const MessageIeList* DtapTableSet::List(int type, int pd, DtapListKind kind) const {
    if (type < 0 || type >= kDtapMessageTypes || pd < 0 || pd >= kDtapPds) return nullptr;
    const MessageIeList& list = lists[static_cast<std::size_t>(type)][static_cast<std::size_t>(pd)]
                                     [static_cast<std::size_t>(kind)];
    return list.present ? &list : nullptr;
}

const std::string& DtapTableSet::EntryName(const DtapIeEntry& e) const {
    return e.named ? e.name : iei[static_cast<std::size_t>(e.iei)].name;
}

double DtapTableSet::FixedLength(int ieiValue, int pd) const {
    if (ieiValue < 0 || ieiValue >= kDtapIeis) return 0;
    const std::size_t i = static_cast<std::size_t>(ieiValue);
    if (hasPdIeis[i]) {
        for (const DtapPdIei& d : pdIeis) {
            if (d.iei == ieiValue && d.pd == pd) return d.row.fixed ? d.row.length : 0;
        }
    }
    return iei[i].fixed ? iei[i].length : 0;
}

std::int16_t DtapTableSet::DecodeNumber(int ieiValue, int pd) const {
    if (ieiValue < 0 || ieiValue >= kDtapIeis || pd < 0 || pd >= kDtapPds) return 0;
    return decodeNumber[static_cast<std::size_t>(ieiValue)][static_cast<std::size_t>(pd)];
}

const std::string& DtapTableSet::Script(int ieiValue, int pd) const {
    static const std::string kNone = "-";
    if (ieiValue < 0 || ieiValue >= kDtapIeis || pd < 0 || pd >= kDtapPds) return kNone;
    const std::uint32_t cell =
        script[static_cast<std::size_t>(ieiValue)][static_cast<std::size_t>(pd)];
    return cell == 0 ? kNone : scripts[cell - 1];
}

DtapTableSet& GetDtapTables(DecodeContext& ctx) {
    return ctx.Module<DtapTableSet>();
}

DtapTableReader::DtapTableReader(DtapTableSet& tables)
    : frame_(std::make_unique<DtapReader>(tables)) {}

DtapTableReader::~DtapTableReader() = default;

bool DtapTableReader::Line(std::string_view line) {
    return frame_->Line(line);
}

bool ReadDtapTableText(DtapTableSet& tables, std::istream& text) {
    DtapReader reader(tables);
    return reader.ReadAll(text);
}

void ClearDtapTables(DtapTableSet& t) {
    t.iei.fill(DtapIeiRow{});
    t.ClearMessageNames(kUnnamedAfterRead);
    ZeroCells(t.lists);
    t.ClearScripts();
    t.entries.clear();
}

void ClearDtapTables(DecodeContext& ctx) {
    ClearDtapTables(GetDtapTables(ctx));
}

namespace {

// The file of the current BSS type becomes the current one.
void TakeCurrentFile(DecodeContext& ctx, DtapTableSet& t) {
    const bool cdma = ctx.Options().GetBSSType() == 1;
    t.currentPath = cdma ? t.cdmaPath : t.gsmPath;
    t.currentFolder = cdma ? t.cdmaFolder : t.gsmFolder;
}

}  // namespace

void LoadDtapConfig(DecodeContext& ctx) {
    DtapTableSet& t = GetDtapTables(ctx);
    TakeCurrentFile(ctx, t);
    if (t.currentPath.empty()) return;
    const std::string path = ResolvePathInRound(t.currentPath);
    if (const std::string problem = TableFileProblem(path); !problem.empty()) {
        ReportTableFileFailure(ctx, "cannot read table file (" + problem + ")", t.currentPath);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    ClearDtapTables(t);
    DtapReader reader(t);
    t.loaded = reader.ReadAll(in);
    if (!t.loaded) ReportTableFileFailure(ctx, IeTableReadProblem(reader, false), t.currentPath);
}

void InitDtapTables(DecodeContext& ctx) {
    DtapTableSet& t = GetDtapTables(ctx);
    t.ClearMessageNames(kUnnamedBeforeRead);
    if (!t.loaded) LoadDtapConfig(ctx);
}

void PrepareDtapTables(DecodeContext& ctx) {
    DtapTableSet& t = GetDtapTables(ctx);
    if (t.initialised) return;
    InitDtapTables(ctx);
    t.initialised = true;
}

void PrepareDtapTablesFromText(DecodeContext& ctx, std::istream& text) {
    DtapTableSet& t = GetDtapTables(ctx);
    t.ClearMessageNames(kUnnamedBeforeRead);
    TakeCurrentFile(ctx, t);
    ClearDtapTables(t);
    t.loaded = ReadDtapTableText(t, text);
    t.initialised = true;
}

void SetDtapConfigPath(DecodeContext& ctx, int kind, const std::string& value) {
    if (kind != 1 && kind != 2) return;
    DtapTableSet& t = GetDtapTables(ctx);
    std::string& path = kind == 1 ? t.gsmPath : t.cdmaPath;
    std::string& folder = kind == 1 ? t.gsmFolder : t.cdmaFolder;
    SetIeTablePath(value, kind == 1 ? "\\ICF\\BSS\\GSM" : "\\ICF\\BSS\\CDMA",
                   kind == 1 ? "DTAP.ICF" : "CDMADTAP.ICF", path, folder);
}

void ResetDtapTables(DecodeContext& ctx) {
    DtapTableSet& t = GetDtapTables(ctx);
    t.initialised = false;
    t.loaded = false;
}

bool GetDtapUnderline(DecodeContext& ctx) {
    return GetDtapTables(ctx).underline;
}

void SetDtapUnderline(DecodeContext& ctx) {
    GetDtapTables(ctx).underline = true;
}

}  // namespace quorvan
