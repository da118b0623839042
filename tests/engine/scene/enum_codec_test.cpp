/*
 * Decodes small JSON values through a table of enum names, and compares the result, the value left
 * behind and the exact error text with what each row expects.
 */
#include "engine/scene/enum_codec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/field_value.h"

namespace lq {
namespace {

// The gap before 100 lets the rows try 2, a number that lies between valid ones but belongs to no
// name.
enum class Kind { Plain = 0, Striped = 1, Off = 100 };
constexpr EnumName<Kind> kKinds[] = {
    {"plain", Kind::Plain}, {"striped", Kind::Striped}, {"off", Kind::Off}};

struct Case {
    const char* json;
    EnumNumbers numbers;
    bool decoded;
    Kind expected;
    const char* error;
};

TEST(EnumCodec, TakesANameOrWhereAllowedItsNumberAndListsTheNamesOtherwise) {
    const char* names = R"(expected "plain", "striped" or "off")";
    // A row keeps a pointer into this string, so it must outlive the table.
    const std::string with_numbers = std::string(names) + ", or its number (0, 1, 100)";
    // Names match by exact case, and 1.0 is refused even where the number 1 would be taken.
    const Case cases[] = {
        {R"("striped")", EnumNumbers::No, true, Kind::Striped, ""},
        {R"("off")", EnumNumbers::Yes, true, Kind::Off, ""},
        {"100", EnumNumbers::Yes, true, Kind::Off, ""},
        {"100", EnumNumbers::No, false, Kind::Plain, names},
        {"2", EnumNumbers::Yes, false, Kind::Plain, with_numbers.c_str()},
        {R"("Striped")", EnumNumbers::No, false, Kind::Plain, names},
        {"1.0", EnumNumbers::Yes, false, Kind::Plain, with_numbers.c_str()},
        {R"(["plain"])", EnumNumbers::No, false, Kind::Plain, names},
    };
    for (const Case& c : cases) {
        const nlohmann::json j = nlohmann::json::parse(c.json);
        // Accepted rows expect a kind other than this starting one, so a decode that wrote nothing
        // would show. Refused rows expect it unchanged.
        Kind out = Kind::Plain;
        std::string error;
        EXPECT_EQ(decode_enum(FieldValue(j), kKinds, out, error, c.numbers), c.decoded) << c.json;
        EXPECT_EQ(out, c.expected) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

}  // namespace
}  // namespace lq
