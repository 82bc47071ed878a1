/*
 * Builds the application and its windows, the main one first because the console is handed its
 * caption and timer, and takes them down in reverse.
 */
#include "shell/program.h"

#include "loop/game_state.h"
#include "records/records_file.h"
#include "shell/window_icon.h"

namespace zumbra {

Program::Program(Backend& backend) : App(backend) {
  Game = GameState{};
  const WindowIconPicture icon = WindowIcon();
  backend.SetWindowIcon(icon.width, icon.height, icon.rgba);
  Main = std::make_unique<TMainForm>(App);
  NameEntry = std::make_unique<TForm1>(App);
  Main->Form1 = NameEntry.get();
  Loading = std::make_unique<TForm2>(App);
  Main->Form2 = Loading.get();
  Console = std::make_unique<TForm3>(App, Main->Label1.Caption, Main->DXTimer);
  Main->Menus.OpenConsole = [this] { Console->ShowModal(); };
  WhileSaveWaits([this] { App.KeepAlive(); });
}

Program::~Program() {
  // The hook holds this program's address, so it is dropped before any window goes.
  WhileSaveWaits({});
  Console.reset();
  Loading.reset();
  NameEntry.reset();
  Main.reset();
}

int Program::Run() {
  App.Run();
  return App.ExitCode();
}

}  // namespace zumbra
