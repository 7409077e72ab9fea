// Running the real decoders and encoders the tests compare with.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace asn1test {

inline bool HaveTool(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Standard output of the command.
inline std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    ::pclose(pipe);
    return out;
}

// The pieces of the text between separators (a last empty piece dropped).
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, separator)) out.push_back(item);
    return out;
}

// tshark's fields of messages given as hex, one row a message: the messages
// go through text2pcap into a capture of user DLT 147, read by the dissector
// named. The files are written into the folder given.
inline std::vector<std::vector<std::string>> TsharkUserDltFields(
    const std::filesystem::path& folder, const std::string& dissector,
    const std::vector<std::string>& hex, const std::vector<std::string>& fields) {
    {
        std::ofstream dump(folder / "messages.txt");
        for (const auto& h : hex) {
            dump << "0000";
            for (std::size_t i = 0; i + 1 < h.size(); i += 2) dump << ' ' << h.substr(i, 2);
            dump << '\n';
        }
    }
    const std::string pcap = (folder / "messages.pcap").string();
    RunCommand("text2pcap -q -l 147 '" + (folder / "messages.txt").string() + "' '" + pcap +
               "' 2>&1");
    std::string command = "tshark -r '" + pcap + "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" +
                          dissector +
                          "\",\"0\",\"\",\"0\",\"\"' -T fields -E occurrence=a -E aggregator=,";
    for (const auto& f : fields) command += " -e " + f;
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : Split(RunCommand(command + " 2>/dev/null"), '\n')) {
        auto columns = Split(line + "\t", '\t');
        columns.resize(fields.size());
        rows.push_back(columns);
    }
    return rows;
}

}  // namespace asn1test
