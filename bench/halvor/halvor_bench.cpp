// Halvor as a user meets it, each figure from the program's own process:
// - BM_FirstVisit/SCREEN/DISPLAY: the key that opens a screen to its last
//   window painted, in a fresh process per sample (halvor_visit), so that
//   nothing of the screen (its module, pictures, glyphs) is in memory yet;
// - BM_KeptSwitch/SCREEN/DISPLAY: the same key with the screen kept loaded;
// - .../paused: the same, the key coming 200 ms after the program went idle,
//   as a user's does: on a virtual machine the caches are cold by then, so
//   these come with one memcpy made after the same pause (memcpy_after_pause_us);
// - BM_PeakMemoryAllTenScreens: the peak resident memory (VmHWM) of the real
//   `halvor` on a private X server, paged through all ten screens with xdotool.
// DISPLAY is "headless", or "sdl" for the real SDL window on a private Xvfb
// (skipped where Xvfb is not installed). Every figure comes with one 800 x 600
// memcpy and memset measured in the same run (memcpy_us, memset_us).
//   halvor_bench [benchmark flags]
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "reference_copies.h"
#include "screen_visits.h"
#include "x_waits.h"
#include "xvfb_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program; its standard output, or nothing when it failed.
std::optional<std::string> Run(std::vector<std::string> args) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  if (spawned == 0) {
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

bool Register(const char* module) { return Run({REGSVR_PATH, module}).has_value(); }

// A private registry with the three modules the screens host.
fs::path PrepareRegistry() {
  fs::path dir = fs::temp_directory_path() / ("halvor_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  setenv("OCX_REGISTRY", (dir / "registry").c_str(), 1);
  for (const char* module : {MORLET_PATH, NIVARO_PATH, TESKAR_PATH})
    if (!Register(module)) {
      std::fprintf(stderr, "halvor_bench: cannot register %s\n", module);
      std::exit(1);
    }
  return dir;
}

std::unique_ptr<XvfbServer> g_xserver;  // null where Xvfb is missing or did not start

// Samples in microseconds from halvor_visit; empty when it failed.
std::vector<double> Visit(const std::string& display, const std::string& mode, std::string_view screen, int n,
                          int pauseMs) {
  std::vector<std::string> args = {HALVOR_VISIT_PATH, display, mode, std::string(screen)};
  if (mode == "kept") args.push_back(std::to_string(n));
  if (pauseMs > 0) {
    args.push_back("--pause");
    args.push_back(std::to_string(pauseMs));
  }
  std::vector<double> samples;
  if (auto out = Run(args)) {
    std::istringstream lines(*out);
    for (double micros; lines >> micros;) samples.push_back(micros);
  }
  return samples;
}

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

bool DisplayMissing(benchmark::State& state, const std::string& display) {
  if (display != "sdl" || g_xserver) return false;
  state.SkipWithError("no X server: Xvfb is not installed or did not start");
  return true;
}

void AddCounters(benchmark::State& state, const std::vector<double>& samples, int pauseMs) {
  state.counters["median_ms"] = Median(samples) / 1e3;
  AddReferenceCounters(state);
  if (pauseMs > 0) AddPausedReferenceCounter(state, pauseMs);
}

void FirstVisit(benchmark::State& state, std::string_view screen, const std::string& display, int pauseMs) {
  if (DisplayMissing(state, display)) return;
  std::vector<double> all;
  for (auto _ : state) {
    std::vector<double> sample = Visit(display, "first", screen, 1, pauseMs);
    if (sample.size() != 1) return state.SkipWithError("the screen did not come up");
    state.SetIterationTime(sample[0] / 1e6);
    all.push_back(sample[0]);
  }
  AddCounters(state, all, pauseMs);
}

void KeptSwitch(benchmark::State& state, std::string_view screen, const std::string& display, int pauseMs) {
  if (DisplayMissing(state, display)) return;
  const int n = static_cast<int>(state.max_iterations);
  std::vector<double> samples = Visit(display, "kept", screen, n, pauseMs);
  if (static_cast<int>(samples.size()) != n) return state.SkipWithError("the screen did not come up");
  size_t next = 0;
  for (auto _ : state) state.SetIterationTime(samples[next++] / 1e6);
  AddCounters(state, samples, pauseMs);
}

// The process's user and system time in clock ticks; -1 once it is gone.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return -1;
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

// Waits until the process has used no processor time for a while (its key handled and painted).
void WaitIdle(pid_t pid) {
  long last = CpuTicks(pid);
  for (int quiet = 0, i = 0; quiet < 4 && i < 200; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    long now = CpuTicks(pid);
    quiet = now == last ? quiet + 1 : 0;
    last = now;
  }
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The real program paged through every screen, each loaded where the program
// keeps it: the top menu's three screens, then the engine menu's four and the
// model list (the engine menu unloads the log graph and the fuel map on its way).
void BM_PeakMemoryAllTenScreens(benchmark::State& state) {
  if (!g_xserver || !HaveProgram("xdotool")) return state.SkipWithError("Xvfb or xdotool is not installed");
  long peakKb = -1;
  for (auto _ : state) {
    std::vector<std::string> args = {HALVOR_PATH};
    std::vector<char*> argv = {args[0].data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
      return state.SkipWithError("halvor did not start");
    const std::string window = WaitForMappedWindow("QX4100");
    std::system("xdotool mousemove 400 300");
    WaitIdle(pid);
    for (const char* key :
         {"F2", "F5", "F3", "F5", "F4", "F5", "F1", "F1", "F5", "F2", "F4", "F5", "F5", "F3", "F5", "F4", "F5"}) {
      std::system((std::string("xdotool key ") + key).c_str());
      WaitIdle(pid);
    }
    peakKb = window.empty() ? -1 : PeakResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  if (peakKb < 0) return state.SkipWithError("halvor's window did not appear");
  state.counters["peak_MB"] = peakKb / 1024.0;
  AddReferenceCounters(state);
}

// A user's pause between keys.
constexpr int kUserPauseMs = 200;

void RegisterAll() {
  for (int pauseMs : {0, kUserPauseMs}) {
    const std::string suffix = pauseMs > 0 ? "/paused" : "";
    for (const char* display : {"headless", "sdl"}) {
      for (const ScreenVisit& v : FirstVisits())
        benchmark::RegisterBenchmark(("BM_FirstVisit/" + std::string(v.screen) + "/" + display + suffix).c_str(),
                                     [screen = v.screen, d = std::string(display), pauseMs](benchmark::State& s) {
                                       FirstVisit(s, screen, d, pauseMs);
                                     })
            ->UseManualTime()
            ->Iterations(11)
            ->Unit(benchmark::kMillisecond);
      for (const ScreenVisit& v : KeptSwitches())
        benchmark::RegisterBenchmark(("BM_KeptSwitch/" + std::string(v.screen) + "/" + display + suffix).c_str(),
                                     [screen = v.screen, d = std::string(display), pauseMs](benchmark::State& s) {
                                       KeptSwitch(s, screen, d, pauseMs);
                                     })
            ->UseManualTime()
            ->Iterations(pauseMs > 0 ? 21 : 101)
            ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("BM_PeakMemoryAllTenScreens", BM_PeakMemoryAllTenScreens)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path registry = PrepareRegistry();
  if (HaveProgram("Xvfb")) {
    g_xserver = std::make_unique<XvfbServer>();
    if (g_xserver->Start(800, 600)) {
      setenv("DISPLAY", g_xserver->displayName().c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
    } else {
      g_xserver.reset();
    }
  }
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_xserver.reset();
  fs::remove_all(registry);
  return 0;
}
