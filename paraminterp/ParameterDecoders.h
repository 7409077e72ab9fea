// The value decoders of the BER parameter interpretation, by type keyword.
//
// The interpretation looks a value's parameter name up in the current
// parameter-type file and hands the value to the decoder registered under
// the keyword it finds (or under the name itself). A decoder registers once
// at start-up, from RegisterParamInterpHandlers:
//
//   RegisterParameterDecoder("ADDR-STR", DecodeGsmAddressString, ValueRoute::kPrinter);
//
// and prints its lines either through the central object's printer (the
// interpretation switches the printer into the tag list around the call) or
// straight into the tag list (`ValueRoute::kTagList`). A keyword nobody
// registered prints nothing.
#pragma once

#include <string_view>

namespace quorvan {

class Asn1Host;
class CASN1;
class DecodeContext;
class QuorvanDecoder;
class ScriptHost;

// How a decoder's lines reach the tag.
enum class ValueRoute {
    kPrinter,  // PrintLine/PrintPlain while the printer is switched into the tag list
    kTagList,  // the decoder appends to tagList.SaveInterpretedDecodedValue itself
    kSilent,   // prints nothing: the printer is not switched
};

// One value to interpret.
struct ParameterValue {
    DecodeContext& ctx;
    ScriptHost& host;    // the program's answers (nested decoders, options)
    Asn1Host& asn1Host;  // the ASN.1 engine's host of the printout
    CASN1& tagList;      // the tag list being printed; its current tag is the value's
    std::string_view keyword;
    std::string_view value;         // upper-case hex, two digits an octet
    std::string_view name;          // the parameter name (the label's last word)
    std::string_view labelType;     // the ASN.1 type that defined the tag
    std::string_view asn1Type;      // the built-in type ("OCTET STRING" ...)
    std::string_view moduleFolder;  // nested module files' folder, with its separator
};

using ParameterValueDecoder = void (*)(const ParameterValue&);

struct ParameterDecoderEntry {
    ParameterValueDecoder decode = nullptr;
    ValueRoute route = ValueRoute::kSilent;
};

// A later registration of a keyword replaces the earlier one.
void RegisterParameterDecoder(std::string_view keyword, ParameterValueDecoder decoder,
                              ValueRoute route);
// The decoder of the keyword (exact, with case); nullptr when none.
const ParameterDecoderEntry* FindParameterDecoder(std::string_view keyword);

// ---- PER values ----
//
// The PER printout interprets a value by the keyword of its parameter name
// in the current parameter-type file alone; its decoders are registered
// apart from the BER ones (the same keyword may print otherwise there).

// One PER value to interpret.
struct PerParameterValue {
    DecodeContext& ctx;
    std::string_view value;  // as printed, without its quotes and 'H or 'B
    std::string_view name;   // the parameter name of the label
};

using PerValueDecoder = void (*)(const PerParameterValue&);

// A later registration of a keyword replaces the earlier one.
void RegisterPerParameterDecoder(std::string_view keyword, PerValueDecoder decoder);
// The decoder of the keyword (exact, with case); nullptr when none.
PerValueDecoder FindPerParameterDecoder(std::string_view keyword);

// The keywords and decoders built in: the digit, number, text and cause
// decoders, the nested messages and protocol hand-overs, the parameter
// scripts, and the entries of the decoders still to come; for PER values
// the digits, the decimal number, DTAP messages and the parameter scripts.
void RegisterBuiltInParameterDecoders();

}  // namespace quorvan
