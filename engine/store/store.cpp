/*
 * Reads look only at values_, while a write goes to both values_ and pending_, so a new value is
 * readable before the commit that saves it.
 */
#include "engine/store/store.h"

namespace lq {
namespace {
template <class T>
T read_as(const std::map<std::string, StoreValue>& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return T{};
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return T{};
}
}  // namespace

int Store::get_int(const std::string& key) const {
    return read_as<int>(values_, key);
}
float Store::get_float(const std::string& key) const {
    return read_as<float>(values_, key);
}
std::string Store::get_string(const std::string& key) const {
    return read_as<std::string>(values_, key);
}

void Store::set(const std::string& key, StoreValue value) {
    // Copy first, move second: the other order could store an emptied string.
    values_[key] = value;
    pending_[key] = std::move(value);
}

}  // namespace lq
