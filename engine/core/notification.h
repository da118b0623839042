#pragma once
// A notification that any number of handlers subscribe to and unsubscribe
// from, by the ticket subscribing gave them. Main thread only: a service
// that learns something on another thread posts the notify() to the
// engine's MainThreadQueue.
//
// A handler may unsubscribe itself or another handler while the
// notification is being delivered (a component disabled by what it heard);
// one removed that way is not called afterwards, and one added that way
// first hears the next notification.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lq {

template <class... Args>
class Notification {
  public:
    using Handler = std::function<void(Args...)>;
    using Ticket = std::uint64_t;  // never 0, so 0 can mean "not subscribed"

    Ticket subscribe(Handler handler) {
        Ticket ticket = next_ticket_++;
        handlers_.push_back({ticket, std::make_shared<Handler>(std::move(handler))});
        return ticket;
    }
    // A ticket that is no longer (or never was) subscribed is ignored.
    void unsubscribe(Ticket ticket) {
        for (std::size_t i = 0; i < handlers_.size(); ++i)
            if (handlers_[i].ticket == ticket) {
                handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    std::size_t subscribers() const { return handlers_.size(); }

    void notify(Args... args) const {
        std::vector<Entry> now = handlers_;
        for (const Entry& e : now)
            if (subscribed(e.ticket)) (*e.handler)(args...);
    }

  private:
    struct Entry {
        Ticket ticket;
        // Shared so that a handler removed while it runs stays alive until it returns.
        std::shared_ptr<Handler> handler;
    };
    bool subscribed(Ticket ticket) const {
        for (const Entry& e : handlers_)
            if (e.ticket == ticket) return true;
        return false;
    }
    std::vector<Entry> handlers_;
    Ticket next_ticket_ = 1;
};

}  // namespace lq
