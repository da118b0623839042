/*
 * Walks a colon-separated folder list in order and stops at the first folder holding a regular
 * file of that name which this process may execute.
 */
#include "engine/platform/program_path.h"

#include <sys/stat.h>
#include <unistd.h>

namespace lq {

bool program_on_path(const std::string& program, const std::string& path_list) {
    if (program.empty() || program.find('/') != std::string::npos) return false;
    std::string::size_type from = 0;
    while (true) {
        std::string::size_type to = path_list.find(':', from);
        // In "/bin::/bin" the second pass has from and to both 5, so the folder is empty.
        std::string folder = path_list.substr(from, to == std::string::npos ? to : to - from);
        std::string file = (folder.empty() ? std::string(".") : folder) + "/" + program;
        struct stat st {};
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
            return true;
        if (to == std::string::npos) return false;
        from = to + 1;
    }
}

}  // namespace lq
