#include "asn1/ParameterInterpretation.h"

namespace quorvan {
namespace {

ParameterInterpreter* installed = nullptr;

// The interpreter before the parameter interpretation installs its own (and
// in a program without it): there is no parameter-type file, and no value is
// interpreted.
class NoParameterInterpreter final : public ParameterInterpreter {
  public:
    std::string GetParaFilePath(Asn1Host&) override { return {}; }
    void DecodeParameterByType(Asn1Host&, CASN1&, std::string_view, std::string_view,
                               std::string_view, std::string_view, std::string_view) override {}
    std::string LoadParaFileForAsn1Module(Asn1Host&, std::string_view) override { return {}; }
    void DecodePerParameterByType(Asn1Host&, std::string_view, std::string_view,
                                  std::string_view) override {}
};

}  // namespace

ParameterInterpreter& ParameterInterpretation() {
    static NoParameterInterpreter none;
    return installed != nullptr ? *installed : none;
}

void SetParameterInterpretation(ParameterInterpreter* interpreter) {
    installed = interpreter;
}

}  // namespace quorvan
