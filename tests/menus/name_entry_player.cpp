// name_entry_player RECORDS NAME HITS PLACE: one player of the name entry's tests, a whole program
// of its own. It plays from the menu to a game, straight to its end with HITS and no miss, to the
// name entry; once that is open it writes "o" and waits for a byte on its standard input, then
// types NAME and Enter. PLACE is the place the name entry must say it was written at (11: below
// the table, not written; 0: not checked). Its exit status is the script's: 0 when every check held.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "loop/game_state.h"
#include "platform/file_path.h"
#include "platform/process_environment.h"
#include "script/play_script.h"

namespace {

std::string PlayToARecord(const std::string& name, const std::string& hits, const std::string& place) {
  return "tick 30\nclick 400 150\ntick 30\nexpect CurScreen == 1\nset Hits " + hits +
         "\nset Misses 0\nset NextScreen 15\ntick 2\nexpect Form1.Visible == 1\ntype \"" + name +
         "\"\nkey enter\nexpect Form1.Visible == 0\n" +
         (place != "0" ? "expect Form1.NewPlace == " + place + "\n" : "");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zumbra;
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  if (args.size() != 4) {
    std::cerr << "usage: name_entry_player RECORDS NAME HITS PLACE\n";
    return 2;
  }
  // The game-over screen hands over to the menu just before it opens the name entry, whose loop
  // then asks for the first step.
  bool gameOver = false, told = false;
  script::Watcher watcher{[&](const Surface16&, uint32_t) {
    if (Game.CurScreen == ScreenGameOver) {
      gameOver = true;
    } else if (gameOver && !told && Game.CurScreen == ScreenMenu) {
      told = true;
      std::fputc('o', stdout);
      std::fflush(stdout);
      if (std::fgetc(stdin) == EOF) std::exit(3);
    }
    return true;
  }};
  script::PlayOptions options;
  options.recordsFile = PathFromUtf8(args[0]);
  options.watcher = &watcher;
  std::ostringstream said;
  const int status = script::PlayScript(args[1], PlayToARecord(args[1], args[2], args[3]), said, options);
  std::cerr << said.str();
  return status;
}
