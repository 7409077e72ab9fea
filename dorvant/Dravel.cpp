#include "dorvant/Dravel.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "asn1/ParameterInterpretation.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

DravelRecordDecoders* installedDecoders = nullptr;

bool IsRegularFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(path), ec);
}

void PrintListLines(DecodeContext& ctx, const std::vector<std::string>& files) {
    for (std::size_t j = 0; j < files.size(); ++j) {
        ctx.Printer().PrintPlain(" File #" + std::to_string(j + 1) + " : " + files[j]);
    }
}

void PrintTotal(DecodeContext& ctx, std::size_t count) {
    PrintBlankAround(ctx, "Total number of input files : " + std::to_string(count));
}

}  // namespace

// ---- Output ----

void DravelBox(DecodeContext& ctx, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.buttons = platform::BoxButtons::Ok;
    ctx.Reports().ShowMessage(box);
}

void PrintBlankAround(DecodeContext& ctx, std::string_view line) {
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain(line);
    ctx.Printer().PrintPlain("");
}

// ---- Record decoders ----

void SetDravelRecordDecoders(DravelRecordDecoders* decoders) {
    installedDecoders = decoders;
}

DravelRecordDecoders& GetDravelRecordDecoders() {
    static NoRecordDecoders none;
    return installedDecoders != nullptr ? *installedDecoders : none;
}

// ---- State ----

DravelState::DravelState() {
    const fs::path temp = platform::ProgramFolder() / "TEMP";
    orrinBinaryFile = (temp / "ORRIN_DROSSET_HEX.bin").string();
    clipboardTextFile = (temp / "CLIPBOARD.TXT").string();
}

DravelState& Dravel(DecodeContext& ctx) {
    return ctx.Module<DravelState>();
}

DravelRun::DravelRun(QuorvanDecoder& qd)
    : session(qd), ctx(qd), host(std::make_unique<DecoderAsn1Host>(ctx)) {}

DravelRun::~DravelRun() = default;

CASN1MOD* DravelRun::ModuleSet() {
    DravelState& state = Dravel(ctx);
    const std::string& file = state.settings.asn1ModuleFile;
    // Read once per run; a failed read, or another module file, is read again
    // by the next input that asks.
    if (modules == nullptr || !state.moduleLoaded || state.loadedModuleFile != file) {
        modules = std::make_unique<CASN1MOD>(*host);
        const std::string& user = state.settings.inputUser;
        modules->Set_User(user.empty() ? "XTT" : user);
        modules->Set_UserApp("XX");
        ++moduleReads;
        modules->Read_ASN1_Modules(ResolvePathString(file));
        // A file that gives no module with a definition has nothing to
        // decode against; the reason names its line.
        readProblem = modules->ReadProblem();
        state.lastRun.moduleErrors = modules->ReadErrors();
        state.moduleLoaded = readProblem.empty();
        state.loadedModuleFile = state.moduleLoaded ? file : std::string();
        state.moduleVerified = false;
    }
    if (!state.moduleLoaded) return nullptr;
    if (!state.moduleVerified) {
        modules->Verify();
        state.moduleVerified = true;
    }
    return modules.get();
}

std::string DravelRun::ModuleFailureText() const {
    std::string text = "Error : ASN1 Module verification failed.";
    if (!readProblem.empty()) text += "\r\n" + readProblem;
    return text;
}

CASN1& DravelRun::TagList() {
    if (tags == nullptr) {
        tags = std::make_unique<CASN1>(*host);
        const std::string& user = Dravel(ctx).settings.inputUser;
        tags->Set_User(user.empty() ? "XTT" : user);
        tags->Set_UserApp("XX");
    }
    return *tags;
}

// ---- Setters ----

void ResetDecodeSettings(DecodeContext& ctx) {
    DravelState& state = Dravel(ctx);
    state.settings.inputFormat = 0;
    state.settings.ownOutput = true;
    state.everReset = true;
}

