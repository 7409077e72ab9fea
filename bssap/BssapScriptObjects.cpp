#include "bssap/BssapScriptObjects.h"

#include <fstream>

#include "bssap/IeEngine.h"
#include "bssap/dtap/Dtap.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

// The object's file knows no underline keyword; its tables hold IEIs 0-255.
constexpr IeDialect kScriptBssmapDialect{":BSSAP", false, kIeCodes};

// Numbers from 5000 on have no decoder: the element shows its name and
// length lines only.
constexpr IeNumberRoute kScriptBssmapRoutes[] = {
    {0, IeNumberTable::kBssmap},
    {2000, IeNumberTable::kDtap},
    {3000, IeNumberTable::kBssapPlus},
    {5000, IeNumberTable::kNone},
};

constexpr std::string_view kNotLoaded = "Error : BSSAP COnfiguration not loaded.";

struct ScriptDecoderObjects {
    std::unique_ptr<CBssmap> bssmap;
    std::unique_ptr<CDtap> dtap;
};

}  // namespace

void ScriptTableFile::Take(std::string_view name) {
    const std::size_t at = name.find_last_of("\\/");
    if (at == std::string_view::npos) return;
    folder = name.substr(0, at);
    file = name.substr(at + 1);
    separator = name[at];
}

std::string ScriptTableFile::Path() const {
    return folder + separator + file;
}

// ---------------------------------------------------------------- CBssmap

CBssmap::CBssmap(DecodeContext& ctx) : ctx_(ctx), tables_(std::make_unique<IeTables>()) {}

void CBssmap::Decode_BSSMAP(std::int16_t messageType, const OctetView& octets, int length,
                            const std::string& tab) {
    if (!tables_->loaded) Read_BSSAP_Config();
    if (!tables_->loaded) {
        ReportIeTablesNotLoaded(ctx_, kNotLoaded);
        return;
    }
    SetMessageType(messageType);
    Decode_BSS_Seq(octets, length, tab + " ", 0);
}

void CBssmap::Decode_BSS_Seq(const OctetView& octets, int length, const std::string& tab,
                             std::int16_t direction) {
    const IeEngine engine{tables_.get(), kScriptBssmapRoutes, false, file_.folder};
    DecodeIeSequence(ctx_, engine, GetMessageType(), octets, length, tab, direction);
}

void CBssmap::Read_BSSAP_Config() {
    if (file_.NamesNoFile()) {
        tables_->loaded = false;
        return;
    }
    const std::string path = file_.Path();
    const std::string resolved = ResolvePathString(path);
    // One look at the file: whether it exists, and whether a failed read of
    // it still holds.
    const FileStamp stamp = FileStampOf(resolved);
    if (!stamp.regular) {
        tables_->loaded = false;
        return;
    }
    if (failedRead_ && failedRead_->Same(resolved, stamp)) {
        tables_->loaded = false;
        return;
    }
    failedRead_.reset();
    if (!ReadConfigFile(path)) failedRead_ = FailedTableRead{resolved, stamp};
}

void CBssmap::DecodeSignalWithScript(const OctetView& value, int length, const std::string& tab,
                                     const std::string& scriptFile) {
    RunIeScript(ctx_, file_.folder, value, length, tab, scriptFile);
}

std::string CBssmap::GetFullScriptFileName(const std::string& scriptFile) const {
    return GetIeScriptPath(file_.folder, scriptFile);
}

void CBssmap::SetMessageType(std::int16_t messageType) {
    messageType_ = messageType;
}

bool CBssmap::LoadConfig(const std::string& fileName) {
    // The loaded file is compared before the name is taken over: compared
    // after it, every name with a folder would match and no other file could
    // follow the first.
    if (tables_->loaded && file_.Path() == fileName) return true;
    file_.Take(fileName);
    Read_BSSAP_Config();
    return tables_->loaded;
}

void CBssmap::Reset() {
    // Assigned from an empty set: the element names already held keep their
    // storage, where a new set would allocate them again.
    static const IeTables kEmpty;
    *tables_ = kEmpty;
    file_ = {};
    failedRead_.reset();
    messageType_ = 0;
}

int CBssmap::DecodeIe(const IeSetupEntry& entry, const OctetView& octets, const std::string& tab) {
    const IeEngine engine{tables_.get(), kScriptBssmapRoutes, false, file_.folder};
    return ::quorvan::DecodeIe(ctx_, engine, entry, octets, tab);
}

void CBssmap::ClearTables() {
    ClearIeTables(*tables_, kScriptBssmapDialect);
}

bool CBssmap::ReadConfigFile(const std::string& path) {
    // A read that fails leaves the object not loaded, whatever it held before.
    bool underline = false;  // not a keyword of this file
    tables_->loaded = false;
    tables_->loaded = ReadIeTableFile(*tables_, kScriptBssmapDialect, path, underline);
    return tables_->loaded;
}

// ------------------------------------------------------------------ CDtap

CDtap::CDtap(DecodeContext& ctx) : ctx_(ctx), tables_(std::make_unique<DtapTableSet>()) {}

CDtap::~CDtap() = default;

