#include "framework/SubsystemSeams.h"

namespace quorvan {

const CaptureMenuState& CaptureSeam::GetCaptureMenuState(QuorvanDecoder&) {
    static const CaptureMenuState kNoCapture;
    return kNoCapture;
}

SubsystemSeams& Seams() {
    static TransportSeam default_transport;
    static CaptureSeam default_capture;
    static TcapSeam default_tcap;
    static CallControlSeam default_callControl;
    static BssapSeam default_bssap;
    static ScriptSeam default_script;
    static PrintoutSeam default_printout;
    static ParamInterpSeam default_paramInterp;
    static DorvantSeam default_dorvant;
    static SubsystemSeams seams{&default_transport,   &default_capture,     &default_tcap,
                                &default_callControl, &default_bssap,       &default_script,
                                &default_printout,    &default_paramInterp, &default_dorvant};
    return seams;
}

}  // namespace quorvan
