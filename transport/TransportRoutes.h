// The hub routes of the data types transport decodes.
#pragma once

namespace quorvan {

void RegisterTransportRoutes();

}  // namespace quorvan
