// The whole level, frame and bar, drawn for a table of looks (any value a
// stream can hold) on a small bitmap and into a metafile played back at one
// and a half times the control's size, each pinned by a fingerprint of its
// pixels: whatever way the drawing is organised, it keeps these pixels.
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "dylevel_fixture.h"
#include "look_table.h"

using namespace nivaro;

namespace {

using namespace look_table;

constexpr size_t kOwnValuesAt = 25;  // after the version, the extent and the stock properties
// Four shorts (8 bytes), five floats (20) and four colours (16) make 44.
constexpr size_t kOwnValuesSize = 44;

// One row of the table: the values written into the stream, then FrameColor, which defaults to the
// 0xC0C0C0 a new control has, and a back colour set through the stock property since it is not
// among the own values.
struct LevelLookCase {
  int16_t frameType, bevelWidth, borderWidth, levelType;
  float value, min, max, loLimit, hiLimit;
  OLE_COLOR frameColor = 0xC0C0C0;
  OLE_COLOR backColor = 0x800000;
};

struct Values {
  float value, min, max, loLimit, hiLimit;
};

// Three blocks in a fixed order that kExpected follows fingerprint by fingerprint: 7 frame types
// by 5 width pairs by 3 level types give 105 cases with the default values, 18 value sets in both
// directions add 36, and two system-colour cases end it, 143 in all.
std::vector<LevelLookCase> Cases() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<LevelLookCase> cases;
  // Negative widths, which the setters refuse, reach the control only through the stream.
  const std::pair<int16_t, int16_t> widths[] = {{1, 1}, {0, 0}, {3, 2}, {2, 5}, {-2, -1}};
  // Frame types 7 and -1 and level type 2 lie outside what the setters accept.
  for (int16_t frameType : {0, 1, 2, 3, 4, 7, -1})
    for (auto [bevel, border] : widths)
      for (int16_t levelType : {0, 1, 2})
        cases.push_back({frameType, bevel, border, levelType, 0.5f, 0.0f, 1.0f, 0.3f, 0.7f});
  // The first fifteen sets match cases of the bar drawing tests; the last three are the stored
  // stream's values and a range between -10 and 10 with negative values, once ascending and once
  // descending.
  const Values values[] = {
      {1.0f, 0.0f, 1.0f, 0.3f, 0.7f},   {0.0f, 0.0f, 1.0f, 0.3f, 0.7f},      {-1.0f, 0.0f, 1.0f, 0.3f, 0.7f},
      {3.0f, 0.0f, 1.0f, 0.3f, 0.7f},   {2.0f, 0.0f, 1.0f, 1.5f, 0.7f},      {0.2f, 0.0f, 1.0f, 0.3f, 0.7f},
      {0.5f, 1.0f, 0.0f, 0.7f, 0.3f},   {0.9f, 0.0f, 1.0f, 0.7f, 0.3f},      {2.0f, 1.0f, 1.0f, 1.5f, 1.7f},
      {nan, 0.0f, 1.0f, 0.3f, 0.7f},    {0.5f, 0.0f, 1.0f, nan, nan},        {0.5f, nan, nan, 0.3f, 0.7f},
      {0.5f, -inf, inf, 0.3f, 0.7f},    {inf, 0.0f, 1.0f, 0.3f, 0.7f},       {1e38f, -3e38f, 3e38f, -1e38f, 0.0f},
      {14.1f, 0.0f, 16.0f, 0.0f, 0.0f}, {-5.0f, -10.0f, 10.0f, -2.0f, 4.0f}, {7.5f, 10.0f, -10.0f, 4.0f, -2.0f},
  };
  // Each value set is drawn with frame type 1 and widths of 1, the defaults, in both directions.
  for (const Values &v : values)
    for (int16_t levelType : {0, 1}) cases.push_back({1, 1, 1, levelType, v.value, v.min, v.max, v.loLimit, v.hiLimit});
  // System colours for the frame and the background.
  cases.push_back({4, 2, 2, 0, 0.6f, 0.0f, 1.0f, 0.3f, 0.7f, 0x8000000F, 0x80000005});
  // OLE colours with the high bit set name a system colour by its index; the look test shows
  // 0x8000000F becoming the button face colour.
  cases.push_back({0, 1, 3, 1, 0.6f, 0.0f, 1.0f, 0.3f, 0.7f, 0x80000010, 0x8000000F});
  return cases;
}

