// The module of a dialogue portion's user information: the files named after
// the application context (or the user's default files), asked of the user
// when several fit, the answer remembered per TCAP user for the session.
#include <cctype>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "platform/UserInterface.h"
#include "tcap/TcapDecode.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapTracker.h"

namespace quorvan {

std::string CTcapOID::GetDuiAsn1Module(DecodeContext& ctx, std::string_view user,
                                       std::string_view oid) {
    std::string word(TrimText(user));
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string suffix = oid.empty() ? std::string() : "_" + std::string(oid);
    const std::string acName = "\\" + baseDir_ + baseFile_ + "_" + currentOid_ + suffix;
    const std::string defaultName =
        "\\ASN1\\" + word + "\\DEFAULT\\" + word + "_DEFAULT_DUI" + suffix;
    const std::string acPattern = acName + "*.ASN1.txt";
    const std::string defaultPattern = defaultName + "*.ASN1.txt";

    std::string pattern;
    std::vector<std::string> names;
    if (currentOidSet_) {
        names = MatchingFileNames(acPattern);
        if (!names.empty()) {
            pattern = acPattern;
        } else if (!word.empty()) {
            pattern = defaultPattern;
            names = MatchingFileNames(pattern);
        }
    } else if (!word.empty()) {
        pattern = defaultPattern;
        names = MatchingFileNames(pattern);
    }
    if (pattern.empty()) return {};
    pendingDuiPattern_ = pattern;

    const std::string defaultFile = TcapResolvedPath(defaultName + ".ASN1.txt");
    if (names.size() < 2) {
        const std::string exact =
            TcapResolvedPath((currentOidSet_ ? acName : defaultName) + ".ASN1.txt");
        return TcapFileExists(exact) ? exact : defaultFile;
    }
    const std::string folder = pattern.substr(0, pattern.find_last_of('\\') + 1);
    if (!ctx.Options().GetRequestUserInput()) {
        const std::string first = TcapResolvedPath(folder + names.front());
        return TcapFileExists(first) ? first : std::string();
    }
    std::string* remembered = word == "MAP"    ? &duiMap_
                              : word == "INAP" ? &duiInap_
                              : word == "CAP"  ? &duiCap_
                                               : nullptr;
    if (ctx.Options().GetDoNotAskDUIASN1()) return remembered ? *remembered : std::string();
    const platform::DuiModuleAnswer answer = ctx.Reports().AskDuiAsn1Module({names});
    if (answer.doNotAskAgain) ctx.Options().SetDoNotAskDUIASN1(true);
    std::string chosen =
        answer.name.empty() ? std::string() : TcapResolvedPath(folder + answer.name);
    pendingDuiPattern_ = chosen;
    if (remembered) *remembered = chosen;
    return chosen;
}

}  // namespace quorvan
