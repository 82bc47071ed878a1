// The frame tick: one call per frame, from the frame timer. It moves the sprites, builds the
// frame back to front (sprites, the screen's pictures, the panel, text, the pointer), advances
// the screen flow and shows the frame. Nothing is drawn anywhere else.
#include "loop/game_state.h"
#include "loop/read_out.h"
#include "loop/screen_flow.h"
#include "menus/cheat_codes.h"
#include "menus/diagnostic_overlay.h"
#include "menus/game_over.h"
#include "menus/info_screens.h"
#include "menus/main_menu.h"
#include "menus/quit_question.h"
#include "menus/records_table.h"
#include "shell/main_form.h"

namespace zumbra {

void TMainForm::DXTimerTimer(int32_t lagCount) {
  if (Game.CheatMode != 0) Game.Cheated = 1;
  // Outside play and the quit question the music stops, on every such tick.
  if (Game.NextScreen != ScreenPlay && Game.NextScreen != ScreenQuitAsk && Game.MusicOn == 1) StopMusic();

  // While the display cannot draw the game stands still; the time meanwhile is not made up.
  if (!DXDraw.SurfaceReady()) return;

  DXInput.PollInput();
  // Every sprite moves, which may count hits and escapes, finish a wave or end the game; the
  // sprites killed meanwhile go before anything is drawn.
  DXSpriteEngine.Engine.AdvanceAll(lagCount);
  DXSpriteEngine.Engine.PurgeKilled();

  // The clear shows only where the sprites leave the surface bare; a backdrop over all of it
  // leaves nothing bare.
  if (!DXSpriteEngine.Engine.FirstDrawCoversSurface()) DXDraw.ClearSurface();
  DXSpriteEngine.Engine.RenderAll();

  // A code typed into the console takes effect here.
  if (Game.CheatPending == 1) ProcessCheatCode(Menus);

  // Each screen's own pictures, over the sprites. Every test reads the screen as it is when the
  // step begins.
  if (Game.CurScreen == ScreenMenu) DrawMainMenu(ImageList, DXDraw.Surface());
  if (Game.CurScreen == ScreenGameOver) GameOverStep(ImageList, DXDraw.Surface(), *Form1, [this] { Button4Click(); });
  if (Game.CurScreen == ScreenQuitAsk) DrawQuitQuestion(ImageList, DXDraw.Surface());
  if (IsInfoScreen(Game.CurScreen)) DrawInfoScreen(ImageList, DXDraw.Surface());
  // The first wave of a game comes after this tick's sprites were drawn: it shows from the next.
  if (Game.CurScreen == ScreenPlay && Game.StartWave == 1) {
    Button2Click();
    Game.StartWave = 0;
  }
  if (Game.CurScreen == ScreenPlay || Game.CurScreen == ScreenQuitAsk)
    DrawPicture(ImageList.FindPicture("panel"), DXDraw.Surface(), 0, 480, 0);

  TCanvas& canvas = DXDraw.AcquireCanvas();
  if (Game.CurScreen == ScreenRecords) DrawRecordsTable(canvas);
  // The text settings every screen starts from, whether or not it writes anything.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clBlack;
  canvas.Font.SetSize(12);
  canvas.Font.Bold = true;
  canvas.Font.Name = "Times New Roman";
  if (Game.CurScreen == ScreenPlay || Game.CurScreen == ScreenQuitAsk) DrawReadOut(canvas, KeptTexts);
  if (Game.CheatMode == 1) DrawDiagnosticOverlay(canvas, DXTimer.MeasuredFrameRate(), DXSpriteEngine.Engine, KeptTexts);
  DXDraw.ReleaseCanvas();

  DrawPointer(ImageList, DXDraw.Surface());
  FadeStep([this] { Button3Click(); });

  DXDraw.PresentFrame();
}

}  // namespace zumbra
