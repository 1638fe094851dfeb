// The label control reads the stored stream the screens hold and draws its
// caption in its colours.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "com/error_info.h"
#include "com/stream.h"
#include "forms/property_stream_writer.h"
#include "gdi/device_context.h"
#include "gdi/fast_paths.h"
#include "gdi/objects.h"
#include "morlet_control.h"
#include "ole/extent.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/window.h"

namespace {

using morlet::MorletControl;
using morlet::MorletProperties;

// Tail bytes written after the caption; LoadsEveryField expects them back byte for byte in p.tail.
constexpr uint8_t kTail[20] = {0, 0, 0, 0, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};

// A label as the all-wheel-drive screen stores it: red on black, 9 pt bold.
std::vector<uint8_t> ScreenStream(std::string_view caption) {
  forms::StockValues stock;
  // 0xED sets all six bits the reader tests (0x01, 0x04, 0x08, 0x20, 0x40, 0x80), so every stock
  // value is present in the stream.
  stock.mask = 0xED;
  stock.foreColor = 0x0000FF;
  stock.backColor = 0x000000;
  stock.font = forms::ScreenFont{"ＭＳ Ｐゴシック", 9, 700, 128};
  forms::PropertyStreamWriter w(1, 0, SIZE{1931, 450}, stock);
  // Shorts, caption and tail follow the stock values in the order ReadMorletProperties reads them.
  w.Short(0).Short(1).Short(1).String(caption).Raw(kTail);
  return w.bytes();
}

ComPtr<MorletControl> NewControl() { return MakeComObject<MorletControl>(); }

// Wraps the bytes in a MemoryStream so Load reads exactly these bytes and no more.
HRESULT LoadBytes(MorletControl* control, std::vector<uint8_t> bytes) {
  ComPtr<MemoryStream> stream = MakeComObject<MemoryStream>(std::move(bytes));
  return control->Load(stream.Get());
}

TEST(MorletStream, ScreenStreamLayoutIsByteExact) {
  std::vector<uint8_t> bytes = ScreenStream("LSD");
  // head 16, colours 8, font 1 + 16 + 11 + face (15 bytes), border 2, enabled 1, appearance 2,
  // shorts 6, caption 1 + 3, tail 20
  EXPECT_EQ(bytes.size(), 16u + 8 + 1 + 16 + 11 + 15 + 2 + 1 + 2 + 6 + 4 + 20);
  // The first 29 bytes: the 16-byte head (version, width, height, mask), the two 4-byte colours,
  // the font flag and the first 4 bytes of the font's class identifier.
  const std::vector<uint8_t> head = {0x00, 0x00, 0x01, 0x00, 0x8b, 0x07, 0x00, 0x00, 0xc2, 0x01,
                                     0x00, 0x00, 0xed, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x52, 0xe3, 0x0b};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + head.size()), head);
  // Font data: version 1, charset 128, style 0, weight 700, 90000, name length 15.
  const std::vector<uint8_t> fontData = {0x01, 0x80, 0x00, 0x00, 0xbc, 0x02, 0x90, 0x5f, 0x01, 0x00, 0x0f};
  // Offset 41 = 16 head + 8 colours + 1 flag + 16 class identifier; the 11 font-data bytes end at
  // 52, just before the 15-byte face.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 41, bytes.begin() + 52), fontData);
}

TEST(MorletStream, LoadsEveryField) {
  ComPtr<MorletControl> control = NewControl();
  ASSERT_EQ(LoadBytes(control.Get(), ScreenStream("Gｾﾝｻ1電源")), S_OK);
  const MorletProperties& p = control->properties();
  EXPECT_EQ(p.version, 0x00010000u);
  EXPECT_EQ(p.extentWidth, 1931);
  EXPECT_EQ(p.extentHeight, 450);
  EXPECT_EQ(p.foreColor, 0x0000FFu);
  EXPECT_EQ(p.backColor, 0u);
  EXPECT_EQ(p.font.weight, 700);
  EXPECT_EQ(p.font.charset, 128);
  // The stream holds 90000, which the reader divides by 10000.
  EXPECT_DOUBLE_EQ(p.font.points, 9);
  EXPECT_EQ(p.font.face, "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e");
  EXPECT_TRUE(p.enabled);
  EXPECT_EQ(p.shorts, (std::array<int16_t, 3>{0, 1, 1}));
  // The literal is split because a hex escape takes every hex digit after it, so "\xbb1" would be
  // a single escape instead of 0xBB followed by '1'.
  EXPECT_EQ(p.caption,
            "G\xbe\xdd\xbb"
            "1\x93\x64\x8c\xb9");
  EXPECT_EQ(std::vector<uint8_t>(p.tail.begin(), p.tail.end()), std::vector<uint8_t>(kTail, kTail + 20));
}

