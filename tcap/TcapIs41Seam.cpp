// The IS-41 module dialog: which module file of the IS-41 folder interprets
// ANSI TCAP components. It is asked only while user input may be requested;
// a run without a user answers Cancel, so the module stays as it was.
#include "tcap/TcapIs41Seam.h"

#include <string>
#include <vector>

#include "framework/DecodeContext.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "platform/UserInterface.h"
#include "tcap/TcapDecode.h"

namespace quorvan {

void ShowIs41ModuleDialog(DecodeContext& ctx) {
    if (!ctx.Options().GetRequestUserInput()) return;
    const std::string folder = "\\ASN1\\IS41\\";
    // The names come sorted, so the first one is the same on every system.
    platform::Is41ModuleRequest request;
    request.names = MatchingFileNames(folder + "*.ASN1.TXT");
    const std::optional<std::string> chosen = ctx.Reports().AskIs41Asn1Module(request);
    if (!chosen) return;
    // OK without a selection hands the folder itself, which the setter refuses.
    SetIs41ModuleFile(ctx, ResolvePathString(folder + *chosen));
}

}  // namespace quorvan
