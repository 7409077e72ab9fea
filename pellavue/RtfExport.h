// The RTF export: every message that passes the test-message filter, each as
// the message text view renders it, in one RTF document.
#pragma once

#include <string>

#include "pellavue/MessageStore.h"
#include "pellavue/RenderModel.h"

namespace pellavue {

// The document header: font table and colour table.
std::string RtfHeader();
// The body of one rendered message (no header, no closing brace).
std::string RtfBody(const RenderedMessage& message);
// One rendered message as a complete RTF document.
std::string MessageRtf(const RenderedMessage& message);

// Writes the document message by message under a temporary name and gives
// it its name when complete; nothing is written when the store is empty.
// False when anything failed: nothing is left behind, a file of that name
// stays as it was, and `failure` (when given) gets the reason.
bool WriteRtfFile(const std::string& path, clsC7Messages& store, const RenderOptions& options,
                  std::string* failure = nullptr);

}  // namespace pellavue