// Cuts the valid stream at every length from 0 up to one byte short. Each cut must fail and leave
// the caption from the first, full load in place.
TEST(MorletStream, EveryTruncationFailsAndKeepsThePreviousProperties) {
  std::vector<uint8_t> full = ScreenStream("E-TS");
  ComPtr<MorletControl> control = NewControl();
  ASSERT_EQ(LoadBytes(control.Get(), full), S_OK);
  for (size_t length = 0; length < full.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(LoadBytes(control.Get(), std::vector<uint8_t>(full.begin(), full.begin() + length)), STG_E_READFAULT);
    EXPECT_EQ(control->properties().caption, "E-TS");
  }
}

TEST(MorletStream, RefusesWhatItCannotRead) {
  std::string why;
  MorletProperties p;
  auto read = [&](std::vector<uint8_t> bytes) {
    ComPtr<MemoryStream> stream = MakeComObject<MemoryStream>(std::move(bytes));
    return morlet::ReadMorletProperties(stream.Get(), &p, &why);
  };
  std::vector<uint8_t> badVersion = ScreenStream("x");
  // Bytes 2 and 3 hold the version's upper 16 bits, so the reader sees 0x00020000 >> 16 = 2 and
  // rejects it.
  badVersion[2] = 2;  // version 2.0
  EXPECT_EQ(read(badVersion), STG_E_READFAULT);
  EXPECT_NE(why.find("version"), std::string::npos);

  std::vector<uint8_t> badFont = ScreenStream("x");
  // Offset 25 = 16 head + 8 colours + 1 flag, the first byte of the class identifier. Flipping it
  // makes the GUID comparison fail with the "unknown class" message.
  badFont[25] ^= 0xFF;  // the font's class identifier
  EXPECT_EQ(read(badFont), STG_E_READFAULT);
  EXPECT_NE(why.find("class"), std::string::npos);

  std::vector<uint8_t> longCaption = ScreenStream("x");
  // With caption "x", the caption's length byte sits 22 bytes from the end (its 1 byte plus the
  // 20-byte tail). A length of 200 asks for more than the 21 bytes left, so the read fails inside
  // the caption.
  longCaption[longCaption.size() - 22] = 200;  // a caption length past the end
  EXPECT_EQ(read(longCaption), STG_E_READFAULT);
  EXPECT_NE(why.find("caption"), std::string::npos);
}

TEST(MorletStream, ExtentsAreBoundedAndNeverNegative) {
  struct Case {
    int32_t width, height;
    HRESULT loaded;
    SIZE kept;
  };
  // A negative width or height fails the load. An oversized one loads but is kept at
  // kMaxControlHimetric.
  const Case cases[] = {
      {1931, 450, S_OK, {1931, 450}},
      {-1931, 450, STG_E_READFAULT, {}},
      {1931, INT32_MIN, STG_E_READFAULT, {}},
      {INT32_MAX, 450, S_OK, {kMaxControlHimetric, 450}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = ScreenStream("x");
    // Width and height are the U32 fields at offsets 4 and 8 of the head.
    std::memcpy(&bytes[4], &c.width, 4);
    std::memcpy(&bytes[8], &c.height, 4);
    auto control = NewControl();
    TakeErrorDescription();
    EXPECT_EQ(LoadBytes(control.Get(), bytes), c.loaded) << c.width << " x " << c.height;
    // For the failing cases only the error text is checked; no extent is expected.
    if (FAILED(c.loaded)) {
      EXPECT_NE(TakeErrorDescription().find("is negative"), std::string::npos);
      continue;
    }
    SIZE extent{};
    control->GetExtent(&extent);
    EXPECT_EQ(extent.cx, c.kept.cx);
    EXPECT_EQ(extent.cy, c.kept.cy);
  }
  auto control = NewControl();
  // SetExtent applies the same rules as loading: negative is refused, oversized is bounded.
  EXPECT_EQ(control->SetExtent(SIZE{-1, 5}), E_INVALIDARG);
  EXPECT_EQ(control->SetExtent(SIZE{INT32_MAX, 5}), S_OK);
  SIZE extent{};
  control->GetExtent(&extent);
  EXPECT_EQ(extent.cx, kMaxControlHimetric);
}

TEST(MorletDraw, CaptionInForeColourOnBackColour) {
  ComPtr<MorletControl> control = NewControl();
  ASSERT_EQ(LoadBytes(control.Get(), ScreenStream("LSD")), S_OK);
  // The 0x123456 fill shows any pixel Draw touches outside its rectangle.
  auto pixels = std::make_shared<gdi::Bitmap>(80, 20, 0x123456);
  gdi::DeviceContext dc;
  HBITMAP target = CreateBitmapOver(pixels);
  dc.SelectObject(target);
  // The target rectangle is 65 x 17 = 1105 pixels.
  ASSERT_EQ(control->Draw(dc.handle(), RECT{5, 2, 70, 19}), S_OK);
  int red = 0, black = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) {
      gdi::Pixel p = pixels->at(x, y);
      bool inside = x >= 5 && x < 70 && y >= 2 && y < 19;
      if (!inside) {
        EXPECT_EQ(p, 0x123456u) << x << "," << y;
      }
      // ForeColor is COLORREF 0x0000FF, that is RGB(255, 0, 0), which the bitmap stores as
      // 0xFF0000.
      if (inside && p == 0xFF0000u) ++red;
      if (inside && p == 0) ++black;
    }
  EXPECT_GT(red, 20);
  // The black back colour should cover most of the 1105 pixels, and the red caption at least some
  // of them.
  EXPECT_GT(black, 500);
  DeleteObject(target);
}

