// Active test: the list of tests with the fuel injection test highlighted,
// and a block of engine data below it. Every item is a label.
#include <array>

#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

struct TestRow {
  std::string_view item, description;
};
// A row's position in this array is both its label index and its vertical slot in TestItem and
// TestDescription.
constexpr std::array<TestRow, 16> kTests = {{
    {" 水温制御", " 水温が設定できる"},
    {" 燃料噴射量", " 燃料噴射量の増減ができる"},
    {" 点火時期", " 点火時期（遅角）の補正値が設定できる"},
    {" ＡＡＣバルブ開度", " バルブ制御値（デューティー）が設定できる"},
    {" ＡＡＣステップモーター開度", " バルブ制御値（ステップ）が設定できる"},
    {" パワーバランス", " 指定したシリンダーの燃料を停止できる"},
    {" 燃料ポンプ　リレー", " 燃料ポンプをＯＮ／ＯＦＦできる"},
    {" 空燃比学習", " 空燃比フィードバックを停止できる"},
    {" ＡＤＶ　Ｆ／Ｂ制御", " 点火時期のフィードバックを停止できる"},
    {" ＥＧＲ制御", " ＥＧＲ制御バルブをＯＮ／ＯＦＦできる"},
    {" ＥＡＩ制御", " ＥＡＩ制御バルブをＯＮ／ＯＦＦできる"},
    {" 可変バルブタイミング制御", " ＶＴＣ制御バルブをＯＮ／ＯＦＦできる"},
    {" 可変吸気制御", " ＮＩＣＳ制御バルブをＯＮ／ＯＦＦできる"},
    {" エンジンイモビライザー制御", " イモビライザーＩＤの再登録ができる"},
    {" ラジエターファン１又はＬｏｗモード", " ラジエターファンをＯＮ／ＯＦＦできる"},
    {" ラジエターファン２又はＨｉモード", " ラジエターファンをＯＮ／ＯＦＦできる"},
}};

// Row r lies at 1215 + 240r, so row 15 ends at 4815 + 255 = 5070, above the Label4 banner at 5295.
// The highlighted row starts 120 further left and is 120 wider, so its right edge stays at 5670,
// and it has a blue back.
forms::Label TestItem(int16_t row) {
  bool highlighted = row == 1;
  return MakeLabel("Label1", row, kTests[row].item, highlighted ? 1695 : 1815, 1215 + 240 * row,
                   highlighted ? 3975 : 3855, 255, Gothic(11.25, kRegular), kWhite, highlighted ? kBlue : kBlack,
                   Alignment::Left);
}

// Descriptions start at 5655. Plain ones end at 9750, and the highlighted one is widened to end at
// 5655 + 4440 = 10095.
forms::Label TestDescription(int16_t row) {
  bool highlighted = row == 1;
  return MakeLabel("Label2", row, kTests[row].description, 5655, 1215 + 240 * row, highlighted ? 4440 : 4095, 255,
                   Gothic(11.25, kRegular), kWhite, highlighted ? kBlue : kBlack, Alignment::Left);
}

