#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/errors.h"
#include "toolkit/controls.h"
#include "toolkit/dx_timer.h"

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

// A modal overlay is first shown as its activation paints it (the name entry with its picture and
// its place). Fails if one frame shows it as it was before its activation, over the window.
TEST(Application, AModalOverlayComesIntoViewWhollyPainted) {
  testing::HeadlessApp h;
  h.main.SetClientWidth(200);
  h.main.SetClientHeight(100);
  h.main.Color = clBlack;
  h.main.Show();
  TForm dialog(h.app, "Dialog", "Dialog", TForm::Kind::Overlay);
  dialog.SetClientWidth(100);
  dialog.SetClientHeight(50);
  constexpr TColor kBare = 0x0000FF, kPainted = 0x00FF00;
  dialog.Color = kBare;
  auto centre = [&] { return h.backend.FindWindow(h.main.Native())->frame.At(100, 50); };
  uint16_t duringActivation = 1, afterwards = 1;
  dialog.OnActivate = [&] {
    duringActivation = centre();
    dialog.Color = kPainted;
  };
  h.Do([&] { dialog.ShowModal(); });
  h.Do([&] {
    afterwards = centre();
    dialog.ModalResult = mrOk;
  });
  h.app.Run();
  EXPECT_EQ(duringActivation, ColorTo565(clBlack));
  EXPECT_EQ(afterwards, ColorTo565(kPainted));
}

// The edit box with the focus on a modal overlay is told to the backend where it lies in the
// window's frame (so that a phone's keyboard can come up over it), once as it comes, with its text
// then, and taken away as the overlay closes. Fails if the place is the overlay's own rather than
// the frame's, if every typed letter tells the box again, or if the box outlives its window.
TEST(Application, TheFocusedEditBoxIsToldWhereItLiesInTheFrame) {
  testing::HeadlessApp h;
  h.main.SetClientWidth(800);
  h.main.SetClientHeight(600);
  h.main.Show();
  TForm dialog(h.app, "Dialog", "Dialog", TForm::Kind::Overlay);
  dialog.SetClientWidth(300);
  dialog.SetClientHeight(200);
  TEdit edit;
  edit.Left = 32, edit.Top = 152, edit.Width = 250, edit.Height = 20, edit.MaxLength = 10;
  edit.SetText("Вася");
  dialog.AddControl(&edit);
  dialog.ActiveControl = &edit;
  dialog.KeyPreview = true;
  dialog.OnKeyDown = [&](Word& key, TShiftState) {
    if (key == VK_RETURN) dialog.ModalResult = mrOk;
  };
  std::vector<TextBox> whileOpen;
  h.Do([&] { dialog.ShowModal(); });
  Event letter;
  letter.kind = EventKind::KeyPress;
  letter.ch = U'П';
  h.Send(letter);
  h.Do([&] { whileOpen = h.backend.TextBoxes(); });
  h.Send(testing::HeadlessApp::Key(VK_RETURN));
  h.Idle(1);
  h.app.Run();
  const TextBox told{h.main.Native(), 250 + 32, 200 + 152, 250, 20, "Вася", 10};
  EXPECT_EQ(whileOpen, std::vector<TextBox>{told});
  EXPECT_EQ(edit.Text(), "П");
  EXPECT_EQ(h.backend.TextBoxes(), (std::vector<TextBox>{told, TextBox{}}));
}

