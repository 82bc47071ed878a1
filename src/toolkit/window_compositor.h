#pragma once
// What each window of ours shows: the frame it last drew, with the overlay forms (the modal
// dialogs) drawn centred over it. The window keeps its own frame (the display's back surface, or a
// window's painted content) until it draws the next one, so a dialog that changes can be shown
// again over it at any time. It also tells the backend where the edit box with the focus lies in
// what a window shows, so that a keyboard on the screen can come up over it.
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "toolkit/font_cache.h"

namespace zumbra {

class TForm;

class WindowCompositor {
 public:
  WindowCompositor(Backend& backend, FontCache& fonts) : backend_(backend), fonts_(fonts) {}

  // Shows the window's new frame with the overlays over it.
  void Present(const TForm& window, const Surface16& frame, const std::vector<TForm*>& overlays);
  // Shows the window's last frame again with the overlays as they are now.
  void Refresh(const TForm& window, const std::vector<TForm*>& overlays);
  // The frame the window last drew; null when it has drawn none.
  const Surface16* LastFrame(const TForm& window) const;
  void Forget(const TForm& window);

  // Where an overlay's top-left corner lies over the window's frame: centred.
  static void OverlayOrigin(const TForm& overlay, const Surface16& host, int& x, int& y);

 private:
  struct ShownWindow {
    const TForm* form;
    const Surface16* frame = nullptr;
    Surface16 composed;  // the frame with the overlays, when there are any
  };
  ShownWindow& Shown(const TForm& window);
  void Show(ShownWindow& shown, const std::vector<TForm*>& overlays);
  // The box (or none) the window shows now, told to the backend when it comes, goes or moves.
  void TellTextBox(const TForm& window, const TextBox& box);

  Backend& backend_;
  FontCache& fonts_;
  std::vector<std::unique_ptr<ShownWindow>> shown_;
  TextBox told_;  // the box the backend knows of
};

}  // namespace zumbra
