// zumbra3-server [--listen ADDRESS] [--port PORT] [--db FILE] [--data DIR] [--site DIR]
//                [--scratch DIR] [--checker PROGRAM] [--behind-proxy]
//                [--submissions-per-minute N] [--tokens-per-minute N] [--max-pending-checks N]
//                [--checkers N] [--check-seconds N]
// The online records table: every entry a recorded game that the server replayed and found to end
// with its score (src/server/api.h lists what it answers). ADDRESS defaults to 127.0.0.1 and PORT
// to 8080 (0: any free one; the port taken is said on the first line of standard output). FILE is
// the SQLite database (default zumbra3-online.sqlite here), or a PostgreSQL connection URI
// (postgresql://USER@HOST:PORT/DATABASE), which several servers may share; DIR the game's data folder, which the
// checks replay on (default: data here), --site the browser build's site to serve beside the
// API. The checks run zumbra3-check (default: the one beside this program), in folders of their
// own under --scratch (default: the system's temporary folder). --behind-proxy takes a client's
// address from X-Forwarded-For, as a reverse proxy on the same host sets it. One address may submit
// N games a minute (default 6; as many at once) and begin 30; at most 16 games wait for their check
// or are being checked. The checks are queued in the database, where any server on it may take
// them: this one runs --checkers at once (default: one a core it may run on; 0: it takes none), each
// stopped after --check-seconds (default 60) and taken again by another once held twice as long.
#include <httplib.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "server/api.h"
#include "server/store.h"

namespace {

constexpr const char* kUsage =
    "usage: zumbra3-server [--listen ADDRESS] [--port PORT] [--db FILE] [--data DIR] [--site DIR]\n"
    "                      [--scratch DIR] [--checker PROGRAM] [--behind-proxy]\n"
    "                      [--submissions-per-minute N] [--tokens-per-minute N] [--max-pending-checks N]\n"
    "                      [--checkers N] [--check-seconds N]\n";

int Main(int argc, char** argv) {
  std::string listen = "127.0.0.1";
  int port = 8080;
  std::string db = "zumbra3-online.sqlite";
  zumbra::server::ApiSettings settings;
  int checkers = -1;  // one a core
  settings.checker.program = std::filesystem::canonical("/proc/self/exe").parent_path() / "zumbra3-check";
  settings.checker.data = std::filesystem::absolute("data");
  settings.checker.scratchDir = std::filesystem::temp_directory_path();
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const bool valued = i + 1 < argc;
    if (option == "--listen" && valued) {
      listen = argv[++i];
    } else if (option == "--port" && valued) {
      port = std::stoi(argv[++i]);
    } else if (option == "--db" && valued) {
      db = argv[++i];
    } else if (option == "--data" && valued) {
      settings.checker.data = std::filesystem::absolute(argv[++i]);
    } else if (option == "--site" && valued) {
      settings.site = std::filesystem::absolute(argv[++i]);
    } else if (option == "--scratch" && valued) {
      settings.checker.scratchDir = std::filesystem::absolute(argv[++i]);
    } else if (option == "--checker" && valued) {
      settings.checker.program = std::filesystem::absolute(argv[++i]);
    } else if (option == "--submissions-per-minute" && valued) {
      settings.submissionsPerMinute = settings.submissionBurst = std::stod(argv[++i]);
    } else if (option == "--tokens-per-minute" && valued) {
      settings.tokensPerMinute = settings.tokenBurst = std::stod(argv[++i]);
    } else if (option == "--max-pending-checks" && valued) {
      settings.maxPendingChecks = std::max(1, std::stoi(argv[++i]));
    } else if (option == "--checkers" && valued) {
      checkers = std::max(0, std::stoi(argv[++i]));
    } else if (option == "--check-seconds" && valued) {
      settings.checker.wallLimit = std::chrono::seconds(std::max(1, std::stoi(argv[++i])));
    } else if (option == "--behind-proxy") {
      settings.trustForwardedFor = true;
    } else {
      std::cerr << (option == "--help" ? "" : "zumbra3-server: unknown option " + option + "\n") << kUsage;
      return option == "--help" ? 0 : 2;
    }
  }
  if (!std::filesystem::is_directory(settings.checker.data)) {
    std::cerr << "zumbra3-server: no game data in " << settings.checker.data << " (name the folder with --data)\n";
    return 2;
  }
  // One check at a time for each core this server may run on.
  cpu_set_t cores;
  settings.maxRunningChecks = checkers >= 0                                     ? checkers
                              : sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores))
                                                                                : 1;

  // SIGTERM and SIGINT end the server: a thread of its own waits for them (every other thread
  // starts with them blocked), and stops the listening; a check under way is answered first.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGINT);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  const std::unique_ptr<zumbra::server::Store> store = zumbra::server::OpenStore(db);
  zumbra::server::RemoveLeftScratch(settings.checker);
  httplib::Server http;
  // The checks hold a thread each while they run; the readers of the table keep threads of their own.
  http.new_task_queue = [&settings] {
    return new httplib::ThreadPool(static_cast<size_t>(settings.maxPendingChecks + 16));
  };
  zumbra::server::Serve(http, *store, settings);
  const int bound = port == 0 ? http.bind_to_any_port(listen) : (http.bind_to_port(listen, port) ? port : -1);
  if (bound < 0) {
    std::cerr << "zumbra3-server: cannot listen on " << listen << ":" << port << "\n";
    return 1;
  }
  std::printf("zumbra3-server: http://%s:%d/\n", listen.c_str(), bound);
  std::fflush(stdout);
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&ending, &signal);
    http.stop();
  });
  http.listen_after_bind();
  // Ended otherwise than by a signal: the waiting thread is given one.
  kill(getpid(), SIGTERM);
  stopper.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "zumbra3-server: " << e.what() << "\n";
    return 1;
  }
}
