// Shared set-up of the parameter-interpretation tests: a central object
// printing into a string, its ASN.1 host, a fresh temporary folder for
// module, parameter-type and script files, and the choice of the program
// host (the trace decoder's or the file decoder's answers).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "dorvant/DorvantScriptHost.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ParameterByType.h"
#include "platform/HeadlessUi.h"
#include "script/QuorvanScriptHost.h"
#include "tests/support/TestFolder.h"

namespace paraminterptest {

enum class Program { kQuorvan, kDorvant };

// The printed text's lines without their line ends.
inline std::vector<std::string> PrintedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The text after " : " of the n-th printed line whose label (blanks trimmed)
// is `label`; an empty label names the unlabelled lines. "<none>" when no
// line has it.
inline std::string LabelValue(const std::vector<std::string>& lines, std::string_view label,
                              int occurrence = 0) {
    for (const std::string& line : lines) {
        const auto colon = line.find(" : ");
        if (colon == std::string::npos) continue;
        std::string l = line.substr(0, colon);
        l.erase(0, std::min(l.size(), l.find_first_not_of(' ')));
        while (!l.empty() && l.back() == ' ') l.pop_back();
        if (l == label && occurrence-- == 0) return line.substr(colon + 3);
    }
    return "<none>";
}

inline const char* ProgramName(Program p) {
    return p == Program::kQuorvan ? "Quorvan" : "Dorvant";
}

// The trace decoder's host in a dialogue of the given MAP version, under
// the given MTP standard.
class ChosenContextHost final : public quorvan::QuorvanScriptHost {
  public:
    ChosenContextHost(quorvan::QuorvanDecoder& qd, int mapVersion, int mtpStandard)
        : QuorvanScriptHost(qd), mapVersion_(mapVersion), mtpStandard_(mtpStandard) {}
    int GetMapVersion() override { return mapVersion_; }
    int GetMtp3Standard() override { return mtpStandard_; }

  private:
    int mapVersion_;
    int mtpStandard_;
};

class ParamInterpFixture : public ::testing::Test {
  protected:
    ParamInterpFixture() {
        folder_ = quorvan::testsupport::TestFolderPath("quorvan-para-");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        qd.SetOutputSink(&sink);
        qd.SetPrintDecodedInterpretedValues(true);
    }
    ~ParamInterpFixture() override {
        qd.SetOutputSink(nullptr);
        std::filesystem::remove_all(folder_);
    }

    void Use(Program program) {
        if (program == Program::kDorvant)
            quorvan::InstallProgramHost(qd, std::make_unique<quorvan::DorvantScriptHost>(qd));
    }
    // The trace decoder in a MAP dialogue of the version, under the MTP
    // standard.
    void UseContext(int mapVersion, int mtpStandard) {
        quorvan::InstallProgramHost(
            qd, std::make_unique<ChosenContextHost>(qd, mapVersion, mtpStandard));
    }

    // Writes the text as a file of the test folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
        return path.string();
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    quorvan::ParaFiles& Files() { return quorvan::ParaFilesOf(qd); }
    std::string Load(const std::string& moduleFile) {
        return quorvan::LoadParaFileForAsn1Module(Files(), moduleFile, ui);
    }

    // The lines one BER value's interpretation gives its tag.
    std::vector<std::string> Interpret(const std::string& label, const std::string& value,
                                       const std::string& asn1Type = "OCTET STRING",
                                       const std::string& labelType = "") {
        quorvan::CASN1 list(asn1Host);
        list.StoreHexOctetString("0401FF");
        list.DecodeBER();
        list.SetInterpretationCursor(0);
        std::string folder;
        quorvan::DecodeParameterByType(asn1Host, list, label, labelType, value, asn1Type, folder);
        EXPECT_EQ(qd.ActiveBerObject(), nullptr) << "the printer stayed in the tag list";
        return list.Entry(0).strValueLines;
    }

    // Interprets the BER octets against the module file as the user "BER"
    // and prints them interpreted; returns the printout.
    std::string PrintInterpreted(const std::string& moduleFile, const std::string& hex) {
        sink.Clear();
        quorvan::CASN1MOD store(asn1Host);
        store.Set_User("BER");
        store.Set_UserApp("XBER");
        EXPECT_EQ(store.Read_ASN1_Modules(moduleFile), -1) << moduleFile;
        store.Verify();
        quorvan::CASN1 list(asn1Host);
        list.StoreHexOctetString(hex);
        list.DecodeBER();
        list.VerifyBER();
        list.Set_User("BER");
        list.Set_UserApp("XBER");
        store.NewInterpretBER(list, -1);
        list.PrintInterpretedBER();
        EXPECT_EQ(qd.ActiveBerObject(), nullptr) << "the printer stayed in a tag list";
        return sink.Text();
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : ui.Boxes()) out.push_back(b.text);
        return out;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
    quorvan::DecoderAsn1Host asn1Host{qd};
    std::filesystem::path folder_;
};

}  // namespace paraminterptest
