// The hooks of the protocol modules that the session and start-up call.
#pragma once

#include "callcontrol/CallControlStartupSeam.h"
#include "capture/CaptureSessionSeam.h"
#include "framework/config/IfPresent.h"
#include "paraminterp/TimeStampSeam.h"
#include "printout/PrintoutSessionSeam.h"
#include "printout/SendSignalSeam.h"
#include "script/ScriptRunSeam.h"
#include "tcap/TcapSessionSeam.h"
#include "transport/ip/EthernetConfig.h"
#include "transport/sccp/Sccp.h"
