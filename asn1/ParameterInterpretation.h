// What the BER and PER printers ask of the parameter interpretation: the
// parameter-type file of the module in use and the interpretation of one
// value by its parameter type. The parameter interpretation installs its
// interpreter at start-up; until then nothing is interpreted.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class Asn1Host;
class CASN1;

class ParameterInterpreter {
  public:
    virtual ~ParameterInterpreter() = default;
    // The parameter-type file that belongs to the ASN.1 module in use; empty for none.
    virtual std::string GetParaFilePath(Asn1Host& host) = 0;
    // Prints the interpretation of one value of the tag list's current tag
    // under that tag. `folder` is the folder of nested module files (with
    // its closing separator), empty to take the current module's.
    virtual void DecodeParameterByType(Asn1Host& host, CASN1& tagList, std::string_view label,
                                       std::string_view typeLabel, std::string_view contentsHex,
                                       std::string_view asn1Type, std::string_view folder) = 0;
    // Makes the parameter-type file of the ASN.1 module file current and
    // returns the module file whose parameter-type file was current before.
    virtual std::string LoadParaFileForAsn1Module(Asn1Host& host, std::string_view moduleFile) = 0;
    // Prints the interpretation of one PER-decoded value into the PER printout.
    virtual void DecodePerParameterByType(Asn1Host& host, std::string_view indent,
                                          std::string_view label, std::string_view value) = 0;
};

// The installed interpreter (one that interprets nothing until then).
ParameterInterpreter& ParameterInterpretation();
void SetParameterInterpretation(ParameterInterpreter* interpreter);

inline std::string GetParaFilePath(Asn1Host& host) {
    return ParameterInterpretation().GetParaFilePath(host);
}
inline void DecodeParameterByType(Asn1Host& host, CASN1& tagList, std::string_view label,
                                  std::string_view typeLabel, std::string_view contentsHex,
                                  std::string_view asn1Type, std::string_view folder) {
    ParameterInterpretation().DecodeParameterByType(host, tagList, label, typeLabel, contentsHex,
                                                    asn1Type, folder);
}
inline std::string LoadParaFileForAsn1Module(Asn1Host& host, std::string_view moduleFile) {
    return ParameterInterpretation().LoadParaFileForAsn1Module(host, moduleFile);
}
inline void DecodePerParameterByType(Asn1Host& host, std::string_view indent,
                                     std::string_view label, std::string_view value) {
    ParameterInterpretation().DecodePerParameterByType(host, indent, label, value);
}

}  // namespace quorvan
