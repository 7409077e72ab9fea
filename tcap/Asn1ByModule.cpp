#include "tcap/Asn1ByModule.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "asn1/BerHeader.h"
#include "asn1/BerTagList.h"
#include "asn1/BerText.h"
#include "asn1/ParameterInterpretation.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "tcap/TcapOidFile.h"

namespace quorvan {

namespace {

// A module store with the file it was read from; read again only for
// another file, or when the file changed on disk.
struct ModuleStore {
    std::unique_ptr<CASN1MOD> store;
    std::string file;
    TcapFileStamp stamp;
    int reads = 0;
};

struct Asn1ByModuleWork {
    std::unique_ptr<DecoderAsn1Host> host;
    ModuleStore ber;
    ModuleStore per;
};

Asn1ByModuleWork& Work(DecodeContext& ctx) {
    Asn1ByModuleWork& w = ctx.Module<Asn1ByModuleWork>();
    if (!w.host) w.host = std::make_unique<DecoderAsn1Host>(ctx);
    return w;
}

// True when the store must be (re)read for the file: a new store then
// replaces the one held.
bool NeedsReading(ModuleStore& m, Asn1Host& host, const std::string& file) {
    const TcapFileStamp stamp = TcapFileStampOf(file);
    if (m.store && m.file == file && m.stamp == stamp) return false;
    m.store = std::make_unique<CASN1MOD>(host);
    m.file = file;
    m.stamp = stamp;
    return true;
}

void ReadStore(ModuleStore& m, std::string_view user, std::string_view userApp) {
    m.store->Set_User(user);
    m.store->Set_UserApp(userApp);
    m.store->Read_ASN1_Modules(m.file);
    m.store->Verify();
    ++m.reads;
}

// The last of `length` message-buffer octets from start, cut at the buffer's
// end.
int LastOctet(int start, int length) {
    return std::min(start + length - 1, kOctetBufferLastIndex);
}

std::string CleanHex(std::string_view octets) {
    return RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(octets));
}

}  // namespace

void DecodeAsn1(DecodeContext& ctx, int start, int length, std::string_view protocolOrFile,
                std::string_view encoding, std::string_view octets, std::string_view user,
                std::string_view userApp) {
    struct Shipped {
        std::string_view word;
        const char* module;
    };
    static constexpr Shipped kShipped[] = {
        {"GCP", "\\ASN1\\GCP\\H248\\H248.ASN1.txt"},
        {"RANAP", "\\ASN1\\RANAP\\RANAP.ASN1.txt"},
        {"RNSAP", "\\ASN1\\RNSAP\\RNSAP.ASN1.txt"},
        {"NBAP", "\\ASN1\\NBAP\\NBAP.ASN1.txt"},
    };
    std::string text(octets);
    for (const Shipped& s : kShipped) {
        if (protocolOrFile != s.word) continue;
        std::string u;
        std::string a;
        DecodeAsn1BerPer(ctx, start, length, TcapResolvedPath(s.module), encoding, text, u, a);
        return;
    }
    if (encoding != "BER" && encoding != "PER") return;
    std::string u(user);
    std::string a(userApp);
    DecodeAsn1BerPer(ctx, start, length, std::string(protocolOrFile), encoding, text, u, a);
}

void DecodeAsn1BerPer(DecodeContext& ctx, int start, int length, const std::string& moduleFile,
                      std::string_view encoding, std::string& octets, std::string& user,
                      std::string& userApp) {
    if (!TcapFileExists(moduleFile)) return;
    Asn1ByModuleWork& w = Work(ctx);
    Asn1Host& host = *w.host;
    if (encoding == "PER") {
        if (user.empty()) user = "PER";
        if (userApp.empty()) userApp = "XPER";
        const bool read = NeedsReading(w.per, host, moduleFile);
        CAsn1PER per(host);
        if (!octets.empty()) {
            per.Save_Octets(0, 0, octets);
        } else {
            const int last = LastOctet(start, length);
            if (last >= start) {
                per.SetOctets(OctetView(ctx.Buffer(), std::max(start, 0), last + 1).PeekOctets());
            }
        }
        if (read) ReadStore(w.per, user, userApp);
        w.per.store->InterpretAsn1PER(per);
        per.SaveAsn1FileName(moduleFile, ctx.Printer().printDecodedInterpretedValues() ? -1 : 0);
        per.PrintAsn1PER();
        return;
    }
    if (encoding != "BER") return;
    if (user.empty()) user = "BER";
    if (userApp.empty()) userApp = "XBER";
    const bool read = NeedsReading(w.ber, host, moduleFile);
    CASN1 tags(host);
    tags.Set_User(user);
    tags.Set_UserApp(userApp);
    if (!octets.empty()) {
        octets = CleanHex(octets);
        tags.StoreHexOctetString(octets);
    } else {
        const int last = LastOctet(start, length);
        if (last >= start) {
            tags.StoreOctets(start, last, OctetView(ctx.Buffer(), 0, last + 1).PeekOctets());
        } else {
            tags.StoreHexOctetString("");
        }
    }
    tags.DecodeBER();
    tags.VerifyBER();
    tags.PrintBER();
    if (read) ReadStore(w.ber, user, userApp);
    if (ctx.Printer().printDecodedInterpretedValues()) LoadParaFileForAsn1Module(host, moduleFile);
    w.ber.store->NewInterpretBER(tags, -1);
    tags.PrintInterpretedBER();
}

Asn1StoreReads GetAsn1StoreReads(DecodeContext& ctx) {
    const Asn1ByModuleWork& w = Work(ctx);
    return {w.ber.reads, w.per.reads};
}

std::int32_t Asn1BerElementLength(std::span<const std::uint8_t> octets) {
    const std::size_t size = octets.size();
    std::size_t i = 0;
    std::int64_t openIndefinite = 0;
    while (i < size) {
        if (openIndefinite > 0 && octets[i] == 0) {
            // End-of-contents: two zero octets.
            if (i + 1 >= size || octets[i + 1] != 0) return -1;
            i += 2;
            if (--openIndefinite == 0) return static_cast<std::int32_t>(i);
            continue;
        }
        const BerHeader h = ReadBerHeader(octets.subspan(i));
        if (!h.Ok()) return -1;
        i += h.Size();
        if (h.length.indefinite) {
            if (!h.id.constructed) return -1;
            ++openIndefinite;
            continue;
        }
        const std::uint64_t length = h.length.value;
        if (length > size - i) return -1;
        i += static_cast<std::size_t>(length);
        if (openIndefinite == 0) {
            if (i > static_cast<std::size_t>(INT32_MAX)) return -1;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::int32_t GetAsn1BerDataLength(std::string_view hex) {
    const HexParse parsed = ParseHexOctets(CleanHex(hex));
    return Asn1BerElementLength(parsed.octets);
}

}  // namespace quorvan
