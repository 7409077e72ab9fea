#include "asn1/ParameterInterpretation.h"

namespace quorvan {
namespace {

ParameterInterpreter* installed = nullptr;

}  // namespace

ParameterInterpreter& ParameterInterpretation() {
    static ParameterInterpreter none;
    return installed != nullptr ? *installed : none;
}

void SetParameterInterpretation(ParameterInterpreter* interpreter) {
    installed = interpreter;
}

}  // namespace quorvan
