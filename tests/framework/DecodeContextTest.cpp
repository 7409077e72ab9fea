// A decoding context built from its parts alone: a printer that collects its
// lines in a string, the octets of one message and a small stand-in for the
// session; no whole decoder. Registered decoders decode through it as they
// do through a decoder's own context.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DecodeContext.h"
#include "framework/DispatchHub.h"
#include "framework/MessageContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
#include "framework/ProtocolServices.h"
#include "framework/SubsystemSeams.h"
#include "framework/printer/OutputSink.h"
#include "platform/BatchUi.h"

namespace quorvan {
namespace {

// What the decoders ask of the session: boxes and reports are kept, every
// question is answered with nothing, nobody can be asked.
class KeptReports final : public DecodeReports {
  public:
    platform::BoxAnswer ShowMessage(const platform::MessageBox& box) override {
        boxes.push_back(box.text);
        return box.defaultAnswer;
    }
    bool CanAsk() const override { return false; }
    std::int32_t InputLineNumber() const override { return 12; }
    bool ReportErrors() const override { return true; }
    bool ReportScriptErrors() const override { return true; }
    void SetReportScriptErrors(bool /*on*/) override {}
    void LogError(std::string_view text) override { failures.emplace_back(text); }
    std::uint64_t SessionNumber() const override { return 1; }
    std::optional<platform::SccpUserAnswer> AskSccpUser(
        const platform::SccpUserRequest& request) override {
        ++questions;
        askedLines.push_back(request.ssnLine);
        askedLines.push_back(request.inputLineLine);
        return std::nullopt;
    }
    std::optional<platform::SccpUserAnswer> AskTcapUser(
        const platform::TcapUserRequest& /*request*/) override {
        ++questions;
        return std::nullopt;
    }
    std::optional<std::string> AskListChoice(
        const platform::ListChoiceRequest& /*request*/) override {
        ++questions;
        return std::nullopt;
    }
    platform::DuiModuleAnswer AskDuiAsn1Module(
        const platform::DuiModuleRequest& /*request*/) override {
        ++questions;
        return {};
    }
    std::optional<std::string> AskIs41Asn1Module(
        const platform::Is41ModuleRequest& /*request*/) override {
        ++questions;
        return std::nullopt;
    }
    void ReportFileFailure(const std::string& what, const std::string& name) override {
        failures.push_back(what + ": " + name);
    }
    void ReportNothingDecoded(const std::string& text) override { failures.push_back(text); }
    void MarkRunFailed() override { failures.emplace_back("run failed"); }
    void NoteInputFile(const std::string& /*path*/) override {}
    // No window: no dialog is shown, no clipboard or pane is there.
    platform::UserInterface& Ui() override { return ui_; }
    // No session input: a script finds it used up and feeds nothing.
    std::string NextInputLine() override { return {}; }
    bool EndOfInput() override { return true; }
    void WriteInputLine(const std::string& /*line*/) override {}
    void RawDecodeLine(const std::string& /*line*/) override {}
    std::string UserScriptPath(std::string_view name) const override {
        return "/no/such/folder/" + std::string(name);
    }

    std::vector<std::string> boxes;
    std::vector<std::string> failures;
    int questions = 0;
    std::vector<std::string> askedLines;

  private:
    platform::BatchUi ui_{nullptr};
};

// The parts of one context, owned together, and the context built from them.
class StandaloneContext {
  public:
    StandaloneContext() {
        printer_.SetOutputSink(&sink_);
        printer_.StartPrinterSession();
    }
    ~StandaloneContext() { printer_.SetOutputSink(nullptr); }
    StandaloneContext(const StandaloneContext&) = delete;
    StandaloneContext& operator=(const StandaloneContext&) = delete;

    DecodeContext& Ctx() { return ctx_; }
    KeptReports& Reports() { return reports_; }

    // The octets from cell 0 on.
    void Load(std::span<const std::uint8_t> octets) {
        buffer_.ClearMessageBuffer();
        buffer_.SaveArrayByte(octets, static_cast<int>(octets.size()));
    }

