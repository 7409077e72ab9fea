// Pellavue's reading of a decoded trace: the store cuts the file into
// messages and classifies each, then every message's text is read back,
// listed in the tree, rendered, searched and written as an HTML body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "pellavue/HtmlExport.h"
#include "pellavue/MessageStore.h"
#include "pellavue/MessageTree.h"
#include "pellavue/RenderModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    const std::string path = quorvanfuzz::WriteInputFile("PellavueTrace.txt", data, size).string();
    pellavue::clsC7Messages store;
    if (!store.ReadLogFile(path)) return 0;
    for (int32_t i = 1; i <= store.TotC7Messages(); ++i) {
        store.MessageNbr(i);
        const std::string text = store.C7MessageData();
        (void)pellavue::WriteHtmlMessageBody(text);
        (void)pellavue::RenderMessage(store, i, pellavue::RenderOptions{true, true});
    }
    const pellavue::MessageTree tree = pellavue::BuildMessageTree(store, {});
    for (const pellavue::TreeRow& row : tree.rows) (void)pellavue::MessageNodeText(store, row);
    store.FindUniqueSP(true);
    store.ApplyFindFilter("IAM", false, true);
    return 0;
}
