// Interpretation of ASN.1 values by parameter type: the BER dispatcher, the
// PER dispatcher and the parameter scripts.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class Asn1Host;
class CASN1;
class DecodeContext;
class QuorvanDecoder;

// Nested "SEQ-CON"/"NONSEQ-CON" messages deeper than this print their raw
// tag list and a warning instead of being interpreted.
inline constexpr int kMaxNestedMessageDepth = 8;

// Interprets one BER value of the tag list's current tag: the parameter
// name is the label's last word, the keyword the name's entry in the
// current parameter-type file (else the name itself). `moduleFolder` is
// filled in from the current module file when it is empty. Prints nothing
// for a host without a central object.
void DecodeParameterByType(Asn1Host& host, CASN1& tagList, std::string_view label,
                           std::string_view labelType, std::string_view value,
                           std::string_view asn1Type, std::string& moduleFolder);

// Interprets one PER value (as the PER printer shows it) by the keyword of
// the label's name in the current parameter-type file; lines go to the
// current print target (the PER printout).
void DecodePerParameterByType(DecodeContext& ctx, std::string_view label, std::string_view value);

// Runs the parameter's DECODE script with its three input parameters;
// nothing when the script file does not exist. With a tag list the printer
// is switched into it around the run.
void RunParameterScript(DecodeContext& ctx, CASN1* tagList, std::string_view value,
                        std::string_view name, std::string_view labelType);

// The parameter name of a BER label: the text after its last blank (a
// view into the label).
std::string_view BerParameterName(std::string_view label);
// The parameter name of a PER printer label ("name Type : value" layouts).
std::string PerParameterName(std::string_view label);

// The digits of TBCD octets, the low half-octet of each first.
std::string SwappedDigits(std::string_view hex);
// The same with one trailing "F" dropped.
std::string TbcdDigits(std::string_view hex);

// The number of nested messages being interpreted.
struct NestedMessageDepth {
    int depth = 0;
};

}  // namespace quorvan
