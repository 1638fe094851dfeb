#pragma once
// Test helpers: a private registry file per test (OCX_REGISTRY), and running
// a program without a shell.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TempRegistry {
 public:
  TempRegistry();
  ~TempRegistry();
  const std::filesystem::path& dir() const { return dir_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path file_;
};

struct ProgramResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Starts the program; Wait collects it. Two started before either is waited
// for run at the same time.
class Program {
 public:
  explicit Program(std::vector<std::string> argv, std::filesystem::path outputFile);
  ProgramResult Wait();
  pid_t pid() const { return pid_; }  // -1 when it did not start

 private:
  pid_t pid_ = -1;
  std::filesystem::path outputFile_;
};

ProgramResult Run(std::vector<std::string> argv, const std::filesystem::path& outputFile);
// Runs the program with `prepare` called in the child before the program
// starts: resource limits, signal dispositions, another user.
ProgramResult RunPrepared(std::vector<std::string> argv, const std::filesystem::path& outputFile,
                          const std::function<void()>& prepare);

// Run, for a program that might wait forever (on a FIFO, say): one still
// running after a minute is ended by SIGALRM, so that the test fails (exit
// code -1) instead of stalling the suite.
ProgramResult RunGuarded(std::vector<std::string> argv, const std::filesystem::path& outputFile);

// A key path `depth` levels deep, each level named `level`.
std::string DeepKeyPath(size_t depth, const std::string& level = "a");
// A registry file's text with a line for each of the keys (no values) added
// before its end line, in the order given; an empty registry when text is empty.
std::string WithKeyLines(std::string text, const std::vector<std::string>& keys);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);
