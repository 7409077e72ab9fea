#include "pellavue/RtfExport.h"

#include <cstdio>
#include <vector>

#include "pellavue/OutputFile.h"
#include "pellavue/TraceFile.h"

namespace pellavue {

namespace {

// Colour table entries 1.. : black, the find-hit red, then the section colours.
const std::vector<Rgb>& Palette() {
    static const std::vector<Rgb> palette = [] {
        std::vector<Rgb> p{kBlack, kFindHitRed};
        for (const auto& row : kSectionColours) {
            bool known = false;
            for (const auto& c : p) known = known || c == row.colour;
            if (!known) p.push_back(row.colour);
        }
        return p;
    }();
    return palette;
}

int ColourIndex(const Rgb& colour) {
    const auto& p = Palette();
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] == colour) return static_cast<int>(i) + 1;
    }
    return 1;
}

void AppendEscaped(std::string& out, std::string_view text, size_t& i, size_t end) {
    for (; i < end; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        switch (ch) {
            case '\r':
                // CR LF (possibly split between two runs) is one paragraph end.
                if (i + 1 < text.size() && text[i + 1] == '\n') break;
                out += "\\par\r\n";
                break;
            case '\n':
                out += "\\par\r\n";
                break;
            case '\t':
                out += "\\tab ";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '{':
                out += "\\{";
                break;
            case '}':
                out += "\\}";
                break;
            default:
                if (ch >= 0x80) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\'%02x", ch);
                    out += buf;
                } else if (ch >= 0x20) {
                    out += static_cast<char>(ch);
                }
        }
    }
}

}  // namespace

std::string RtfHeader() {
    std::string h =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}"
        "{\\colortbl ;";
    for (const auto& c : Palette()) {
        h += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
             std::to_string(c.blue) + ";";
    }
    h += "}";
    return h;
}

std::string RtfBody(const RenderedMessage& message) {
    std::string out = "\\pard\\plain\\f0\\fs17 ";
    size_t i = 0;
    message.ForEachRun([&](const StyledRun& run) {
        out += "{\\cf";
        out += std::to_string(ColourIndex(run.colour));
        if (run.bold) out += "\\b";
        if (run.underline) out += "\\ul";
        out += " ";
        AppendEscaped(out, message.text, i, static_cast<size_t>(run.start + run.length));
        out += "}";
    });
    return out;
}

std::string MessageRtf(const RenderedMessage& message) {
    return RtfHeader() + "\r\n" + RtfBody(message) + "\r\n}\r\n";
}

bool WriteRtfFile(const std::string& path, clsC7Messages& store, const RenderOptions& options,
                  std::string* failure) {
    if (store.TotC7Messages() == 0) return true;
    OutputFile out(path);
    out.WriteLine(RtfHeader());
    int number = 0;
    for (int i = 1; i <= store.TotC7Messages() && out.Ok(); ++i) {
        store.MessageNbr(static_cast<int32_t>(i));
        const bool test = store.bC7TestMsg();
        if (!options.filterTestMessages || !test) ++number;
        if (options.filterTestMessages && test) continue;
        // The text is read from the trace file; one that cannot be read
        // ends the export.
        if (store.TextChanged()) {
            out.Fail(store.FileName() + ": " + kTraceChanged);
            break;
        }
        const RenderedMessage message =
            RenderMessageNumbered(store, static_cast<int32_t>(i), number, options);
        out.WriteLine(RtfBody(message));
    }
    out.WriteLine("}");
    if (out.Commit()) return true;
    if (failure != nullptr) *failure = out.Failure();
    return false;
}

}  // namespace pellavue
