#include "paraminterp/ParameterValueSeam.h"

namespace quorvan {

std::string GetParaFilePath(Asn1Host&) {
    return {};
}

void DecodeParameterByType(Asn1Host&, CASN1&, std::string_view, std::string_view, std::string_view,
                           std::string_view, std::string_view) {}

}  // namespace quorvan
