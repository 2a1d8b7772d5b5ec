/// A dictionary that is walked in insertion order. Look-ups are linear: it is meant for the game's small tables.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

// Keeps key-value pairs in one vector, so walking it follows insertion order. The look-ups and
// removal compare keys one by one from the front, and `Contains`, `ValueOr` and `operator[]` all
// go through `Find`. Only `operator[]` adds an entry; the other look-ups leave the table as it is.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Takes the entries as given, without comparing keys; of two equal keys, look-ups find the
    // first.
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// Null when absent; good until the next insertion or removal.
    template <class Sought>
    const Value* Find(const Sought& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Sought>
    Value* Find(const Sought& key) {
        // The cast is sound because this overload runs only on a map that is not const.
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class Sought>
    bool Contains(const Sought& key) const {
        return Find(key) != nullptr;
    }
    template <class Sought>
    Value ValueOr(const Sought& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        // A missing key is appended with a value-initialised value, which may move the vector and
        // end earlier pointers and iterators.
        return entries.emplace_back(key, Value{}).second;
    }
    template <class Sought>
    bool Remove(const Sought& key) {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end()) return false;
        // Later entries shift down by one, which keeps their order.
        entries.erase(found);
        return true;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace Engine
