#pragma once
// One check of a submitted recording, in a process of its own (zumbra3-check, which bounds itself
// before it reads the recording), with a scratch folder of its own and a limit on its wall time.
#include <chrono>
#include <filesystem>
#include <string>

#include "online/recording_verdict.h"

namespace zumbra::server {

struct Checker {
  std::filesystem::path program;     // zumbra3-check
  std::filesystem::path data;        // the game's data folder, which the checks replay on
  std::filesystem::path scratchDir;  // where each check gets a folder of its own
  std::chrono::seconds wallLimit{60};
};

// The scratch folders of checks that ended with their server (killed, say), an hour old and more:
// no check lasts that long, so none of them is a running one, whichever server it was.
void RemoveLeftScratch(const Checker& checker);

// The checker's verdict; a checker that fails, is killed at its limit or answers nothing readable
// gives a refusal that says so.
online::Verdict RunCheck(const Checker& checker, const std::string& recording, const online::Claim& claim);

}  // namespace zumbra::server
