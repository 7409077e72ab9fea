// The answers a user gave to a question asked per subsystem number during
// one decoding session (which SCCP user, which TCAP user), so that it is
// asked at most once a session and subsystem.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quorvan {

class SessionAnswers {
  public:
    // The answer given for the subsystem in this session, if any; a new
    // session number forgets the answers of the one before.
    std::optional<std::int16_t> Find(std::uint64_t session, int ssn) {
        if (session != session_) {
            session_ = session;
            answers_.fill(std::nullopt);
        }
        if (ssn < 0 || ssn >= static_cast<int>(answers_.size())) return std::nullopt;
        return answers_[static_cast<std::size_t>(ssn)];
    }
    void Remember(std::uint64_t session, int ssn, std::int16_t answer) {
        (void)Find(session, ssn);
        if (ssn >= 0 && ssn < static_cast<int>(answers_.size()))
            answers_[static_cast<std::size_t>(ssn)] = answer;
    }

  private:
    std::uint64_t session_ = 0;
    std::array<std::optional<std::int16_t>, 256> answers_{};
};

}  // namespace quorvan
