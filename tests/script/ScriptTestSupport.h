// A headless host for script runs in tests: boxes are recorded and answered
// from a queue (then by their unattended or default answer), scripts are
// written to .sb files of a private folder and run with queued parameters.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/HeadlessUi.h"
#include "script/CRunScript.h"
#include "script/CRunToken.h"
#include "script/CScriptVar.h"
#include "script/ScriptHost.h"
#include "tests/support/TestFolder.h"

namespace scripttest {

class ScriptedUi : public platform::HeadlessUi {
  public:
    platform::BoxAnswer ShowMessage(const platform::MessageBox& box) override {
        boxes.push_back(box);
        if (!answers.empty()) {
            const platform::BoxAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return box.unattendedAnswer.value_or(box.defaultAnswer);
    }
    bool CanAsk() const override { return canAsk; }
    std::vector<platform::MessageBox> boxes;
    std::deque<platform::BoxAnswer> answers;
    bool canAsk = true;  // false: a batch run, nobody answers
};

class TestHost : public quorvan::DecoderlessScriptHost {
  public:
    bool GetReportError() override { return reportError; }
    bool GetReportScriptError() override { return reportScriptError; }
    void SetReportScriptError(bool on) override { reportScriptError = on; }
    bool FileExists(const std::string& path) override { return std::filesystem::exists(path); }
    std::string ProgramFolder() override { return programFolder; }
    platform::UserInterface& Ui() override { return ui; }
    quorvan::CScriptVar& ScriptVars() override { return vars; }
    quorvan::ScriptRunState& RunState() override { return state; }
    void ScriptFailed() override { ++failures; }

    // The first line of each box shown (the message).
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& b : ui.boxes) out.push_back(b.text.substr(0, b.text.find('\n')));
        return out;
    }

    bool reportError = true;
    bool reportScriptError = true;
    std::string programFolder = "/opt/quorvan";
    ScriptedUi ui;
    quorvan::CScriptVar vars;
    quorvan::ScriptRunState state;
    int failures = 0;  // script errors and loops cut short
};

// A private folder for the scripts of one test.
inline std::filesystem::path ScriptFolder() {
    const std::filesystem::path dir = quorvan::testsupport::TestFolderPath("quorvan-script-");
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string WriteScript(const std::string& name, const std::string& text) {
    const std::filesystem::path path = ScriptFolder() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

struct Param {
    std::string name;
    std::string value;
    std::string kind;
};

// Runs a .sb file's routine (empty: the file's base name) with queued
// parameters; the run is kept so that its variables can be read.
inline std::unique_ptr<quorvan::CRunScript> RunSb(TestHost& host, const std::string& path,
                                                  const std::vector<Param>& params = {},
                                                  const std::string& routine = "", int kind = 0,
                                                  int* result = nullptr) {
    auto run = std::make_unique<quorvan::CRunScript>(host);
    bool first = true;
    for (const Param& p : params) {
        run->SaveInputParameters(p.name, p.value, p.kind, first ? -1 : 0);
        first = false;
    }
    const int r = run->Run(routine, path, kind, -1);
    if (result != nullptr) *result = r;
    return run;
}

inline std::string Var(const quorvan::CRunScript& run, const std::string& name) {
    std::string value;
    std::string type;
    if (run.GetVariableValue(name, value, type) == 0) return "<none>";
    return value;
}

struct Result {
    bool ok = false;
    std::string value;
    std::string kind;
};

// Evaluates the text with a run that holds a few variables: n (Integer 5),
// s (String abc), b (Boolean True), v (a Variant).
inline Result Eval(TestHost& host, const std::string& text) {
    quorvan::CRunScript run(host);
    run.CreateNewVariable("n", "5", "Integer");
    run.CreateNewVariable("s", "abc", "String");
    run.CreateNewVariable("b", "True", "Boolean");
    run.CreateNewVariable("v", "x", "Variant");
    quorvan::CRunToken tokens(&host);
    const int count = tokens.ParseScript(text);
    Result r;
    quorvan::ValueKind kind = quorvan::ValueKind::None;
    r.ok = run.SaveExpressionGetValue(tokens, 1, count, r.value, kind) == -1;
    r.kind = std::string(quorvan::KindName(kind));
    return r;
}

}  // namespace scripttest
