// What a protocol decoder works with: the octet buffer and its marking
// readers, the printer, the records of the current message, the options,
// the hand-off to the next protocol, the protocol services every protocol
// shares, the module states, and what the decoder asks of the session
// around it (DecodeReports). A context is built from these parts alone, so a
// test or a worker thread makes one without a whole decoder; the decoder
// makes its own from its components and turns into it wherever a context is
// asked for. The session, its input readers, the configuration and the window
// are no part of a context: code that feeds the session lines or runs it (the
// trace readers and printouts, Dorvant, the windows) is handed the
// QuorvanDecoder itself.
#pragma once

#include "framework/DecodeReports.h"
#include "framework/ModuleStore.h"

namespace quorvan {

class QuorvanDecoder;
class OctetBuffer;
class OutputPrinter;
class MessageContext;
class OptionSet;
class DispatchHub;
class ProtocolServices;

// The parts a context is built from; each must outlive the context.
struct DecodeParts {
    OctetBuffer& buffer;
    OutputPrinter& printer;
    MessageContext& message;
    OptionSet& options;
    DispatchHub& hub;
    ProtocolServices& services;
    ModuleStore& modules;
    DecodeReports& reports;
};

class DecodeContext {
  public:
    // Binds each part to this context (see ContextPart).
    explicit DecodeContext(const DecodeParts& parts);
    // The context of a whole decoder, built from its components.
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
    // Hand-off of octets to the next protocol's decoder.
    DispatchHub& Hub() const { return hub_; }
    // Nested decodes and the address decoders every protocol shares.
    ProtocolServices& Services() const { return services_; }
    // What the decoder asks of the session: boxes, the input line number,
    // questions asked once a session, the dialogs' user interface.
    DecodeReports& Reports() const { return reports_; }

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

  private:
    OctetBuffer& buffer_;
    OutputPrinter& printer_;
    MessageContext& message_;
    OptionSet& options_;
    DispatchHub& hub_;
    ProtocolServices& services_;
    ModuleStore& modules_;
    DecodeReports& reports_;
};

}  // namespace quorvan
