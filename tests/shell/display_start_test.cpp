// The very first display of the program: when full screen cannot be had, the error is reported and
// the game opens in a 640x480 window instead, with its timer running and the menu coming up.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "loop/game_state.h"
#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace zumbra {
namespace {

// Runs a fresh program whose user takes one step each time a loop looks for an event; a step
// returns true with an event to hand over, false for an idle pass. The program ends after the
// last step.
class StartRun {
 public:
  using Step = std::function<bool(Event&)>;

  explicit StartRun(bool refuseFullScreen) {
    std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
    backend.RefuseFullScreen(refuseFullScreen);
  }

  void Run(std::vector<Step> steps) {
    size_t next = 0;
    backend.SetEventSource([&](Event& e) {
      if (next == steps.size()) {
        program.App.Terminate();
        return false;
      }
      backend.AdvanceClock(16);
      return steps[next++](e);
    });
    program.Run();
  }

  HeadlessBackend backend;
  Program program{backend};
};

Event Enter() {
  Event e;
  e.kind = EventKind::KeyDown;
  e.key = VK_RETURN;
  return e;
}

TEST(DisplayStart, FullScreenAsItShouldBe) {
  StartRun run(false);
  TDXDraw& draw = run.program.Main->DXDraw;
  run.Run({[&](Event&) {
    EXPECT_TRUE(draw.Initialized());
    EXPECT_TRUE(draw.FullScreen());
    EXPECT_EQ(run.program.App.MessageBoxCount(), 0);
    return false;
  }});
}

// --windowed: the display starts in a window, with no detour through full screen.
TEST(DisplayStart, InAWindowWhenThePlayerAsks) {
  StartRun run(true);  // full screen would be refused, and so report
  TMainForm& main = *run.program.Main;
  main.StartInWindow();
  run.Run({[&](Event&) {
    EXPECT_TRUE(main.DXDraw.Initialized());
    EXPECT_FALSE(main.DXDraw.FullScreen());
    EXPECT_EQ(run.program.App.MessageBoxCount(), 0);
    const HeadlessBackend::Window* window = run.backend.FindWindow(main.Native());
    EXPECT_TRUE(window != nullptr && window->config.visible && !window->config.fullScreen && window->config.bordered);
    return false;
  }});
}

TEST(DisplayStart, TheWindowsHaveTheGamesIcon) {
  StartRun run(false);
  EXPECT_EQ(run.backend.IconWidth(), 64);
  EXPECT_EQ(run.backend.IconHeight(), 64);
}

TEST(DisplayStart, AWindowWhenFullScreenIsRefused) {
  StartRun run(true);
  TMainForm& main = *run.program.Main;
  bool sawBox = false;
  auto idle = [](Event&) { return false; };
  run.Run({
      // The first loop to ask is the error box's, before any display exists.
      [&](Event& e) {
        sawBox = run.program.App.MessageBoxVisible();
        EXPECT_EQ(run.program.App.MessageBoxText(), "Display mode cannot be changed (640x480 16bit)");
        EXPECT_FALSE(main.DXDraw.Initialized());
        e = Enter();
        return true;
      },
      idle,
      idle,
      idle,
      [&](Event&) {
        EXPECT_FALSE(run.program.App.MessageBoxVisible());
        EXPECT_TRUE(main.DXDraw.Initialized());
        EXPECT_FALSE(main.DXDraw.FullScreen());
        EXPECT_EQ(main.DXDraw.SurfaceWidth(), 640);
        EXPECT_EQ(main.DXDraw.SurfaceHeight(), 480);
        EXPECT_EQ(main.ClientWidth(), 640);
        EXPECT_EQ(main.ClientHeight(), 480);
        EXPECT_TRUE(main.DXTimer.Enabled());
        const HeadlessBackend::Window* window = run.backend.FindWindow(main.Native());
        EXPECT_TRUE(window != nullptr && window->config.visible && !window->config.fullScreen);
        // The ticks have begun the menu's reveal.
        EXPECT_EQ(Game.CurScreen, ScreenMenu);
        EXPECT_EQ(Game.FadeRising, 1);
        EXPECT_GT(Game.FadeLevel, 0);
        return false;
      },
  });
  EXPECT_TRUE(sawBox);
  EXPECT_EQ(run.program.App.MessageBoxCount(), 1);
}

// The box keeps the game's own words; why the display refused goes to standard error, for whoever
// can mend it. Fails if the reason is dropped and only the box is left.
TEST(DisplayStart, TheDisplaysReasonGoesToStandardError) {
  StartRun run(true);
  ::testing::internal::CaptureStderr();
  run.Run({[&](Event& e) {
    e = Enter();
    return true;
  }});
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the display cannot be made: full screen refused"), std::string::npos) << said;
  EXPECT_NE(said.find("Display mode cannot be changed (640x480 16bit)"), std::string::npos) << said;
}

}  // namespace
}  // namespace zumbra
