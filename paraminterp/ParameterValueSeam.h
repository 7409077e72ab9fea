// What the BER printer asks of the parameter interpretation: the
// parameter-type file of the module in use and the decoding of one primitive
// value by its parameter type. Stand-ins until the value decoders exist.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class Asn1Host;
class CASN1;

// The parameter-type file that belongs to the ASN.1 module in use; empty for none.
std::string GetParaFilePath(Asn1Host& host);
// Prints the decoded value of one parameter through the host's printer (so
// into the list while it is the print target).
void DecodeParameterByType(Asn1Host& host, CASN1& tagList, std::string_view paraName,
                           std::string_view typeLabel, std::string_view contentsHex,
                           std::string_view asn1Type, std::string_view folder);

// Makes the parameter-type file of the ASN.1 module file current (the same
// name with ".PARA.txt" for ".ASN1.txt") and returns the module file whose
// parameter-type file was current before.
std::string LoadParaFileForAsn1Module(Asn1Host& host, std::string_view moduleFile);
// Prints the decoded value of one PER-decoded value by the parameter type
// the current parameter-type file gives the last word of the print name.
void DecodePerParameterByType(Asn1Host& host, std::string_view indent, std::string_view printName,
                              std::string_view value);

}  // namespace quorvan
