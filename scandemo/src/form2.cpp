// Log data graph: its picture draws the value panel and the F-5 legend; the
// labels lie exactly over the panel's texts.
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

// Each Name shares its index and top with the Value that follows it on screen. For example, REV
// ends at 360 + 465 = 825 and its value starts at 840.
forms::Label Name(int16_t index, std::string_view text, int32_t left, int32_t top, int32_t width, COLORREF fore) {
  return MakeLabel("Label1", index, text, left, top, width, 255, Gothic(9.75), fore, kBlack, Alignment::Left);
}

// The screen's default font: ＭＳ Ｐゴシック 9 points regular.
forms::Label Value(int16_t index, std::string_view text, int32_t left, int32_t top, int32_t width, COLORREF fore) {
  // Values are right-aligned in the regular face, so numbers end at their box's right edge.
  return MakeLabel("Label2", index, text, left, top, width, 255, Gothic(9, kRegular), fore, kBlack, Alignment::Right);
}

// The labels form two rows at tops 8160 and 8505, and index 4 and 5 are absent from both arrays.
// Only the TIME pair, index 13, is centred or right-aligned on a transparent back.
forms::FormDefinition Definition() {
  return forms::FormDefinition{
      "Form2",
      kCaption,
      kTilesIcon,
      "bg_form2",
      {
          Name(0, "REV", 360, 8160, 465, kWhite),
          Value(0, "5850rpm", 840, 8160, 735, kWhite),
          Name(1, "ｴｱﾌﾛ-", 1680, 8160, 705, kGreen),
          Name(2, "ｴｱﾌﾛ-(R)", 3000, 8160, 975, kRed),
          Name(3, "WATER", 4680, 8160, 735, kBlue),
          Name(6, "Km/h", 1680, 8505, 615, kYellow),
          Name(7, "VOLTS", 6000, 8160, 735, kMagenta),
          Name(8, "ｽﾛｯﾄﾙ", 360, 8505, 705, kRed),
          Name(9, "ｲﾝｼﾞｪｸﾀ", 7320, 8160, 855, kYellow),
          Name(10, "BTDC", 4680, 8505, 615, kOrange),
          Name(11, "AIR-TEMP", 3000, 8505, 1065, kCyan),
          Name(12, "BOOST", 6000, 8505, 735, kWhite),
          Value(1, "4.72V", 2400, 8160, 495, kGreen),
          Value(2, "4.94V", 4080, 8160, 495, kRed),
          Value(3, "53℃", 5400, 8160, 495, kBlue),
          Value(6, "164K", 2280, 8505, 615, kYellow),
          Value(7, "13.8V", 6720, 8160, 495, kMagenta),
          Value(8, "3.68V", 1080, 8505, 495, kRed),
          Value(9, "18.6msec", 8160, 8160, 855, kYellow),
          Value(10, "52度", 5400, 8505, 495, kOrange),
          Value(11, "24℃", 4080, 8505, 495, kCyan),
          Value(12, "1.14bar", 6840, 8505, 855, kWhite),
          MakeLabel("Label1", 13, "TIME", 7920, 8505, 615, 255, Gothic(9.75), kCyan, kTransparent, Alignment::Centre),
          MakeLabel("Label2", 13, "0006.0秒", 8520, 8505, 975, 255, Gothic(9.75), kCyan, kTransparent,
                    Alignment::Right),
      }};
}

}  // namespace

Form2::Form2() : SubScreen(Definition()) {}

}  // namespace scandemo
