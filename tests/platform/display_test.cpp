/*
 * Drives a TDXDraw over a headless backend and checks what reaches the window: its configuration
 * and the pixels of its last frame. The fixture shows the main form, turns automatic
 * initialisation off and logs listener and handler calls in one list, so their relative order can
 * be compared. Each test then sets its options and calls InitializeDisplay itself where it needs a
 * surface.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/errors.h"
#include "toolkit/dx_draw.h"

namespace zumbra {
namespace {

struct DisplayFixture : ::testing::Test {
  testing::HeadlessApp h;
  TDXDraw draw{h.main};
  std::vector<std::string> heard;
  Subscription listening;
  DisplayFixture() {
    draw.AutoInitialize = false;
    draw.OnInitialize = [this] { heard.push_back("init"); };
    draw.OnFinalize = [this] { heard.push_back("final"); };
    listening = draw.SurfaceListeners.Subscribe([this](bool up) { heard.push_back(up ? "up" : "down"); });
    h.main.SetClientWidth(640);
    // One row short of 480, so the 640x480 surface expected below cannot have come from the client
    // size.
    h.main.SetClientHeight(479);
    h.main.Show();
  }
  // Looks the window up on each call, so it reads the configuration left by the latest
  // InitializeDisplay.
  const WindowConfig& Shown() { return h.backend.FindWindow(h.main.Native())->config; }
};

TEST_F(DisplayFixture, FullScreenTakesTheDisplaySizeAndAWindowTheLastReleasedOne) {
  draw.InitializeDisplay();
  EXPECT_TRUE(draw.Initialized());
  EXPECT_EQ(draw.SurfaceWidth(), 640);
  EXPECT_EQ(draw.SurfaceHeight(), 480);
  EXPECT_TRUE(Shown().fullScreen);

  draw.Display.Width = 800;
  draw.Display.Height = 600;
  draw.InitializeDisplay();
  EXPECT_EQ(draw.SurfaceWidth(), 800);

  draw.Options &= ~doFullScreen;
  draw.InitializeDisplay();  // into a window of the size just released
  EXPECT_EQ(draw.SurfaceWidth(), 800);
  EXPECT_EQ(draw.SurfaceHeight(), 600);
  EXPECT_FALSE(Shown().fullScreen);
  EXPECT_EQ(Shown().clientWidth, 800);
  // Every re-initialisation releases first; listeners hear before the owner's handlers.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"up", "init", "down", "final", "up", "init", "down", "final", "up", "init"}));
}

TEST_F(DisplayFixture, AModeThatCannotBeSetRaisesTheDisplayError) {
  h.backend.RefuseFullScreen(true);
  draw.Display.Width = 800;
  draw.Display.Height = 600;
  try {
    draw.InitializeDisplay();
    // Reached only when nothing is thrown; without it a silent success would pass this block.
    FAIL() << "no error";
  } catch (const EDirectDrawError& e) {
    EXPECT_STREQ(e.what(), "Display mode cannot be changed (800x600 16bit)");
  }
  EXPECT_FALSE(draw.Initialized());
  EXPECT_FALSE(draw.SurfaceReady());
}

TEST_F(DisplayFixture, FinalizingAReleasedDisplayDoesNothing) {
  draw.FinalizeDisplay();
  EXPECT_TRUE(heard.empty());
}

TEST_F(DisplayFixture, PresentedFramesReachTheWindowWithOverlaysOnTop) {
  draw.InitializeDisplay();
  draw.Surface().Fill(Rgb565(0, 0, 255));
  draw.PresentFrame();
  const Surface16& frame = h.backend.FindWindow(h.main.Native())->frame;
  EXPECT_EQ(frame.At(0, 0), Rgb565(0, 0, 255));

  TForm dialog(h.app, "Dialog", "Dialog", TForm::Kind::Overlay);
  dialog.Color = clWhite;
  // Centred on 640x480, 100x50 covers x 270 to 369 and y 215 to 264: (320, 240) falls inside it
  // and (0, 0) outside.
  dialog.SetClientWidth(100);
  dialog.SetClientHeight(50);
  dialog.Show();
  draw.PresentFrame();
  const Surface16& withDialog = h.backend.FindWindow(h.main.Native())->frame;
  EXPECT_EQ(withDialog.At(320, 240), Rgb565(255, 255, 255));  // centred over the frame
  EXPECT_EQ(withDialog.At(0, 0), Rgb565(0, 0, 255));
  dialog.Hide();
  // No PresentFrame comes after Hide, so hiding alone must bring the blue back to the window.
  EXPECT_EQ(h.backend.FindWindow(h.main.Native())->frame.At(320, 240), Rgb565(0, 0, 255));
}

TEST_F(DisplayFixture, TheNoCursorValueHidesTheSystemPointer) {
  draw.SetCursor(-1);
  draw.InitializeDisplay();
  EXPECT_TRUE(Shown().hideCursor);
}

}  // namespace
}  // namespace zumbra
