#pragma once
// The inside of a FieldValue: a value of the scene file's JSON. Only the
// scene loader and the .cpp files that define field codecs include this, so
// that the JSON library is compiled by them and not by every script.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace lq {

class FieldValue {
  public:
    explicit FieldValue(const nlohmann::json& json) : json_(json) {}
    const nlohmann::json& json() const { return json_; }

  private:
    const nlohmann::json& json_;
};

// A list of min to max numbers into out; false with error otherwise.
bool decode_floats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max,
                   std::string& error);

}  // namespace lq
