// The hub routes of the data types transport decodes.
#pragma once

namespace quorvan {

void RegisterTransportRoutes();
// The link types, SCTP endpoints and export records of transport's protocols
// (framework/CaptureRoutes.h).
void RegisterTransportCaptureRoutes();

}  // namespace quorvan
