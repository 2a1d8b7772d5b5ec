/// A run-wide cache of values by text key, one for each type of value. The first value under a key stays.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Shared.h"

namespace Tovrin {

template <class T>
class BaseCache {
public:
    static BaseCache& Instance() { return Engine::Shared<BaseCache>(); }

    void Add(const std::string& key, T value) { cache.try_emplace(key, std::move(value)); }
    bool ContainsKey(const std::string& key) const { return cache.contains(key); }
    std::optional<T> Get(const std::string& key) const {
        const auto found = cache.find(key);
        return found != cache.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    std::unordered_map<std::string, T> cache;
};

}  // namespace Tovrin
