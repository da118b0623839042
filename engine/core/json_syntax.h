#pragma once
// Why a text is not JSON, for messages that say where: "parse error at line
// 3, column 9: syntax error while parsing object - ...". Empty when the
// text is JSON. Nothing is thrown (the web build has no exceptions).
#include <string>

namespace lq {

std::string json_syntax_error(const std::string& text);

}  // namespace lq