// The engine data block: name (Label7), value (Label6) and unit (Label8).
constexpr std::array<int32_t, 5> kRowTop = {6255, 6495, 6735, 6975, 7215};
// Each of the three arrays uses fifteen distinct indexes, and the index need not equal the row.
struct DataCell {
  const char* array;
  int16_t index;
  std::string_view text;
  int row;  // 0 to 4
  int32_t left, width;
  Alignment alignment;
};
// The top comes from kRowTop, which has five entries 240 apart, so row must be 0 to 4; std::array
// indexing does no bounds check.
forms::Label Data(const DataCell& c) {
  return MakeLabel(c.array, c.index, c.text, c.left, kRowTop[c.row], c.width, 255, Gothic(11.25), kWhite, kBlack,
                   c.alignment);
}
constexpr Alignment L = Alignment::Left, R = Alignment::Right;
// Within a group, right-aligned values share a right edge: 1935 + 735 = 2670 and 9375 + 615 = 9255
// + 735 = 9990. The last right-hand value is wider (9135 + 975 = 10110), so its unit starts at
// 10215.
constexpr std::array<DataCell, 45> kData = {{
    // Left group: name 1095 (width 855), value 1935 (735), unit 2775.
    {"Label7", 0, "回転数", 0, 1095, 855, L},
    {"Label6", 0, "6500", 0, 1935, 735, R},
    {"Label8", 0, "rpm", 0, 2775, 375, L},
    {"Label7", 4, "車速", 1, 1095, 855, L},
    {"Label6", 4, "84", 1, 1935, 735, R},
    {"Label8", 1, "km/h", 1, 2775, 615, L},
    {"Label7", 2, "水温", 2, 1095, 855, L},
    {"Label6", 2, "62", 2, 1935, 735, R},
    {"Label8", 2, "℃", 2, 2775, 255, L},
    {"Label7", 1, "ｴｱﾌﾛ-", 3, 1095, 855, L},
    {"Label6", 1, "3.64", 3, 1935, 735, R},
    {"Label8", 3, "V", 3, 2775, 255, L},
    {"Label7", 11, "ｴｱﾌﾛ-R", 4, 1095, 855, L},
    {"Label6", 11, "3.58", 4, 1935, 735, R},
    {"Label8", 11, "V", 4, 2775, 255, L},
    // Middle group: name 4455, value 5535 (735), unit 6375.
    {"Label7", 8, "点火時期", 0, 4455, 1095, L},
    {"Label6", 8, "41", 0, 5535, 735, R},
    {"Label8", 8, "BTDC", 0, 6375, 735, L},
    {"Label7", 6, "ｽﾛｯﾄﾙ", 1, 4455, 855, L},
    {"Label6", 6, "4.06", 1, 5535, 735, R},
    {"Label8", 5, "V", 1, 6375, 255, L},
    {"Label7", 7, "ｲﾝｼﾞｪｸﾀ-", 2, 4455, 975, L},
    {"Label6", 7, "22.8", 2, 5535, 735, R},
    {"Label8", 6, "msec", 2, 6375, 615, L},
    {"Label7", 3, "02ｾﾝｻ-", 3, 4455, 855, L},
    {"Label6", 3, "0.80", 3, 5535, 735, R},
    {"Label8", 7, "V", 3, 6375, 255, L},
    {"Label7", 10, "02ｾﾝｻ-R", 4, 4455, 1095, L},
    {"Label6", 10, "0.80", 4, 5535, 735, R},
    {"Label8", 10, "V", 4, 6375, 255, L},
    // Right group: name 7935, value 9375 (615), unit 10095.
    {"Label7", 9, "AACﾊﾞﾙﾌﾞ", 0, 7935, 1215, L},
    {"Label6", 9, "47", 0, 9375, 615, R},
    {"Label8", 9, "%", 0, 10095, 255, L},
    {"Label7", 12, "AACｽﾃｯﾌﾟ", 1, 7935, 1215, L},
    {"Label6", 12, "****", 1, 9375, 615, R},
    {"Label8", 13, "step", 1, 10095, 615, L},
    {"Label7", 13, "吸気温度", 2, 7935, 975, L},
    {"Label6", 13, "32", 2, 9255, 735, R},
    {"Label8", 14, "℃", 2, 10095, 255, L},
    {"Label7", 14, "過給圧ｾﾝｻ-", 3, 7935, 1335, L},
    {"Label6", 14, "1.16", 3, 9375, 615, R},
    {"Label8", 12, "kg/cm", 3, 10095, 735, L},
    {"Label7", 5, "ｲﾓﾋﾞﾗｲｻﾞ-", 4, 7935, 1215, L},
    {"Label6", 5, "初期化", 4, 9135, 975, R},
    {"Label8", 4, "状態", 4, 10215, 615, L},
}};

forms::FormDefinition Definition() {
  forms::FormDefinition form{"Form15", kCaption, kTilesIcon, "bg_form15", {}};
  auto& items = form.items;
  // The highlighted row first: its description lies above its item.
  items.push_back(TestDescription(1));
  items.push_back(TestItem(1));
  items.push_back(TopLineF1ToF4Idle());
  for (const DataCell& cell : kData) items.push_back(Data(cell));
  items.push_back(MakeLabel("Label4", -1, "燃料噴射量の調整を２０％増量できる", 960, 5295, 10020, 375, Gothic(15.75),
                            kWhite, kRed, Alignment::Centre));
  // Row 1 was appended first, so both loops skip it and add the rest from 15 down to 0.
  for (int16_t row = 15; row >= 0; --row)
    if (row != 1) items.push_back(TestDescription(row));
  for (int16_t row = 15; row >= 0; --row)
    if (row != 1) items.push_back(TestItem(row));
  for (forms::Image legend :
       {Legend("Image2", 1, 2, "f2_stop"), Legend("Image2", 4, 5, "f5_exit"), Legend("Image4", 3, 4, "f4_down"),
        Legend("Image2", 0, 1, "f1_start"), Legend("Image1", 0, 1, "f1"), Legend("Image1", 1, 2, "f2"),
        Legend("Image1", 4, 5, "f5"), Legend("Image2", 3, 4, "f4_shinai"), Legend("Image3", 3, 4, "f4_off"),
        Legend("Image1", 3, 4, "f4"), Legend("Image4", 2, 3, "f3_up"), Legend("Image2", 2, 3, "f3_suru"),
        Legend("Image3", 2, 3, "f3_on"), Legend("Image1", 2, 3, "f3")})
    items.push_back(legend);
  // Appended last, with empty text.
  items.push_back(
      MakeLabel("Label3", 2, "", 855, 720, 10260, 375, Gothic(15.75), kWhite, kTransparent, Alignment::Left));
  return form;
}

}  // namespace

Form15::Form15() : SubScreen(Definition()) {}

}  // namespace scandemo
