// The central object of Quorvan. Its public methods are the framework
// interface that every decoder, the script engine and the windows call; each
// group of them lives in a component of its own.
#pragma once

#include "framework/ConfigInterpreter.h"
#include "framework/DecodeContext.h"
#include "framework/DecodeProgress.h"
#include "framework/DecodingSession.h"
#include "framework/DispatchHub.h"
#include "framework/MessageContext.h"
#include "framework/ModuleStore.h"
#include "framework/OctetBuffer.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
#include "framework/ProtocolServices.h"
#include "framework/RawDecodeReader.h"
#include "platform/UserInterface.h"

namespace quorvan {

class QuorvanDecoder : public OctetBuffer,
                       public MessageContext,
                       public OutputPrinter,
                       public OptionSet,
                       public ConfigInterpreter,
                       public RawDecodeReader,
                       public DispatchHub,
                       public ProtocolServices,
                       public DecodingSession {
  public:
    explicit QuorvanDecoder(platform::UserInterface& ui);
    ~QuorvanDecoder();
    QuorvanDecoder(const QuorvanDecoder&) = delete;
    QuorvanDecoder& operator=(const QuorvanDecoder&) = delete;

    // What a decoder works with (see DecodeContext). The decoder is handed
    // to a decoder as its context.
    DecodeContext& Context() { return context_; }
    operator DecodeContext&() { return context_; }

    // Boxes, dialogs and the output pane.
    platform::UserInterface& Ui() { return ui_; }

    // What the running decode has done, shared with a window's thread.
    DecodeProgress& Progress() const { return progress_; }

    // State of a protocol module, kept for the life of this decoder.
    template <class T>
    T& Module() {
        return modules_.Get<T>();
    }
    // The state as it stands, not counted as asked for (ModuleStore::Peek).
    template <class T>
    const T& PeekModule() {
        return modules_.Peek<T>();
    }
    // Whether the state was asked for since the last restore.
    template <class T>
    bool ModuleUsed() const {
        return modules_.Used<T>();
    }
    // Every module state back to its value in `other` (see ModuleStore).
    void RestoreModuleStates(const QuorvanDecoder& other) { modules_.RestoreFrom(other.modules_); }
    // The same from a snapshot taken earlier (of this decoder or another).
    ModuleStore SnapshotModuleStates() const { return modules_.Snapshot(); }
    void RestoreModuleStates(const ModuleStore& snapshot) { modules_.RestoreFrom(snapshot); }
    // Only the states asked for since the last restore (ModuleStore::RestoreUsedFrom).
    void RestoreUsedModuleStates(const ModuleStore& snapshot) {
        modules_.RestoreUsedFrom(snapshot);
    }

  private:
    friend class DecodeContext;

    // What the decoders ask of the session, answered by this decoder's
    // session and window.
    class SessionReports final : public DecodeReports {
      public:
        explicit SessionReports(QuorvanDecoder& qd) : qd_(qd) {}
        platform::BoxAnswer ShowMessage(const platform::MessageBox& box) override;
        bool CanAsk() const override;
        std::int32_t InputLineNumber() const override;
        bool ReportErrors() const override;
        bool ReportScriptErrors() const override;
        void SetReportScriptErrors(bool on) override;
        void LogError(std::string_view text) override;
        std::uint64_t SessionNumber() const override;
        std::optional<platform::SccpUserAnswer> AskSccpUser(
            const platform::SccpUserRequest& request) override;
        std::optional<platform::SccpUserAnswer> AskTcapUser(
            const platform::TcapUserRequest& request) override;
        std::optional<std::string> AskListChoice(
            const platform::ListChoiceRequest& request) override;
        platform::DuiModuleAnswer AskDuiAsn1Module(
            const platform::DuiModuleRequest& request) override;
        std::optional<std::string> AskIs41Asn1Module(
            const platform::Is41ModuleRequest& request) override;
        void ReportFileFailure(const std::string& what, const std::string& name) override;
        void ReportNothingDecoded(const std::string& text) override;
        void MarkRunFailed() override;
        void NoteInputFile(const std::string& path) override;
        platform::UserInterface& Ui() override;
        std::string NextInputLine() override;
        bool EndOfInput() override;
        void WriteInputLine(const std::string& line) override;
        void RawDecodeLine(const std::string& line) override;
        std::string UserScriptPath(std::string_view name) const override;

      private:
        QuorvanDecoder& qd_;
    };

    platform::UserInterface& ui_;
    mutable DecodeProgress progress_;
    ModuleStore modules_;
    SessionReports reports_{*this};
    DecodeContext context_{*this};  // last: it refers to everything above
};

}  // namespace quorvan
