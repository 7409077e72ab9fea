// The signal table of the test-system signal-trace reader, the signal-block
// standards and the Zurnik release, as the configuration fills them.
#include "framework/config/SignalSetup.h"

#include <array>
#include <cstdint>

#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr std::size_t kSignalTableStartRows = 30;
constexpr int kSignalSetupTokens = 26;
constexpr const char* kZurnikBlock = "ZURNIK";
constexpr std::array<const char*, 3> kZurnikNames = {"SIGNO=H'0C", "SIGNO=H'0D", "SIGNO=H'0E"};

std::int16_t Value16(std::string_view word) {
    const std::int32_t v = config::NumericValue(word);
    if (v > INT16_MAX) return INT16_MAX;
    if (v < INT16_MIN) return INT16_MIN;
    return static_cast<std::int16_t>(v);
}

bool IsZurnikRow(const SignalTableRow& row) {
    if (row.block != kZurnikBlock) return false;
    for (std::size_t i = 0; i < kZurnikNames.size(); ++i) {
        if (row.names[i + 1] != " " + std::string(kZurnikNames[i]) + " ") return false;
    }
    return true;
}

}  // namespace

void ConfigInterpreter::InitSignalTable() {
    signalRows_.clear();
    signalRows_.reserve(kSignalTableStartRows);
}

namespace config {

bool ApplySignalSetup(QuorvanDecoder& qd, const std::vector<std::string>& tokens) {
    if (static_cast<int>(tokens.size()) != kSignalSetupTokens) return false;
    // tokens[k] is token k + 1 of the line.
    auto token = [&tokens](int number) -> const std::string& { return tokens[number - 1]; };

    SignalTableRow row;
    for (int i = 0; i < 4; ++i) {
        const std::string& name = token(2 + i);
        row.nameGiven[i] = name != "-";
        row.names[i] = row.nameGiven[i] ? " " + name + " " : SignalTableRow::kNoName;
    }
    row.number = config::NumericValue(token(8));
    row.dataOffset = Value16(token(9));
    for (int i = 0; i < 4; ++i) row.skip[i] = Value16(token(10 + i));
    row.direction = Value16(token(14));
    row.dataType = Value16(token(15));
    row.palvexDataWords = token(16) == "Y";
    for (int i = 0; i < 4; ++i) {
        const std::int16_t v = Value16(token(17 + i));
        row.extraGiven[i] = v > 0;
        row.extra[i] = v > 0 ? v : 0;
    }
    const std::string& format = token(21);
    if (format == "Y") {
        row.dataWordFormat = 1;
    } else if (format != "N" && config::IsNumeric(format)) {
        row.dataWordFormat = Value16(format);
    } else {
        row.dataWordFormat = 2;
    }
    row.block = token(22);
    row.findByRpAndPointer = token(23) == "Y";
    row.endByOctetCount = token(24) == "Y";
    row.octetCountText = token(25);
    row.script = token(26);
    row.multiPart = row.nameGiven[1] && row.nameGiven[2] && !row.nameGiven[3];

    auto& rows = qd.SignalTable();
    std::size_t place = rows.size();
    for (std::size_t r = 0; r < rows.size() && place == rows.size(); ++r) {
        for (int i = 0; i < 4; ++i) {
            if (rows[r].nameGiven[i] && rows[r].names[i] == row.names[i]) {
                place = r;
                break;
            }
        }
    }
    const bool zurnik = IsZurnikRow(row);
    const std::int16_t zurnikSkip = row.skip[1];
    if (place == rows.size()) {
        if (rows.size() >= static_cast<std::size_t>(INT16_MAX)) return true;  // the count is 16-bit
        rows.push_back(std::move(row));
    } else {
        rows[place] = std::move(row);
    }
    if (zurnik) qd.SetZurnikSkipAsSetUp(zurnikSkip);
    return true;
}

}  // namespace config

void ConfigInterpreter::Update_GCP_TRESK_Type(std::int16_t release) {
    zurnikRelease_ = release;
    std::int16_t skip = zurnikSkipAsSetUp_;
    switch (release) {
        case 1:
            skip = 6;
            break;
        case 2:
            skip = 8;
            break;
        case 3:
            skip = 10;
            break;
        default:
            break;
    }
    for (auto& row : signalRows_) {
        if (IsZurnikRow(row)) {
            row.skip[0] = skip;
            row.skip[1] = skip;
            break;
        }
    }
}

void ConfigInterpreter::SaveSignalMtp3BlockNames(const std::string& /*keyword*/,
                                                 const std::string& blockName,
                                                 const std::string& standard) {
    const std::int32_t value = config::NumericValue(standard);
    if (value < 1 || value > 4) return;
    signalBlockStandards_.push_back({blockName, static_cast<std::int16_t>(value)});
}

std::int16_t ConfigInterpreter::GetSignalBlockStandard(std::string_view blockName) const {
    for (const auto& entry : signalBlockStandards_) {
        if (entry.blockName == blockName) return entry.standard;
    }
    return 0;
}

}  // namespace quorvan
