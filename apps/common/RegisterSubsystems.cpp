#include "apps/common/RegisterSubsystems.h"

#include "asn1/RegisterAsn1Handlers.h"
#include "bssap/RegisterBssapHandlers.h"
#include "callcontrol/RegisterCallControlHandlers.h"
#include "capture/RegisterCaptureHandlers.h"
#include "dorvant/RegisterDorvantHandlers.h"
#include "framework/Handoff.h"
#include "paraminterp/RegisterParamInterpHandlers.h"
#include "printout/RegisterPrintoutHandlers.h"
#include "script/RegisterScriptHandlers.h"
#include "tcap/RegisterTcapHandlers.h"
#include "transport/RegisterTransportDecoders.h"

namespace quorvan {

void RegisterSubsystems() {
    static const bool registered = [] {
        // The framework first, then each layer above the one it builds on.
        RegisterFrameworkDecoders();
        RegisterTransportDecoders();
        RegisterAsn1Handlers();
        RegisterTcapHandlers();
        RegisterCallControlHandlers();
        RegisterBssapHandlers();
        RegisterParamInterpHandlers();
        RegisterScriptHandlers();
        RegisterPrintoutHandlers();
        RegisterCaptureHandlers();
        RegisterDorvantHandlers();
        return true;
    }();
    (void)registered;
}

}  // namespace quorvan
