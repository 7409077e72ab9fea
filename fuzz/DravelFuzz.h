// What the Dorvant record-decoding fuzz targets share: Dorvant's central
// object printing into a null sink, a small tagged module, and one decoding
// run kept for the process, whose module set (read and verified once) and
// tag list serve every input. Each input is one input file of that run,
// handed straight to the record decoders with the settings it chose.
#pragma once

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
    }
    ~DravelFuzz() { qd.SetOutputSink(nullptr); }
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
        std::string loadedFile = std::move(state.loadedModuleFile);
        state = quorvan::DravelState();
        state.moduleLoaded = loaded;
        state.moduleVerified = verified;
        state.loadedModuleFile = std::move(loadedFile);
        state.settings.inputPath = inputPath;
        state.settings.asn1ModuleFile = modulePath;
        state.settings.inputUser = "XTT";
        ui.ClearBoxes();
        ui.text.reset();
        sink.SetFormatting(FormatsOutput(data, size));
        dv.StartNewSession();
        WriteInput(file);
        return state.settings;
    }

  private:
    // The input file rewritten without a stream buffer of its own.
    void WriteInput(std::string_view file) const { RewriteFile(inputPath, file); }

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
