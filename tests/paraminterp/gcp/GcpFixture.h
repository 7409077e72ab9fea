// Shared set-up of the GCP value decoder tests: one value with its saved
// parameters, run through a decoder, and the lines it printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "paraminterp/gcp/GcpDecoders.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {

using GcpLines = std::vector<std::string>;

class GcpFixture : public ParamInterpFixture {
  protected:
    using Decoder = void (*)(quorvan::DecodeContext&, const quorvan::GcpValue&);
    GcpLines Run(Decoder decode, const quorvan::GcpValue& v) {
        sink.Clear();
        decode(qd, v);
        return PrintedLines(sink.Text());
    }
};

// A value with its tag label type and saved parameters 1 to 3.
inline quorvan::GcpValue GcpValueOf(std::string_view value, std::string_view labelType,
                                    std::string descriptor, std::string packageItem = {},
                                    std::string_view name = "id", std::string parameterName = {}) {
    quorvan::GcpValue v;
    v.value = value;
    v.name = name;
    v.labelType = labelType;
    v.descriptor = std::move(descriptor);
    v.packageItem = std::move(packageItem);
    v.parameterName = std::move(parameterName);
    return v;
}

}  // namespace paraminterptest
