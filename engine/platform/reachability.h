#pragma once
// Whether the device can reach the internet, as the advertising code asks
// before it requests anything. A desktop has no cheap honest answer, so it
// reports a local network unless the command line says --offline; tests
// switch it to check both roads.
namespace lq {

enum class Reach { not_reachable, via_carrier_data, via_local_network };

class Reachability {
  public:
    explicit Reachability(bool online = true) : online_(online) {}
    Reach reach() const { return online_ ? Reach::via_local_network : Reach::not_reachable; }
    bool reachable() const { return reach() != Reach::not_reachable; }
    void set_online(bool online) { online_ = online; }

  private:
    bool online_;
};

}  // namespace lq
