// Script text run from memory, and single lines into the script tokeniser.
// The first input octet chooses: odd splits each following line with the
// tokeniser (blank removal on every other line), even runs the rest as a
// script file whose routine Main is started. The second octet answers the
// boxes (one bit a box, Yes for a set bit); a run without a user ends every
// loop guard with Yes. Runs are bounded by a statement budget, so that a
// loop without end in the input ends the input, and texts are bounded
// lower than in the programs. The built-ins reach the shared started
// decoder (returned to its start-up state for each input that names one of
// its objects); the file built-ins see only two files of a scratch folder,
// written afresh for each input that uses them, and every file dialog is
// cancelled.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "script/CRunScript.h"
#include "script/CRunToken.h"
#include "script/CScriptVar.h"
#include "script/ScriptHost.h"

namespace {

constexpr std::int64_t kStatementBudget = 200;
constexpr std::size_t kMaxValueLength = 4096;
constexpr const char* kScriptPath = "Main.sb";

class FuzzUi : public platform::UserInterface {
  public:
    platform::BoxAnswer ShowMessage(const platform::MessageBox& box) override {
        // Touch both ends of the text, so that a bad one would be caught
        // without tracing a loop over every character.
        if (!box.text.empty()) {
            checksum_ += static_cast<unsigned char>(box.text.front());
            checksum_ += static_cast<unsigned char>(box.text.back());
        }
        if (box.unattendedAnswer) return *box.unattendedAnswer;
        if (box.buttons != platform::BoxButtons::YesNo) return box.defaultAnswer;
        const bool yes = ((answers_ >> (shown_++ % 8)) & 1) != 0;
        return yes ? platform::BoxAnswer::Yes : platform::BoxAnswer::No;
    }
    void ShowOutputText(std::string_view) override {}
    void LoadOutputFile(const std::string&) override {}
    void Reset(std::uint8_t answers) {
        answers_ = answers;
        shown_ = 0;
    }

  private:
    std::uint8_t answers_ = 0;
    unsigned shown_ = 0;
    unsigned checksum_ = 0;
};

class FuzzHost : public quorvan::DecoderlessScriptHost {
  public:
    bool GetReportError() override { return true; }
    bool GetReportScriptError() override { return reportScriptError_; }
    void SetReportScriptError(bool on) override { reportScriptError_ = on; }
    bool FileExists(const std::string& path) override {
        if (path == kScriptPath) return true;
        std::error_code ec;
        return path.starts_with(Scratch().string()) && std::filesystem::is_regular_file(path, ec);
    }
    // Every file name a script gives names one of the scratch files, by its
    // last character.
    std::string ResolveFilePath(const std::string& path) override {
        return (Scratch() / (!path.empty() && (path.back() & 1) != 0 ? "a.txt" : "b.txt")).string();
    }
    quorvan::DecodeContext* Context() override {
        return decoder_ != nullptr ? &decoder_->Context() : nullptr;
    }
    std::string ProgramFolder() override { return quorvanfuzz::ProgramFolder().string(); }
    platform::UserInterface& Ui() override { return ui_; }
    quorvan::CScriptVar& ScriptVars() override { return vars_; }
    quorvan::ScriptRunState& RunState() override { return state_; }
    std::shared_ptr<const quorvan::ScriptSource> ReadScript(const std::string& path) override {
        return path == kScriptPath ? source_ : nullptr;
    }

    static const std::filesystem::path& Scratch() {
        static const std::filesystem::path folder = [] {
            const auto dir = quorvanfuzz::ProgramFolder() / "FUZZ" / "scratch";
            std::filesystem::create_directories(dir);
            return dir;
        }();
        return folder;
    }

    // The scratch files as every input finds them.
    static void WriteScratchFiles() {
        std::ofstream(Scratch() / "a.txt", std::ios::binary | std::ios::trunc)
            << "first line\r\nsecond\nthird";
        std::ofstream(Scratch() / "b.txt", std::ios::binary | std::ios::trunc);
    }

    void UseDecoder(quorvan::QuorvanDecoder* decoder) { decoder_ = decoder; }

    // A fresh input: its script text, its box answers and a full budget.
    void Reset(std::vector<std::string> lines, std::uint8_t answers) {
        auto source = std::make_shared<quorvan::ScriptSource>();
        source->lines = std::move(lines);
        quorvan::PrepareScriptSource(*source);
        source_ = std::move(source);
        ui_.Reset(answers);
        reportScriptError_ = true;
        state_.runDepth = 0;
        state_.nesting = 0;
        state_.abortAll = false;
        state_.statementBudget = kStatementBudget;
        state_.maxValueLength = kMaxValueLength;
        vars_.StartNewSession();
    }

    // The end of an input: its script text and the routines loaded from it
    // go now rather than when the next input begins, so that an input frees
    // what it allocated (one that ends with more blocks than it began with
    // is run again by the fuzzer for its leak check). Every variable goes
    // too: one saved with lifetime 1 outlives a session start, as it does in
    // the program, and would otherwise reach the inputs after it.
    void Finish() {
        source_.reset();
        vars_ = quorvan::CScriptVar{};
    }

  private:
    FuzzUi ui_;
    quorvan::CScriptVar vars_;
    quorvan::ScriptRunState state_;
    std::shared_ptr<const quorvan::ScriptSource> source_;
    bool reportScriptError_ = true;
    quorvan::QuorvanDecoder* decoder_ = nullptr;
};

// Inputs naming an object whose built-ins reach the decoder.
bool NamesDecoderObject(const std::uint8_t* data, std::size_t size) {
    for (const char* word : {"QUORVANDECODER.", "ISUP.", "DTAP.", "BSSMAP.", "SCCP.", "PARA.",
                             "TIMESTAMP.", "QUORVANUTIL.", "ASN1."}) {
        if (quorvanfuzz::HoldsWordIgnoringCase(data, size, word)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 16 * 1024) return -1;
    static FuzzHost host;
    static quorvan::CRunToken tokenizer(&host);
    auto lines = quorvanfuzz::SplitLines(data + 2, size - 2);
    if ((data[0] & 1) != 0) {
        host.Reset({}, data[1]);
        int removeSpaces = 0;
        for (const std::string& line : lines) {
            const int count = tokenizer.ParseScript(line, -1, removeSpaces);
            for (int i = 0; i <= count + 1; ++i) {
                if (tokenizer.GetToken(i).size() > line.size()) __builtin_trap();
                tokenizer.IsTokenStringLiteral(i);
            }
            removeSpaces = removeSpaces == 0 ? -1 : 0;
        }
        host.Finish();
        return 0;
    }
    host.Reset(std::move(lines), data[1]);
    if (NamesDecoderObject(data, size)) {
        quorvanfuzz::StartedDecoder& decoder = quorvanfuzz::SharedDecoder();
        decoder.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
        host.UseDecoder(&decoder.qd);
    } else {
        host.UseDecoder(nullptr);
    }
    if (quorvanfuzz::HoldsWordIgnoringCase(data, size, "FILE.")) FuzzHost::WriteScratchFiles();
    {
        quorvan::CRunScript run(host);
        run.SaveInputParameters("intIndex", "1", "NUMBER", -1);
        run.SaveInputParameters("strTab", "", "STRING", 0);
        run.Run("", kScriptPath, 0, -1);
        std::string value;
        std::string type;
        run.GetReturnValue(value, type);
    }
    host.Finish();
    return 0;
}
