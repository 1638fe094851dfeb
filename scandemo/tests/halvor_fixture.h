#pragma once
// Halvor on a headless desktop with its own registry, the instrument
// modules and the label control module registered (or not), started as the
// program starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/application.h"
#include "screens.h"
#include "user/win_types.h"

class HalvorTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(true); }
  void TearDown() override;

  // A fresh registry (with or without the label control) and a started program.
  void Start(bool registerMorlet);
  void Press(WPARAM key);
  void PressAll(const std::vector<WPARAM>& keys);
  // The screen that is the active window now; empty when none is.
  std::string Active() const;
  // The names of the screens that are visible now.
  std::vector<std::string> Visible() const;
  forms::Form* Screen(std::string_view name) const { return forms::Application::Get().Find(name); }
  bool Loaded(std::string_view name) const { return Screen(name) && Screen(name)->loaded(); }
  int LoadCount(std::string_view name) const { return Screen(name) ? Screen(name)->loadCount() : 0; }
  // Writes the screen surface as TEST_OUTPUT_DIR/<name>.png.
  void SaveScreen(const std::string& name) const;

  std::filesystem::path dir_;
  std::vector<std::string> activations_;  // every screen made active, in order
};
