// Asn1Name: a name, type word or short value read from module text, held
// once per distinct text. A module repeats the same few thousand names over
// hundreds of thousands of definitions and components; each record keeps a
// pointer to the shared copy instead of a string of its own. Two names are
// equal exactly when they share the copy.
//
// The copies are counted: the last name holding one gives it back, so that
// reading module after module (a window, a fuzzer) keeps only the names of
// the modules still held. Names may be made, copied and dropped from any
// thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quorvan {

class Asn1Name {
  public:
    Asn1Name() = default;
    explicit Asn1Name(std::string_view text) : entry_(Intern(text)) {}
    Asn1Name(const Asn1Name& o) noexcept : entry_(o.entry_) { Hold(entry_); }
    Asn1Name(Asn1Name&& o) noexcept : entry_(o.entry_) { o.entry_ = nullptr; }
    Asn1Name& operator=(const Asn1Name& o) noexcept {
        Hold(o.entry_);
        Drop(entry_);
        entry_ = o.entry_;
        return *this;
    }
    Asn1Name& operator=(Asn1Name&& o) noexcept {
        if (this != &o) {
            Drop(entry_);
            entry_ = o.entry_;
            o.entry_ = nullptr;
        }
        return *this;
    }
    Asn1Name& operator=(std::string_view text) {
        Entry* e = Intern(text);
        Drop(entry_);
        entry_ = e;
        return *this;
    }
    Asn1Name& operator=(const std::string& text) { return *this = std::string_view(text); }
    Asn1Name& operator=(const char* text) { return *this = std::string_view(text); }
    ~Asn1Name() { Drop(entry_); }

    const std::string& str() const { return entry_ ? entry_->text : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    bool empty() const { return entry_ == nullptr; }
    std::size_t size() const { return str().size(); }
    std::size_t length() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    char operator[](std::size_t i) const { return str()[i]; }
    char front() const { return str().front(); }
    char back() const { return str().back(); }
    std::string::const_iterator begin() const { return str().begin(); }
    std::string::const_iterator end() const { return str().end(); }
    std::size_t find(std::string_view s, std::size_t pos = 0) const { return str().find(s, pos); }
    std::size_t find(char c, std::size_t pos = 0) const { return str().find(c, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = std::string::npos) const {
        return str().rfind(s, pos);
    }
    std::size_t rfind(char c, std::size_t pos = std::string::npos) const {
        return str().rfind(c, pos);
    }
    std::size_t find_first_not_of(std::string_view s, std::size_t pos = 0) const {
        return str().find_first_not_of(s, pos);
    }
    std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const {
        return str().substr(pos, n);
    }
    int compare(std::string_view s) const { return str().compare(s); }
    void clear() { *this = Asn1Name(); }

    friend bool operator==(const Asn1Name& a, const Asn1Name& b) { return a.entry_ == b.entry_; }
    friend bool operator==(const Asn1Name& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const Asn1Name& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const Asn1Name& a, const char* b) { return a.str() == b; }

    friend std::string operator+(const Asn1Name& a, std::string_view b) {
        std::string s = a.str();
        s += b;
        return s;
    }
    friend std::string operator+(const Asn1Name& a, const char* b) {
        return a + std::string_view(b);
    }
    friend std::string operator+(const Asn1Name& a, const std::string& b) {
        return a + std::string_view(b);
    }
    friend std::string operator+(const Asn1Name& a, char b) { return a.str() + b; }
    friend std::string operator+(std::string a, const Asn1Name& b) { return a += b.str(); }
    friend std::string operator+(const char* a, const Asn1Name& b) {
        return std::string(a) + b.str();
    }
    friend std::string operator+(char a, const Asn1Name& b) { return a + b.str(); }
    friend std::string& operator+=(std::string& a, const Asn1Name& b) { return a += b.str(); }
    friend std::ostream& operator<<(std::ostream& os, const Asn1Name& n);

    // The distinct texts held at present (for tests of the sharing).
    static std::size_t DistinctCount();

  private:
    struct Entry {
        std::string text;
        std::atomic<uint32_t> holders{1};
    };
    static Entry* Intern(std::string_view text);
    static void Hold(Entry* e) noexcept {
        if (e) e->holders.fetch_add(1, std::memory_order_relaxed);
    }
    static void Drop(Entry* e) noexcept {
        if (!e) return;
        uint32_t n = e->holders.load(std::memory_order_relaxed);
        // Not the last holder: no look-up can find the count at 0 meanwhile.
        while (n > 1)
            if (e->holders.compare_exchange_weak(n, n - 1, std::memory_order_release,
                                                 std::memory_order_relaxed))
                return;
        Release(e);
    }
    static void Release(Entry* e) noexcept;
    static const std::string& Empty();

    Entry* entry_ = nullptr;
};

}  // namespace quorvan
