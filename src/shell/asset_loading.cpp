// The loading of every picture, once per run, behind the small loading window with its progress
// bar. It ends by creating the two backdrops, choosing the music and bringing the main window into
// view. A file that fails stops it there; the next activation of the main window starts it again.
#include <filesystem>
#include <string>
#include <vector>

#include "loop/game_state.h"
#include "platform/file_path.h"
#include "play/backdrops.h"
#include "shell/loading_form.h"
#include "shell/main_form.h"
#include "toolkit/application.h"

namespace zumbra {
namespace {

enum class Key { Opaque, WhiteBefore, WhiteAfter, Unchanged };

struct PictureFile {
  std::string key;
  std::string file;
  Key transparency;
  int gauge;
};

// The pictures in the order they load, with the colour key each gets and the progress each is worth:
// the rows of pictures.txt that name a file, in their load order.
const std::vector<PictureFile>& LoadingOrder() {
  static const std::vector<PictureFile> order = {
#include "picture_files.inc"
  };
  return order;
}

}  // namespace

void TMainForm::GaugeStep(int n) {
  if (Form2->Gauge1.SetProgress(Form2->Gauge1.Progress() + n)) Form2->Repaint();
}

bool TMainForm::DataFolderFound() {
  std::error_code ec;
  const std::filesystem::path folder = MapGamePath("data");
  if (std::filesystem::is_directory(folder, ec)) return true;
  const std::filesystem::path where = std::filesystem::absolute(folder, ec);
  const std::string shown = Utf8Path(ec ? folder : where);
  App().ShowException(
      "Cannot find the game's pictures: there is no folder \"" + shown +
          "\". Start the game from the folder that holds its \"data\" folder, or name that folder with --data.",
      "Не найдена папка с данными игры: «" + shown +
          "». Запустите игру из папки, в которой лежит папка «data», или укажите её ключом --data.");
  App().Terminate(1);
  return false;
}

void TMainForm::Button1Click() {
  Form2->Show();
  Form2->Image1.LoadFromFile("data\\intro\\intro.bmp");
  Form2->Repaint();

  Form2->Label2.Caption = "Инициализация";
  Form2->Repaint();
  Game.FadeLevel = FadeFull;
  Game.CurScreen = ScreenMenu;
  Game.NextScreen = ScreenMenu;
  Game.FadeRising = 0;
  GaugeStep(5);

  Form2->Label2.Caption = "Изображения";
  Form2->Repaint();
  for (const PictureFile& p : LoadingOrder()) {
    // The loading takes a second or more on a busy machine and reads no events meanwhile: a
    // request to end the game (SIGTERM, the session closing) is looked for between pictures, so
    // the game ends as soon as it would from the menu.
    if (App().QuitRequested()) return;
    TPictureCollectionItem& item = ImageList.FindPicture(p.key);
    if (p.transparency == Key::Opaque) item.Transparent = false;
    if (p.transparency == Key::WhiteBefore) item.SetTransparentColor(clWhite);
    LoadPictureFile(item, p.file);
    if (p.transparency == Key::WhiteAfter) item.SetTransparentColor(clWhite);
    GaugeStep(p.gauge);
  }
  if (App().QuitRequested()) return;

  Form2->Label2.Caption = "Спрайты";
  Form2->Repaint();
  CreateMenuBackdrop(Field);
  GaugeStep(5);
  CreateLevelBackdrop(Field);
  GaugeStep(5);
  if (App().QuitRequested()) return;

  // Music is there when its file is; the WAVE file wins over the MP3 one.
  Game.MusicOn = 0;
  for (const char* file : {"Data\\Music\\Zumbra3.wav", "Data\\Music\\Zumbra3.mp3"}) {
    if (!GameFileExists(file)) continue;
    Game.MusicOn = 1;
    MediaPlayer1.FileName = file;
    MediaPlayer1.Open();
    break;
  }
  GaugeStep(10);

  // The window was a plain hidden one all along; this is no close by the player.
  Form2->Hide();
  SetLeft(0);
  SetTop(0);
}

}  // namespace zumbra
