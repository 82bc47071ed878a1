#include "toolkit/application.h"

#include <algorithm>

#include "platform/log.h"
#include "toolkit/form.h"
#include "toolkit/message_box.h"

namespace zumbra {

Application::Application(Backend& backend) : backend_(backend), compositor_(backend, fonts_) {}

Application::~Application() = default;

void Application::AddForm(TForm* form) {
  forms_.push_back(form);
  if (!mainForm_) mainForm_ = form;
}

void Application::RemoveForm(TForm* form) {
  std::erase(forms_, form);
  std::erase(modalStack_, form);
  compositor_.Forget(*form);
  if (mainForm_ == form) mainForm_ = nullptr;
}

TForm* Application::ActiveForm() const { return modalStack_.empty() ? mainForm_ : modalStack_.back(); }

TForm* Application::FocusedForm() const {
  if (!modalStack_.empty()) return modalStack_.back();
  if (TForm* shown = OverlayHost()) return shown;
  return mainForm_;
}

TForm* Application::OverlayHost() const {
  if (mainForm_ && mainForm_->ShownOnScreen()) return mainForm_;
  for (TForm* form : forms_)
    if (form->ShownOnScreen()) return form;
  return nullptr;
}

void Application::Run() {
  if (!mainForm_) return;
  Guarded([this] { mainForm_->Show(); });
  SetActive(true);
  // A program that ended in its first activation does not bring its display up.
  if (terminated_) return;
  mainForm_->OnAfterShow.ForEach([this](const auto& hook) { Guarded(hook); });
  RunLoop([] { return false; });
}

void Application::RunLoop(const std::function<bool()>& done) {
  while (!terminated_ && !done()) {
    Event event;
    bool got = false;
    Guarded([&] { got = backend_.PollEvent(event); });
    if (got) {
      Guarded([&] { Dispatch(event); });
      continue;
    }
    if (terminated_ || done()) break;
    int wait = 0;  // after a failed pass, look again at once
    Guarded([&] { wait = Idle(); });
    if (wait != 0 && !terminated_ && !done()) Guarded([&] { backend_.WaitEvent(wait); });
  }
}

int Application::Idle() {
  int wait = kNoDeadline;
  OnIdle.ForEach([&](const auto& handler) {
    const int want = handler();
    if (want >= 0 && (wait < 0 || want < wait)) wait = want;
  });
  return wait;
}

void Application::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException("Unknown error", "Неизвестная ошибка");
  }
}

int Application::ShowModal(TForm& form) {
  form.ModalResult = mrNone;
  form.modal_ = true;
  modalStack_.push_back(&form);
  // The form comes into view with its first whole paint: what its activation sets up (the name
  // entry's picture and the place it names) is in the first frame that shows it, never a frame
  // later over a bare form.
  const TForm* outer = opening_;
  opening_ = &form;
  form.Show();
  Guarded([&] { form.Activate(); });
  opening_ = outer;
  form.Repaint();
  // However the form is closed (its own code, Enter, the window system), its close handler runs
  // and may keep it open.
  for (;;) {
    RunLoop([&] { return form.ModalResult != mrNone || !form.Visible(); });
    if (form.ModalResult == mrNone) form.ModalResult = mrCancel;
    if (terminated_ || !form.OnClose) break;
    TCloseAction action = TCloseAction::caHide;
    Guarded([&] { form.OnClose(action); });
    if (action != TCloseAction::caNone) break;
    form.ModalResult = mrNone;
  }
  form.modal_ = false;
  std::erase(modalStack_, &form);
  form.Hide();
  // The window beneath takes the focus back, and hears of it: the next modal form out, else the
  // main window when it is on screen, else whichever window of ours is (the loading window after
  // a failed loading, which must not start the loading again by itself).
  if (!terminated_) {
    TForm* next = !modalStack_.empty() ? modalStack_.back() : OverlayHost();
    if (next) Guarded([&] { next->Activate(); });
  }
  return form.ModalResult;
}

void Application::ShowMessage(const std::string& text) {
  if (showingError_ && messageBoxes_.size() > 8) return;  // an error loop must not nest without end
  // Drawn over the window beneath when it fits there, else as a small window of its own.
  TForm* host = OverlayHost();
  const Surface16* hostFrame = host ? compositor_.LastFrame(*host) : nullptr;
  MessageLayout layout = LayOutMessage(fonts_, text);
  const bool fits = hostFrame && layout.width <= hostFrame->Width() && layout.height <= hostFrame->Height();
  TMessageForm box(*this, text, std::move(layout), fits ? TForm::Kind::Overlay : TForm::Kind::Window);
  ++messageBoxCount_;
  messageBoxes_.push_back(&box);
  const bool wasShowing = showingError_;
  showingError_ = true;
  box.ShowModal();
  showingError_ = wasShowing;
  messageBoxes_.pop_back();
}

