#pragma once
// Whether a program can be started by name, the way a shell would find it.
// The desktop's browser is reached through such a helper (xdg-open), and
// starting one that is not there fails in a child process where nobody
// hears of it, so the game asks first.
#include <string>

namespace lq {

// True when a folder of `path_list` (the PATH variable's form: folders
// separated by ':', an empty entry being the current folder) holds an
// executable file named `program`.
bool program_on_path(const std::string& program, const std::string& path_list);

}  // namespace lq
