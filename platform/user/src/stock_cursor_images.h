#pragma once
// Pictures of the stock cursors for displays without a cursor of their own
// for them: '#' black, '.' white, anything else transparent.
#include <string_view>
#include <vector>

#include "gdi/types.h"

namespace user {

struct StockCursorArt {
  int id;
  POINT hotSpot;
  std::vector<std::string_view> rows;
};

// The art for a stock cursor; the arrow's for ids drawn alike.
const StockCursorArt& StockCursorArtFor(int cursorId);

}  // namespace user
