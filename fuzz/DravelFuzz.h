// What the Dorvant record-decoding fuzz targets share: Dorvant's central
// object printing into a null sink, a small tagged module, and one decoding
// run kept for the process, whose module set (read and verified once) and
// tag list serve every input. Each input is one input file of that run,
// handed straight to the record decoders with the settings it chose.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "dorvant/DorvantDecoder.h"
#include "dorvant/Dravel.h"
#include "dorvant/DravelRecords.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace quorvanfuzz {

class DravelFuzzUi : public platform::HeadlessUi {
  public:
    std::optional<std::string> ClipboardText() override { return text; }
    // A box takes its answer without being recorded: no input looks at the
    // boxes of another, and a file of bad tags shows one a tag.
    platform::BoxAnswer ShowMessage(const platform::MessageBox& box) override {
        return box.unattendedAnswer.value_or(box.defaultAnswer);
    }
    std::optional<std::string> text;
};

class DravelFuzz {
  public:
    DravelFuzz() {
        ProgramFolder();
        WriteProgramFile("ASN1/TT/REC.ASN1.txt",
                         "Rec DEFINITIONS ::=\nBEGIN\n"
                         "Rec ::= SEQUENCE { a [0] IMPLICIT INTEGER, b [1] IMPLICIT OCTET STRING,\n"
                         "  c [2] SEQUENCE OF INTEGER OPTIONAL }\nEND\n");
        dv.SetClock([] { return std::tm{}; });
        quorvan::RegisterDravelRecordReaders();
        qd.SetOutputSink(&sink);
        inputPath = (ProgramFolder() / "IN.BIN").string();
        modulePath = (ProgramFolder() / "ASN1" / "TT" / "REC.ASN1.txt").string();
        fresh_ = quorvan::DravelState();
        fresh_.settings.inputPath = inputPath;
        fresh_.settings.asn1ModuleFile = modulePath;
        fresh_.settings.inputUser = "XTT";
        inputFile_ = ::open(inputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    ~DravelFuzz() {
        qd.SetOutputSink(nullptr);
        if (inputFile_ >= 0) ::close(inputFile_);
    }
    DravelFuzz(const DravelFuzz&) = delete;
    DravelFuzz& operator=(const DravelFuzz&) = delete;

    // Settings and reader state as a new run has them, the module memory of
    // the kept run excepted; the input written as the input file.
    quorvan::DravelSettings& BeginInput(const std::uint8_t* data, std::size_t size,
                                        std::string_view file) {
        CheckRepeatedInput(data, size);
        quorvan::DravelState& state = quorvan::Dravel(qd);
        const bool loaded = state.moduleLoaded;
        const bool verified = state.moduleVerified;
        loadedFile_.swap(state.loadedModuleFile);
        // Copied over the state's own strings, which keep their room.
        state = fresh_;
        state.moduleLoaded = loaded;
        state.moduleVerified = verified;
        state.loadedModuleFile.swap(loadedFile_);
        ui.ClearBoxes();
        ui.text.reset();
        formats_ = FormatsOutput(data, size);
        sink.SetFormatting(formats_);
        dv.StartNewSession();
        WriteInput(file);
        return state.settings;
    }
    // Whether the current input's output is formatted (see FormatsOutput).
    bool Formats() const { return formats_; }

  private:
    // The input file rewritten in place through the descriptor kept open
    // (opened again only should it fail), then cut to the input's length.
    void WriteInput(std::string_view file) {
        if (inputFile_ < 0) {
            RewriteFile(inputPath, file);
            return;
        }
        std::size_t done = 0;
        while (done < file.size()) {
            const ssize_t n = ::pwrite(inputFile_, file.data() + done, file.size() - done,
                                       static_cast<off_t>(done));
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // Cut only where the last input was longer.
        const bool cut = done < inputSize_;
        inputSize_ = done;
        if (done != file.size() ||
            (cut && ::ftruncate(inputFile_, static_cast<off_t>(done)) != 0)) {
            ::close(inputFile_);
            inputFile_ = -1;
            RewriteFile(inputPath, file);
        }
    }
    // A new run's state, made once; the module's file name while the state
    // is copied over.
    quorvan::DravelState fresh_;
    std::string loadedFile_;
    int inputFile_ = -1;
    std::size_t inputSize_ = 0;  // of the input file as written last
    bool formats_ = false;

    // With QUORVAN_FUZZ_CHECK_RESET=1 (every output formatted, see
    // FormatsOutput) an input run twice in a row must print the same text
    // both times: else the kept run carried state from input to input.
    void CheckRepeatedInput(const std::uint8_t* data, std::size_t size) {
        static const bool on = [] {
            const char* value = std::getenv("QUORVAN_FUZZ_CHECK_RESET");
            return value != nullptr && std::string_view(value) == "1";
        }();
        if (!on) return;
        if (!previousInput_.empty() && previousInput_ == lastInput_ &&
            previousText_ != sink.Text()) {
            std::fprintf(stderr, "DravelFuzz: an input repeated printed another text\n");
            std::abort();
        }
        previousInput_ = lastInput_;
        previousText_ = sink.Text();
        lastInput_.assign(reinterpret_cast<const char*>(data), size);
    }
    std::string lastInput_;
    std::string previousInput_;
    std::string previousText_;

  public:
    SubsystemsRegistered registered;
    DravelFuzzUi ui;
    quorvan::DorvantDecoder dv{ui};
    quorvan::QuorvanDecoder& qd = dv.Core();
    quorvan::DravelRun run{qd};
    NullSink sink;
    std::string inputPath;
    std::string modulePath;
};

}  // namespace quorvanfuzz
