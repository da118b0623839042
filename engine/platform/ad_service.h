#pragma once
// The advertising networks (native advertisement, rewarded video) as the
// game sees them. A backend that hears from its network on another thread
// posts what it heard to the engine's MainThreadQueue. The platform owns
// the run's one service, when it has one (engine.service<AdService>()).
namespace lq {

class AdService {
  public:
    virtual ~AdService() = default;
};

}  // namespace lq
