// The text of the two typed-octet dialogs of the Decode menu, headless: the
// first input octet picks the bearer-capability mode (none, PLMN, ISDN) and
// the MTP standard (ISDN picks its decoder by it); the rest is the text
// typed into the dialog. The same text then goes through the Wendrik
// dialog, whose message is decoded with the delivered WENDRIK.ICF of the
// program folder.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/OctetDialogs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 16 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    auto& state = quorvan::GetCallControlState(qd);
    static const auto pristine = std::make_unique<quorvan::CallControlState>(state);

    const auto mode = static_cast<quorvan::BearerCapabilityMode>(data[0] % 3);
    qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(1 + (data[0] >> 2) % 4);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto keepPane = [] {};
    quorvan::DecodeBearerCapability(qd, text, mode, keepPane);
    quorvan::DecodeWendrikOctets(qd, text, keepPane);

    state = *pristine;
    qd.ClearMessageBuffer();
    // Boxes go with their input (see fuzz_asn1_module.cpp).
    d.ui.ClearBoxes();
    return 0;
}
