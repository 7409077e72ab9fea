// A GCP (H.248) message: its heading, its length, the BER tree of its octets
// and, with TCAP interpretation on, the interpretation of that tree.
#include "tcap/TcapDecodeSeam.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {

namespace {

// What the GCP messages of one decoder share: the host of their tag lists,
// and the entries the last list gave up (a long message's entries, with
// their text buffers, then serve the next message rather than being made
// anew).
struct GcpWork {
    std::unique_ptr<DecoderAsn1Host> host;
    std::vector<BerTagEntry> spareEntries;
};

}  // namespace

void DecodeGCP(DecodeContext& ctx, const OctetView& message, bool dumpFirst) {
    if (Seams().capture->GetPcapExport(ctx)) return;
    ctx.Printer().SetProtocolName("GCP");
    if (dumpFirst && !message.AtEnd()) {
        ctx.Printer().HexDump(message.Position(), message.Remaining() - 1, "DATA", 0, "", -1);
    }
    ctx.Printer().PrintLine("", "DATA - GCP :", "", 0);
    ctx.Printer().PrintLine(
        " ", "Length indicator for parameter DATA :", std::to_string(message.Remaining()));
    GcpWork& w = ctx.Module<GcpWork>();
    if (!w.host) w.host = std::make_unique<DecoderAsn1Host>(ctx);
    CASN1 tags(*w.host, std::move(w.spareEntries));
    // The octets of the message array.
    const OctetView stored(message.Buffer(), message.Position(),
                           std::min(message.End(), kOctetBufferCells));
    if (!stored.AtEnd()) {
        tags.StoreOctets(stored);
    } else {
        tags.StoreHexOctetString("");
    }
    tags.DecodeBER();
    tags.VerifyBER();
    tags.PrintBER();
    ctx.Printer().SetProtocolName("");
    if (ctx.Options().interpretTcapAsn1()) Seams().paramInterp->InterpretGCPMessage(ctx, tags);
    w.spareEntries = tags.TakeEntries();
}

}  // namespace quorvan
