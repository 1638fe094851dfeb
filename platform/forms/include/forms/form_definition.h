#pragma once
// A screen's definition: window settings and its control list, top first.
// Positions are twips; texts are UTF-8 in the source and code page 932 on
// screen. Pictures are named; the program supplies their bytes (BMP files).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "com/guid.h"
#include "forms/screen_font.h"
#include "gdi/types.h"

namespace forms {

enum class Alignment { Left, Right, Centre };

// A system colour as a stored colour value (0x800000nn).
constexpr COLORREF SystemColor(uint8_t index) { return 0x80000000u | index; }

struct Label {
  std::string_view name;
  int16_t index = -1;  // -1: not an element of a control array
  std::string_view text;
  int32_t left = 0, top = 0, width = 0, height = 0;
  ScreenFont font;
  COLORREF foreColor = SystemColor(18);                 // button text
  std::optional<COLORREF> backColor = SystemColor(15);  // button face; nullopt: transparent
  Alignment alignment = Alignment::Left;
};

// A picture drawn unscaled with its top-left corner at (left, top).
struct Image {
  std::string_view name;
  int16_t index = -1;
  int32_t left = 0, top = 0;
  std::string picture;
};

// A straight line between two points given in twips.
struct Line {
  std::string_view name;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  COLORREF color = 0;
  int32_t widthPixels = 1;
};

// A window showing a picture at its top-left on its back colour; it can take the focus.
struct PictureBox {
  std::string_view name;
  int32_t left = 0, top = 0, width = 0, height = 0;
  COLORREF backColor = SystemColor(5);
  std::string_view picture;
};

// A control created through the component registry and handed its stored stream.
struct HostedControl {
  std::string_view name;
  int16_t index = -1;
  CLSID clsid;
  int32_t left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> stream;
};

using Item = std::variant<Label, Image, Line, PictureBox, HostedControl>;

struct FormDefinition {
  std::string_view name;     // "Form6"
  std::string_view caption;  // the window title
  std::string_view icon;     // a picture name; empty: no icon
  std::string_view background;
  std::vector<Item> items;  // top first: earlier items lie above later ones
};

}  // namespace forms
