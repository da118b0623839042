// A picture written to a path is whole or not there: a full disk must not
// leave a truncated file reported as saved, nor spoil the one it replaces.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/renderer.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

// Noise, so that the PNG does not compress below the limit.
Image noise(int size) {
    Image image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    unsigned state = 1;
    for (auto& byte : image.rgba)
        byte = static_cast<std::uint8_t>((state = state * 1103515245 + 12345) >> 16);
    return image;
}

std::string read_bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngFile, AWriteThatRunsOutOfRoomFailsAndKeepsTheFileItWouldReplace) {
    const fs::path folder = fs::path(testing::TempDir()) / ("png-file-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "shot.png").string();
    std::ofstream(path) << "the earlier picture";

    // The child's files may not grow past 4 KB: the disk fills mid-picture.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(write_png(noise(64), path) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a truncated picture was reported as written";
    EXPECT_TRUE(read_bytes(path) == "the earlier picture")
        << "the picture it would replace is kept";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no partial file is left";

    ASSERT_TRUE(write_png(noise(64), path));
    Image back;
    ASSERT_TRUE(read_png(path, back));
    EXPECT_EQ(back.rgba, noise(64).rgba);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace lq
