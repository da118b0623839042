/*
 * Finds the first row whose name or number equals a JSON value and returns its index; on a miss it
 * returns -1 and overwrites the error with the accepted forms.
 */
#include "engine/scene/enum_codec.h"

#include "engine/scene/field_value.h"

namespace lq {

int decode_enum_index(const FieldValue& v, const std::string_view* names, const long* numbers,
                      std::size_t count, EnumNumbers by_number, std::string& error) {
    const nlohmann::json& j = v.json();
    for (std::size_t i = 0; i < count; ++i) {
        const bool named = j.is_string() && j.get<std::string>() == names[i];
        // The type is tested before get, which throws on a mismatched JSON type.
        const bool numbered =
            by_number == EnumNumbers::Yes && j.is_number_integer() && j.get<long>() == numbers[i];
        if (named || numbered) return static_cast<int>(i);
    }
    error = "expected ";
    for (std::size_t i = 0; i < count; ++i) {
        // Three rows read as: expected "none", "inside" or "outside".
        if (i > 0) error += i + 1 == count ? " or " : ", ";
        error += "\"" + std::string(names[i]) + "\"";
    }
    if (by_number == EnumNumbers::Yes) {
        error += ", or its number (";
        for (std::size_t i = 0; i < count; ++i)
            error += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
        error += ")";
    }
    return -1;
}

}  // namespace lq