void SetInputFormat(DecodeContext& ctx, std::int16_t format) {
    Dravel(ctx).settings.inputFormat = format;
}
void SetBlockLength(DecodeContext& ctx, std::int16_t length) {
    Dravel(ctx).settings.blockLength = length;
}
void SetInterpretAsn1(DecodeContext& ctx, bool on) {
    Dravel(ctx).settings.interpretAsn1 = on;
}
void SetDecodeTagData(DecodeContext& ctx, bool on) {
    Dravel(ctx).settings.decodeTagData = on;
}
void SetPrintHex(DecodeContext& ctx, bool on) {
    Dravel(ctx).settings.printHex = on;
}
void SetPrintRawAsn1(DecodeContext& ctx, bool on) {
    Dravel(ctx).settings.printRawAsn1 = on;
}
void SetPerDecoding(DecodeContext& ctx, std::int16_t value) {
    Dravel(ctx).settings.perDecoding = value == 1;
}
void SetInputUser(DecodeContext& ctx, std::int16_t value) {
    Dravel(ctx).settings.inputUser = value == 1 ? "TT" : "XTT";
}
void SetAsn1ModuleFile(DecodeContext& ctx, const std::string& path) {
    Dravel(ctx).settings.asn1ModuleFile = path;
}
void SetInputSource(DecodeContext& ctx, const std::string& path, bool clipboard) {
    DravelSettings& s = Dravel(ctx).settings;
    if (!path.empty()) {
        s.inputPath = path;
        s.clipboardInput = false;
    } else {
        s.inputPath.clear();
        s.clipboardInput = clipboard;
    }
}
void SetConversionOutputFile(DecodeContext& ctx, const std::string& path) {
    Dravel(ctx).settings.conversionOutputFile = path;
}

void InitDravelModule(DecodeContext& ctx) {
    DravelState& state = Dravel(ctx);
    state.settings.asn1ModuleFile.clear();
    state.loadedModuleFile.clear();
    state.moduleLoaded = false;
    state.moduleVerified = false;
}

// ---- Input list ----

