// The models whose fuel and ignition maps can be traced.
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

// Unlike the other screens, the caption here is the form name, the icon is empty, and the top line
// is given 0. Image1 holds the bare keys and Image2 to Image4 hold function pictures, each with
// its table key.
forms::FormDefinition Definition() {
  return forms::FormDefinition{
      "Form16",
      "Form16",
      "",
      "bg_form16",
      {
          MakeLabel("Label16", 1, "下記の車種の燃料マップ及び点火マップがデータトレースできます", 840, 645, 10335, 375,
                    Gothic(14.25), kYellow, kTransparent, Alignment::Centre),
          TopLineF1ToF4Idle(0),
          Legend("Image2", 0, 1, "f1_fuel_map_1"),
          Legend("Image4", 3, 4, "f4_ignition_map_2"),
          Legend("Image4", 2, 3, "f3_ignition_map_1"),
          Legend("Image3", 3, 4, "f4_off"),
          Legend("Image3", 2, 3, "f3_on"),
          Legend("Image2", 4, 5, "f5_exit"),
          Legend("Image2", 3, 4, "f4_shinai"),
          Legend("Image2", 2, 3, "f3_suru"),
          Legend("Image2", 1, 2, "f2_fuel_map_2"),
          Legend("Image1", 4, 5, "f5"),
          Legend("Image1", 1, 2, "f2"),
          Legend("Image1", 0, 1, "f1"),
          Legend("Image1", 2, 3, "f3"),
      }};
}

}  // namespace

Form16::Form16() : SubScreen(Definition()) {}

}  // namespace scandemo
