#include "script/CScriptVar.h"

namespace quorvan {

namespace {

constexpr int kFirstRows = 6;
constexpr int kGrowRows = 5;

}  // namespace

int CScriptVar::FindVar(const std::string& user, const std::string& name) const {
    for (int i = 0; i < RowCount(); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        if (row.inUse && row.user == user && row.name == name) return i;
    }
    return -1;
}

int CScriptVar::FindFreeVar() const {
    for (int i = 0; i < RowCount(); ++i) {
        if (!rows_[static_cast<std::size_t>(i)].inUse) return i;
    }
    return -1;
}

void CScriptVar::VarSave(const std::string& user, const std::string& name, const std::string& value,
                         std::int16_t lifetime) {
    int index = FindVar(user, name);
    if (index < 0) {
        index = FindFreeVar();
        if (index < 0) {
            if (rows_.empty()) {
                rows_.resize(kFirstRows);
            } else if (nextRow_ >= RowCount()) {
                rows_.resize(rows_.size() + kGrowRows);
            }
            index = nextRow_;
        }
    }
    Row& row = rows_[static_cast<std::size_t>(index)];
    row.name = name;
    row.value = value;
    row.user = user;
    row.inUse = true;
    row.lifetime = lifetime;
    if (index == nextRow_) ++nextRow_;
}

std::string CScriptVar::VarRead(const std::string& user, const std::string& name) const {
    const int index = FindVar(user, name);
    return index < 0 ? std::string() : rows_[static_cast<std::size_t>(index)].value;
}

void CScriptVar::DeleteRow(Row& row) {
    row.name.clear();
    row.value.clear();
    row.user.clear();
    row.inUse = false;
}

void CScriptVar::VarDelete(const std::string& user, const std::string& name) {
    const int index = FindVar(user, name);
    if (index >= 0) DeleteRow(rows_[static_cast<std::size_t>(index)]);
}

void CScriptVar::StartNewSession() {
    for (Row& row : rows_) {
        if (row.inUse && row.lifetime != 1) DeleteRow(row);
    }
}

}  // namespace quorvan