void CDtap::Decode_DTAP(std::int16_t protocolDiscriminator, std::int16_t messageType,
                        const OctetView& octets, int length, const std::string& indent) {
    if (!loaded_) Read_DTAP_Config();
    if (!loaded_) return;
    halfOctet_ = false;
    Decode_DTAP_Seq(protocolDiscriminator, messageType, octets, length, indent,
                    ctx_.Message().Get_MsgDir());
}

void CDtap::DTAPSetup() {
    formatBitsSet_ = true;
}

void CDtap::Read_DTAP_Config() {
    // An object never given a file looks for none (an empty path has no stamp).
    const std::string path = file_.NamesNoFile() ? std::string() : ResolvePathString(file_.Path());
    const FileStamp stamp = FileStampOf(path);
    if (failedRead_ && failedRead_->Same(path, stamp)) {
        loaded_ = false;
        return;
    }
    std::ifstream in;
    if (stamp.regular) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        // A missing file leaves the object not loaded.
        error_ = true;
        loaded_ = false;
        return;
    }
    if (!formatBitsSet_) DTAPSetup();
    Clear_DTAP_Config();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Process_DTAP_Config(line)) break;
    }
    // A faulty line leaves the object not loaded, whatever it held before.
    loaded_ = !error_;
    if (!loaded_) failedRead_ = FailedTableRead{path, stamp};
}

bool CDtap::Process_DTAP_Config(std::string_view line) {
    failedRead_.reset();  // the tables change
    if (!reader_) reader_ = std::make_unique<DtapTableReader>(*tables_);
    if (!reader_->Line(line)) error_ = true;
    return error_;
}

void CDtap::Decode_DTAP_Seq(int protocolDiscriminator, int messageType, const OctetView& octets,
                            int count, const std::string& indent, int direction) {
    const DtapWalker walker{tables_.get(), &halfOctet_, false, false, false, file_.folder};
    DecodeDtapIeSequence(ctx_, walker, protocolDiscriminator, messageType, octets, count, indent,
                         direction);
}

bool CDtap::LoadConfig(const std::string& fileName) {
    if (loaded_ && fileName == file_.Path()) return true;
    file_.Take(fileName);
    Read_DTAP_Config();
    return loaded_;
}

void CDtap::DecodeSignalWithScript(const OctetView& value, int length, const std::string& indent,
                                   const std::string& scriptFile) {
    RunIeScript(ctx_, file_.folder, value, length, indent, scriptFile);
}

std::string CDtap::GetFullScriptFileName(const std::string& scriptFile) const {
    return GetIeScriptPath(file_.folder, scriptFile);
}

void CDtap::Reset() {
    // As CBssmap::Reset: the element names keep their storage.
    static const DtapTableSet kEmpty;
    *tables_ = kEmpty;
    reader_.reset();
    file_ = {};
    failedRead_.reset();
    formatBitsSet_ = false;
    loaded_ = false;
    error_ = false;
    halfOctet_ = false;
}

void CDtap::Clear_DTAP_Config() {
    reader_ = std::make_unique<DtapTableReader>(*tables_);
    error_ = false;
    ClearDtapTables(*tables_);
}

int CDtap::Decode_DTAP_IE(int protocolDiscriminator, const DtapIeEntry& entry,
                          const OctetView& octets, const std::string& indent) {
    const DtapWalker walker{tables_.get(), &halfOctet_, false, false, false, file_.folder};
    return DecodeDtapIe(ctx_, walker, protocolDiscriminator, entry, octets, indent);
}

// ---------------------------------------------------- the central object's

bool LoadScriptDecoderTable(DecodeContext& ctx, int protocolType, const std::string& fileName) {
    auto& objects = ctx.Module<ScriptDecoderObjects>();
    if (protocolType == 1) {
        if (!objects.bssmap) objects.bssmap = std::make_unique<CBssmap>(ctx);
        return objects.bssmap->LoadConfig(fileName);
    }
    if (protocolType == 2) {
        if (!objects.dtap) objects.dtap = std::make_unique<CDtap>(ctx);
        return objects.dtap->LoadConfig(fileName);
    }
    return false;
}

void DecodeWithScriptDecoder(DecodeContext& ctx, int protocolType, int messageType,
                             const OctetView& octets, int length, int protocolDiscriminator,
                             const std::string& indent) {
    auto& objects = ctx.Module<ScriptDecoderObjects>();
    if (protocolType == 1 && objects.bssmap) {
        objects.bssmap->Decode_BSSMAP(static_cast<std::int16_t>(messageType), octets, length,
                                      indent);
    } else if (protocolType == 2 && objects.dtap) {
        objects.dtap->Decode_DTAP(static_cast<std::int16_t>(protocolDiscriminator),
                                  static_cast<std::int16_t>(messageType), octets, length, indent);
    }
}

CBssmap* GetScriptBssmap(DecodeContext& ctx) {
    return ctx.Module<ScriptDecoderObjects>().bssmap.get();
}

CDtap* GetScriptDtap(DecodeContext& ctx) {
    return ctx.Module<ScriptDecoderObjects>().dtap.get();
}

}  // namespace quorvan
