#pragma once
// The program's answers to its command line (--help, --version, a wrong option): on its standard
// output or error as a command-line program's. A Windows desktop program has neither unless
// someone connected them (a pipe, a file): started from a console, it writes to that console;
// started from Explorer or the Start menu, it shows the text in a message box.
#include <string>

namespace zumbra {

void SayToUser(const std::string& text, bool error);

}  // namespace zumbra
