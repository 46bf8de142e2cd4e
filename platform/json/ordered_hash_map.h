#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// The fields of a JSON object in the order they were added, with a hash index over the keys once
// there are more than a few: finding or adding a key takes constant time, so a document parses in
// time linear in its size (a search of the plain list made parsing grow with the square of the key
// count). The object type of platform::Json; it offers what the JSON library asks of an object.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class OrderedHashMap {
    using Entries = std::vector<std::pair<const Key, T>, Allocator>;

    // Keys the lookups accept: the key type and whatever reads as text (string_view, literals).
    template <class K>
    static constexpr bool kLookupKey =
        std::is_convertible_v<const K&, std::string_view> &&
        !std::is_convertible_v<const K&, typename Entries::const_iterator>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Entries::value_type;
    using size_type = typename Entries::size_type;
    using difference_type = typename Entries::difference_type;
    using allocator_type = Allocator;
    using reference = value_type&;
    using const_reference = const value_type&;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;
    using key_compare = std::equal_to<>;

    OrderedHashMap() = default;
    explicit OrderedHashMap(const Allocator& allocator) : entries_(allocator) {}
    template <class It>
    OrderedHashMap(It first, It last, const Allocator& allocator = Allocator())
        : entries_(allocator) {
        insert(first, last);
    }
    OrderedHashMap(std::initializer_list<value_type> values,
                   const Allocator& allocator = Allocator())
        : entries_(allocator) {
        insert(values.begin(), values.end());
    }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }
    size_type size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    size_type max_size() const noexcept { return entries_.max_size(); }

    void clear() noexcept {
        entries_.clear();
        slots_.clear();
    }

    // Adds the key with a value made of `args` unless it is present; a present key keeps its
    // place and its value.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        if (const size_type at = IndexOf(key); at != kNone) return {begin() + at, false};
        entries_.emplace_back(std::forward<K>(key), std::forward<Args>(args)...);
        try {
            Index(entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(value.first, std::move(value.second));
    }
    std::pair<iterator, bool> insert(const value_type& value) {
        return emplace(value.first, value.second);
    }
    template <class It,
              class = std::enable_if_t<std::is_convertible_v<
                  typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    template <class K, class = std::enable_if_t<kLookupKey<K>>>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K, class = std::enable_if_t<kLookupKey<K>>>
    T& at(const K& key) {
        return const_cast<T&>(std::as_const(*this).at(key));
    }
    template <class K, class = std::enable_if_t<kLookupKey<K>>>
    const T& at(const K& key) const {
        const size_type found = IndexOf(key);
        if (found == kNone) throw std::out_of_range("key not found");
        return entries_[found].second;
    }
    template <class K, class = std::enable_if_t<kLookupKey<K>>>
    iterator find(const K& key) {
        const size_type found = IndexOf(key);
        return found == kNone ? end() : begin() + static_cast<difference_type>(found);
    }
    template <class K, class = std::enable_if_t<kLookupKey<K>>>
    const_iterator find(const K& key) const {
        const size_type found = IndexOf(key);
        return found == kNone ? end() : begin() + static_cast<difference_type>(found);
    }
    template <class K, class = std::enable_if_t<kLookupKey<K>>>
    size_type count(const K& key) const {
        return IndexOf(key) == kNone ? 0 : 1;
    }

    template <class K, class = std::enable_if_t<kLookupKey<K>>>
    size_type erase(const K& key) {
        const size_type found = IndexOf(key);
        if (found == kNone) return 0;
        erase(begin() + static_cast<difference_type>(found));
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    // The later entries move up; their keys are const, so each is made anew in the freed place.
    iterator erase(iterator first, iterator last) {
        const difference_type offset = first - begin();
        const difference_type removed = last - first;
        if (removed == 0) return first;
        for (iterator it = first; it + removed != end(); ++it) {
            std::destroy_at(std::addressof(*it));
            std::construct_at(std::addressof(*it), std::move(*(it + removed)));
        }
        for (difference_type i = 0; i < removed; ++i) entries_.pop_back();
        Rebuild();
        return begin() + offset;
    }

    friend bool operator==(const OrderedHashMap& a, const OrderedHashMap& b) {
        return a.entries_ == b.entries_;
    }
    friend auto operator<=>(const OrderedHashMap& a, const OrderedHashMap& b) {
        return a.entries_ <=> b.entries_;
    }

private:
    static constexpr size_type kNone = static_cast<size_type>(-1);
    // Fewer entries are searched in order: the records the game reads have a handful of fields.
    static constexpr size_type kIndexFrom = 16;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    template <class K>
    size_type IndexOf(const K& key) const {
        const std::string_view wanted(key);
        if (slots_.empty()) {
            for (size_type i = 0; i < entries_.size(); ++i)
                if (std::string_view(entries_[i].first) == wanted) return i;
            return kNone;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(wanted) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = slots_[slot];
            if (held == 0) return kNone;
            if (std::string_view(entries_[held - 1].first) == wanted) return held - 1;
        }
    }

    // Indexes the newly added entry `at`; the table stays at most half full.
    void Index(size_type at) {
        if (slots_.empty() || entries_.size() * 2 > slots_.size()) {
            Rebuild();
        } else {
            Place(at);
        }
    }

    void Rebuild() {
        if (entries_.size() < kIndexFrom) {
            slots_.clear();
            return;
        }
        std::size_t capacity = 64;
        while (capacity < entries_.size() * 4) capacity *= 2;
        slots_.assign(capacity, 0);
        for (size_type i = 0; i < entries_.size(); ++i) Place(i);
    }

    void Place(size_type at) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = Hash(entries_[at].first) & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(at + 1);
    }

    Entries entries_;
    // Open addressing with linear probing: entry index + 1, 0 for a free slot; empty while the
    // entries are few.
    std::vector<std::uint32_t> slots_;
};

}  // namespace platform
