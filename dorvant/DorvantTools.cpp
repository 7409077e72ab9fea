#include "dorvant/DorvantTools.h"

#include <fstream>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "dorvant/Dravel.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

std::string RawListingModule(const DorvantOptions& options) {
    return options.blnInterpretAsn1 && options.blnAsn1ModuleChosen ? options.strAsn1ModuleFile
                                                                   : std::string();
}

void DecodeRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path,
                             const std::string& moduleFile) {
    DecodeContext& ctx = qd;
    // The raw listing labels nothing; the module is only handed along.
    (void)moduleFile;
    DravelSettings& settings = Dravel(ctx).settings;
    const bool own = settings.ownOutput;
    settings.ownOutput = true;
    GetDravelRecordDecoders().PrintRawBinaryAsn1File(qd, path);
    settings.ownOutput = own;
}

void PrintSampleAsn1DecodedData(QuorvanDecoder& qd, const std::string& path) {
    DecodeContext& ctx = qd;
    constexpr int kSampleTags = 100;
    ctx.Printer().SetOutputToFile(-1);
    ctx.Printer().DateAndTimeStamp();
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("Open file : " + path);
    ctx.Printer().PrintPlain("");
    qd.Set_OpenFileName(path);
    {
        DecoderAsn1Host host(ctx);
        std::ifstream file(NativePath(path), std::ios::binary);
        CAsn1Bin reader(host);
        reader.SaveInBinFileNum(file);
        reader.SaveOutTextFileName((platform::ProgramFolder() / "TEMP" / "PRINTASN1.txt").string());
        reader.PrintAllTags(-1, 0, 0, -1, kSampleTags, {});
    }
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("Close file : " + path);
    ctx.Printer().PrintPlain("");
    ctx.Printer().SetOutputToFile(0);
}

}  // namespace quorvan
