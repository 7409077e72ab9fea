// The script's own text files and the string functions.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "script/BuiltIns.h"
#include "script/CRunFile.h"
#include "script/CRunScript.h"
#include "script/ScriptHost.h"
#include "script/ScriptNumbers.h"

namespace quorvan {

namespace {

using K = ArgKind;

CRunFile& Files(BuiltInCall& c) {
    return c.script.GetCFileRef();
}

// Letters of the 8-bit code page (Windows-1252) in the other case.
char UpperChar(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);
    if (u == 0xFF) return static_cast<char>(0x9F);
    return ch;
}

char LowerChar(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
    if (u == 0x9F) return static_cast<char>(0xFF);
    return ch;
}

std::string Upper(std::string text) {
    for (char& ch : text) ch = UpperChar(ch);
    return text;
}

std::string Lower(std::string text) {
    for (char& ch : text) ch = LowerChar(ch);
    return text;
}

// Position (0-based) of find in text from `from` on; npos when none.
std::size_t Find(const std::string& text, const std::string& find, std::size_t from,
                 bool ignoreCase) {
    if (!ignoreCase) return text.find(find, from);
    return Upper(text).find(Upper(find), from);
}

// ---- Files ---------------------------------------------------------------------------------

constexpr BuiltIn kFiles[] = {
    {"FILE.SETDIALOGFLAGS",
     1,
     1,
     {K::Long},
     {},
     [](BuiltInCall& c) { Files(c).SetDialogFlags(c.Number(0)); }},
    {"FILE.SETDIALOGFILTER",
     1,
     1,
     {K::Text},
     {},
     [](BuiltInCall& c) { Files(c).SetDialogFilter(c.Text(0)); }},
    {"FILE.SETDIALOGFILTERINDEX",
     1,
     1,
     {K::Short},
     {},
     [](BuiltInCall& c) { Files(c).SetDialogFilterIndex(c.Number(0)); }},
    {"FILE.SETDIALOGINITDIR",
     1,
     1,
     {K::Text},
     {},
     [](BuiltInCall& c) { Files(c).SetDialogInitDir(c.Text(0)); }},
    {"FILE.SHOWFILEOPEN",
     1,
     1,
     {K::Text},
     {},
     [](BuiltInCall& c) { c.SetText(Files(c).ShowFileOpen(c.Text(0))); }},
    {"FILE.SHOWFILESAVEAS",
     0,
     1,
     {K::Text},
     {""},
     [](BuiltInCall& c) { c.SetText(Files(c).ShowFileSaveAs(c.Text(0))); }},
    {"FILE.OPENTEXTFILEFORREADING",
     1,
     1,
     {K::Text},
     {},
     [](BuiltInCall& c) { c.SetNumber(Files(c).OpenTextFileForReading(c.Text(0))); }},
    {"FILE.OPENTEXTFILEFORWRITING",
     1,
     1,
     {K::Text},
     {},
     [](BuiltInCall& c) { c.SetNumber(Files(c).OpenTextFileForWriting(c.Text(0))); }},
    {"FILE.WRITETO",
     2,
     2,
     {K::Short, K::Text},
     {},
     [](BuiltInCall& c) {
         c.SetBoolean(false);
         c.value = Files(c).WriteTo(c.Number(0), c.Text(1)) == -1 ? "True" : "False";
     }},
    {"FILE.READFROM",
     1,
     1,
     {K::Short},
     {},
     [](BuiltInCall& c) { c.SetText(Files(c).ReadFrom(c.Number(0), 0)); }},
    {"FILE.ENDOFFILE",
     1,
     1,
     {K::Short},
     {},
     [](BuiltInCall& c) { c.SetBoolean(Files(c).EndOfFile(c.Number(0)) == -1); }},
    {"FILE.CLOSEFILE",
     1,
     1,
     {K::Short},
     {},
     [](BuiltInCall& c) { Files(c).CloseFile(c.Number(0)); }},
};

// ---- Strings -------------------------------------------------------------------------------

void Str(BuiltInCall& c) {
    const std::int32_t n = c.Number(0);
    c.SetText(n < 0 ? std::to_string(n) : " " + std::to_string(n));
}

void StringOf(BuiltInCall& c) {
    const std::int32_t count = c.Number(0);
    const std::string& text = c.Text(1);
    if (count < 0 || text.empty() ||
        static_cast<std::size_t>(count) > c.host.RunState().maxValueLength) {
        c.SetText({});
        return;
    }
    c.SetText(std::string(static_cast<std::size_t>(count), text[0]));
}

void Hex(BuiltInCall& c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    auto n = static_cast<std::uint32_t>(c.Number(0));
    std::string out;
    do {
        out.insert(out.begin(), kDigits[n & 0xF]);
        n >>= 4;
    } while (n != 0);
    c.SetText(std::move(out));
}

void Replace(BuiltInCall& c) {
    const std::string& text = c.Text(0);
    const std::string& find = c.Text(1);
    const std::string& replacement = c.Text(2);
    const std::int32_t start = c.Number(3);
    std::int32_t count = c.Number(4);
    const bool ignoreCase = c.Number(5) == 1;
    if (start < 1 || static_cast<std::size_t>(start) > text.size()) {
        c.SetText({});
        return;
    }
    const std::string rest = text.substr(static_cast<std::size_t>(start) - 1);
    if (find.empty() || count == 0) {
        c.SetText(rest);
        return;
    }
    std::string out;
    std::size_t from = 0;
    while (count != 0) {
        const std::size_t at = Find(rest, find, from, ignoreCase);
        if (at == std::string::npos) break;
        out.append(rest, from, at - from);
        out += replacement;
        if (out.size() > c.host.RunState().maxValueLength) break;
        from = at + find.size();
        if (count > 0) --count;
    }
    out.append(rest, from, std::string::npos);
    c.SetText(std::move(out));
}

void Trim(BuiltInCall& c) {
    const std::string& text = c.Text(0);
    const std::size_t first = text.find_first_not_of(' ');
    c.SetText(first == std::string::npos
                  ? std::string()
                  : text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void Mid(BuiltInCall& c) {
    const std::string& text = c.Text(0);
    const std::int32_t start = c.Number(1);
    if (start < 1 || static_cast<std::size_t>(start) > text.size()) {
        c.SetText({});
        return;
    }
    std::size_t length = std::string::npos;
    if (c.given == 3) {
        if (c.Number(2) < 0) {
            c.SetText({});
            return;
        }
        length = static_cast<std::size_t>(c.Number(2));
    }
    c.SetText(text.substr(static_cast<std::size_t>(start) - 1, length));
}

// Position (1-based) of find in text from start (1-based) on; 0 when none.
std::int32_t InStrFrom(const std::string& text, const std::string& find, std::int32_t start) {
    if (start < 1 || text.empty() || static_cast<std::size_t>(start) > text.size()) return 0;
    if (find.empty()) return start;
    const std::size_t at = text.find(find, static_cast<std::size_t>(start) - 1);
    return at == std::string::npos ? 0 : static_cast<std::int32_t>(at) + 1;
}

void InStr(BuiltInCall& c) {
    if (c.given == 2) {
        c.SetNumber(InStrFrom(c.Text(0), c.Text(1), 1));
        return;
    }
    // The start form only with a NUMBER first; any other first argument
    // finds nothing.
    if (c.args[0].kind != ValueKind::Number) {
        c.SetNumber(0);
        return;
    }
    const std::optional<std::int32_t> start = scriptnum::ReadInt32(c.Text(0));
    if (!start || *start < std::numeric_limits<std::int16_t>::min() ||
        *start > std::numeric_limits<std::int16_t>::max()) {
        c.SetNumber(0);
        return;
    }
    c.SetNumber(InStrFrom(c.Text(1), c.Text(2), *start));
}

void InStrRev(BuiltInCall& c) {
    const std::string& text = c.Text(0);
    const std::string& find = c.Text(1);
    std::int32_t start = c.Number(2);
    const bool ignoreCase = c.Number(3) == 1;
    if (start == -1) start = static_cast<std::int32_t>(text.size());
    if (start < 1 || static_cast<std::size_t>(start) > text.size()) {
        c.SetNumber(0);
        return;
    }
    if (find.empty()) {
        c.SetNumber(start);
        return;
    }
    if (find.size() > static_cast<std::size_t>(start)) {
        c.SetNumber(0);
        return;
    }
    const std::size_t last = static_cast<std::size_t>(start) - find.size();
    const std::size_t at =
        ignoreCase ? Upper(text).rfind(Upper(find), last) : text.rfind(find, last);
    c.SetNumber(at == std::string::npos ? 0 : static_cast<std::int64_t>(at) + 1);
}

void Asc(BuiltInCall& c) {
    const std::string& text = c.Text(0);
    c.SetNumber(text.empty() ? 0 : static_cast<unsigned char>(text[0]));
}

void Chr(BuiltInCall& c) {
    const std::int32_t code = c.Number(0);
    c.SetText(code < 0 || code > 255 ? std::string() : std::string(1, static_cast<char>(code)));
}

platform::BoxAnswer MsgBoxAnswer(std::int32_t code) {
    switch (code) {
        case 1:
            return platform::BoxAnswer::Ok;
        case 2:
            return platform::BoxAnswer::Cancel;
        case 3:
            return platform::BoxAnswer::Abort;
        case 4:
            return platform::BoxAnswer::Retry;
        case 5:
            return platform::BoxAnswer::Ignore;
        case 6:
            return platform::BoxAnswer::Yes;
        default:
            return platform::BoxAnswer::No;
    }
}

void MsgBox(BuiltInCall& c) {
    using platform::BoxAnswer;
    using platform::BoxButtons;
    using platform::BoxIcon;
    struct Style {
        BoxButtons buttons;
        int answers[3];  // the codes of the buttons, left to right
    };
    static constexpr Style kStyles[] = {
        {BoxButtons::Ok, {1, 1, 1}},
        {BoxButtons::OkCancel, {1, 2, 2}},
        {BoxButtons::AbortRetryIgnore, {3, 4, 5}},
        {BoxButtons::YesNoCancel, {6, 7, 2}},
        {BoxButtons::YesNo, {6, 7, 7}},
        {BoxButtons::RetryCancel, {4, 2, 2}},
    };
    const std::int32_t buttons = c.Number(1);
    const Style& style = kStyles[(buttons & 7) < 6 ? (buttons & 7) : 0];
    platform::MessageBox box;
    box.text = c.Text(0);
    if (c.given == 3) box.title = c.Text(2);
    box.buttons = style.buttons;
    switch (buttons & 0x70) {
        case 16:
            box.icon = BoxIcon::Error;
            break;
        case 32:
            box.icon = BoxIcon::Question;
            break;
        case 48:
            box.icon = BoxIcon::Warning;
            break;
        case 64:
            box.icon = BoxIcon::Information;
            break;
        default:
            box.icon = BoxIcon::None;
    }
    const int defaultButton = (buttons >> 8) & 3;
    box.defaultAnswer = MsgBoxAnswer(style.answers[defaultButton < 3 ? defaultButton : 0]);
    const BoxAnswer answer = c.host.Ui().ShowMessage(box);
    static constexpr BoxAnswer kOrder[] = {BoxAnswer::Ok,    BoxAnswer::Cancel, BoxAnswer::Abort,
                                           BoxAnswer::Retry, BoxAnswer::Ignore, BoxAnswer::Yes,
                                           BoxAnswer::No};
    for (int code = 1; code <= 7; ++code) {
        if (kOrder[code - 1] == answer) c.SetNumber(code);
    }
}

constexpr BuiltIn kStrings[] = {
    {"STR", 1, 1, {K::Long}, {}, Str},
    {"STRING", 2, 2, {K::Long, K::Text}, {}, StringOf},
    {"HEX", 1, 1, {K::Long}, {}, Hex},
    {"REPLACE",
     3,
     6,
     {K::Text, K::Text, K::Text, K::StrictLong, K::StrictLong, K::StrictLong},
     {"", "", "", "1", "-1", "0"},
     Replace},
    {"TRIM", 1, 1, {K::Text}, {}, Trim},
    {"MID", 2, 3, {K::Text, K::Long, K::Long}, {"", "", "0"}, Mid},
    {"INSTR", 2, 3, {K::Text, K::Text, K::Text}, {}, InStr},
    {"VAL", 1, 1, {K::Long}, {}, [](BuiltInCall& c) { c.SetNumber(c.Number(0)); }},
    {"ASC", 1, 1, {K::Text}, {}, Asc},
    {"CHR", 1, 1, {K::Short}, {}, Chr},
    {"INT", 1, 1, {K::Long}, {}, [](BuiltInCall& c) { c.SetNumber(c.Number(0)); }},
    {"LEN",
     1,
     1,
     {K::Text},
     {},
     [](BuiltInCall& c) { c.SetNumber(static_cast<std::int64_t>(c.Text(0).size())); }},
    {"INSTRREV",
     2,
     4,
     {K::Text, K::Text, K::StrictShort, K::StrictShort},
     {"", "", "-1", "0"},
     InStrRev},
    {"MSGBOX", 1, 3, {K::Text, K::Long, K::Text}, {"", "0", ""}, MsgBox},
    {"UCASE", 1, 1, {K::Text}, {}, [](BuiltInCall& c) { c.SetText(Upper(c.Text(0))); }},
    {"LCASE", 1, 1, {K::Text}, {}, [](BuiltInCall& c) { c.SetText(Lower(c.Text(0))); }},
};

}  // namespace

std::span<const BuiltIn> FileBuiltIns() {
    return kFiles;
}

std::span<const BuiltIn> StringBuiltIns() {
    return kStrings;
}

}  // namespace quorvan
