#pragma once
// Whether the device can reach the internet, as the advertising code asks
// before it requests anything. The command line's --offline says no;
// otherwise the answer is the machine's own: reachable through a local
// network while a network interface other than loopback is up with an
// address. Tests pin the answer to check both roads.
#include <optional>

namespace lq {

enum class Reach { not_reachable, via_carrier_data, via_local_network };

class Reachability {
  public:
    // online false: --offline, which no network state overrides.
    explicit Reachability(bool online = true) : online_(online) {}
    Reach reach() const;
    bool reachable() const { return reach() != Reach::not_reachable; }
    // Pins the answer (tests); reset() returns to the machine's state.
    void set_online(bool online) { pinned_ = online; }
    void reset() { pinned_.reset(); }

  private:
    bool online_;
    std::optional<bool> pinned_;
};

// A network interface other than loopback is up and has an address.
bool network_interface_up();

}  // namespace lq
