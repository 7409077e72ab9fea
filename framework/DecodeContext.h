// What a protocol decoder works with. The decoder reaches each part of the
// session by its name: the octet buffer and its marking readers, the
// printer, the records of the current message, the options, the hand-off to
// the next protocol, the module states and the user interface. Decoders take
// this context instead of the whole decoder; the decoder turns into its
// context wherever one is asked for, so the input readers, the script host
// and the windows call decoders with what they hold.
#pragma once

#include "framework/ModuleStore.h"

namespace platform {
class UserInterface;
}

namespace quorvan {

class QuorvanDecoder;
class OctetBuffer;
class OutputPrinter;
class MessageContext;
class OptionSet;
class ConfigInterpreter;
class RawDecodeReader;
class DispatchHub;
class ProtocolServices;
class DecodingSession;
struct DecodeProgress;

class DecodeContext {
  public:
    explicit DecodeContext(QuorvanDecoder& qd);
    DecodeContext(const DecodeContext&) = delete;
    DecodeContext& operator=(const DecodeContext&) = delete;

    // The message octets, their read marks and the views over them.
    OctetBuffer& Buffer() const { return buffer_; }
    // The output: lines, fields, hex dumps, the protocol name.
    OutputPrinter& Printer() const { return printer_; }
    // Records of the message being decoded (MTP, SCCP, direction...).
    MessageContext& Message() const { return message_; }
    // The user's options and the tables the configuration loaded.
    OptionSet& Options() const { return options_; }
    ConfigInterpreter& Config() const { return config_; }
    // Hand-off of octets to the next protocol's decoder.
    DispatchHub& Hub() const { return hub_; }
    // Nested decodes and the address decoders every protocol shares.
    ProtocolServices& Services() const { return services_; }
    // The input being read: its line number, the raw-decode mode.
    RawDecodeReader& Reader() const { return reader_; }
    // The session: error reports, output files, scripts.
    DecodingSession& Session() const { return session_; }
    platform::UserInterface& Ui() const { return ui_; }
    DecodeProgress& Progress() const { return progress_; }

    // A protocol module's own state (see ModuleStore).
    template <class T>
    T& Module() const {
        return modules_.Get<T>();
    }
    template <class T>
    const T& PeekModule() const {
        return modules_.Peek<T>();
    }
    template <class T>
    bool ModuleUsed() const {
        return modules_.Used<T>();
    }

    // The whole decoder, for the script host and the windows, which work
    // with all of it.
    QuorvanDecoder& Decoder() const { return qd_; }

  private:
    QuorvanDecoder& qd_;
    OctetBuffer& buffer_;
    OutputPrinter& printer_;
    MessageContext& message_;
    OptionSet& options_;
    ConfigInterpreter& config_;
    DispatchHub& hub_;
    ProtocolServices& services_;
    RawDecodeReader& reader_;
    DecodingSession& session_;
    platform::UserInterface& ui_;
    DecodeProgress& progress_;
    ModuleStore& modules_;
};

}  // namespace quorvan
