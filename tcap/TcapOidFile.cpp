#include "tcap/TcapOidFile.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "framework/PathResolver.h"

namespace quorvan {

namespace {

struct CachedFile {
    std::string path;
    std::filesystem::path resolved;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    std::shared_ptr<const std::vector<std::string>> lines;
};

std::shared_ptr<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto lines = std::make_shared<std::vector<std::string>>();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(std::move(line));
    }
    return lines;
}

// Bounded, so that a run over many users' folders keeps memory flat.
constexpr std::size_t kKeptModuleFiles = 512;

}  // namespace

std::shared_ptr<const std::vector<std::string>> TcapModuleFileLines(const std::string& path) {
    if (path.empty()) return nullptr;
    thread_local std::unordered_map<std::string, CachedFile> cache;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        cache.erase(path);
        return nullptr;
    }
    const auto size = std::filesystem::file_size(path, ec);
    const auto time = std::filesystem::last_write_time(path, ec);
    auto it = cache.find(path);
    if (it != cache.end() && it->second.lines && it->second.size == size && it->second.time == time)
        return it->second.lines;
    auto lines = ReadLines(path);
    if (!lines) return nullptr;
    if (cache.size() >= kKeptModuleFiles) cache.clear();
    CachedFile& c = cache[path];
    c.path = path;
    c.size = size;
    c.time = time;
    c.lines = std::move(lines);
    return c.lines;
}

std::shared_ptr<const std::vector<std::string>> TcapOidFileLines(const std::string& path) {
    if (path.empty()) return nullptr;
    thread_local CachedFile cache;
    std::error_code ec;
    if (cache.path != path) {
        cache = CachedFile{};
        cache.path = path;
        cache.resolved = ResolvePath(path);
    }
    if (!std::filesystem::is_regular_file(cache.resolved, ec)) {
        cache.lines.reset();
        return nullptr;
    }
    const auto size = std::filesystem::file_size(cache.resolved, ec);
    const auto time = std::filesystem::last_write_time(cache.resolved, ec);
    if (cache.lines && size == cache.size && time == cache.time) return cache.lines;
    auto lines = ReadLines(cache.resolved);
    if (!lines) return nullptr;
    cache.size = size;
    cache.time = time;
    cache.lines = std::move(lines);
    return cache.lines;
}

std::string ModuleFileDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

std::vector<std::string> SplitTcapOidWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace quorvan
