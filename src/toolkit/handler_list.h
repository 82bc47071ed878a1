#pragma once
// A list of handlers that others subscribe to: the application's activation, idle and music
// events, the display's coming up and going down. Each subscription is a handle; when the handle
// goes, so does the handler, so nothing calls into an object that no longer exists. Handlers may
// subscribe and unsubscribe (themselves included) while the list is calling them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zumbra {

// Removes its handler from its list when destroyed or reset. A list that is gone already is
// no matter.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  ~Subscription() { Reset(); }
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove();
  }

 private:
  std::function<void()> remove_;
};

template <class Signature>
class HandlerList;

template <class R, class... Args>
class HandlerList<R(Args...)> {
 public:
  using Handler = std::function<R(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const uint64_t id = state_->nextId++;
    state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return Subscription([weak = std::weak_ptr<State>(state_), id] {
      if (auto state = weak.lock()) std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
    });
  }

  size_t Size() const { return state_->entries.size(); }

  // Calls every handler subscribed now, in the order of subscription, each with `visit`:
  // visit(handler). A handler removed by an earlier one in the same walk is not called; one added
  // during the walk waits for the next.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    std::vector<std::pair<uint64_t, std::shared_ptr<Handler>>> now;
    now.reserve(state_->entries.size());
    for (const Entry& e : state_->entries) now.emplace_back(e.id, e.handler);
    for (const auto& entry : now) {
      const uint64_t id = entry.first;
      const auto& entries = state_->entries;
      if (std::none_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; })) continue;
      visit(*entry.second);  // the shared pointer keeps the handler alive while it runs
    }
  }

  // Calls every handler with the arguments.
  void operator()(Args... args) const {
    ForEach([&](const Handler& handler) { handler(args...); });
  }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zumbra
