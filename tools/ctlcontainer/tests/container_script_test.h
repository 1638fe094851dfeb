#pragma once
// A control module registered into a private registry, and the script
// container run on it through that registry only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/image_io.h"
#include "temp_registry.h"

// A script, what its output must hold (runs of lines, in any order) and its exit status.
struct ScriptCase {
  const char* name;
  std::string script;
  std::vector<std::string> expected;
  int exitCode = 0;
};

class ContainerScriptTest : public ::testing::Test {
 protected:
  // keptPrefix: the files Out names are kept in TEST_OUTPUT_DIR (when the run
  // names one) under this prefix, for a person to look at.
  explicit ContainerScriptTest(std::string module, std::string keptPrefix = "")
      : module_(std::move(module)), keptPrefix_(std::move(keptPrefix)) {}

  void SetUp() override {
    auto r = ::Run({REGSVR_PATH, module_}, temp_.dir() / "regsvr.out");
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  ProgramResult RunScript(const std::string& script) {
    WriteFile(temp_.dir() / "script.txt", script);
    return ::Run({CTLCONTAINER_PATH, (temp_.dir() / "script.txt").string()}, temp_.dir() / "container.out");
  }
  // Runs the case's script with `ending` after it and checks its exit status and
  // output; returns the output.
  std::string RunCase(const ScriptCase& c, const std::string& ending = "") {
    auto r = RunScript(c.script + ending);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.output;
    for (const std::string& lines : c.expected) EXPECT_THAT(r.output, ::testing::HasSubstr(lines)) << c.name;
    return r.output;
  }
  // A file in the test's own folder, or kept in TEST_OUTPUT_DIR.
  std::string Out(const std::string& name) {
    const char* kept = keptPrefix_.empty() ? nullptr : std::getenv("TEST_OUTPUT_DIR");
    return ((kept ? std::filesystem::path(kept) : temp_.dir()) / (keptPrefix_ + name)).string();
  }
  // How many pixels of a painted PNG have the colour (-1 when it cannot be read).
  int PixelsOf(const std::string& png, COLORREF colour) {
    auto image = gdi::ReadPng(png);
    EXPECT_TRUE(image) << png;
    if (!image) return -1;
    int n = 0;
    for (gdi::Pixel p : image.value().bitmap.pixels()) n += gdi::ColorFromPixel(p) == colour;
    return n;
  }
  // One pixel's colour of a painted PNG (CLR_INVALID when it cannot be read).
  COLORREF PixelOf(const std::string& png, int32_t x, int32_t y) {
    auto image = gdi::ReadPng(png);
    EXPECT_TRUE(image) << png;
    if (!image) return CLR_INVALID;
    return gdi::ColorFromPixel(image.value().bitmap.at(x, y));
  }

  TempRegistry temp_;

 private:
  std::string module_;
  std::string keptPrefix_;
};