    // The printed lines (each ended by CR LF).
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::string_view text = sink_.Text();
        for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
             end = text.find("\r\n")) {
            lines.emplace_back(text.substr(0, end));
            text.remove_prefix(end + 2);
        }
        return lines;
    }
    // The value printed after the label's ": " on the first line that has it.
    std::optional<std::string> Value(std::string_view label) const {
        for (const std::string& line : Lines()) {
            const std::size_t at = line.find(label);
            if (at == std::string::npos) continue;
            const std::size_t colon = line.find(": ", at + label.size());
            if (colon == std::string::npos) continue;
            if (line.find_first_not_of(' ', at + label.size()) != colon) continue;
            return line.substr(colon + 2);
        }
        return std::nullopt;
    }
    bool HasLine(std::string_view text) const {
        for (const std::string& line : Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

  private:
    OctetBuffer buffer_;
    OutputPrinter printer_;
    MessageContext message_;
    OptionSet options_;
    DispatchHub hub_;
    ProtocolServices services_;
    ModuleStore modules_;
    KeptReports reports_;
    StringOutputSink sink_;
    DecodeContext ctx_{DecodeParts{.buffer = buffer_,
                                   .printer = printer_,
                                   .message = message_,
                                   .options = options_,
                                   .hub = hub_,
                                   .services = services_,
                                   .modules = modules_,
                                   .reports = reports_}};
};

const std::string kSccpTable = std::string(QUORVAN_SOURCE_DIR) + "/data/ICF/SCCP/SCCP.ICF";

// An ITU-T MTP3 message as the hub takes it with data type 0: the SIF
// length in octets 0 and 1, the SIO (SI 3, national network), the routing
// label (DPC 1, OPC 2, SLS 0) and an SCCP RLSD: destination local reference
// 01 02 03, source local reference 04 05 06, release cause 3, no optional part.
const std::vector<std::uint8_t> kSccpRelease = {13,   0,    0x83, 0x01, 0x80, 0x00, 0x00, 0x04,
                                                0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x03, 0x00};

void PrepareItuSccp(DecodeContext& ctx) {
    ctx.Message().GetMTPData().mtp3Standard = kMtpItu;
    ctx.Message().SetMtp3SiUser(kMtpItu, 3, "SCCP");
    Seams().transport->InitSccpConfigPath(ctx);
    Seams().transport->SetSccpConfigPath(ctx, kSccpTable);
    Seams().transport->ResetSccpReassembly(ctx);
}

TEST(DecodeContextTest, DecodesAnSccpMessageThroughTheHubWithoutAWholeDecoder) {
    StandaloneContext part;
    DecodeContext& ctx = part.Ctx();
    PrepareItuSccp(ctx);
    part.Load(kSccpRelease);
    ctx.Hub().DecodeMessageOctets(0, 0, 0);

    EXPECT_EQ(part.Value("Service Indicator"), "....0011, 3, SCCP");
    EXPECT_EQ(part.Value("OPC, Origination Point Code"), "2");
    EXPECT_TRUE(part.HasLine("ITU-T - SCCP :"));
    EXPECT_EQ(part.Value("MSG_TYPE"), "00000100, 4, RLSD - Released");
    EXPECT_EQ(part.Value("DLR"), "0x030201 (197121)");
    EXPECT_EQ(part.Value("SLR"), "0x060504 (394500)");
    EXPECT_EQ(part.Value("Value"), "00000011, 3, SCCP user originated");
    EXPECT_EQ(part.Value("Pointer to optional part."), "0, No optional parameters in this message");
    EXPECT_TRUE(part.HasLine("END - DATA."));
    // Every octet of the message was read: no listing of unread octets.
    EXPECT_FALSE(part.HasLine("WARNING : Some octets not read by decoder."));
    EXPECT_TRUE(part.Reports().boxes.empty());
    EXPECT_TRUE(part.Reports().failures.empty());
    EXPECT_EQ(part.Reports().questions, 0);
    // The hub leaves the direction "not known" for the next message.
    EXPECT_EQ(ctx.Message().Get_MsgDir(), 0);
}

TEST(DecodeContextTest, TwoContextsKeepTheirOwnOutputAndRecords) {
    StandaloneContext alone;
    PrepareItuSccp(alone.Ctx());
    alone.Load(kSccpRelease);
    alone.Ctx().Hub().DecodeMessageOctets(0, 0, 0);

    // The same message beside another one from OPC 5 (DLR 0A0B0C, cause 1)
    // decoded in a second context in between.
    std::vector<std::uint8_t> other = kSccpRelease;
    other[4] = 0x40;  // OPC 5: bits 14 to 27 of the label
    other[5] = 0x01;
    other[8] = 0x0C;
    other[9] = 0x0B;
    other[10] = 0x0A;
    other[14] = 0x01;
    StandaloneContext first;
    StandaloneContext second;
    PrepareItuSccp(first.Ctx());
    PrepareItuSccp(second.Ctx());
    first.Load(kSccpRelease);
    second.Load(other);
    second.Ctx().Hub().DecodeMessageOctets(0, 0, 0);
    first.Ctx().Hub().DecodeMessageOctets(0, 0, 0);

    EXPECT_EQ(first.Lines(), alone.Lines());
    EXPECT_EQ(second.Value("OPC, Origination Point Code"), "5");
    EXPECT_EQ(second.Value("DLR"), "0x0A0B0C (658188)");
    EXPECT_EQ(second.Value("Value"), "00000001, 1, End user congestion");
    EXPECT_EQ(first.Ctx().Message().GetMTPData().ituOpc, 2);
    EXPECT_EQ(second.Ctx().Message().GetMTPData().ituOpc, 5);
}

TEST(DecodeContextTest, TheSccpUserQuestionGoesToTheReportsOnceASession) {
    // The MTP3 header of the message above, then an SCCP UDT (class 0) to
    // SSN 200 from SSN 201 with three octets of data; neither SSN has a user.
    const std::vector<std::uint8_t> unitdata = {
        23,   0,    0x83, 0x01, 0x80, 0x00, 0x00, 0x09, 0x00, 0x03, 0x07, 0x0B, 0x04,
        0x43, 0xC8, 0x02, 0xC8, 0x04, 0x43, 0x01, 0x00, 0xC9, 0x03, 0xAA, 0xBB, 0xCC};
    StandaloneContext part;
    DecodeContext& ctx = part.Ctx();
    PrepareItuSccp(ctx);
    ctx.Options().SetRequestUserInput(true);
    part.Load(unitdata);
    ctx.Hub().DecodeMessageOctets(0, 0, 0);
    EXPECT_EQ(part.Value("MSG_TYPE"), "00001001, 9, UDT - Unitdata");
    EXPECT_EQ(part.Reports().questions, 1);
    EXPECT_EQ(part.Reports().askedLines,
              (std::vector<std::string>{"Can not find SCCP-User for SSN = 200",
                                        "Input Line Number : 12"}));

    // The answer (none) holds for the rest of the session.
    part.Load(unitdata);
    ctx.Hub().DecodeMessageOctets(0, 0, 0);
    EXPECT_EQ(part.Reports().questions, 1);
}

TEST(DecodeContextTest, BadIndexIsReportedToTheContextsReports) {
    StandaloneContext part;
    DecodeContext& ctx = part.Ctx();
    EXPECT_EQ(ctx.Buffer().ReadOctetDecimal(kOctetBufferLastIndex + 1), 0);
    // One box, with the input line number the reports give; answered No
    // (its default), so the mark's own fault is printed without a box.
    ASSERT_EQ(part.Reports().boxes.size(), 1u);
    EXPECT_NE(part.Reports().boxes[0].find("Input line number : 12"), std::string::npos)
        << part.Reports().boxes[0];
    EXPECT_EQ(part.Lines(),
              (std::vector<std::string>{
                  "", "Error : Index outside octet array while reading message array.", "", "",
                  "Error : Index outside octet array while setting octet accounting flag.", ""}));
}

}  // namespace
}  // namespace quorvan
