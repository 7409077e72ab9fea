#include "framework/DecodeProgress.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace quorvan {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<const QuorvanDecoder*, std::unique_ptr<DecodeProgress>> byDecoder;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

DecodeProgress& ProgressOf(const QuorvanDecoder& qd) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::unique_ptr<DecodeProgress>& progress = registry.byDecoder[&qd];
    if (!progress) progress = std::make_unique<DecodeProgress>();
    return *progress;
}

void ForgetProgress(const QuorvanDecoder& qd) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.byDecoder.erase(&qd);
}

}  // namespace quorvan
