#include "paraminterp/ParameterValueSeam.h"

namespace quorvan {

std::string GetParaFilePath(Asn1Host&) {
    return {};
}

void DecodeParameterByType(Asn1Host&, CASN1&, std::string_view, std::string_view, std::string_view,
                           std::string_view, std::string_view) {}

std::string LoadParaFileForAsn1Module(Asn1Host&, std::string_view) {
    return {};
}

void DecodePerParameterByType(Asn1Host&, std::string_view, std::string_view, std::string_view) {}

}  // namespace quorvan
