#pragma once
// The message loop: one event at a time to the active window, and when none is waiting, an idle
// pass that fires the frame timer. Modal forms run the same loop nested. Activation and
// deactivation of the application, and the error box: an exception thrown by a handler or a frame
// tick is caught here, its text shown in a message box, and the loop goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/errors.h"
#include "toolkit/font_cache.h"
#include "toolkit/handler_list.h"
#include "toolkit/window_compositor.h"

namespace zumbra {

class TForm;
class TMessageForm;

class Application {
 public:
  explicit Application(Backend& backend);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& GetBackend() { return backend_; }
  FontCache& Fonts() { return fonts_; }

  // Forms register themselves; the first one is the main window.
  void AddForm(TForm* form);
  void RemoveForm(TForm* form);
  TForm* MainForm() const { return mainForm_; }
  // The form that hears of the program's activation: the innermost modal form, else the main window.
  TForm* ActiveForm() const;
  // The form that takes the keys: the innermost modal form, else the main window when it is on
  // screen, else the window of ours that is (the loading window after a failed loading).
  TForm* FocusedForm() const;

  // Shows the main window and runs the loop until the program ends.
  void Run();
  // Ends the program: every loop, nested ones included, stops at its next turn. The first
  // ending's status is the program's exit status.
  void Terminate(int exitCode = 0) {
    if (!terminated_) exitCode_ = exitCode;
    terminated_ = true;
  }
  bool Terminated() const { return terminated_; }
  // For a long stretch of work inside a handler, which takes no events meanwhile (the loading of
  // the pictures): a request to end the program that came in the meantime is carried out now, as
  // the loop would carry it out; true once the program is ending.
  bool QuitRequested();
  // For a wait inside a handler on something outside the program (a save waiting for another
  // game's to end): the windows live on meanwhile, answering the window system and drawing their
  // frames as the idle pass draws them, while the player's events wait for the loop, in order.
  void KeepAlive();
  int ExitCode() const { return exitCode_; }

  int ShowModal(TForm& form);
  // The standard information box; returns when the player has dismissed it.
  void ShowMessage(const std::string& text);
  // The standard error box; its text also goes to standard error, for whoever started the program.
  void ShowException(const std::string& text) { ShowException(text, text); }
  // The box shows `boxText` and standard error gets `logText` (an error of the game's own, told
  // to the player in the game's language and to the log in English).
  void ShowException(const std::string& logText, const std::string& boxText);
  void ShowException(const std::exception& error) { ShowException(error.what(), BoxTextOf(error)); }
  int MessageBoxCount() const { return messageBoxCount_; }
  const std::string& MessageBoxText() const;  // empty when none is open
  bool MessageBoxVisible() const { return !messageBoxes_.empty(); }

  bool Active() const { return active_; }
  // Handlers of the application's own events.
  HandlerList<void()> OnActivate;
  HandlerList<void()> OnDeactivate;
  HandlerList<void()> OnMusicEnd;
  // Work for the idle pass. Each returns how many milliseconds may pass before it wants the next
  // pass (0: at once), or kNoDeadline when only an event can give it work. The loop sleeps in
  // the backend for the shortest of these, or until an event arrives.
  static constexpr int kNoDeadline = -1;
  HandlerList<int()> OnIdle;

  // Presents a frame of a window with the overlays that stand over it.
  void PresentWindowFrame(TForm& window, const Surface16& frame);
  // Shows the window again with its overlays as they are now (an overlay changed).
  void RefreshWindow(TForm& window);
  // The window an overlay stands over: the main window when it is on screen, else the first
  // other window that is.
  TForm* OverlayHost() const;

 private:
  void RunLoop(const std::function<bool()>& done);
  void Dispatch(const Event& event);
  int Idle();
  void Guarded(const std::function<void()>& work);
  void SetActive(bool active);
  TForm* FormOfWindow(NativeWindow window) const;
  // The overlay forms standing over the window, bottom first: none unless it is the overlay host.
  std::vector<TForm*> OverlaysOver(const TForm& window) const;

  Backend& backend_;
  FontCache fonts_;
  WindowCompositor compositor_;
  std::vector<TForm*> forms_;
  TForm* mainForm_ = nullptr;
  std::vector<TForm*> modalStack_;
  const TForm* opening_ = nullptr;  // a modal form between coming up and its activation
  std::vector<const TMessageForm*> messageBoxes_;
  int messageBoxCount_ = 0;
  bool terminated_ = false;
  int exitCode_ = 0;
  bool active_ = false;
  bool showingError_ = false;
};

}  // namespace zumbra
