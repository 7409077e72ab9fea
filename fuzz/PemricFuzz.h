// What the Pemric fuzz targets share: the shipped table file loaded once,
// and the Pemric module returned to that state between inputs.
#pragma once

#include "fuzz/FuzzSupport.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricState.h"

namespace quorvanfuzz {

// The Pemric module as it is once the shipped PEMRIC.ICF is loaded, mode-5
// reader waiting with an empty word store; set on the decoder before each
// input. Tables that an input cannot have changed are not copied again: an
// input changes the options, the active name and the reader's state, and
// every message replaces the state of the message before.
inline void ResetPemric(quorvan::QuorvanDecoder& qd, bool tablesChanged) {
    static const quorvan::PemricState loaded = [&qd] {
        quorvan::InitPemricModule(qd);
        quorvan::PemricState& s = quorvan::Pemric(qd);
        s.loaded =
            quorvan::LoadPemricConfiguration(qd, quorvan::GetPemricConfigFilePath(qd), "") != 0;
        return s;
    }();
    quorvan::PemricState& s = quorvan::Pemric(qd);
    if (tablesChanged || !s.loaded || s.tags.size() != loaded.tags.size()) {
        s = loaded;
        return;
    }
    s.activeConfig = loaded.activeConfig;
    s.pointerLines = loaded.pointerLines;
    s.wordDetails = loaded.wordDetails;
    s.decodeCi = loaded.decodeCi;
    s.dataBlockLine = loaded.dataBlockLine;
    s.collecting = false;
    s.store.clear();  // keeps its room: no input pays for an earlier one's growth
    s.wordIndex = 0;
    s.stopPosition = 0;
}

}  // namespace quorvanfuzz
