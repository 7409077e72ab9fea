#include "asn1/Asn1Name.h"

#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace quorvan {

namespace {

// The shared copies by their text; the keys view the copies' own text.
template <class Entry>
struct NamePool {
    std::mutex mutex;
    std::unordered_map<std::string_view, std::unique_ptr<Entry>> byText;
};

}  // namespace

// Made on first use and never destroyed, so that names held by objects of
// static duration may still be given back at exit.
template <class Entry>
static NamePool<Entry>& Pool() {
    static auto* pool = new NamePool<Entry>();
    return *pool;
}

Asn1Name::Entry* Asn1Name::Intern(std::string_view text) {
    if (text.empty()) return nullptr;
    auto& pool = Pool<Entry>();
    const std::lock_guard lock(pool.mutex);
    const auto it = pool.byText.find(text);
    if (it != pool.byText.end()) {
        it->second->holders.fetch_add(1, std::memory_order_relaxed);
        return it->second.get();
    }
    auto entry = std::make_unique<Entry>();
    entry->text = std::string(text);
    Entry* e = entry.get();
    pool.byText.emplace(std::string_view(e->text), std::move(entry));
    return e;
}

void Asn1Name::Release(Entry* e) noexcept {
    auto& pool = Pool<Entry>();
    const std::lock_guard lock(pool.mutex);
    // Under the lock no look-up can take the copy up again between the
    // count reaching 0 and the copy's removal.
    if (e->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
        pool.byText.erase(std::string_view(e->text));
}

std::size_t Asn1Name::DistinctCount() {
    auto& pool = Pool<Entry>();
    const std::lock_guard lock(pool.mutex);
    return pool.byText.size();
}

std::ostream& operator<<(std::ostream& os, const Asn1Name& n) {
    return os << n.str();
}

const std::string& Asn1Name::Empty() {
    static const std::string kEmpty;
    return kEmpty;
}

}  // namespace quorvan
