#pragma once
// A control module registered into a private registry, and the script
// container run on it through that registry only.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "temp_registry.h"

class ContainerScriptTest : public ::testing::Test {
 protected:
  explicit ContainerScriptTest(std::string module) : module_(std::move(module)) {}

  void SetUp() override {
    auto r = ::Run({REGSVR_PATH, module_}, temp_.dir() / "regsvr.out");
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  ProgramResult RunScript(const std::string& script) {
    WriteFile(temp_.dir() / "script.txt", script);
    return ::Run({CTLCONTAINER_PATH, (temp_.dir() / "script.txt").string()}, temp_.dir() / "container.out");
  }
  // A file in the test's own folder.
  std::string Out(const std::string& name) { return (temp_.dir() / name).string(); }

  TempRegistry temp_;

 private:
  std::string module_;
};
