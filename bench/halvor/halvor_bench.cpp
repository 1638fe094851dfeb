// Halvor on a headless display, as the program runs it: a function key
// pressed, handled, and every window of the new screen painted.
//   halvor_bench [benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "embedded_pictures.h"
#include "forms/application.h"
#include "screens.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"

namespace {

namespace fs = std::filesystem;

bool Register(const char* module) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
    execl(REGSVR_PATH, REGSVR_PATH, module, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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

void StartProgram() {
  AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{800, 600}));
  forms::Application& app = forms::Application::Get();
  app.SetPictureSource(scandemo::EmbeddedPicture);
  if (!app.Start(forms::TheForm<scandemo::Form6>())) std::exit(1);
  PumpWaitingMessages();
}

void StopProgram() {
  forms::Application::Get().Reset();
  ShutdownDisplay();
}

// One key press as the message loop takes it: down, handled, every paint done.
void Press(WPARAM key) {
  InjectKeyDown(key);
  PumpWaitingMessages();
  InjectKeyUp(key);
  PumpWaitingMessages();
}

bool Showing(std::string_view screen) {
  forms::Form* form = forms::Application::Get().Find(screen);
  return form && form->visible();
}

// F1 on the engine menu: the engine data monitor (14 meters, 14 read-outs)
// loaded afresh each time, then painted.
void BM_EngineDataMonitorFirstVisit(benchmark::State& state) {
  StartProgram();
  Press(VK_F1);  // the engine menu
  for (auto _ : state) {
    state.PauseTiming();
    forms::TheForm<scandemo::Form13>().Unload();
    state.ResumeTiming();
    Press(VK_F1);
    state.PauseTiming();
    if (!Showing("Form13")) state.SkipWithError("the engine data monitor did not come up");
    Press(VK_F5);  // back to the engine menu
    state.ResumeTiming();
  }
  StopProgram();
}
BENCHMARK(BM_EngineDataMonitorFirstVisit)->Unit(benchmark::kMillisecond);

// The same key with the screen already loaded (kept hidden since the last visit).
void BM_EngineDataMonitorKept(benchmark::State& state) {
  StartProgram();
  Press(VK_F1);
  Press(VK_F1);
  Press(VK_F5);
  for (auto _ : state) {
    Press(VK_F1);
    state.PauseTiming();
    if (!Showing("Form13")) state.SkipWithError("the engine data monitor did not come up");
    Press(VK_F5);
    state.ResumeTiming();
  }
  StopProgram();
}
BENCHMARK(BM_EngineDataMonitorKept)->Unit(benchmark::kMillisecond);

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Every screen visited once, each loaded where the program keeps it, in a
// fresh child process so that nothing of the other benchmarks counts.
void BM_PeakMemoryAllTenScreens(benchmark::State& state) {
  long peakKb = -1;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) return state.SkipWithError("no pipe");
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      StartProgram();
      // All-wheel drive, rear-wheel steering and the log graph from the top
      // menu; then the engine menu's four screens and the model list. The
      // engine menu would unload the log graph and the steering screen on
      // its way, so those are visited last.
      for (WPARAM key : {VK_F1, VK_F1, VK_F5, VK_F2, VK_F4, VK_F5, VK_F5, VK_F3, VK_F5, VK_F4, VK_F5, VK_F5, VK_F2,
                         VK_F5, VK_F3, VK_F5, VK_F4, VK_F5})
        Press(key);
      int loaded = 0;
      for (const char* name : {"Form6", "Form3", "Form2", "Form13", "Form7", "Form16", "Form15", "Form9", "Form1",
                               "Form10"})
        if (forms::Form* form = forms::Application::Get().Find(name); form && form->loaded()) ++loaded;
      long peak = loaded == 10 ? PeakResidentKb() : -loaded - 1;
      if (write(fds[1], &peak, sizeof peak) != sizeof peak) _exit(1);
      _exit(0);
    }
    close(fds[1]);
    if (read(fds[0], &peakKb, sizeof peakKb) != sizeof peakKb) peakKb = -1;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
  }
  if (peakKb < 0) return state.SkipWithError("not all ten screens were loaded");
  state.counters["peak_MB"] = peakKb / 1024.0;
}
BENCHMARK(BM_PeakMemoryAllTenScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  fs::path registry = PrepareRegistry();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(registry);
  return 0;
}
