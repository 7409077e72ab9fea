// AAL2 signalling (ALCAP) messages: the message header and each parameter's
// identifier, compatibility, length and contents, with names, parameter
// scripts and decode numbers from the table file ICF/AAL2/AAL2.ICF, read when
// the first message comes (and again at a later message once a file whose
// read failed has changed; until then each message shows the boxes its
// reading showed). A :PARA_DECODE row is "identifier decode-number script": the
// script, when its file exists, decodes the parameter; else the built-in
// decoder registered under the decode number (dispatcher kAal2Dispatcher);
// else the parameter's octets are printed.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FileOps.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

inline constexpr std::string_view kAal2Dispatcher = "AAL2";

struct Aal2Name {
    std::string first;
    std::string second;
    std::string script;    // parameters only; empty when none
    int decodeNumber = 0;  // parameters only; 0 when none
    bool defined = false;
};

// The module's state, kept for the life of the decoder.
struct Aal2State {
    std::string tableFolder;
    bool loaded = false;
    std::optional<FailedTableRead> failedRead;  // the file as its read failed
    // The rows of the last reading whose split found mismatched quotes or
    // brackets (each may have shown a tokenizer box), in their order.
    std::vector<std::string> boxRows;
    std::array<Aal2Name, 256> messages{};
    std::array<Aal2Name, 256> parameters{};
};

Aal2State& GetAal2State(DecodeContext& ctx);

// Start-up: the table folder (the program folder's ICF/AAL2 when empty), not
// loaded, the tables emptied.
void InitAal2Module(DecodeContext& ctx, const std::string& tableFolder);

// Reads the table file; true only when it reaches its :END line.
bool LoadAal2Table(DecodeContext& ctx, const std::string& path);
// The same reading of a table file's text held in memory.
bool LoadAal2TableText(DecodeContext& ctx, std::istream& text);

// The message: a view of exactly its octets.
void DecodeAal2Signalling(DecodeContext& ctx, const OctetView& message);

// Runs the parameter's script, given where the parameter's octets lie,
// when it names a file that exists.
bool RunAal2ParameterScript(DecodeContext& ctx, const OctetView& parameter, std::string_view indent,
                            std::string_view scriptName);

std::string ResolveAal2ScriptPath(DecodeContext& ctx, std::string_view name);

// Start-up: the built-in parameter decoders, under the parameter identifier.
void RegisterAal2ParameterDecoders();

}  // namespace quorvan
