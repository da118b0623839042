// The peer of the frame benchmarks (render_bench's SceneFrame, free_mode_bench,
// match_play_bench): LÖVE drawing 150 rotated, tinted 256-pixel sprites at
// 1280x720 into a canvas, showing it and reading one pixel back, the same
// work per frame as the game's screens are measured with. Each iteration
// starts LÖVE, which draws kFrames frames with vsync off and writes the
// seconds they took; the time reported is one frame's. Skipped without
// `love` (Debian's love package) or without a display (run under Xvfb).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kLove = "/usr/bin/love";
constexpr int kFrames = 300;

std::filesystem::path write_game() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "lacquer-love-peer";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "conf.lua") << "function love.conf(t)\n"
                                       "  t.window.width = 1280\n"
                                       "  t.window.height = 720\n"
                                       "  t.window.vsync = 0\n"
                                       "end\n";
    std::ofstream(dir / "main.lua") << "local frames, out = " << kFrames << ", arg[2]\n"
                                    << R"(local image, canvas, sprites, drawn, began
function love.load()
  local data = love.image.newImageData(256, 256)
  data:mapPixel(function(x, y) return x / 255, 0.5, 1 - y / 255, 1 end)
  image = love.graphics.newImage(data)
  canvas = love.graphics.newCanvas(1280, 720)
  sprites, drawn = {}, 0
  love.math.setRandomSeed(7)
  for i = 1, 150 do
    sprites[i] = {x = love.math.random(0, 1280), y = love.math.random(0, 720),
                  r = love.math.random() * 6.28, c = {love.math.random(), love.math.random(), 1}}
  end
end
function love.update(dt)
  for _, s in ipairs(sprites) do s.r = s.r + dt end
end
function love.draw()
  if drawn == 0 then began = love.timer.getTime() end
  love.graphics.setCanvas(canvas)
  love.graphics.clear(0.9, 0.8, 0.85, 1)
  for _, s in ipairs(sprites) do
    love.graphics.setColor(s.c)
    love.graphics.draw(image, s.x, s.y, s.r, 1, 1, 128, 128)
  end
  love.graphics.setCanvas()
  love.graphics.setColor(1, 1, 1, 1)
  love.graphics.draw(canvas)
  canvas:newImageData(nil, 1, 640, 360, 1, 1)
  drawn = drawn + 1
  if drawn == frames + 1 then
    local f = io.open(out, "w")
    f:write(string.format("%.9f\n", (love.timer.getTime() - began) / frames))
    f:close()
    love.event.quit()
  end
end
)";
    return dir;
}

void BM_LoveSpritesFrame(benchmark::State& state) {
    if (!std::filesystem::exists(kLove) || !std::getenv("DISPLAY")) {
        state.SkipWithError("needs Debian's love and a display (run under Xvfb)");
        return;
    }
    std::filesystem::path dir = write_game();
    std::string out = (dir / "frame-seconds").string();
    for (auto _ : state) {
        std::filesystem::remove(out);
        pid_t pid = fork();
        if (pid == 0) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (!freopen("/dev/null", "w", stderr)) _exit(126);
            execl(kLove, kLove, dir.c_str(), out.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        double seconds = 0;
        if (!(std::ifstream(out) >> seconds) || seconds <= 0) {
            state.SkipWithError("love did not finish its frames");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_LoveSpritesFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
