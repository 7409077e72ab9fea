// What a protocol decoder works with: the octet buffer and its marking
// readers, the printer, the records of the current message and the options.
// Registry entries take this narrow context instead of the whole decoder, so
// that a new decoder sees only what decoding needs.
#pragma once

namespace quorvan {

class QuorvanDecoder;
class OctetBuffer;
class OutputPrinter;
class MessageContext;
class OptionSet;

class DecodeContext {
  public:
    explicit DecodeContext(QuorvanDecoder& qd);

    OctetBuffer& Buffer() const { return buffer_; }
    OutputPrinter& Printer() const { return printer_; }
    MessageContext& Message() const { return message_; }
    OptionSet& Options() const { return options_; }

    // The whole decoder, for the decoders written against it before the
    // context existed (scripts and the windows call them that way too).
    QuorvanDecoder& Decoder() const { return qd_; }

  private:
    QuorvanDecoder& qd_;
    OctetBuffer& buffer_;
    OutputPrinter& printer_;
    MessageContext& message_;
    OptionSet& options_;
};

}  // namespace quorvan
