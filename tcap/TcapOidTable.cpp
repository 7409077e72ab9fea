// The TCAP-user OID table of the tracker: ":TCAP_ACN_SETUP " rows kept in
// memory and, when none was given, the table file, and the lookups of a
// user's default row and of the current row of an application context.
#include <algorithm>

#include "framework/Conversions.h"
#include "framework/SubsystemSeams.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapTracker.h"

namespace quorvan {

namespace {

constexpr std::int32_t kFirstCapacity = 20;
constexpr std::int32_t kCapacityStep = 10;

bool IsOidUser(std::string_view word) {
    return word == "MAP" || word == "INAP" || word == "CAP" || word == "SS" || word == "MOVRIN";
}

}  // namespace

void CTcapOID::SetupOidArraySize() {
    if (oidCapacity_ == 0) {
        oidCapacity_ = kFirstCapacity;
        oidRows_.clear();
    } else if (static_cast<std::int32_t>(oidRows_.size()) == oidCapacity_) {
        oidCapacity_ += kCapacityStep;
    }
}

void CTcapOID::SaveAcnSetup(std::string_view line) {
    const std::vector<std::string> tokens = Seams().script->SplitLine(line);
    if (tokens.size() == 2 && tokens[1] == "RESET") {
        oidRows_.clear();
        oidCapacity_ = 0;
        return;
    }
    if (tokens.size() != 8 || !IsOidUser(tokens[1])) return;
    SetupOidArraySize();
    const bool isDefault = tokens[2] == "DEFAULT";
    if (!isDefault && tokens[2] != "ACTIVE") return;
    oidRows_.push_back(
        {tokens[1], tokens[3], tokens[4], tokens[5], tokens[6], tokens[7], isDefault});
}

void CTcapOID::TakeRow(const TcapOidRow& row) {
    baseDir_ = row.baseDir;
    baseFile_ = row.baseFile;
    label_ = row.label;
    version_ = row.version;
}

bool CTcapOID::LookupDefaultOid(std::string_view user) {
    if (!oidRows_.empty()) {
        for (const TcapOidRow& row : oidRows_) {
            if (row.isDefault && row.user == user) {
                defaultOid_ = row.pattern;
                TakeRow(row);
                return true;
            }
        }
        return false;
    }
    return FileDefaultRow(user);
}

bool CTcapOID::LookupCurrentOid(std::string_view oid, bool& outFlag) {
    if (msgType_ == "Begin" || msgType_ == "Continue" || msgType_ == "End" || msgType_ == "Abort") {
        outFlag = true;
    }
    if (!oidRows_.empty()) {
        for (const TcapOidRow& row : oidRows_) {
            if (!row.isDefault && OidPatternMatches(row.pattern, oid)) {
                TakeRow(row);
                if (outFlag) {
                    acUser_ = row.user;
                    acFound_ = true;
                }
                return true;
            }
        }
        return false;
    }
    return FileCurrentRow(oid, outFlag);
}

bool CTcapOID::FileDefaultRow(std::string_view user) {
    const auto rows = TcapOidFileRows(oidFilePath_);
    if (!rows) return false;
    bool begun = false;
    bool defaults = false;
    for (const TcapOidLine& row : *rows) {
        const std::string_view line = row.text;
        if (line == ":END") break;
        if (!begun) {
            begun = line == ":BEGIN";
            continue;
        }
        if (line == ":DEFAULT") {
            defaults = true;
            continue;
        }
        if (!defaults) continue;
        if (line == ":CURRENT") break;
        const auto& words = row.words;
        if (words.size() == 6 && words[0] == user) {
            defaultOid_ = words[1];
            TakeRow({words[0], words[1], words[2], words[3], words[4], words[5], true});
            return true;
        }
    }
    return false;
}

bool CTcapOID::FileCurrentRow(std::string_view oid, bool outFlag) {
    const auto rows = TcapOidFileRows(oidFilePath_);
    if (!rows) return false;
    bool begun = false;
    bool current = false;
    for (const TcapOidLine& row : *rows) {
        const std::string_view line = row.text;
        if (!line.empty() && line.front() == '#') continue;
        if (line == ":END") break;
        if (!begun) {
            begun = line == ":BEGIN";
            continue;
        }
        if (!current) {
            current = line == ":CURRENT";
            continue;
        }
        if (line.find(' ') == std::string_view::npos && line.find('\t') == std::string_view::npos)
            continue;
        const auto& words = row.words;
        if (words.empty()) continue;
        if (!outFlag && words[0] != defaultUser_) continue;
        if (words.size() == 6 && OidPatternMatches(words[1], oid)) {
            TakeRow({words[0], words[1], words[2], words[3], words[4], words[5], false});
            if (outFlag) {
                acUser_ = words[0];
                acFound_ = true;
            }
            return true;
        }
    }
    return false;
}

void CTcapOID::GetOidData(std::vector<std::string>& texts, std::int32_t& size) const {
    if (oidRows_.empty()) return;
    const auto count = static_cast<std::int32_t>(oidRows_.size());
    if (size < count) {
        size = count;
        texts.resize(static_cast<std::size_t>(count));
    }
    if (static_cast<std::int32_t>(texts.size()) < count)
        texts.resize(static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        const TcapOidRow& row = oidRows_[static_cast<std::size_t>(k)];
        texts[static_cast<std::size_t>(k)] = std::to_string(k) + " " + row.user + " " + row.label +
                                             (row.isDefault ? " default" : " current");
    }
}

void CTcapOID::SetDefaultProtocolVersion(std::int32_t source, std::int32_t destination) {
    const auto count = static_cast<std::int32_t>(oidRows_.size());
    if (source < 0 || source >= count || destination < 0 || destination >= count) return;
    const TcapOidRow from = oidRows_[static_cast<std::size_t>(source)];
    TcapOidRow& to = oidRows_[static_cast<std::size_t>(destination)];
    const bool keep = to.isDefault;
    to = from;
    to.isDefault = keep;
}

}  // namespace quorvan
