// What the decodes of one decoder have done so far, and the request to stop
// the one running. A window that decodes on a worker thread reads the counts
// and sets the stop request from its own thread: everything here may be
// shared between threads.
#pragma once

#include <atomic>
#include <cstdint>

namespace quorvan {

class QuorvanDecoder;

struct DecodeProgress {
    std::atomic<std::uint64_t> messages{0};     // messages handed to the decoders
    std::atomic<std::uint64_t> octetsRead{0};   // octets of the input files read
    std::atomic<std::uint64_t> octetsTotal{0};  // their size (0: not known)
    std::atomic<bool> stopRequested{false};     // the user asked to cancel
    // Counts the decoding sessions started: what a session asks once is
    // remembered against this number.
    std::atomic<std::uint64_t> sessionNumber{0};
    // Octets of the earlier input files of the session (decoding thread only).
    std::uint64_t fileBase = 0;

    bool StopRequested() const { return stopRequested.load(std::memory_order_relaxed); }
    // Octets of the current input file read so far.
    void NoteRead(std::uint64_t inFile) {
        octetsRead.store(fileBase + inFile, std::memory_order_relaxed);
    }
};

// The progress of the decoder (any thread).
DecodeProgress& ProgressOf(const QuorvanDecoder& qd);

}  // namespace quorvan
