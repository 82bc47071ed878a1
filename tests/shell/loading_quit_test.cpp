// A request to end the game (SIGTERM, the session closing) that comes while the pictures load: the
// loading takes a second or more on a busy machine and reads no events, so it looks for the
// request between pictures and the game ends there, as it would from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loop/game_state.h"
#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace zumbra {
namespace {

// A headless backend on which the request to end comes at the loading's `quitAt`-th look for it
// (0: never).
class QuitDuringLoading : public HeadlessBackend {
 public:
  explicit QuitDuringLoading(int quitAt) : quitAt_(quitAt) {}
  bool TakeQuitRequest() override { return ++looks == quitAt_; }
  int looks = 0;

 private:
  int quitAt_;
};

struct Outcome {
  int looks = 0;       // how often the loading looked for a request
  int polls = 0;       // events asked for once the loading was over
  int progress = 0;    // the loading window's gauge when the program ended
  bool ended = false;  // the program ended by itself, before its user did anything
  int exitCode = -1;
  int assetsLoaded = -1;
  bool mainInView = false;
};

Outcome RunWithQuitAt(int quitAt) {
  std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
  QuitDuringLoading backend(quitAt);
  Program program(backend);
  Outcome out;
  backend.SetEventSource([&](Event&) {
    ++out.polls;
    program.App.Terminate();
    return false;
  });
  out.exitCode = program.Run();
  out.looks = backend.looks;
  out.ended = out.polls == 0;
  out.progress = program.Loading->Gauge1.Progress();
  out.assetsLoaded = Game.AssetsLoaded;
  out.mainInView = program.Main->Left() == 0;
  return out;
}

// Fails if the loading reads on after the request (the game then ends a second or more late), if
// the request is lost, or if a loading cut short counts as done.
TEST(LoadingQuit, ARequestToEndStopsTheLoadingAtOnce) {
  const Outcome whole = RunWithQuitAt(0);
  ASSERT_GT(whole.looks, 10) << "the loading never looks for a request to end";
  EXPECT_EQ(whole.progress, 100);
  EXPECT_EQ(whole.assetsLoaded, 1);
  EXPECT_TRUE(whole.mainInView);

  for (int quitAt : {1, whole.looks / 2, whole.looks}) {
    const Outcome cut = RunWithQuitAt(quitAt);
    EXPECT_EQ(cut.looks, quitAt) << "the loading went on looking after the request at look " << quitAt;
    EXPECT_TRUE(cut.ended) << "the program waited for events after the request at look " << quitAt;
    EXPECT_EQ(cut.exitCode, 0) << quitAt;
    EXPECT_EQ(cut.assetsLoaded, 0) << quitAt;
    EXPECT_FALSE(cut.mainInView) << quitAt;
  }
}

}  // namespace
}  // namespace zumbra
