/*
 * Implements the test helpers. TempRegistry makes a unique temporary directory, points
 * OCX_REGISTRY at a file inside it for its lifetime, and then removes the directory. Programs run
 * with stdout and stderr both sent to one output file. They are started either by posix_spawn
 * (Program, Run) or by fork and execv with a prepare step in the child (RunPrepared, RunGuarded),
 * and Finish reaps the child and reads that file. The remaining functions build and read registry
 * file text.
 */
#include "temp_registry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

// environ is passed to posix_spawn so that the children inherit OCX_REGISTRY and the rest of the
// environment.
extern char** environ;

namespace {

// The exit status of the started process (-1 when it did not start or did not
// exit normally) and what it wrote to its output file.
ProgramResult Finish(pid_t pid, const std::filesystem::path& outputFile) {
  ProgramResult result;
  int status = 0;
  // exitCode stays -1 when the pid is invalid, when waitpid fails, or when the child was ended by
  // a signal such as SIGALRM.
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.output = ReadFile(outputFile);
  return result;
}

}  // namespace

TempRegistry::TempRegistry() {
  std::string pattern = (std::filesystem::temp_directory_path() / "comtest-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the string's own buffer is passed and afterwards
  // holds the created name.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  file_ = dir_ / "registry";
  ::setenv("OCX_REGISTRY", file_.c_str(), 1);
}

TempRegistry::~TempRegistry() {
  ::unsetenv("OCX_REGISTRY");
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(dir_, ec);
}

Program::Program(std::vector<std::string> argv, std::filesystem::path outputFile) : outputFile_(std::move(outputFile)) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Descriptor 1 is opened on the output file in the child and then copied to 2, so both streams
  // land in the same file.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  // The pointers refer into argv, which outlives the spawn call; args[0] must be a path, since
  // posix_spawn does not search PATH.
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  // When the spawn fails, pid_ becomes -1 and Wait reports exit code -1.
  if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ProgramResult Program::Wait() { return Finish(pid_, outputFile_); }

ProgramResult Run(std::vector<std::string> argv, const std::filesystem::path& outputFile) {
  return Program(std::move(argv), outputFile).Wait();
}

ProgramResult RunPrepared(std::vector<std::string> argv, const std::filesystem::path& outputFile,
                          const std::function<void()>& prepare) {
  // The argument array is built before the fork, so the child only opens, duplicates, prepares and
  // execs.
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit code 127 covers both a failed redirection and a failed execv.
    if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(127);
    prepare();
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  return Finish(pid, outputFile);
}

ProgramResult RunGuarded(std::vector<std::string> argv, const std::filesystem::path& outputFile) {
  // The alarm is set in the child and stays pending across execv, so SIGALRM ends a program still
  // running after 60 seconds.
  return RunPrepared(std::move(argv), outputFile, [] { ::alarm(60); });
}

std::string DeepKeyPath(size_t depth, const std::string& level) {
  std::string path = level;
  // For example, depth 3 with "a" gives a\a\a; a depth of 0 still yields one level.
  for (size_t i = 1; i < depth; ++i) path += '\\' + level;
  return path;
}

std::string WithKeyLines(std::string text, const std::vector<std::string>& keys) {
  if (text.empty()) text = "instruments-registry 1\nend 0\n";
  // The last "end " starts the end line. Its number grows by one for each key line added, so "end
  // 0" with two keys becomes "end 2".
  const size_t end = text.rfind("end ");
  size_t count = std::stoul(text.substr(end + 4)) + keys.size();
  text.resize(end);
  for (const std::string& key : keys) text += "[" + key + "]\n";
  return text + "end " + std::to_string(count) + "\n";
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  // Opening the file this way truncates it, so the file holds exactly the given text.
  std::ofstream(file, std::ios::binary) << text;
}