// The case's own values in stream order, after the head a new control saves.
std::vector<uint8_t> StreamOf(const std::vector<uint8_t> &saved, const LevelLookCase &c) {
  StreamBytes own;
  // The casts keep each short's bits, so -1 is written as 0xFFFF.
  own.U16(uint16_t(c.frameType)).U16(uint16_t(c.bevelWidth)).U16(uint16_t(c.borderWidth)).U16(uint16_t(c.levelType));
  own.F32(c.value).F32(c.min).F32(c.max).F32(c.loLimit).F32(c.hiLimit);
  // The three bar colours stay at their defaults; only FrameColor varies from case to case.
  own.U32(0x00FFFF).U32(0x00FF00).U32(0x0000FF).U32(c.frameColor);
  return WithOwnValues(saved, kOwnValuesSize, own);
}

// The fingerprints the level's drawing gave when every case was pinned.
constexpr uint64_t kExpected[] = {
    0x7406bf725dd39699ull, 0x166b59f8a8159ae1ull, 0xe652ea7e244047a5ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull,
    0xe652ea7e244047a5ull, 0x8e503011e16cc539ull, 0x842655cff15c499dull, 0xe652ea7e244047a5ull, 0xab4703feb3fdbda5ull,
    0xd1b794ab5fd0dfb1ull, 0xe652ea7e244047a5ull, 0xdbf9ccdf3c1cbf0dull, 0x2841d41aceb77de5ull, 0xe652ea7e244047a5ull,
    0x27494b2b9ad59609ull, 0x4a83299bcf3ddce5ull, 0xae67cdff8ae72f65ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull,
    0xe652ea7e244047a5ull, 0x40097e2655f658b8ull, 0x6ecacd8cd3e39c54ull, 0x3039847d18e9088cull, 0x4b10343131dce8b8ull,
    0x6d671b46a5a9736cull, 0x833f12823eb1c06cull, 0xdbf9ccdf3c1cbf0dull, 0x2841d41aceb77de5ull, 0xe652ea7e244047a5ull,
    0x707e88adf8df9ac1ull, 0xb16c8f0b66d0a4e5ull, 0x72414ba11b60eae5ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull,
    0xe652ea7e244047a5ull, 0xc9c52861965cdf00ull, 0xf1086e3588044544ull, 0x46e802cae8e3266cull, 0xaf2b68dc010a01b0ull,
    0xa4ae80a2d847748cull, 0x6cec47063854e78cull, 0xdbf9ccdf3c1cbf0dull, 0x2841d41aceb77de5ull, 0xe652ea7e244047a5ull,
    0xd84f5c03304b9629ull, 0xb5070f06c5d4ffe5ull, 0xf8829810a88a7d85ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull,
    0xe652ea7e244047a5ull, 0xf28dcdd223e56199ull, 0x17e5a5e87870879dull, 0x415ba3bfab9d5ca5ull, 0x2ba8064f3486c565ull,
    0xb87f3b69e36d5fcdull, 0xec7cfab7fc02d2c5ull, 0x933bd2bd302f5435ull, 0xaab18afd33c94745ull, 0xe652ea7e244047a5ull,
    0x5693de65ce906469ull, 0x08a1aa548dd9ebe5ull, 0x906a91efedec3a85ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull,
    0xe652ea7e244047a5ull, 0x2ca2041dd6078559ull, 0x5b578edf2ab56a1dull, 0xcbd6751c93521da5ull, 0x970ec7b703289e05ull,
    0xbe074fc040e1abedull, 0x6583c25d93cb47e5ull, 0x933bd2bd302f5435ull, 0xaab18afd33c94745ull, 0xe652ea7e244047a5ull,
    0xdd38700f2dd93de5ull, 0x28384bd861ed738dull, 0x860abccd05900485ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull,
    0x860abccd05900485ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull, 0x860abccd05900485ull, 0xdd38700f2dd93de5ull,
    0x28384bd861ed738dull, 0x860abccd05900485ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull, 0x860abccd05900485ull,
    0xdd38700f2dd93de5ull, 0x28384bd861ed738dull, 0x860abccd05900485ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull,
    0x860abccd05900485ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull, 0x860abccd05900485ull, 0xdd38700f2dd93de5ull,
    0x28384bd861ed738dull, 0x860abccd05900485ull, 0xdd38700f2dd93de5ull, 0x28384bd861ed738dull, 0x860abccd05900485ull,
    0x74aaa000ef99d8d9ull, 0xca1fb3db5002ddc1ull, 0x35fea1f87e71f345ull, 0xbb5d0338be302a65ull, 0x35fea1f87e71f345ull,
    0xbb5d0338be302a65ull, 0x74aaa000ef99d8d9ull, 0xca1fb3db5002ddc1ull, 0x185c6143cdbc7e45ull, 0x0bd894c60841b465ull,
    0xff863362f27eba45ull, 0x325e4506917c4be5ull, 0x27494b2b9ad59609ull, 0x4a83299bcf3ddce5ull, 0xffed5a98ec4c1709ull,
    0x0e323a4cc622fa95ull, 0x185c6143cdbc7e45ull, 0x0bd894c60841b465ull, 0x35fea1f87e71f345ull, 0xbb5d0338be302a65ull,
    0x41401c52e4d910e9ull, 0xb821ec0f0008e7e5ull, 0x35fea1f87e71f345ull, 0xbb5d0338be302a65ull, 0x35fea1f87e71f345ull,
    0xbb5d0338be302a65ull, 0x74aaa000ef99d8d9ull, 0xca1fb3db5002ddc1ull, 0x35fea1f87e71f345ull, 0xbb5d0338be302a65ull,
    0x5175f15042184bf5ull, 0x16974cf57dcc8c01ull, 0x55bf8366ce78fd2dull, 0x4e3187b446b16765ull, 0xcce7340f7e0cbe89ull,
    0x37b528340f78bbe5ull, 0x406b8dbc4a37aa2dull, 0xadfcbf584a38ff25ull,
};

