/*
 * Runs the text through the library's event parser with a handler that builds no document, so an
 * error arrives as a callback carrying its message instead of being thrown.
 */
#include "engine/core/json_syntax.h"

#include <nlohmann/json.hpp>

namespace lq {
namespace {

using nlohmann::json;

// Takes every event and keeps only the error's message.
struct FirstError : nlohmann::json_sax<json> {
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        message = error.what();
        // Searched for, not a fixed length: a number such as 1e999 arrives here as
        // out_of_range.406, with a different prefix.
        message.erase(0, message.find("] ") + 2);  // "[json.exception.parse_error.101] "
        return false;
    }
};

}  // namespace

std::string json_syntax_error(const std::string& text) {
    FirstError sax;
    // The result can be ignored: message stays empty unless parse_error ran. Text left over after
    // the first value counts as an error too.
    json::sax_parse(text, &sax);
    return sax.message;
}

}  // namespace lq
