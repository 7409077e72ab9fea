// The ":DECODE_ASN1_BER" command language: one line sets one decode setting
// of the file decoding driver, or starts a run or a raw tag listing.
#pragma once

#include <string>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// Carries out one line: token 1 the keyword, token 2 the subcommand (both
// compared exactly, case counting), token 3 the argument (a path or a user
// word; may be empty). An unknown keyword or subcommand shows the box
// "Error : DRAVEL config error. Token = " with it and changes nothing.
void ParseDecodeAsn1BerCommand(QuorvanDecoder& qd, const std::string& token1,
                               const std::string& token2, const std::string& token3);

// The path rules of the arguments: an argument holding ":" or beginning
// with "/" is taken as it stands; one beginning with "\" is put after the
// program folder (the module rule adds "\ASN1\TT" between them); any other
// after the program folder and "\" (the module rule: "\ASN1\TT\").
std::string Asn1ModulePathArgument(const std::string& argument);
std::string InputFilePathArgument(const std::string& argument);

}  // namespace quorvan