// A new control's saved stream supplies the head; each case replaces the own values, sets the back
// colour, draws the look on a small canvas shaped for its direction, and folds those pixels with
// the played-back metafile into one fingerprint.
TEST_F(DyLevelTest, EachLookOfATableDrawsThePixelsItAlwaysDrew) {
  const std::vector<uint8_t> saved = Save();
  // 69 = 25 + 44, which checks the layout constants before any case relies on them.
  ASSERT_EQ(saved.size(), kOwnValuesAt + kOwnValuesSize);
  ExpectEachLookFingerprint(Cases(), kExpected, [&](const LevelLookCase &c, uint64_t &fingerprint) {
    ASSERT_EQ(Load(StreamOf(saved, c)), S_OK) << control->LastStreamError();
    control->SetBackColor(c.backColor);
    // Only level type 0 gets the tall canvas; 1, 2 and any other value get the wide one.
    const bool vertical = c.levelType == 0;
    Canvas screen(vertical ? 24 : 60, vertical ? 60 : 24, kUntouched);
    // The look comes from the loaded control, so each fingerprint pins how the control turns the
    // stream into a look as well as the drawing itself.
    DrawLevel(screen.dc, RECT{0, 0, screen.pixels->width(), screen.pixels->height()}, control->Look());
    // The control is 40 x 100.
    fingerprint = MetafileFingerprint(*control, RECT{0, 0, 60, 150}, PixelFingerprint(screen));
  });
}

}  // namespace
