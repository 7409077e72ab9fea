// Octets into the BER tag list: the walk, the nesting pass, both printouts
// and a walk of the cursor members and searches.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "asn1/TagData.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

struct Shared {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, quorvanfuzz::ProgramFolder()};
    quorvan::CASN1 list{host};
    quorvan::CTagData tag;
    Shared() { host.SetDiscard(true); }
};

Shared& Once() {
    static Shared shared;
    return shared;
}

void WalkQueries(quorvan::CASN1& list, quorvan::CTagData& tag) {
    std::string type = "T";
    int16_t keep = -1;
    for (int16_t ok = list.Get_Tag(tag, -1); ok != 0; ok = list.Get_Tag(tag, 0)) {
        list.Set_InterpretedTagLabel("label", type, keep);
        list.Set_InterpretedAsn1Type((list.InterpretationCursor() & 1) != 0 ? "INTEGER"
                                                                            : "BIT STRING");
        list.Set_InterpretedValueLabel("v");
        int16_t dir = 5;
        int16_t step = 1;
        int16_t labelType = 0;
        list.GetAsn1TagContents("label", dir, labelType);
        list.GetAsn1EnclosingTagData(0, 1, step, dir);
        list.GetAsn1ListSearch(0, "a, label");
        list.NextTagsAre("30 02");
        list.GetTagContents(2);
        list.Get_OID(list.InterpretationCursor(), list.TagCount());
        list.IsNextTagEOC();
        list.GetNoOfSubTagsInSeqForCurrentTag();
    }
    list.SetInterpretationCursor(0);
    list.Get_SkipBlock("s");
    list.Get_SkipBlock_NextTag("");
    list.Get_SkipBlockofCurrentTag_NextTag();
    list.Get_FirstTag(-1);
    while (!list.Get_NextTagSkipBlock(-1).empty()) {
        list.Set_TagLabel("t");
        list.SaveDecodedValue("line", 0);
    }
    list.Get_NextTagSkipThisBlock(-1);
    std::string oid;
    while (list.FindOID(oid) == -1) {
    }
    std::string out;
    list.FindParameter(1, "label", out, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    Shared& s = Once();
    s.ui.ClearBoxes();
    s.list.StoreOctets(0, static_cast<int32_t>(size) - 1, std::span(data, size));
    s.list.DecodeBER();
    s.list.VerifyBER();
    s.list.PrintBER();
    WalkQueries(s.list, s.tag);
    s.list.PrintInterpretedBER();
    s.list.HexDump(0, static_cast<int32_t>(size), "Hex Dump", 32, false);
    return 0;
}
