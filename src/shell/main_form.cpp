#include "shell/main_form.h"

#include "audio/music.h"
#include "audio/sound_effects.h"
#include "loop/game_state.h"
#include "menus/cheat_codes.h"
#include "menus/game_over.h"
#include "menus/info_screens.h"
#include "menus/main_menu.h"
#include "menus/quit_question.h"
#include "play/shots.h"
#include "play/waves.h"
#include "records/records_file.h"
#include "shell/picture_catalogue.h"
#include "toolkit/application.h"
#include "toolkit/random.h"

namespace zumbra {

TMainForm::TMainForm(Application& app)
    : TForm(app, "MainForm", "Zumbra 3!", Kind::Window),
      DXTimer(app),
      DXDraw(*this),
      DXSpriteEngine(DXDraw),
      DXInput(app.GetBackend()),
      ImageList(DXDraw),
      DXWaveList(DXSound),  // the sound device comes next; the list only keeps hold of it here
      DXSound(app.GetBackend()),
      MediaPlayer1(app),
      Field{ImageList,
            DXSpriteEngine.Engine,
            [this] { return ClientWidth(); },
            [this] { return ClientHeight(); },
            [this] { Button2Click(); },
            [this](const char* sound) {
              DXWaveList.PlaySound(DXWaveList.FindSound(sound), false);
              DXInput.StartEffect(DXInput.FindEffect("eff1"));
            }},
      Menus{ImageList,
            DXTimer,
            Label1.Caption,
            [this] { Close(); },
            [this] { PlayMusic(); },
            [this] { Button4Click(); },
            [this](const std::string& text) { App().ShowMessage(text); },
            {}} {
  SetBorderStyle(TBorderStyle::bsNone);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetClientWidth(640);
  SetClientHeight(479);
  KeyPreview = true;
  Color = clBlack;

  DXTimer.SetInterval(0);
  DXTimer.ActiveOnly = false;
  DXTimer.SetEnabled(true);
  DXTimer.OnTimer = [this](int32_t lagCount) { DXTimerTimer(lagCount); };
  DXTimer.OnActivate = [this] { DXTimerActivate(); };
  DXTimer.OnDeactivate = [this] { DXTimerDeactivate(); };

  DXDraw.Display = {640, 480, 16, true, true, false};
  DXDraw.Options = doFullScreen | doAllowReboot | doWaitVBlank | doCenter | doFlip;
  DXDraw.AutoInitialize = true;
  DXDraw.Color = clBlack;
  DXDraw.OnInitialize = [this] { DXDrawInitialize(); };
  DXDraw.OnFinalize = [this] { DXDrawFinalize(); };
  DXDraw.OnMouseMove = [this](TShiftState shift, int x, int y) { DXDrawMouseMove(shift, x, y); };
  DXDraw.OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
    DXDrawMouseDown(button, shift, x, y);
  };

  DXInput.ActiveOnly = true;
  DeclarePictures(ImageList);
  DXSound.AutoInitialize = true;
  CreateSoundsAndEffects();
  Label1.Visible = false;
  MediaPlayer1.Visible = false;
  MediaPlayer1.AutoOpen = false;
  MediaPlayer1.AutoRewind = true;
  MediaPlayer1.Shareable = false;
  MediaPlayer1.OnNotify = [this] { MediaPlayer1Notify(); };

  // Runs after the display's own start, which reports a full screen it cannot have.
  displayStartFallback_ = OnAfterShow.Subscribe([this] { DisplayStartFallback(); });

  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](Word& key, TShiftState shift) { FormKeyDown(key, shift); };
  OnKeyPress = [this](char32_t& key) { FormKeyPress(key); };

  FormCreate();
}

TMainForm::~TMainForm() {
  // Closing the window releases the display, which stops the frame timer.
  DXDraw.FinalizeDisplay();
}

void TMainForm::FormCreate() {
  Game.PrevLevel = 0;
  Game.MusicOn = 0;
  // Out of sight while the pictures load; the loading brings the window back to 0, 0.
  SetLeft(-1000);
  SetTop(-1000);
  // The game draws its own pointer and cross-hair.
  DXDraw.SetCursor(-1);
  RandSeed(App().GetBackend().Milliseconds());
  // A palette serves 256-colour displays only; ours runs at 16 bits per pixel, so there is no
  // colour table to build.
  Game.AssetsLoaded = 0;
}

void TMainForm::FormActivate() {
  LoadRecords(Game);
  if (Game.AssetsLoaded == 0) {
    if (!DataFolderFound()) return;
    Button1Click();
    // A loading cut short by a request to end the game has not loaded the pictures.
    if (App().Terminated()) return;
    Game.AssetsLoaded = 1;
  }
}

void TMainForm::Button2Click() { SpawnWave(Field); }

void TMainForm::CreateSoundsAndEffects() { zumbra::CreateSoundsAndEffects(DXWaveList, DXInput); }

void TMainForm::PlayMusic() { PlayGameMusic(MediaPlayer1); }

void TMainForm::StopMusic() { StopGameMusic(MediaPlayer1); }

void TMainForm::MediaPlayer1Notify() { MusicPlayEnded(MediaPlayer1); }

void TMainForm::DXDrawInitialize() {
  DXTimer.SetEnabled(true);
  Game.FadeLevel = 0;
}

void TMainForm::DXDrawFinalize() { DXTimer.SetEnabled(false); }

void TMainForm::DXTimerActivate() { SetCaption("Zumbra3!"); }

void TMainForm::DXTimerDeactivate() { SetCaption("Zumbra3! [Пауза]"); }

void TMainForm::FormKeyDown(Word& key, TShiftState shift) {
  QuitQuestionKey(key);
  // Other shift keys may be held as well; Enter alone does nothing.
  if (key == VK_RETURN && (shift & ssAlt) != 0) ToggleFullScreen();
}

void TMainForm::FormKeyPress(char32_t& key) {
  OpenCheatConsole(Menus, key);
  // "[" leaves at once, from any screen, saving nothing and asking nothing.
  if (key == U'[') App().Terminate();
}

void TMainForm::DXDrawMouseMove(TShiftState shift, int x, int y) {
  Game.MouseX = x;
  Game.MouseY = y;
  if (Game.CurScreen == ScreenMenu) MainMenuHover(ImageList, x, y);
  if (IsInfoScreen(Game.CurScreen)) BackButtonHover(ImageList, x, y);
  if (Game.CurScreen == ScreenQuitAsk) QuitQuestionHover(x, y);
}

// Every button acts alike: neither the button nor the shift state is looked at.
void TMainForm::DXDrawMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  MainMenuClick(Menus, x, y);
  if (IsInfoScreen(Game.CurScreen)) BackButtonClick(ImageList, x, y);
  if (Game.CurScreen == ScreenQuitAsk) QuitQuestionClick(Menus, x, y);
  if (Game.CurScreen == ScreenGameOver) GameOverClick([this] { Button4Click(); });
  FireShot(Field);
}

}  // namespace zumbra
