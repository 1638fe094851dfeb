#pragma once
// The stock properties' defaults and their order in the persisted stream.
#include <cstdint>

#include "ctl/control_table.h"
#include "ctl/ctl_types.h"
#include "gdi/constants.h"

inline constexpr OLE_COLOR kDefaultBackColor = 0x80000000u | COLOR_BTNFACE;
inline constexpr OLE_COLOR kDefaultForeColor = 0x80000000u | COLOR_BTNTEXT;

// Stock values in the order the stream holds them.
inline constexpr Stock kStockStreamOrder[] = {Stock::ForeColor,   Stock::BackColor, Stock::Font,
                                              Stock::BorderStyle, Stock::Enabled,   Stock::Appearance};
// Caption (0x02) and Text (0x10) have bits of their own, but no control here has them.
inline constexpr uint32_t kKnownStockBits = 0x01 | 0x04 | 0x08 | 0x20 | 0x40 | 0x80;
