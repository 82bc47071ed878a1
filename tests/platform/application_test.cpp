#include <gtest/gtest.h>

#include <stdexcept>

#include "headless_fixture.h"
#include "platform/dx_timer.h"

namespace zumbra {
namespace {

TEST(Application, AnErrorInAHandlerIsShownAndTheLoopGoesOn) {
  testing::HeadlessApp h;
  std::string shown;
  int keysAfter = 0;
  h.main.KeyPreview = true;
  h.main.OnKeyDown = [&](Word& key, TShiftState) {
    if (key == 'X') throw std::runtime_error("Image 'x' not found");
    ++keysAfter;
  };
  h.Send(testing::HeadlessApp::Key('X'));
  // Now inside the error box's own loop.
  h.Do([&] {
    shown = h.app.MessageBoxText();
    EXPECT_TRUE(h.app.MessageBoxVisible());
  });
  h.Send(testing::HeadlessApp::Key('A'));  // the box has the keys: the window does not hear this
  h.Send(testing::HeadlessApp::Key(VK_RETURN));
  h.Send(testing::HeadlessApp::Key('B'));
  h.app.Run();
  EXPECT_EQ(shown, "Image 'x' not found");
  EXPECT_EQ(h.app.MessageBoxCount(), 1);
  EXPECT_FALSE(h.app.MessageBoxVisible());
  EXPECT_EQ(keysAfter, 1);
}

TEST(Application, AnErrorInATickIsShownAndTheTimerKeepsFiring) {
  testing::HeadlessApp h;
  TDXTimer timer(h.app);
  timer.SetInterval(0);
  int ticks = 0;
  timer.OnTimer = [&](int32_t) {
    if (++ticks == 2) throw std::runtime_error("tick failed");
  };
  timer.SetEnabled(true);
  h.Idle(3, 16);
  h.Send(testing::HeadlessApp::Key(VK_ESCAPE));  // dismisses the box
  h.Idle(2, 16);
  h.app.Run();
  EXPECT_EQ(h.app.MessageBoxCount(), 1);
  EXPECT_EQ(ticks, 5);
}

TEST(Application, AModalFormRunsANestedLoopWhoseIdlePassesStillTick) {
  testing::HeadlessApp h;
  TForm dialog(h.app, "Dialog", "Dialog", TForm::Kind::Overlay);
  dialog.SetClientWidth(100);
  dialog.SetClientHeight(50);
  TDXTimer timer(h.app);
  timer.SetInterval(0);
  int ticks = 0, ticksInside = 0, activations = 0;
  h.main.OnActivate = [&] { ++activations; };
  bool opened = false;
  timer.OnTimer = [&](int32_t) {
    ++ticks;
    if (ticks == 2 && !opened) {
      opened = true;
      const int before = ticks;
      EXPECT_EQ(dialog.ShowModal(), mrOk);
      ticksInside = ticks - before;  // the ticks that ran behind the dialog
    }
  };
  timer.SetEnabled(true);
  h.Idle(2, 16);  // the second tick opens the dialog
  h.Idle(3, 16);  // three ticks nested inside it
  dialog.KeyPreview = true;
  dialog.OnKeyDown = [&](Word& key, TShiftState) {
    if (key == VK_RETURN) dialog.ModalResult = mrOk;
  };
  h.Send(testing::HeadlessApp::Key(VK_RETURN));
  h.Idle(1, 16);
  h.app.Run();
  EXPECT_EQ(ticksInside, 3);
  EXPECT_EQ(ticks, 6);
  // Once at start, once more when the dialog hands the focus back.
  EXPECT_EQ(activations, 2);
}

TEST(Application, ClosingTheMainWindowEndsEveryLoop) {
  testing::HeadlessApp h;
  TForm dialog(h.app, "Dialog", "Dialog", TForm::Kind::Overlay);
  bool returned = false, closed = false;
  int idleAfterClose = 0;
  h.app.OnIdle.push_back([&] {
    idleAfterClose += closed;
    return false;
  });
  h.Do([&] {
    dialog.ShowModal();
    returned = true;
  });
  h.Do([&] {
    h.main.Close();
    closed = true;
  });
  h.Idle(5);
  h.app.Run();
  EXPECT_TRUE(returned);
  EXPECT_TRUE(h.app.Terminated());
  EXPECT_EQ(idleAfterClose, 0);  // both loops stopped at their next turn
}

}  // namespace
}  // namespace zumbra
