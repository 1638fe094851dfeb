// The whole switch, frame, face, label and focus mark, drawn for a table of
// looks (any value a stream can hold) on a small bitmap and into metafiles
// played back at 1.25 and 1.5 times the control's size (and for a control
// without width), each pinned by a fingerprint of its pixels: whatever way the
// drawing is organised, it keeps these pixels.
#include <string>
#include <vector>

#include "base/codepage.h"
#include "dyswitch_fixture.h"
#include "look_table.h"

using namespace nivaro;

namespace {

using namespace look_table;

constexpr size_t kOwnValuesSize = 18;  // the own values of a new switch, its label empty

struct SwitchLookCase {
  int16_t switchType, bevelWidth;
  bool on, enabled, focused;
  std::string label;  // code page 932
  OLE_COLOR frameColor = 0xFF0000;
  OLE_COLOR backColor = 0x00FFFF;
};

std::vector<SwitchLookCase> Cases() {
  const std::string labels[] = {"", "ON", "WWWWWWWWWW", "\x83\x49\x83\x93"};
  std::vector<SwitchLookCase> cases;
  size_t n = 0;
  for (int16_t switchType : {0, 1, 2, 3, 5, -1})
    for (int16_t bevel : {0, 1, 3, -1, 7})
      for (bool on : {false, true}) {
        cases.push_back({switchType, bevel, on, n % 5 != 4, n % 3 == 0, labels[n % 4]});
        ++n;
      }
  // System colours for the frame and the background.
  cases.push_back({0, 2, true, true, false, "ON", 0x8000000F, 0x80000005});
  cases.push_back({3, 2, false, true, true, "ON", 0x80000010, 0x8000000F});
  return cases;
}

// The case's own values in stream order, after the head a new control saves.
std::vector<uint8_t> StreamOf(const std::vector<uint8_t>& saved, const SwitchLookCase& c) {
  StreamBytes own;
  own.U16(uint16_t(c.bevelWidth)).U16(uint16_t(c.switchType)).U32(0x0000FF).U32(0x00FF00).U32(c.frameColor);
  own.U8(c.on ? 1 : 0).U8(uint8_t(c.label.size())).Text(c.label);
  return WithOwnValues(saved, kOwnValuesSize, own);
}

// The fingerprints the switch's drawing gave when every case was pinned.
constexpr uint64_t kExpected[] = {
    0xe45631031ceabf65ull, 0xd13176e72db22945ull, 0xba0edbed5b44815cull, 0xaa7892cb15cf9f58ull, 0x3671eb09a976196cull,
    0xa15a3e31a43996a0ull, 0xc8e1f53a782d4a45ull, 0x0de7608eba538495ull, 0x244739ca42441295ull, 0x1d7c3fe17ba4751dull,
    0x5b91b2c2c11d0cadull, 0x52ae76cf5627c5c5ull, 0x32a0eae14f7247fdull, 0xe303a6f9679e692dull, 0xdcb7b4f85ec8c8b8ull,
    0x3bcbbb23074934c9ull, 0xc940bd1f2e8f24a9ull, 0x919a7ee768d68fe9ull, 0xdac4b6cb44131141ull, 0xeeaee9123194a128ull,
    0xd2c44131eb82c685ull, 0x813b069dc980d5d1ull, 0xf556f47ad10ad2d0ull, 0x17263ec4cd333f70ull, 0x9f3e8db88c7a1a49ull,
    0x71de26d2f38a0e91ull, 0xd92288e153da5cc5ull, 0x76ed4d84d3893a09ull, 0xfc42a47832a91f70ull, 0x8b9d85a1be1d1aecull,
    0xad31eacfe0a2041cull, 0x2e84db1df69d6125ull, 0x948a900e5c915b65ull, 0x40a0f21a02bbef4cull, 0x77d24aa742c671adull,
    0xbad57634f1fa04a1ull, 0x3fddeb8b97b29ea5ull, 0x59576de6f87f97a5ull, 0xbbfa46f0a37931ccull, 0x7677e7f25bf6ef30ull,
    0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull,
    0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull,
    0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull,
    0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull, 0x097aba11d08c6715ull,
    0x127a5a3e48396f15ull, 0x118ca8a274432b79ull,
};

TEST_F(DySwitchTest, EachLookOfATableDrawsThePixelsItAlwaysDrew) {
  const std::vector<uint8_t> saved = Save();
  ExpectEachLookFingerprint(Cases(), kExpected, [&](const SwitchLookCase& c, uint64_t& fingerprint) {
    ASSERT_EQ(Load(StreamOf(saved, c)), S_OK) << control->LastStreamError();
    ASSERT_EQ(Get(u"SwitchLabel").Str().ToUtf8(), Cp932ToUtf8(c.label));
    control->SetBackColor(c.backColor);
    control->SetForeColor(0x000000);
    ASSERT_EQ(Put(u"Enabled", Variant(c.enabled)), S_OK);
    SetFocus(c.focused ? window : form);
    ASSERT_TRUE(control->SetControlSize(40, 80));
    Canvas screen(40, 80, kUntouched);
    DrawSwitch(screen.dc, RECT{0, 0, 40, 80}, control->Look());
    fingerprint = PixelFingerprint(screen);
    // 1.25 times: the bevel rounds (MulDiv), the slot margin truncates.
    fingerprint = MetafileFingerprint(*control, RECT{0, 0, 50, 100}, fingerprint);
    fingerprint = MetafileFingerprint(*control, RECT{0, 0, 60, 120}, fingerprint);
    ASSERT_TRUE(control->SetControlSize(0, 80));
    fingerprint = MetafileFingerprint(*control, RECT{0, 0, 40, 80}, fingerprint);
  });
}

}  // namespace
