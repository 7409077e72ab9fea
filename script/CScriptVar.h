// The session variable store: named texts that outlive one script run, kept
// per user, dropped at the next session start unless saved with lifetime 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvan {

class CScriptVar {
  public:
    void VarSave(const std::string& user, const std::string& name, const std::string& value,
                 std::int16_t lifetime);
    // The value, or the empty text when there is no such row.
    std::string VarRead(const std::string& user, const std::string& name) const;
    void VarDelete(const std::string& user, const std::string& name);
    // Removes every row whose lifetime is not 1.
    void StartNewSession();

    // The in-use row holding the pair, or -1.
    int FindVar(const std::string& user, const std::string& name) const;
    // The lowest row not in use, or -1 (also for the empty table).
    int FindFreeVar() const;
    // Rows the table holds (it grows 6, then 5 at a time, and never shrinks).
    int RowCount() const { return static_cast<int>(rows_.size()); }

  private:
    struct Row {
        std::string name;
        std::string value;
        std::string user;
        bool inUse = false;
        std::int16_t lifetime = 0;
    };
    void DeleteRow(Row& row);

    std::vector<Row> rows_;
    int nextRow_ = 0;
};

}  // namespace quorvan
