#include "framework/DecodeContext.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

DecodeContext::DecodeContext(const DecodeParts& parts)
    : buffer_(parts.buffer),
      printer_(parts.printer),
      message_(parts.message),
      options_(parts.options),
      hub_(parts.hub),
      services_(parts.services),
      modules_(parts.modules),
      reports_(parts.reports) {
    static_cast<ContextPart&>(buffer_).ctx_ = this;
    static_cast<ContextPart&>(printer_).ctx_ = this;
    static_cast<ContextPart&>(message_).ctx_ = this;
    static_cast<ContextPart&>(options_).ctx_ = this;
    static_cast<ContextPart&>(hub_).ctx_ = this;
    static_cast<ContextPart&>(services_).ctx_ = this;
}

DecodeContext::DecodeContext(QuorvanDecoder& qd)
    : DecodeContext(DecodeParts{.buffer = qd,
                                .printer = qd,
                                .message = qd,
                                .options = qd,
                                .hub = qd,
                                .services = qd,
                                .modules = qd.modules_,
                                .reports = qd.reports_}) {}

}  // namespace quorvan
