// GCP (H.248) messages interpreted against the shipped H.248 module and its
// parameter-type file: the identifier and name lines under their values,
// the module read once per run, the retry while the module file is missing,
// and the file decoder's MTP standard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "paraminterp/gcp/GcpInterpretation.h"
#include "platform/ProgramFolder.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/paraminterp/gcp/GcpMessages.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace {

using gcptest::kAddWithDescriptors;
using gcptest::kNotifyObservedEvent;
using gcptest::kReplyWithError;
using gcptest::kServiceChangeWithMtpAddress;

class GcpMessageTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        qd.SetRequestUserInput(false);
    }
    void Raw(const std::string& hex) { Feed({":RAW_DECODE_ON", ":START_GCP", hex, ""}); }
    void InterpretationOn() {
        qd.SetInterpretTcapAsn1(true);
        qd.SetPrintDecodedInterpretedValues(true);
    }
    bool Has(const std::string& part) const { return Output().find(part) != std::string::npos; }
};

TEST_F(GcpMessageTest, IdentifierAndNameLinesUnderTheirValues) {
    InterpretationOn();
    Raw(kAddWithDescriptors);
    const auto lines = Lines();
    const auto after = [&](const std::string& value, const std::string& line) {
        for (std::size_t k = 0; k + 2 < lines.size(); ++k) {
            if (lines[k].find(value) == std::string::npos) continue;
            if (lines[k + 1].find('[') == std::string::npos) continue;
            if (lines[k + 2].find(line) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(after("mtpAddress 00003E9D'H", "NI  : 1")) << Output();
    EXPECT_TRUE(after("contextId 4294967294", "FFFFFFFE'H - CHOOSE"));
    EXPECT_TRUE(after("83'H", "Octet : 10000011, 0x83"));
    EXPECT_TRUE(after("id 40C00005'H",
                      "TDM termination : TDM Transport Reserved : PCM 393216 : TimeSlot 5"));
    EXPECT_TRUE(after("name 000D0008'H", "TDM Circuit Package: Echo Cancellation"));
    EXPECT_TRUE(after("name 00009023'H", "Media Property: USI, User Service Information"));
    EXPECT_TRUE(after("pkgdName 00010001'H", "Generic Package: Cause"));
    EXPECT_TRUE(after("eventParameterName 0002'H", "Failure Cause"));
    EXPECT_TRUE(
        after("signalName 00230042'H",
              "Basic Call Progress Tones Generator with Directionality Package: Busy Tone"));
    EXPECT_TRUE(after("sigParameterName 0001'H", "Play Direction"));
    for (const char* line : {"Wildcard Mode        : 1......., 1, ALL",
                             "Wildcarding Level    : .0......, 0, This level only",
                             "Wildcarding Position : ..000011, 3", "OPC : 4007", "SP  : 1-4007"}) {
        EXPECT_TRUE(Has(line)) << line;
    }
    EXPECT_EQ(quorvan::GcpModuleReads(qd), 1);
    // The module read and verified without a complaint, every tag matched.
    EXPECT_FALSE(Has("Error")) << Output();
    EXPECT_FALSE(Has("???")) << Output();
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(GcpMessageTest, NotifyServiceChangeAndReply) {
    InterpretationOn();
    Raw(kNotifyObservedEvent);
    for (const char* line : {"00000005'H : MeSCId = 0, VMGwId = 0, Individual = 5",
                             "Ephemeral termination (ATM/IP) :  MeSCId = 7, Individual = 4660",
                             "Generic Package: Cause", "Failure Cause"}) {
        EXPECT_TRUE(Has(line)) << line << Output();
    }
    sink.Clear();
    Raw(kServiceChangeWithMtpAddress);
    for (const char* line : {"00000000'H - NULL", "Reserved for ROOT termination Id", "NI  : 2",
                             "OPC : 66051", "SP  : 2-66051"}) {
        EXPECT_TRUE(Has(line)) << line << Output();
    }
    sink.Clear();
    Raw(kReplyWithError);
    EXPECT_TRUE(Has("FFFFFFFF'H - ALL")) << Output();
    EXPECT_EQ(quorvan::GcpModuleReads(qd), 1) << "read once for all messages";
}

TEST_F(GcpMessageTest, NothingInterpretedWithTheOptionOff) {
    Raw(kAddWithDescriptors);
    EXPECT_TRUE(Has("DATA - GCP :"));
    EXPECT_FALSE(Has("MegacoMessage")) << Output();
    EXPECT_FALSE(Has("Error : Can not interpret GCP."));
}

TEST_F(GcpMessageTest, MissingModuleRetriedUntilItIsThere) {
    const auto saved = platform::ProgramFolder();
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quorvan-gcp-missing-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::SetProgramFolder(folder);
    quorvan::InitGcpModule(qd);
    InterpretationOn();
    const std::string path = quorvan::ResolvePathString("\\ASN1\\GCP\\H248\\H248.ASN1.txt");
    for (int message = 0; message < 2; ++message) {
        sink.Clear();
        Raw(kReplyWithError);
        const auto lines = Lines();
        const std::string notFound = "        File '" + path + "' not found.";
        bool block = false;
        for (std::size_t k = 1; k + 2 < lines.size(); ++k) {
            block =
                block || (lines[k].find("Error : Can not interpret GCP.") != std::string::npos &&
                          lines[k + 1].find(notFound) != std::string::npos);
        }
        EXPECT_TRUE(block) << Output();
        EXPECT_FALSE(Has("MegacoMessage"));
    }
    std::filesystem::create_directories(folder / "ASN1" / "GCP" / "H248");
    for (const char* file : {"H248.ASN1.txt", "H248.PARA.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(saved) / "ASN1" / "GCP" / "H248" / file,
                                   folder / "ASN1" / "GCP" / "H248" / file);
    }
    for (int message = 0; message < 2; ++message) {
        sink.Clear();
        Raw(kReplyWithError);
        EXPECT_TRUE(Has("MegacoMessage")) << Output();
        EXPECT_TRUE(Has("FFFFFFFF'H - ALL"));
        EXPECT_FALSE(Has("Error : Can not interpret GCP."));
    }
    EXPECT_EQ(quorvan::GcpModuleReads(qd), 1);
    platform::SetProgramFolder(saved);
    std::filesystem::remove_all(folder);
}

class GcpFileDecoderTest : public paraminterptest::ParamInterpFixture {};

TEST_F(GcpFileDecoderTest, MtpAddressInTheFileDecoderHasThreeParts) {
    Use(paraminterptest::Program::kDorvant);
    const std::string module = quorvan::ResolvePathString("\\ASN1\\GCP\\H248\\H248.ASN1.txt");
    Load(module);
    const std::string out = PrintInterpreted(module, kServiceChangeWithMtpAddress);
    for (const char* line : {"NI  : 1", "OPC : 4007", "SP  : 1-167-15-0", "NI  : 2",
                             "SP  : 2-3-2-1", "Reserved for ROOT termination Id"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
    }
}

}  // namespace
