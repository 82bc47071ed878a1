#pragma once
// A headless application whose user is a list of steps: each time the loop looks for an event,
// the next step runs; a step may hand back an event, or nothing for an idle pass.
#include <deque>
#include <functional>
#include <optional>

#include "platform/headless/headless_backend.h"
#include "toolkit/application.h"
#include "toolkit/form.h"

namespace zumbra::testing {

struct HeadlessApp {
  // A step hands back an event, this marker for an idle pass, or nothing to go straight on.
  using Step = std::function<std::optional<Event>()>;
  static constexpr EventKind kIdle = static_cast<EventKind>(255);

  HeadlessBackend backend;
  Application app{backend};
  TForm main{app, "Main", "Main", TForm::Kind::Window};
  std::deque<Step> steps;
  int idlePasses = 0;

  HeadlessApp() {
    backend.SetEventSource([this](Event& e) {
      while (!steps.empty()) {
        Step step = std::move(steps.front());
        steps.pop_front();
        if (std::optional<Event> ev = step()) {
          if (ev->kind == kIdle) {
            ++idlePasses;
            return false;
          }
          e = *ev;
          return true;
        }
      }
      app.Terminate();
      return false;
    });
  }

  // n idle passes, the clock moving `ms` before each.
  void Idle(int n, uint32_t ms = 0) {
    for (int i = 0; i < n; ++i)
      steps.push_back([this, ms]() -> std::optional<Event> {
        backend.AdvanceClock(ms);
        Event idle;
        idle.kind = kIdle;
        return idle;
      });
  }
  void Send(Event e) {
    steps.push_back([e]() -> std::optional<Event> { return e; });
  }
  // Work done between events, without an idle pass of its own.
  void Do(std::function<void()> work) {
    steps.push_back([work]() -> std::optional<Event> {
      work();
      return std::nullopt;
    });
  }
  static Event Key(Word key, TShiftState shift = 0) {
    Event e;
    e.kind = EventKind::KeyDown;
    e.key = key;
    e.shift = shift;
    return e;
  }
};

}  // namespace zumbra::testing
