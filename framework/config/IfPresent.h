// Calls a member of the decoder only when the decoder has it. Options and
// configuration commands reach members that other components add as they
// grow; until a member is there, the call is left out at compile time.
#pragma once

#include <utility>

// Runs `qd.call` when that expression is valid for the decoder `qd`.
#define QUORVAN_IF_PRESENT(qd, call)           \
    [&](auto& q_) {                            \
        if constexpr (requires { q_.call; }) { \
            q_.call;                           \
        }                                      \
    }(qd)

// The value of `qd.call` when valid, else `fallback`.
#define QUORVAN_VALUE_IF_PRESENT(qd, call, fallback) \
    [&](auto& q_) {                                  \
        if constexpr (requires { q_.call; }) {       \
            return q_.call;                          \
        } else {                                     \
            return fallback;                         \
        }                                            \
    }(qd)