// A label in its window on a small screen, shown, changed and shown again.
class MorletWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.background = RGB(200, 200, 200);
    wc.lpszClassName = kScreenClass;
    ASSERT_TRUE(RegisterClass(wc));
  }
  void TearDown() override {
    // Restored here because the window test runs once with fast paths off, and later tests must
    // not inherit that.
    gdi::FastPathsEnabled() = true;
    ShutdownDisplay();
    UnregisterClass(kScreenClass);
  }

  static constexpr const char* kScreenClass = "MorletTestScreen";
};

TEST_F(MorletWindow, ALabelShownAgainUnchangedIsNotDrawnAgainAndShowsTheSamePixels) {
  struct Step {
    const char* what;
    std::function<void(HWND screen, HWND label, MorletControl& control)> act;
    // Whether picturesDrawn must change on the fast path; with fast paths off, every step is
    // expected to draw.
    bool draws;  // on the fast path
  };
  const Step steps[] = {
      {"shown again",
       [](HWND screen, HWND, MorletControl&) { ShowWindow(screen, SW_HIDE), ShowWindow(screen, SW_SHOW); }, false},
      {"a new caption loaded", [](HWND, HWND, MorletControl& c) { LoadBytes(&c, ScreenStream("WXYZ")); }, true},
      {"shown again after the load",
       [](HWND screen, HWND, MorletControl&) { ShowWindow(screen, SW_HIDE), ShowWindow(screen, SW_SHOW); }, false},
      {"a load that fails",
       [](HWND, HWND label, MorletControl& c) {
         // Three bytes cannot even hold the 4-byte version, so the load fails and the properties
         // stay as they were. The invalidation that follows must then not redraw on the fast path.
         LoadBytes(&c, {1, 2, 3});
         InvalidateRect(label, nullptr, true);
       },
       false},
      {"made larger", [](HWND, HWND label, MorletControl&) { MoveWindow(label, 4, 4, 100, 30); }, true},
      {"reset to its defaults",
       [](HWND, HWND label, MorletControl& c) {
         // InitNew changes the properties, so the repaint after it must draw again.
         c.InitNew();
         InvalidateRect(label, nullptr, true);
       },
       true},
      {"shown again after the reset",
       [](HWND screen, HWND, MorletControl&) { ShowWindow(screen, SW_HIDE), ShowWindow(screen, SW_SHOW); }, false},
  };
  // The screen after each step, and whether the step drew the label.
  auto run = [&](bool fast) {
    // Run once with fast paths on and once off; both runs must leave identical screens after every
    // step.
    gdi::FastPathsEnabled() = fast;
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{120, 60}));
    std::vector<std::pair<gdi::Bitmap, bool>> shown;
    HWND screen = CreateWindowEx(0, kScreenClass, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 120, 60, HWND(), 0,
                                 nullptr, nullptr);
    ComPtr<MorletControl> control = NewControl();
    EXPECT_EQ(LoadBytes(control.Get(), ScreenStream("LSD")), S_OK);
    EXPECT_EQ(control->Activate(screen, RECT{4, 4, 84, 24}), S_OK);
    HWND label;
    control->GetWindow(&label);
    PumpWaitingMessages();
    for (const Step& step : steps) {
      // The counter is read before the step, so any draw during the step or its message pump shows
      // as a difference.
      const uint32_t before = control->picturesDrawn();
      step.act(screen, label, *control);
      PumpWaitingMessages();
      shown.emplace_back(GetScreenSurface(), control->picturesDrawn() != before);
    }
    control->Close();
    DestroyWindow(screen);
    return shown;
  };
  const auto fast = run(true);
  const auto general = run(false);
  for (size_t i = 0; i < std::size(steps); ++i) {
    // The fast path may skip drawing, but never at the cost of different pixels.
    EXPECT_TRUE(fast[i].first == general[i].first) << steps[i].what;
    EXPECT_EQ(fast[i].second, steps[i].draws) << steps[i].what;
    EXPECT_TRUE(general[i].second) << steps[i].what;
  }
  // The steps that change the label change the screen.
  EXPECT_FALSE(fast[1].first == fast[0].first);
  // Guards against the comparisons passing only because nothing was ever drawn.
  EXPECT_FALSE(fast[4].first == fast[3].first);
}

}  // namespace
