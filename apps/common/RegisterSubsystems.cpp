#include "apps/common/RegisterSubsystems.h"

#include "asn1/BerRawComponents.h"
#include "asn1/RegisterAsn1Handlers.h"
#include "bssap/RegisterBssapHandlers.h"
#include "callcontrol/RegisterCallControlHandlers.h"
#include "callcontrol/isup/IsupLines.h"
#include "capture/RegisterCaptureHandlers.h"
#include "dorvant/RegisterDorvantHandlers.h"
#include "framework/CaptureRoutes.h"
#include "framework/Handoff.h"
#include "framework/SubsystemSeams.h"
#include "paraminterp/RegisterParamInterpHandlers.h"
#include "printout/RegisterPrintoutHandlers.h"
#include "script/BuiltIns.h"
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
        // Remote operations components print through the ASN.1 engine's raw
        // tag tree; call control itself does not link the engine.
        SetIsupBerPrinter(PrintRawBerComponents);
        RegisterBssapHandlers();
        RegisterParamInterpHandlers();
        RegisterScriptHandlers();
        RegisterPrintoutHandlers();
        RegisterCaptureHandlers();
        RegisterDorvantHandlers();
        // Every script built-in reaches an operation: a row left without one
        // stops the program here instead of doing nothing when called.
        CheckBuiltInOperations();
        // Every subsystem set its services: one left unset stops the program
        // here instead of its calls doing nothing.
        CheckSeams();
        // Every payload route's export type has its capture export record,
        // and every SCTP framing its endpoint: a missing one stops the
        // program here instead of its messages being dropped.
        CheckCaptureRoutes();
        return true;
    }();
    (void)registered;
}

}  // namespace quorvan
