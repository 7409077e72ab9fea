// Reading the shipped module files in the data tests: a file's bytes, its
// lines without their line ends, and the check of the component modules cut
// from an operation module file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "tcap/TcapTracker.h"

namespace tcaptest {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Cuts the invoke and return-result component modules from the lines of an
// operation module file, reads and links each (no missing definition);
// the number of modules checked.
inline int CheckComponentModules(quorvan::Asn1Host& host, const std::vector<std::string>& lines,
                                 const std::string& name) {
    int modules = 0;
    using Writer = bool (*)(const std::vector<std::string>&, std::vector<std::string>&);
    for (const Writer writer : {&quorvan::CTcapOID::WriteInvokeComponentModule,
                                &quorvan::CTcapOID::WriteReturnResultComponentModule}) {
        std::vector<std::string> module;
        if (!writer(lines, module)) continue;
        std::string text;
        for (const auto& l : module) text += l + "\n";
        quorvan::CASN1MOD store(host);
        store.Set_User("XMAP");
        std::istringstream in(text);
        EXPECT_EQ(store.ReadModuleStream(in), -1) << name << "\n" << text;
        store.Verify();
        EXPECT_GT(store.ModuleCount(), 0) << name;
        if (store.ModuleCount() == 0) continue;
        EXPECT_TRUE(store.Module(0).MissingDefs().empty())
            << name << ": " << store.Module(0).MissingDefs().front();
        ++modules;
    }
    return modules;
}

}  // namespace tcaptest
