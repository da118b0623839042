#pragma once
// Runs the built game as a separate process, as CI and players do, and
// returns its exit code and what it printed; and a temporary folder for its
// data, scripts and pictures.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lq::testing {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lacquer-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name)) << text;
        return file(name);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    std::string path_;
};

struct GameRun {
    int exit_code = -1;
    std::string out, err;
};

inline std::string shell_quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// args after the program name; env as NAME=VALUE added to the process's own.
inline GameRun run_game(const std::vector<std::string>& args,
                        const std::vector<std::string>& env = {}) {
    TempFolder output;
    std::string command = "env";
    for (const std::string& e : env) command += " " + shell_quoted(e);
    command += " " + shell_quoted(LACQUER_EXE);
    for (const std::string& a : args) command += " " + shell_quoted(a);
    command += " >" + output.file("out") + " 2>" + output.file("err") + " </dev/null";
    GameRun run;
    int status = std::system(command.c_str());
    if (status != -1 && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    run.out = output.read("out");
    run.err = output.read("err");
    return run;
}

}  // namespace lq::testing
