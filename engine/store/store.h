#pragma once
// The persistent key-value store the game keeps its progress in: integers,
// floats and strings by key. A missing key, or a key read with another type
// than it was written with, reads the type's default (0, 0.0, "").
//
// Writes are buffered and become durable together at commit(), which the
// engine calls once at the end of every frame and on exit, so one frame's
// writes are either all on disk or none of them are.
#include <map>
#include <string>
#include <variant>

namespace lq {

using StoreValue = std::variant<int, float, std::string>;

class Store {
  public:
    virtual ~Store() = default;

    int get_int(const std::string& key) const;
    float get_float(const std::string& key) const;
    std::string get_string(const std::string& key) const;
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    void set_int(const std::string& key, int value) { set(key, value); }
    void set_float(const std::string& key, float value) { set(key, value); }
    void set_string(const std::string& key, std::string value) { set(key, std::move(value)); }

    // Makes every write since the last commit durable at once.
    virtual void commit() = 0;

    const std::map<std::string, StoreValue>& values() const { return values_; }

  protected:
    void set(const std::string& key, StoreValue value);
    // Backends fill the cache when they open and read what changed at commit.
    std::map<std::string, StoreValue> values_;
    std::map<std::string, StoreValue> pending_;
};

// Keeps everything in memory; for tests and for runs that must not touch disk.
class MemoryStore final : public Store {
  public:
    void commit() override { pending_.clear(); }
};

}  // namespace lq
