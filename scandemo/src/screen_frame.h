#pragma once
// What every screen's definition is made of: the frame's fixed positions
// (key-legend row, top line), the colour names, and short constructors that
// keep the screens' tables to one line per control.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/form_definition.h"
#include "forms/property_stream_writer.h"

namespace scandemo {

// Colours as stored (0x00BBGGRR).
constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000,
                   kYellow = 0x00FFFF, kCyan = 0xFFFF00, kMagenta = 0xFF00FF, kNavy = 0x800000, kOrange = 0x0080FF,
                   kDarkRed = 0x000040, kGrey = 0x808080, kSilver = 0xC0C0C0;
constexpr std::optional<COLORREF> kTransparent = std::nullopt;

constexpr std::string_view kCaption = "ORVANE VELTRA  QX4100";  // two blanks before QX4100
constexpr std::string_view kMakerIcon = "icon_maker";
constexpr std::string_view kTilesIcon = "icon_tiles";

using forms::Alignment;

// The screens' label face at a size and weight.
constexpr forms::ScreenFont Gothic(double points, int16_t weight = FW_BOLD) {
  return forms::ScreenFont{"ＭＳ Ｐゴシック", points, weight, SHIFTJIS_CHARSET};
}
constexpr int16_t kBold = FW_BOLD, kRegular = FW_NORMAL;

forms::Label MakeLabel(std::string_view name, int16_t index, std::string_view text, int32_t left, int32_t top,
                       int32_t width, int32_t height, forms::ScreenFont font, COLORREF fore,
                       std::optional<COLORREF> back, Alignment alignment);

// A key-legend picture at its key's place in the row (left: another left, in twips).
forms::Image Legend(std::string_view name, int16_t index, int key, std::string_view legendId, int32_t left = -1);

// The red top line of a sub-screen naming the keys that do nothing.
forms::Label TopLine(std::string_view name, int16_t index, std::string_view text, int32_t left, int32_t width);
// The top line of the sub-screens whose keys F1 to F4 do nothing (Label16).
forms::Label TopLineF1ToF4Idle(int16_t index = -1);

// A label control of the outside module, with its stored stream (version 1.0,
// mask 0xED, black back, the three shorts and the tail every screen stores).
forms::HostedControl MorletLabel(std::string_view name, int16_t index, std::string_view caption, int32_t left,
                                 int32_t top, int32_t width, int32_t height, SIZE extentHimetric, COLORREF fore,
                                 forms::ScreenFont font);

// The row of a screen's table for a control array index (every index the
// screen asks for is in its table).
template <class Row, size_t N>
const Row& RowOf(const Row (&rows)[N], int16_t index) {
  return *std::find_if(std::begin(rows), std::end(rows), [index](const Row& r) { return r.index == index; });
}

// The label control's class identifier.
constexpr CLSID kMorletClsid = MakeGuid("{44551F4B-54A5-11CF-996F-444553540000}");

}  // namespace scandemo
