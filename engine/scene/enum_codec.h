#pragma once
// Fields whose value is one of a few names: a text alignment, a mask
// interaction, an ease. A codec keeps a table of rows with a `name` and a
// `value` (and whatever else the type pairs with them) and decodes through
// it, so every such field reads and reports errors the same way:
//
//   constexpr EnumName<TextAlign> kAligns[] = {{"left", TextAlign::Left}, ...};
//   return decode_enum(v, kAligns, out, error);
//
// Where the editor stored the value as its number, `numbers` also takes the
// value's number.
#include <cstddef>
#include <string>
#include <string_view>

namespace lq {

class FieldValue;

template <class E>
struct EnumName {
    const char* name;
    E value;
};

enum class EnumNumbers { No, Yes };

// The index of the row whose name (or, with numbers, whose number) the value
// holds, or -1 with an error that lists the names.
int decode_enum_index(const FieldValue& v, const std::string_view* names, const long* numbers,
                      std::size_t count, EnumNumbers by_number, std::string& error);

template <class Row, std::size_t N, class E>
bool decode_enum(const FieldValue& v, const Row (&table)[N], E& out, std::string& error,
                 EnumNumbers by_number = EnumNumbers::No) {
    std::string_view names[N];
    long numbers[N];
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = table[i].name;
        numbers[i] = static_cast<long>(table[i].value);
    }
    const int hit = decode_enum_index(v, names, numbers, N, by_number, error);
    if (hit < 0) return false;
    out = table[hit].value;
    return true;
}

}  // namespace lq