void Application::ShowException(const std::string& logText, const std::string& boxText) {
  LogLine(logText);
  ShowMessage(boxText);
}

const std::string& Application::MessageBoxText() const {
  static const std::string none;
  return messageBoxes_.empty() ? none : messageBoxes_.back()->Text();
}

bool Application::QuitRequested() {
  if (!terminated_ && backend_.TakeQuitRequest()) {
    Event quit;
    quit.kind = EventKind::Quit;
    Dispatch(quit);
  }
  return terminated_;
}

void Application::KeepAlive() {
  Guarded([this] { backend_.KeepResponding(); });
  Guarded([this] { Idle(); });
}

void Application::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  (active ? OnActivate : OnDeactivate).ForEach([this](const auto& handler) { Guarded(handler); });
  if (active) {
    if (TForm* form = ActiveForm()) Guarded([form] { form->Activate(); });
  }
}

TForm* Application::FormOfWindow(NativeWindow window) const {
  for (TForm* form : forms_)
    if (form->Native() == window && window != 0) return form;
  return nullptr;
}

void Application::Dispatch(const Event& event) {
  TForm* active = FocusedForm();
  switch (event.kind) {
    case EventKind::KeyDown:
      if (active) active->KeyDown(event.key, event.shift);
      break;
    case EventKind::KeyPress:
      if (active) active->KeyPress(event.ch);
      break;
    case EventKind::MouseMove:
    case EventKind::MouseDown: {
      TForm* target = FormOfWindow(event.window);
      int x = event.x, y = event.y;
      if (!modalStack_.empty()) {
        TForm* modal = modalStack_.back();
        if (modal->FormKind() == TForm::Kind::Overlay) {
          TForm* host = OverlayHost();
          if (target != host || !host) return;
          int ox = 0, oy = 0;
          const Surface16* frame = compositor_.LastFrame(*host);
          if (!frame) return;
          WindowCompositor::OverlayOrigin(*modal, *frame, ox, oy);
          x -= ox;
          y -= oy;
        } else if (target != modal) {
          return;  // the other windows wait while a modal window is open
        }
        target = modal;
      }
      if (!target) return;
      if (event.kind == EventKind::MouseMove)
        target->MouseMove(event.shift, x, y);
      else
        target->MouseDown(event.button, event.shift, x, y);
      break;
    }
    case EventKind::Quit:
      // The session ends or someone asks the program to go: it goes, however many windows
      // stand open, just as when its main window is closed. The windows open over it are closed
      // first, the top one first, each as the window system would close it: what a window keeps
      // when it closes (the name entry saves the result under the name as typed) is kept.
      for (TForm* form : std::vector<TForm*>(modalStack_.rbegin(), modalStack_.rend())) {
        if (form->OnClose) {
          TCloseAction action = TCloseAction::caHide;
          Guarded([&] { form->OnClose(action); });
        }
      }
      if (mainForm_) mainForm_->Close();
      Terminate();
      break;
    case EventKind::Close: {
      TForm* target = modalStack_.empty() ? FormOfWindow(event.window) : modalStack_.back();
      if (!target) target = mainForm_;
      if (target) target->Close();
      break;
    }
    case EventKind::Activate: SetActive(true); break;
    case EventKind::Deactivate: SetActive(false); break;
    case EventKind::MusicEnd: OnMusicEnd(); break;
    case EventKind::Expose:
      if (TForm* form = FormOfWindow(event.window)) RefreshWindow(*form);
      break;
  }
}

std::vector<TForm*> Application::OverlaysOver(const TForm& window) const {
  std::vector<TForm*> overlays;
  if (OverlayHost() != &window) return overlays;
  for (TForm* form : forms_)
    if (form->FormKind() == TForm::Kind::Overlay && form->Visible() && !form->modal_) overlays.push_back(form);
  for (TForm* form : modalStack_)
    if (form->FormKind() == TForm::Kind::Overlay && form != opening_) overlays.push_back(form);
  return overlays;
}

void Application::PresentWindowFrame(TForm& window, const Surface16& frame) {
  compositor_.Present(window, frame, OverlaysOver(window));
}

void Application::RefreshWindow(TForm& window) { compositor_.Refresh(window, OverlaysOver(window)); }

}  // namespace zumbra
