#pragma once
// The main window and every component the game works through. Its handlers are here, in the
// shell, where every subsystem meets: start-up and activation, the frame tick, the mouse and keys,
// display modes and loading. Each hands the subsystems below only what they work with (the
// pictures and the surface, the play field, the menu context), so they never reach back up here.
#include <cstdint>

#include "menus/menu_context.h"
#include "play/play_field.h"
#include "toolkit/blended_text_cache.h"
#include "toolkit/controls.h"
#include "toolkit/dx_draw.h"
#include "toolkit/dx_input.h"
#include "toolkit/dx_timer.h"
#include "toolkit/form.h"
#include "toolkit/image_list.h"
#include "toolkit/media_player.h"
#include "toolkit/sprites.h"
#include "toolkit/wave_list.h"

namespace zumbra {

class TForm1;
class TForm2;

class TMainForm : public TForm {
 public:
  // The name-entry and loading windows, made after this one; the program sets them as it makes
  // them.
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;

  explicit TMainForm(Application& app);
  ~TMainForm() override;

  // Components, in the order of their declaration.
  TDXTimer DXTimer;
  TDXDraw DXDraw;
  TDXSpriteEngine DXSpriteEngine;
  TDXInput DXInput;
  TDXImageList ImageList;
  TDXWaveList DXWaveList;
  TDXSound DXSound;
  TLabel Label1;  // hidden: carries the last code typed into the cheat console
  TMediaPlayer MediaPlayer1;

  // What the sprites of play reach through: the pictures, the sprite engine, the client size, the
  // next wave and the sounds.
  PlayField Field;
  // What the menus and dialogs reach through. The program fills in the console's opening once
  // the console exists.
  MenuContext Menus;
  // The read-out's and the overlay's texts as last blended, copied back while nothing under them
  // changed.
  BlendedTextCache KeptTexts;

  // Handlers.
  void FormCreate();
  void FormActivate();
  void FormKeyDown(Word& key, TShiftState shift);
  void FormKeyPress(char32_t& key);
  void DXDrawInitialize();
  void DXDrawFinalize();
  void DXDrawMouseMove(TShiftState shift, int x, int y);
  void DXDrawMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void DXTimerActivate();
  void DXTimerDeactivate();
  void DXTimerTimer(int32_t lagCount);
  void MediaPlayer1Notify();

  // The music player's play and stop, for the game's calls.
  void PlayMusic();
  void StopMusic();

  // The routines of the hidden buttons, which the game calls by name.
  void Button1Click();  // load the pictures
  void Button2Click();  // spawn a wave of targets
  void Button3Click();  // switch to 800x600
  void Button4Click();  // switch to 640x480

  // Alt+Enter: full screen to window or back, keeping the size.
  void ToggleFullScreen();

  // The two sound effects and the force-feedback effect, stored with the window.
  void CreateSoundsAndEffects();

  // The loading window's progress bar moves on by n.
  void GaugeStep(int n);

  // Started where there is no data folder, the game says where it looked and ends (status 1):
  // false then.
  bool DataFolderFound();

  // The player asked for a window from the start: the display starts in one, as after Alt+Enter.
  void StartInWindow() { IntoWindow(); }

 private:
  void SwitchDisplaySize(int width, int height);
  // The window's look and the display's options for full screen, or for a window of the
  // display's present size; the display itself is made afterwards.
  void IntoFullScreen();
  void IntoWindow();
  // Makes the display; where full screen cannot be had, makes a window instead and reports.
  void InitializeOrFallBack();
  // After the display's first start: a window when full screen could not be had.
  void DisplayStartFallback();
  Subscription displayStartFallback_;
};

}  // namespace zumbra
