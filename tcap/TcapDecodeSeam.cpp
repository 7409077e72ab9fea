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

void DecodeGCP(DecodeContext& ctx, std::int16_t index, std::int16_t lastOctet,
               std::int16_t printFlag) {
    if (Seams().capture->GetPcapExport(ctx)) return;
    ctx.Printer().SetProtocolName("GCP");
    if (printFlag == -1 && lastOctet > index) {
        ctx.Printer().HexDump(index + 1, lastOctet - index - 1, "DATA", 0, "", -1);
    }
    ctx.Printer().PrintLine("", "DATA - GCP :", "", 0);
    ctx.Printer().PrintLine(
        " ", "Length indicator for parameter DATA :", std::to_string(lastOctet - index));
    GcpWork& w = ctx.Module<GcpWork>();
    if (!w.host) w.host = std::make_unique<DecoderAsn1Host>(ctx);
    CASN1 tags(*w.host, std::move(w.spareEntries));
    const int last = std::min<int>(lastOctet, kOctetBufferLastIndex);
    if (last >= index + 1) {
        tags.StoreOctets(index + 1, last, OctetView(ctx.Buffer(), 0, last + 1).PeekOctets());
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
