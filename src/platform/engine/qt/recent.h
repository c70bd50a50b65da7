#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace tavlora {

// What was made last, up to a number of bytes, so that a scene loaded again finds what it showed
// before instead of making it anew. Safe on any thread.
template <class Key, class Value>
class Recent {
 public:
  explicit Recent(std::size_t most_bytes) : most_bytes_(most_bytes) {}

  std::optional<Value> Find(const Key& key) {
    const std::lock_guard lock(lock_);
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->value;
  }

  // What would fill more than all the room is not kept.
  void Keep(const Key& key, Value value, std::size_t bytes) {
    if (bytes > most_bytes_) return;
    const std::lock_guard lock(lock_);
    if (const auto old = index_.find(key); old != index_.end()) Forget(old);
    entries_.push_front({key, std::move(value), bytes});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    while (bytes_ > most_bytes_) Forget(index_.find(entries_.back().key));
  }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t bytes;
  };
  using Index = std::map<Key, typename std::list<Entry>::iterator>;

  void Forget(typename Index::iterator at) {
    bytes_ -= at->second->bytes;
    entries_.erase(at->second);
    index_.erase(at);
  }

  const std::size_t most_bytes_;
  std::mutex lock_;
  std::list<Entry> entries_;
  Index index_;
  std::size_t bytes_ = 0;
};

}  // namespace tavlora
