#pragma once
// Every painting test runs on the CPU canvas and, where this machine has a
// renderer, on the GPU too: both must give the same pixels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace lq::testing {

struct Backend {
    std::string name;
    Offscreen* offscreen;
};

class Backends {
  public:
    Backends() {
        log_.set_echo(false);
        list_.push_back({"cpu", &cpu_});
        std::string why;
        if (SdlHeadlessWindow* w = Gpu::window(why)) {
            gpu_ = std::make_unique<SdlRenderer>(w->renderer(), log_);
            list_.push_back({"gpu", &gpu_->offscreen()});
        }
    }
    const std::vector<Backend>& all() const { return list_; }

  private:
    Log log_;
    CpuOffscreen cpu_;
    std::unique_ptr<SdlRenderer> gpu_;
    std::vector<Backend> list_;
};

}  // namespace lq::testing
