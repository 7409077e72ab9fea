// Every module of the shared ASN.1 corpus goes through a module store: it is
// read, linked as BER and as PER, verified and expanded without a crash or
// a hang. The definitions kept and statements skipped are listed per file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "platform/HeadlessUi.h"
#include "tests/support/CorpusFolder.h"

namespace {

TEST(Asn1Corpus, EveryModuleReadsLinksVerifiesAndExpands) {
    const std::string path = quorvan::testsupport::CorpusPath("asn1");
    if (path.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    const std::filesystem::path folder(path);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    std::size_t definitions = 0;
    for (const auto& file : files) {
        platform::HeadlessUi ui;
        quorvan::BasicAsn1Host host(ui);
        host.SetDiscard(true);
        std::size_t kept = 0;
        int32_t skipped = 0;
        int16_t modules = 0;
        for (const char* user : {"BER", "PER"}) {
            quorvan::CASN1MOD store(host);
            store.Set_User(user);
            store.Read_ASN1_Modules(file.string());
            store.Verify();
            store.VerifyLinks();
            store.FullyExpand();
            modules = store.ModuleCount();
            kept = 0;
            for (std::size_t m = 0; m < store.ModuleSlots(); ++m)
                kept += store.Module(m).DefinitionCount();
            skipped = store.SkippedStatements();
        }
        definitions += kept;
        std::cout << std::filesystem::relative(file, folder).string() << ": " << modules
                  << " modules, " << kept << " definitions kept, " << skipped
                  << " statements skipped, " << ui.Boxes().size() << " boxes\n";
    }
    std::cout << files.size() << " files, " << definitions << " definitions\n";
}

}  // namespace
