#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "headless_fixture.h"
#include "toolkit/dx_timer.h"

namespace zumbra {
namespace {

TEST(RoundedFrameRate, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    uint32_t frames, elapsed;
    int expected;
  };
  for (const Case& c : std::vector<Case>{{63, 1008, 62},  // 62.5
                                         {125, 1000, 125},
                                         {1, 2000, 0},    // 0.5
                                         {3, 2000, 2},    // 1.5
                                         {5, 2000, 2},    // 2.5
                                         {7, 2000, 4},    // 3.5
                                         {61, 1001, 61},  // 60.94
                                         {0, 1000, 0}}) {
    EXPECT_EQ(RoundedFrameRate(c.frames, c.elapsed), c.expected) << c.frames << " in " << c.elapsed;
  }
}

struct TimerFixture : ::testing::Test {
  testing::HeadlessApp h;
  TDXTimer timer{h.app};
  std::vector<int32_t> lags;
  TimerFixture() {
    timer.SetInterval(0);
    timer.OnTimer = [this](int32_t lag) { lags.push_back(lag); };
  }
};

TEST_F(TimerFixture, EnablingRestartsTheClockButEnablingAgainDoesNot) {
  h.backend.SetClock(1000);
  timer.SetEnabled(true);  // the clock starts here
  h.Idle(1, 30);
  h.Do([this] { timer.SetEnabled(true); });  // already on: the clock keeps running
  h.Idle(1, 20);
  h.Do([this] { timer.SetEnabled(false); });
  h.Idle(1, 500);  // off: no tick
  h.Do([this] { timer.SetEnabled(true); });
  h.Idle(1, 7);  // counts from the new start only
  h.app.Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{30, 20, 7}));
}

TEST_F(TimerFixture, IntervalHoldsTicksBackAndDividesTheLag) {
  timer.SetInterval(5);
  timer.SetEnabled(true);
  h.Idle(1, 4);   // 4 ms: too early
  h.Idle(1, 1);   // 5 ms: tick, lag 1
  h.Idle(1, 9);   // lag 1
  h.Idle(1, 10);  // lag 2
  h.app.Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{1, 1, 2}));
}

TEST_F(TimerFixture, NoTimeAtAllStillCountsOne) {
  timer.SetEnabled(true);
  h.Idle(3, 0);
  h.app.Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(TimerFixture, ActivationReachesTheTimersHandlers) {
  std::vector<std::string> seen;
  timer.OnActivate = [&] { seen.push_back("activate"); };
  timer.OnDeactivate = [&] { seen.push_back("deactivate"); };
  Event off, on;
  off.kind = EventKind::Deactivate;
  on.kind = EventKind::Activate;
  h.Send(off);
  h.Send(off);  // no change, nothing heard
  h.Send(on);
  h.app.Run();
  // Showing the main window activates the program first.
  EXPECT_EQ(seen, (std::vector<std::string>{"activate", "deactivate", "activate"}));
}

// Between ticks the loop sleeps in the backend until the next tick is due: never faster than the
// display shows frames, also when a tick draws nothing, and for as long as it takes while the
// timer is off. A loop that asks for no sleep spins a core; the waits it asks of the backend
// show it.
TEST_F(TimerFixture, TheLoopSleepsUntilTheNextTickIsDue) {
  h.backend.SetFrameInterval(16);
  timer.SetEnabled(true);
  h.Idle(1, 5);   // 5 ms: not due; sleep the 11 left
  h.Idle(1, 11);  // due: tick with lag 16; sleep a whole frame
  h.Idle(1, 20);  // late: tick at once with the whole lag
  h.Do([this] { timer.SetEnabled(false); });
  h.Idle(1, 16);  // off: sleep until an event
  h.app.Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{16, 20}));
  EXPECT_EQ(h.backend.Waits(), (std::vector<int>{11, 16, 16, Application::kNoDeadline}));
}

TEST_F(TimerFixture, AnIntervalLongerThanAFrameSetsTheSleep) {
  h.backend.SetFrameInterval(16);
  timer.SetInterval(40);
  timer.SetEnabled(true);
  h.Idle(1, 30);
  h.Idle(1, 10);
  h.app.Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{1}));
  EXPECT_EQ(h.backend.Waits(), (std::vector<int>{10, 40}));
}

// A timer that goes leaves nothing of itself in the application's handler lists. A handler left
// behind has the next idle pass call into the freed timer.
TEST(TimerLifetime, ATimerGoneLeavesNoHandlerBehind) {
  testing::HeadlessApp h;
  const size_t idle = h.app.OnIdle.Size(), on = h.app.OnActivate.Size(), off = h.app.OnDeactivate.Size();
  std::optional<TDXTimer> timer(std::in_place, h.app);
  EXPECT_EQ(h.app.OnIdle.Size(), idle + 1);
  timer.reset();
  EXPECT_EQ(h.app.OnIdle.Size(), idle);
  EXPECT_EQ(h.app.OnActivate.Size(), on);
  EXPECT_EQ(h.app.OnDeactivate.Size(), off);
  h.Idle(2);
  h.app.Run();  // idle passes with the timer gone
  EXPECT_EQ(h.idlePasses, 2);
}

}  // namespace
}  // namespace zumbra
