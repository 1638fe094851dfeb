#pragma once
// A tick value's text ("%*.*f" with the field width IntegerFigure +
// FloatFigure (+1 for the point) and FloatFigure decimals) and its drawing,
// done only as far as it can reach the clip. The figures may ask for tens of
// thousands of characters per value; such a text is mostly blanks before the
// number and zeros after its last exact decimal, so it is held as those two
// runs around the formatted number, measured by adding advances, and only
// the characters that can show are handed to the text output.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gdi/device_context.h"
#include "meterctl/draw/teskar_look.h"

namespace teskar {

// Every character "%f" can write: all a tick value's text can hold.
inline constexpr std::string_view kTickCharacters = " -.0123456789naif";

struct TickValueText {
  int32_t blanks = 0;  // padding before the number
  std::string number;  // the number as formatted up to the decimals the value carries
  int32_t zeros = 0;   // decimals past the exact value, all '0'
  std::string Whole() const { return std::string(blanks, ' ') + number + std::string(zeros, '0'); }
};
TickValueText TickValue(double value, const TeskarLook& look);

// What drawing tick values needs of the font, found once per paint.
struct TickFont {
  bool extentsAdd = false;  // the mapping is unscaled: extents add up character by character
  bool additive = false;    // and the context draws pixels (not a recording): only what shows is drawn
  int32_t height = 0;
  int32_t widest = 0;     // the widest character a tick value can hold
  int32_t narrowest = 0;  // the narrowest one
  int32_t blank = 0, zero = 0;
  std::array<int32_t, 128> advances{};  // of each character a tick value can hold
  RECT visible{};                       // where text can show: the clip box of the context
};
TickFont TickFontOf(gdi::DeviceContext& dc);

// Whether the text of `value`, drawn anywhere its extent can move it from
// `anchor` (at most its whole width sideways, its height up or down), can
// meet `clip`; found without formatting it.
bool CanMeetClip(const TickFont& font, double value, const TeskarLook& look, POINT anchor, const RECT& clip);

SIZE TickTextExtent(gdi::DeviceContext& dc, const TickFont& font, const TickValueText& text);

// A tick value ready to draw: its text, its extent and its reference point
// (for the dial's alignment).
struct TickPlacement {
  TickValueText text;
  SIZE extent{};
  POINT at{};
};

// The trailing zeros of a tick value that are handed to the text output:
// `count` of them with pens from `firstPen` on, one zero's advance apart.
struct ZeroRun {
  int64_t firstPen = 0;
  int64_t count = 0;
};

// What of a tick value goes to the text output: the whole text at its
// reference point, or only the characters that can reach the clip, from
// pen `left` on with left alignment.
struct ShownTickText {
  bool whole = true;
  std::string characters;  // when not whole
  int64_t left = 0;        // when not whole
  ZeroRun zeros;           // known on an additive font only
};
ShownTickText ShownPart(const TickFont& font, const TickPlacement& placement, uint32_t align, const RECT& clip);

// Draws the text, or only its characters that can reach `clip`, with its
// reference point at placement.at and `align`.
void DrawTickText(gdi::DeviceContext& dc, const TickFont& font, const TickPlacement& placement, uint32_t align,
                  const RECT& clip);

}  // namespace teskar
