#pragma once
// How each of Halvor's screens is reached from the top menu: the keys that
// lead to the screen it is opened from, the key that opens it, and the keys
// that leave it again so that the next press of that key finds it kept.
#include <optional>
#include <string_view>
#include <vector>

#include "user/virtual_keys.h"

struct ScreenVisit {
  std::string_view screen;
  std::vector<WPARAM> path;  // from the top menu to the screen the key is pressed on
  WPARAM key;
  std::vector<WPARAM> back;  // from the screen to where `key` shows it again
};

// The nine screens a key opens (the top menu is the one the program starts on).
inline const std::vector<ScreenVisit>& FirstVisits() {
  static const std::vector<ScreenVisit> visits = {
      {"Form3", {}, VK_F1, {VK_F5}},       {"Form13", {VK_F1}, VK_F1, {VK_F5}},
      {"Form7", {VK_F1}, VK_F2, {VK_F5}},  {"Form16", {VK_F1, VK_F2}, VK_F4, {VK_F5}},
      {"Form15", {VK_F1}, VK_F3, {VK_F5}}, {"Form9", {VK_F1}, VK_F4, {VK_F5}},
      {"Form1", {}, VK_F2, {VK_F5}},       {"Form10", {}, VK_F3, {VK_F5}},
      {"Form2", {}, VK_F4, {VK_F5}},
  };
  return visits;
}

// A screen shown again while kept loaded. The engine menu unloads the fuel
// map on its F2 and the trouble codes on its F4, so the fuel map is shown
// kept from the model list, and the trouble codes never are.
inline const std::vector<ScreenVisit>& KeptSwitches() {
  static const std::vector<ScreenVisit> visits = {
      {"Form6", {VK_F1}, VK_F5, {VK_F1}},
      {"Form3", {VK_F1, VK_F5}, VK_F1, {VK_F5}},
      {"Form13", {VK_F1, VK_F1, VK_F5}, VK_F1, {VK_F5}},
      {"Form7", {VK_F1, VK_F2, VK_F4}, VK_F5, {VK_F4}},
      {"Form16", {VK_F1, VK_F2, VK_F4, VK_F5}, VK_F4, {VK_F5}},
      {"Form15", {VK_F1, VK_F3, VK_F5}, VK_F3, {VK_F5}},
      {"Form1", {VK_F2, VK_F5}, VK_F2, {VK_F5}},
      {"Form10", {VK_F3, VK_F5}, VK_F3, {VK_F5}},
      {"Form2", {VK_F4, VK_F5}, VK_F4, {VK_F5}},
  };
  return visits;
}

inline std::optional<ScreenVisit> FindVisit(const std::vector<ScreenVisit>& visits, std::string_view screen) {
  for (const ScreenVisit& v : visits)
    if (v.screen == screen) return v;
  return std::nullopt;
}