TEST(Application, ClosingTheMainWindowEndsEveryLoop) {
  testing::HeadlessApp h;
  TForm dialog(h.app, "Dialog", "Dialog", TForm::Kind::Overlay);
  bool returned = false, closed = false;
  int idleAfterClose = 0;
  Subscription idle = h.app.OnIdle.Subscribe([&] {
    idleAfterClose += closed;
    return Application::kNoDeadline;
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

// An error while taking the next event (the backend, or whoever plays the user) is shown like any
// other, and the loop goes on. Fails if the error escapes the loop and ends the program.
TEST(Application, AnErrorWhileTakingAnEventIsShownAndTheLoopGoesOn) {
  testing::HeadlessApp h;
  int keys = 0;
  h.main.KeyPreview = true;
  h.main.OnKeyDown = [&](Word&, TShiftState) { ++keys; };
  h.Do([] { throw std::runtime_error("the event queue broke"); });
  h.Do([&] { EXPECT_EQ(h.app.MessageBoxText(), "the event queue broke"); });
  h.Send(testing::HeadlessApp::Key(VK_RETURN));  // dismisses the box
  h.Send(testing::HeadlessApp::Key('A'));
  h.app.Run();
  EXPECT_EQ(h.app.MessageBoxCount(), 1);
  EXPECT_EQ(keys, 1);
}

// The error box speaks the player's language for the game's own errors and for a lack of memory,
// while standard error keeps the English line; the window library's own errors keep their one
// text in both. Fails if an English log line reaches the box, or a translation reaches the log.
TEST(Application, TheGameOwnErrorsAreShownInRussianAndLoggedInEnglish) {
  struct Case {
    std::function<void()> raise;
    const char* box;
    const char* log;
  };
  const std::vector<Case> cases = {
      {[] { throw EGameError("Cannot find the game's pictures", "Не найдена папка с данными игры"); },
       "Не найдена папка с данными игры", "Cannot find the game's pictures"},
      {[] { throw std::bad_alloc(); }, "Не хватает памяти.", "std::bad_alloc"},
      {[] { throw 42; }, "Неизвестная ошибка", "Unknown error"},
      {[] { throw EFOpenError("Cannot open file \"data\\au.bmp\". No such file or directory"); },
       "Cannot open file \"data\\au.bmp\". No such file or directory",
       "Cannot open file \"data\\au.bmp\". No such file or directory"},
  };
  for (const Case& c : cases) {
    testing::HeadlessApp h;
    std::string shown;
    ::testing::internal::CaptureStderr();
    h.Do(c.raise);
    h.Do([&] { shown = h.app.MessageBoxText(); });
    h.Send(testing::HeadlessApp::Key(VK_RETURN));
    h.app.Run();
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, c.box);
    EXPECT_NE(logged.find(c.log), std::string::npos) << logged;
    if (std::string(c.box) != c.log) {
      EXPECT_EQ(logged.find(c.box), std::string::npos) << logged;
    }
  }
}

// A request to quit from outside ends the program at once, whatever dialogs stand open, with the
// main window's own close. Fails if the request closes only the innermost dialog.
TEST(Application, AQuitRequestEndsTheProgramThroughEveryOpenDialog) {
  testing::HeadlessApp h;
  TForm dialog(h.app, "Dialog", "Dialog", TForm::Kind::Overlay);
  int mainCloses = 0, idleAfterQuit = 0;
  bool quit = false;
  h.main.OnClose = [&](TCloseAction&) { ++mainCloses; };
  Subscription idle = h.app.OnIdle.Subscribe([&] {
    idleAfterQuit += quit;
    return Application::kNoDeadline;
  });
  h.Do([&] { dialog.ShowModal(); });
  h.Do([&] { h.app.ShowMessage("a box over the dialog"); });
  h.Do([&] { quit = true; });
  Event e;
  e.kind = EventKind::Quit;
  h.Send(e);
  h.Idle(3);
  h.app.Run();
  EXPECT_TRUE(h.app.Terminated());
  EXPECT_EQ(mainCloses, 1);
  EXPECT_EQ(idleAfterQuit, 0);
  EXPECT_EQ(h.app.ExitCode(), 0);
}

// The end of the session closes the open dialogs, the top one first, each as the window system
// would close it: what a dialog keeps when it closes is kept. Then the program ends.
TEST(Application, AQuitRequestClosesTheOpenDialogsFirst) {
  testing::HeadlessApp h;
  TForm lower(h.app, "Lower", "Lower", TForm::Kind::Overlay);
  TForm upper(h.app, "Upper", "Upper", TForm::Kind::Overlay);
  std::vector<std::string> closed;
  lower.OnClose = [&](TCloseAction&) { closed.push_back("lower"); };
  upper.OnClose = [&](TCloseAction&) { closed.push_back("upper"); };
  h.Do([&] { lower.ShowModal(); });
  h.Do([&] { upper.ShowModal(); });
  Event e;
  e.kind = EventKind::Quit;
  h.Send(e);
  h.app.Run();
  EXPECT_EQ(closed, (std::vector<std::string>{"upper", "lower"}));
  EXPECT_EQ(h.app.ExitCode(), 0);
}

// A handler that waits on something outside the program keeps it alive: the frames go on, and
// the player's events wait for the loop, which takes them in order once the handler is done.
TEST(Application, AWaitInsideAHandlerKeepsTheFramesGoingAndTheEventsWaiting) {
  testing::HeadlessApp h;
  TDXTimer timer(h.app);
  timer.SetInterval(0);
  int ticks = 0;
  timer.OnTimer = [&](int32_t) { ++ticks; };
  timer.SetEnabled(true);
  std::vector<Word> keys;
  int ticksInWait = 0;
  h.main.KeyPreview = true;
  h.main.OnKeyDown = [&](Word& key, TShiftState) {
    keys.push_back(key);
    if (key != 'W') return;
    const int before = ticks;
    for (int i = 0; i < 3; ++i) {
      h.backend.AdvanceClock(16);
      h.app.KeepAlive();
    }
    ticksInWait = ticks - before;
  };
  h.Send(testing::HeadlessApp::Key('W'));
  h.Send(testing::HeadlessApp::Key('A'));
  h.app.Run();
  EXPECT_EQ(ticksInWait, 3);
  EXPECT_EQ(keys, (std::vector<Word>{'W', 'A'}));
}

TEST(HandlerList, HandlersComeAndGoWithTheirSubscriptions) {
  HandlerList<void(int)> list;
  std::vector<std::string> heard;
  Subscription a = list.Subscribe([&](int n) { heard.push_back("a" + std::to_string(n)); });
  Subscription b, c;
  // b removes c and itself and adds d while the list walks: c is not called, d waits its turn.
  Subscription d;
  b = list.Subscribe([&](int n) {
    heard.push_back("b" + std::to_string(n));
    c.Reset();
    d = list.Subscribe([&](int m) { heard.push_back("d" + std::to_string(m)); });
    b.Reset();
  });
  c = list.Subscribe([&](int n) { heard.push_back("c" + std::to_string(n)); });
  list(1);
  list(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "d2"}));
  a.Reset();
  d.Reset();
  EXPECT_EQ(list.Size(), 0u);
  // A subscription that outlives its list is harmless.
  Subscription late;
  {
    HandlerList<void()> shortLived;
    late = shortLived.Subscribe([] {});
  }
  late.Reset();
}

}  // namespace
}  // namespace zumbra