std::vector<std::string> ListWildcardFiles(const std::string& path) {
    std::vector<std::string> out;
    const std::string folderPart = GetDirNameFromPath(path);
    const std::string pattern = GetFileNameFromPath(path);
    if (pattern.empty()) return out;
    const fs::path folder = folderPart.empty() ? fs::current_path() : ResolvePath(folderPart);
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return out;
    for (const fs::directory_entry& entry : it) {
        std::error_code typeEc;
        if (!entry.is_regular_file(typeEc)) continue;
        const std::string name = entry.path().filename().string();
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    for (std::string& name : out) name.insert(0, folderPart);
    return out;
}

// ---- Clipboard text ----

std::string WriteClipboardTextFile(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    const std::optional<std::string> text = qd.Ui().ClipboardText();
    if (!text) {
        DravelBox(ctx, "Non TEXT data in clipboard");
        return {};
    }
    if (text->empty()) {
        DravelBox(ctx, "No TEXT in clipboard");
        return {};
    }
    const std::string& path = Dravel(ctx).clipboardTextFile;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *text << "\r\n\r\n";
    return path;
}

std::string SaveClipboardText(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    std::string path = WriteClipboardTextFile(qd);
    if (path.empty()) return path;
    qd.SetClipBoard(true);
    PrintBlankAround(ctx, "Start reading data from CLIPBOARD");
    return path;
}

void FinishClipboardInput(DecodeContext& ctx, const std::string& path) {
    PrintBlankAround(ctx, "Finish reading data from CLIPBOARD");
    if (!path.empty()) {
        std::error_code ec;
        fs::remove(path, ec);
    }
}

// ---- The run ----

void RunDecodeSession(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    DravelState& state = Dravel(ctx);
    DravelSettings& s = state.settings;
    if (s.ownOutput) {
        ctx.Printer().SetOutputToFile(-1);
        ctx.Printer().DateAndTimeStamp();
    }
    state.moduleLoaded = false;
    state.moduleVerified = false;

    DravelRun run(qd);
    std::vector<std::string> inputs;
    if (s.clipboardInput) {
        std::vector<std::string> copied = qd.Ui().ClipboardFiles();
        if (!copied.empty()) {
            if (copied.size() > 1) {
                PrintListLines(ctx, copied);
                PrintTotal(ctx, copied.size());
            }
            s.clipboardInput = false;
            inputs = std::move(copied);
        } else if (qd.Ui().ClipboardText()) {
            inputs.emplace_back();
            state.clipboardFile = SaveClipboardText(qd);
        } else {
            DravelBox(ctx, "Error : Can not decode clipboard");
        }
    } else {
        PrintBlankAround(ctx, "Input Files");
        inputs = ListWildcardFiles(s.inputPath);
        PrintListLines(ctx, inputs);
        if (inputs.size() > 1) PrintTotal(ctx, inputs.size());
    }
    run.clipboardMode = s.clipboardInput;
    if (!run.clipboardMode) s.inputPath.clear();

    if (s.interpretAsn1) {
        if (IsRegularFile(s.asn1ModuleFile)) {
            PrintBlankAround(ctx, "ASN.1 Module : " + s.asn1ModuleFile);
        } else {
            DravelBox(ctx, "Error : Can not find ASN1 Module : " + s.asn1ModuleFile);
        }
    }

    DravelRecordDecoders& decoders = GetDravelRecordDecoders();
    run.entries = static_cast<int>(inputs.size());
    state.lastRun = DravelRunSummary{};
    state.lastRun.inputs = run.entries;
    for (std::size_t j = 0; j < inputs.size(); ++j) {
        run.entry = static_cast<int>(j + 1);
        s.inputPath = inputs[j];
        if (!run.clipboardMode) {
            if (!IsRegularFile(s.inputPath)) {
                DravelBox(ctx, "Error : Can not find input file " + s.inputPath);
                ++state.lastRun.inputsMissing;
                continue;
            }
            qd.Set_OpenFileName(s.inputPath);
        }
        const bool savedPrintValues = ctx.Printer().printDecodedInterpretedValues();
        ctx.Printer().SetPrintDecodedInterpretedValues(s.decodeTagData);
        if (s.decodeTagData)
            LoadParaFileForAsn1Module(*run.host, ResolvePathString(s.asn1ModuleFile));
        if (!run.clipboardMode) {
            PrintBlankAround(ctx, "Open File " + std::to_string(j + 1) + " of " +
                                      std::to_string(inputs.size()) + ": " + s.inputPath);
        }
        run.inputRecords = 0;
        switch (static_cast<DravelInputFormat>(s.inputFormat)) {
            case DravelInputFormat::kDrossetHex:
            case DravelInputFormat::kBinary:
            case DravelInputFormat::kHexOctets:
                decoders.DecodeInputFile(run);
                break;
            case DravelInputFormat::kOrrinDrossetHex:
                decoders.DecodeOrrinDrossetHexDump(run);
                break;
            case DravelInputFormat::kNone:
                break;
        }
        // Nothing decoded is a failure the user hears of (the input format
        // or the module does not fit the input).
        const bool moduleFailed = s.interpretAsn1 && run.moduleReads > 0 && !state.moduleLoaded;
        if (decoders.CountsRecords() && run.inputRecords == 0 && !moduleFailed) {
            DravelBox(ctx, "Error : No record decoded from " +
                               (run.clipboardMode ? std::string("the clipboard") : s.inputPath) +
                               ". Check the input format and the ASN.1 module.");
            ++state.lastRun.inputsMissing;
        }
        if (run.clipboardMode) {
            FinishClipboardInput(ctx, state.clipboardFile);
        } else {
            PrintBlankAround(ctx, "Close File : " + s.inputPath);
        }
        ctx.Printer().SetPrintDecodedInterpretedValues(savedPrintValues);
    }

    state.lastRun.moduleReadFailed = run.moduleReads > 0 && !state.moduleLoaded;
    state.lastRun.records = run.records;
    if (s.ownOutput) ctx.Printer().SetOutputToFile(0);
}

}  // namespace quorvan
