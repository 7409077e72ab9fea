// Start-up registration of the capture files, the pcap export and the analyzer trace readers.
#pragma once

namespace quorvan {

void RegisterCaptureHandlers();

}  // namespace quorvan
