#include "framework/TextTools.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <system_error>

#include "framework/QuorvanDecoder.h"
#include "framework/session/SessionText.h"

namespace quorvan {
namespace {

constexpr const char* kOpenFilter =
    "Log Files (*.log)|*.log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kTextFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

void Box(QuorvanDecoder& qd, std::string text, std::string title = {},
         platform::BoxIcon icon = platform::BoxIcon::None) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.title = std::move(title);
    box.icon = icon;
    qd.Ui().ShowMessage(box);
}

std::filesystem::path PathOf(const std::string& name) {
    return std::filesystem::path(name);
}

}  // namespace

// ---- Unix to MS-DOS ----------------------------------------------------------

std::string MsDosOutputName(std::string_view input) {
    const std::size_t dot = input.rfind('.');
    if (dot == std::string_view::npos) return std::string(input) + ".MSDOS.txt";
    return std::string(input.substr(0, dot + 1)) + "MSDOS." + std::string(input.substr(dot + 1));
}

std::string UnixToMsDosText(std::string_view text, std::size_t* lines) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    std::size_t count = 0;
    char previous = '\0';
    for (const char c : text) {
        if (c == '\n') {
            if (previous != '\r') out += '\r';
            ++count;
        }
        out += c;
        previous = c;
    }
    if (lines != nullptr) *lines = count;
    return out;
}

MsDosConversion ConvertUnixToMsDos(const std::filesystem::path& in,
                                   const std::filesystem::path& out) {
    MsDosConversion result;
    std::ifstream input(in, std::ios::binary);
    if (!input) {
        result.error = "Can not open input file : " + in.string();
        return result;
    }
    const std::string text((std::istreambuf_iterator<char>(input)),
                           std::istreambuf_iterator<char>());
    if (input.bad()) {
        result.error = "Can not read input file : " + in.string();
        return result;
    }
    result.bytesIn = text.size();
    const std::string converted = UnixToMsDosText(text, &result.lines);
    std::ofstream output(out, std::ios::binary | std::ios::trunc);
    if (!output) {
        result.error = "Can not create output file : " + out.string();
        return result;
    }
    output.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    output.close();
    if (!output) {
        result.error = "Can not write output file : " + out.string();
        return result;
    }
    result.ok = true;
    return result;
}

void RunUnixToMsDosTool(QuorvanDecoder& qd) {
    platform::FileDialogRequest open;
    open.title = "Open";
    open.filter = kOpenFilter;
    const std::optional<std::string> input = qd.Ui().AskOpenFileName(open);
    if (!input || input->empty() || !session::FileExists(PathOf(*input))) return;

    platform::FileDialogRequest save;
    save.title = "Save As";
    save.fileName = MsDosOutputName(*input);
    save.filter = kTextFilter;
    save.confirmOverwrite = true;
    const std::optional<std::string> output = qd.Ui().AskSaveFileName(save);
    if (!output || output->empty()) return;

    const std::string title = "Unix to MS-DOS Text File Conversion";
    const MsDosConversion result = ConvertUnixToMsDos(PathOf(*input), PathOf(*output));
    if (!result.ok) {
        Box(qd, result.error, title, platform::BoxIcon::Error);
        return;
    }
    if (result.bytesIn == 0) return;
    Box(qd,
        "Input File  : " + *input + "\nOutput File : " + *output +
            "\n\nNumber of Lines  : " + std::to_string(result.lines),
        title);
}

// ---- PALVEX signal sequence --------------------------------------------------

std::string PalvexOutputName(std::string_view input) {
    const std::string trimmed = session::Trim(input);
    const std::size_t dot = trimmed.rfind('.');
    if (dot == std::string::npos) return trimmed + ".Signals.log";
    return trimmed.substr(0, dot) + ".Signals.log";
}

PalvexReversal ReversePalvexSignals(std::istream& in) {
    // The work list is built by inserting each collected line at an insert
    // position: an empty line goes to the top and moves the position to the
    // top, any other line goes to the position, which moves one down. So an
    // empty line opens a new group at the top, which collects the lines that
    // follow it, above that empty line. The groups are kept apart here so
    // that no insertion shifts the whole list.
    PalvexReversal result;
    std::deque<std::vector<std::string>> groups(1);
    std::deque<bool> closedByEmpty(1, false);
    std::size_t total = 0;
    bool collecting = false;
    std::string line;
    while (std::getline(in, line)) {
        ++result.inputLines;
        const std::string text = session::Trim(line);
        if (text == "END" || text == "PENDROW" || text == "VARIABLES FOR TREVASK INDIVIDUALS") {
            collecting = false;
            continue;
        }
        if (text == "LAST SIGNALS" || text.starts_with("JOB BUFFER")) collecting = true;
        if (!collecting) continue;
        if (total > kWorkListLimit) {
            result.overflow = true;
            break;
        }
        ++total;
        if (text.empty()) {
            groups.emplace_front();
            closedByEmpty.push_front(true);
        } else {
            groups.front().push_back(text);
        }
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::string& collected : groups[g]) result.lines.push_back(std::move(collected));
        if (closedByEmpty[g]) result.lines.emplace_back();
    }
    return result;
}

bool WritePalvexFile(const std::filesystem::path& out, std::string_view inputPath,
                     const std::vector<std::string>& lines) {
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << "\r\nPALVEX Log file signal sequence changed\r\n\r\nInput file : " << inputPath
         << "\r\n\r\n\r\n";
    for (const std::string& line : lines) file << line << "\r\n";
    file.close();
    return static_cast<bool>(file);
}

void RunPalvexTool(QuorvanDecoder& qd) {
    platform::FileDialogRequest open;
    open.title = "Open";
    open.filter = kOpenFilter;
    open.mustExist = true;
    const std::optional<std::string> input = qd.Ui().AskOpenFileName(open);
    if (!input || input->empty()) return;
    const std::string output = PalvexOutputName(*input);

    std::ifstream in(PathOf(*input), std::ios::binary);
    if (!in || !session::FileExists(PathOf(*input))) {
        Box(qd, "Can not find input file : " + *input);
        return;
    }
    qd.SetInputLineNumber(0);
    const PalvexReversal result = ReversePalvexSignals(in);
    qd.SetInputLineNumber(result.inputLines);
    if (result.overflow) Box(qd, "Error : Can not handle more than 32000 output lines");

    if (result.lines.empty()) {
        Box(qd, "No data to output");
        return;
    }
    if (!WritePalvexFile(PathOf(output), *input, result.lines)) {
        Box(qd, "Can not write output file : " + output, {}, platform::BoxIcon::Error);
        return;
    }
    Box(qd, std::to_string(result.lines.size()) + " lines written to file " + output);
}

}  // namespace quorvan
