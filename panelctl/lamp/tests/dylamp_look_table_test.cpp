// The whole lamp, frame, face and label, drawn for a table of looks (any
// value a stream can hold) on small bitmaps and into a metafile played back
// at one and a half times the control's size, each pinned by a fingerprint of
// its pixels: whatever way the drawing is organised, it keeps these pixels.
#include <string>
#include <utility>
#include <vector>

#include "base/codepage.h"
#include "dylamp_fixture.h"
#include "look_table.h"

using namespace nivaro;

namespace {

using namespace look_table;

// Twenty-four bytes: three 16-bit frame fields (6), three 32-bit colours (12), a 16-bit LampType
// (2), a one-byte Value (1), a 16-bit RoundRate (2) and the one-byte label length (1). This is
// exactly what StreamOf writes for an empty label.
constexpr size_t kOwnValuesSize = 24;  // the own values of a new lamp, its label empty

// One row of the table: the values StreamOf writes, the bitmap size the lamp is drawn at, and a
// BackColor that the test sets on the control after loading, since it is not among the own values.
struct LampLookCase {
  int16_t lampType, frameType, bevelWidth, borderWidth, roundRate;
  bool on;
  // Raw bytes, written as they are after a one-byte length. After Cp932ToUtf8 they are compared
  // with the label the control reports.
  std::string label;  // code page 932
  SIZE size;
  // These defaults are OLE_COLOR values with red in the low byte, so 0xC0C0C0 and 0x800000 draw as
  // kFrame and kBack of lamp_pixels.h.
  OLE_COLOR frameColor = 0xC0C0C0;
  OLE_COLOR backColor = 0x800000;
};

// Builds 194 cases. Lamp types 0, 1 and 2 each cross six frame types with four width pairs, and
// type 0 also crosses six round rates (144 + 24 + 24). Two rows with system colours follow.
std::vector<LampLookCase> Cases() {
  // The sixteen W's overflow a 20-wide face, as the clipping test in dylamp_drawing_test shows.
  // The last label is a multibyte code page 932 string.
  const std::string labels[] = {"", "8", "WWWWWWWWWWWWWWWW", "\x83\x89\x83\x93\x83\x76"};
  const SIZE sizes[] = {{40, 40}, {100, 60}, {20, 40}};
  // Bevel and border width pairs. The negative ones go into the stream as their 16-bit
  // two's-complement patterns, 0xFFFF and 0xFFFE.
  const std::pair<int16_t, int16_t> widths[] = {{1, 2}, {0, 0}, {3, 1}, {-1, -2}};
  std::vector<LampLookCase> cases;
  // n counts every generated case and picks the remaining fields by its residues, so on, label and
  // size cycle with periods 2, 4 and 3. For example, n = 5 gives on true, label "8" and size 20 x
  // 40.
  size_t n = 0;
  // Frame type 9 lies outside the values 0 to 4 beside it, and lamp type 2 is neither shape.
  // RoundRate varies only for lamp type 0 and includes 300 and -50; 300 lies past 101, a value the
  // page refuses.
  for (int16_t lampType : {0, 1, 2})
    for (int16_t frameType : {0, 1, 2, 3, 4, 9})
      for (auto [bevel, border] : widths)
        for (int16_t roundRate :
             lampType == 0 ? std::vector<int16_t>{0, 17, 50, 100, 300, -50} : std::vector<int16_t>{0}) {
          // frameColor and backColor keep their defaults in these rows.
          cases.push_back({lampType, frameType, bevel, border, roundRate, n % 2 == 1, labels[n % 4], sizes[n % 3]});
          ++n;
        }
  // System colours for the frame and the background.
  cases.push_back({0, 4, 2, 2, 50, true, "8", {100, 60}, 0x8000000F, 0x80000005});
  // The high bit of these OLE_COLOR values marks a system colour index, so they resolve through
  // the system's colours rather than as RGB.
  cases.push_back({1, 3, 1, 3, 0, false, "8", {40, 40}, 0x80000010, 0x8000000F});
  return cases;
}

// The case's own values in stream order, after the head a new control saves.
std::vector<uint8_t> StreamOf(const std::vector<uint8_t> &saved, const LampLookCase &c) {
  // Fields go out in stream order, not struct order: frame type and widths, three colours, lamp
  // type, Value, RoundRate, then the label. 0x00FF00 and 0x404040 equal kOn and kOff in OLE_COLOR
  // byte order.
  StreamBytes own;
  own.U16(uint16_t(c.frameType)).U16(uint16_t(c.bevelWidth)).U16(uint16_t(c.borderWidth));
  own.U32(0x00FF00).U32(0x404040).U32(c.frameColor).U16(uint16_t(c.lampType)).U8(c.on ? 1 : 0);
  // The length is one byte, which is enough for the table's longest label of 16 bytes.
  own.U16(uint16_t(c.roundRate)).U8(uint8_t(c.label.size())).Text(c.label);
  // WithOwnValues is given the size of the saved own values, so the new ones, whose length varies
  // with the label, take their place after the head.
  return WithOwnValues(saved, kOwnValuesSize, own);
}

// The fingerprints the lamp's drawing gave when every case was pinned.
constexpr uint64_t kExpected[] = {
    0x3754058b449e7665ull, 0xb7d9a2ab9fc20855ull, 0x2111db38c3459feaull, 0x7ff3ccffe00375f5ull, 0x360834b427a54765ull,
    0x655f00200386a7a5ull, 0xe501f6cfa5d0292aull, 0x689d56f0562dfed5ull, 0xaeed1f37048e7165ull, 0x52619a29b2f504f5ull,
    0x948bdc76bec5cfcaull, 0x1a87f232718beaf1ull, 0xa96d9a986c2a3865ull, 0x946a684d4dceb455ull, 0x9138f647c600cd05ull,
    0xb083f1ee67b955f5ull, 0xc427a5971f1a95e5ull, 0xd908877028a89225ull, 0xe501f6cfa5d0292aull, 0x24fd39c3c64f8cf0ull,
    0x047083f93f8e3ea5ull, 0xb810455d26357165ull, 0x1616e7f920a9d20aull, 0x1a87f232718beaf1ull, 0x2fdbaa82724e7bb5ull,
    0x402e2dc75cc5ecb1ull, 0xe1529d443ab0fa05ull, 0x6dc016785a1286c4ull, 0x8344dc08ace6b7fcull, 0x2337f074995a3475ull,
    0xe501f6cfa5d0292aull, 0x689d56f0562dfed5ull, 0xaeed1f37048e7165ull, 0x52619a29b2f504f5ull, 0x948bdc76bec5cfcaull,
    0x1a87f232718beaf1ull, 0xd23886eeb0db5155ull, 0xe8f30f9881f1720dull, 0xbf08b67e3e0b06b3ull, 0xa7de9aa48bd97c59ull,
    0x42c792f02502a635ull, 0x7b4f35e84547ab15ull, 0xe501f6cfa5d0292aull, 0x964e136e8b642b19ull, 0xb0a3225ba3186e65ull,
    0xd8504a2f58896e25ull, 0xd8c208c95e46f00aull, 0x1a87f232718beaf1ull, 0x458fd64afe32c1d5ull, 0xccd55051c99287c1ull,
    0xd63ae3037411e345ull, 0xc4b3838692fc8644ull, 0x7a28c13bd2b21e1cull, 0x9d8ad560c196bd15ull, 0xe501f6cfa5d0292aull,
    0x689d56f0562dfed5ull, 0xaeed1f37048e7165ull, 0x52619a29b2f504f5ull, 0x948bdc76bec5cfcaull, 0x1a87f232718beaf1ull,
    0xc9e60dab94b872d5ull, 0xdcf99f93fc0478ddull, 0x8f5e4478c9916de6ull, 0xc5f23398a3056fc4ull, 0x566cdb798fd4bdf5ull,
    0x75a294f893aba4d5ull, 0xe501f6cfa5d0292aull, 0x964e136e8b642b19ull, 0xb0a3225ba3186e65ull, 0xd8504a2f58896e25ull,
    0xd8c208c95e46f00aull, 0x1a87f232718beaf1ull, 0x3b02fee9e81d3c65ull, 0xfe2798f827f77d9dull, 0x536ae675dfd0ebc5ull,
    0x82a712cd60c24890ull, 0xbae82d7cc4d99a45ull, 0x14cd89204af84125ull, 0xe501f6cfa5d0292aull, 0x689d56f0562dfed5ull,
    0xaeed1f37048e7165ull, 0x52619a29b2f504f5ull, 0x948bdc76bec5cfcaull, 0x1a87f232718beaf1ull, 0xc0b7b46ff9765685ull,
    0xdf9301bd3ebca145ull, 0xae2db77cbddc6eaeull, 0x8d3bd51be9bf56a2ull, 0x33406e30efa4a24cull, 0xb311f028096da745ull,
    0xe501f6cfa5d0292aull, 0x5d94dec599d8a2e5ull, 0x6b7d1a2428265325ull, 0xa06efb6b4c3de425ull, 0xba9e88e50dd92d8aull,
    0x1a87f232718beaf1ull, 0x7b25f8b47e865dc5ull, 0xa5927d214546265dull, 0x08e46d3252023a09ull, 0x4f71f05320efcd4dull,
    0x909f3b48d1bd0ec5ull, 0xbb3afab14e25af45ull, 0xe501f6cfa5d0292aull, 0x689d56f0562dfed5ull, 0xaeed1f37048e7165ull,
    0x52619a29b2f504f5ull, 0x948bdc76bec5cfcaull, 0x1a87f232718beaf1ull, 0x8bbcc0cc1d525025ull, 0x641586ef44a2c9a5ull,
    0x2a8d4300eba9d827ull, 0x466af48dd48f9272ull, 0xee13487a2384132cull, 0x91062b107ba81525ull, 0xe501f6cfa5d0292aull,
    0x5d94dec599d8a2e5ull, 0x6b7d1a2428265325ull, 0xa06efb6b4c3de425ull, 0xba9e88e50dd92d8aull, 0x1a87f232718beaf1ull,
    0x70ca7df94909fa65ull, 0x26a011da54be3ca5ull, 0x21268f9cd2eb8cc5ull, 0x57f321e1c1562c25ull, 0x4c91f51d122eb965ull,
    0x3f94aac8b5920655ull, 0xe501f6cfa5d0292aull, 0x5d94dec599d8a2e5ull, 0x25f9681edbe5c065ull, 0xf38df7507032a965ull,
    0x65999f96af808d8aull, 0xfb081efb9fb9e7adull, 0x70ca7df94909fa65ull, 0x26a011da54be3ca5ull, 0x21268f9cd2eb8cc5ull,
    0x57f321e1c1562c25ull, 0x4c91f51d122eb965ull, 0x3f94aac8b5920655ull, 0xe501f6cfa5d0292aull, 0x5d94dec599d8a2e5ull,
    0x25f9681edbe5c065ull, 0xf38df7507032a965ull, 0x65999f96af808d8aull, 0xfb081efb9fb9e7adull, 0xfe4008cabc357665ull,
    0x9c41e8789c5d3955ull, 0x18dbd97eb482f945ull, 0x103252b8ad8f6625ull, 0xa6c63e7f35ab503cull, 0xc4aee8825833bf55ull,
    0x5f395a3941b4bfb5ull, 0x57aa65bcc31991a4ull, 0x3f11759cb1288a9cull, 0x52619a29b2f504f5ull, 0x098be2ab593cd995ull,
    0x8631413b002fbdc4ull, 0xd6c86c379813f1a5ull, 0x9c41e8789c5d3955ull, 0x217564a998fc3c5eull, 0x9fbd4e428fa10e65ull,
    0xc4d5c4f8d73ac8c5ull, 0xc4aee8825833bf55ull, 0xd5303a4a5efba1dcull, 0x99207ca5f0e2f1b0ull, 0xe5be7f5da99c6965ull,
    0x52619a29b2f504f5ull, 0x9801e24be0ab6b8aull, 0x18a6760c65a0e794ull, 0xc4a48c5af819a165ull, 0xd5e4ad96becb6065ull,
    0xb3c3c7c96e676765ull, 0xc4a48c5af819a165ull, 0xd5e4ad96becb6065ull, 0xb3c3c7c96e676765ull, 0xc4a48c5af819a165ull,
    0xd5e4ad96becb6065ull, 0xb3c3c7c96e676765ull, 0xc4a48c5af819a165ull, 0xd5e4ad96becb6065ull, 0xb3c3c7c96e676765ull,
    0xc4a48c5af819a165ull, 0xd5e4ad96becb6065ull, 0xb3c3c7c96e676765ull, 0xc4a48c5af819a165ull, 0xd5e4ad96becb6065ull,
    0xb3c3c7c96e676765ull, 0xc4a48c5af819a165ull, 0xd5e4ad96becb6065ull, 0xb3c3c7c96e676765ull, 0xc4a48c5af819a165ull,
    0xd5e4ad96becb6065ull, 0xb3c3c7c96e676765ull, 0x8689cd1bfc1e0850ull, 0x9e7f47a323713b5cull,
};

TEST_F(DyLampTest, EachLookOfATableDrawsThePixelsItAlwaysDrew) {
  // Saved once from the freshly hosted control, so every case starts from the same head and
  // differs only in its own values.
  const std::vector<uint8_t> saved = Save();
  // ExpectEachLookFingerprint receives the cases and the pinned fingerprints, together with this
  // lambda that computes one fingerprint per case.
  ExpectEachLookFingerprint(Cases(), kExpected, [&](const LampLookCase &c, uint64_t &fingerprint) {
    // On a refused stream, the message carries the control's own account of the failure.
    ASSERT_EQ(Load(StreamOf(saved, c)), S_OK) << control->LastStreamError();
    // Checks that the length and raw bytes came back as the intended label before any pixels are
    // judged.
    ASSERT_EQ(Get(u"LampLabel").Str().ToUtf8(), Cp932ToUtf8(c.label));
    // BackColor is not part of the own values, so each case sets it after loading. A fore colour
    // of 0x0000FF draws red, the kFore of the drawing test.
    control->SetBackColor(c.backColor);
    control->SetForeColor(0x0000FF);
    // Filled with kUntouched, so any pixel the lamp leaves unpainted changes the fingerprint.
    Canvas screen(c.size.cx, c.size.cy, kUntouched);
    // The bitmap's fingerprint is then folded into the metafile's, so one value per case pins both
    // drawings.
    DrawLamp(screen.dc, RECT{0, 0, c.size.cx, c.size.cy}, control->Look());
    // The control is 60 x 60.
    fingerprint = MetafileFingerprint(*control, RECT{0, 0, 90, 90}, PixelFingerprint(screen));
  });
}

}  // namespace
