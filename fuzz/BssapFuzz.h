// What the BSSAP table fuzz targets share: their engines' tables put back
// between inputs cell by cell, only where an input changed them.
#pragma once

#include <tuple>

#include "bssap/IeTableFile.h"
#include "fuzz/FuzzSupport.h"

namespace quorvanfuzz {

// The element tables as they were kept. (Every member is named: one added
// to the tables does not compile here until it is put back too.)
inline void RestoreIeTables(quorvan::IeTables& tables, const quorvan::IeTables& kept) {
    auto& [messageName, messageDefined, iei, lists, entries, map, loaded, problem] = tables;
    const auto& [keptName, keptDefined, keptIei, keptLists, keptEntries, keptMap, keptLoaded,
                 keptProblem] = kept;
    RestoreChangedEach(
        std::tie(messageName, messageDefined, iei, lists, entries, map, loaded, problem),
        std::tie(keptName, keptDefined, keptIei, keptLists, keptEntries, keptMap, keptLoaded,
                 keptProblem));
}

}  // namespace quorvanfuzz
