// A picture box decoded straight into its own bitmap from the picture's
// bytes shows the pixels of the box given the decoded picture: border, back
// colour and the picture clipped to the inside, whatever their sizes.
#include "picture_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/form.h"
#include "gdi/image_io.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace {

// Checks that a picture box given the picture file's bytes, decoded straight into the box's
// bitmap, puts the same pixels on screen as a box given the already decoded bitmap. Each case
// encodes a generated pattern at 8 or 24 bits, shows the box both ways under its own headless
// display, and compares the captured screens. Boxes both larger and much smaller than their
// pictures exercise clipping. A malformed file must raise a FormsError that names the picture.
gdi::Bitmap Pattern(int32_t width, int32_t height) {
  gdi::Bitmap b(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) b.set(x, y, static_cast<gdi::Pixel>((x * 37 + y * 11) % 6) * 0x2A1F05u);
  return b;
}

// The screen after a parent window shows one box made by `make`.
template <class Make>
gdi::Bitmap ScreenWithBox(Make make) {
  AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{60, 40}));
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.background = RGB(1, 2, 3);
  wc.lpszClassName = "PictureBoxParent";
  RegisterClass(wc);
  // The parent covers the whole 60 x 40 screen, so every captured pixel belongs to either the
  // parent's background or the box.
  HWND parent = CreateWindowEx(0, "PictureBoxParent", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 60, 40, HWND(),
                               0, nullptr, nullptr);
  EXPECT_TRUE(make(parent));
  // Paint messages are handled only here, so the screen is captured after the box has drawn
  // itself.
  PumpWaitingMessages();
  gdi::Bitmap shown = GetScreenSurface();
  ShutdownDisplay();
  // Unregistering the class lets the next call register it again.
  UnregisterClass("PictureBoxParent");
  return shown;
}

TEST(PictureBoxTest, APictureDecodedIntoTheBoxShowsTheSameAsOneCopiedIn) {
  struct Case {
    SIZE picture;
    int bits;
    int32_t boxWidthTwips, boxHeightTwips;
  };
  const Case cases[] = {{{5, 4}, 8, 300, 300},   {{18, 18}, 24, 300, 300}, {{40, 30}, 8, 300, 300},
                        {{20, 3}, 24, 300, 300}, {{7, 7}, 8, 30, 300},     {{7, 7}, 24, 15, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.picture.cx) + " x " + std::to_string(c.picture.cy) + ", " + std::to_string(c.bits) +
                 " bits, box " + std::to_string(c.boxWidthTwips));
    gdi::ImageResult<gdi::Bytes> file = gdi::EncodeBmp(Pattern(c.picture.cx, c.picture.cy), c.bits);
    ASSERT_TRUE(file) << file.error();
    gdi::ImageResult<gdi::Bitmap> decoded = gdi::DecodeBmp(*file);
    ASSERT_TRUE(decoded) << decoded.error();
    const forms::PictureBox box{"Picture1", 75, 60, c.boxWidthTwips, c.boxHeightTwips, RGB(200, 210, 220), "pattern"};
    const gdi::Bitmap copied =
        ScreenWithBox([&](HWND parent) { return forms::CreatePictureBox(parent, box, *decoded); });
    const gdi::Bitmap straight = ScreenWithBox(
        [&](HWND parent) { return forms::CreatePictureBox(parent, box, std::span<const uint8_t>(*file)); });
    // Each rendering had a display of its own, so nothing from the first capture can show through
    // in the second.
    EXPECT_TRUE(straight == copied);
  }
}

TEST(PictureBoxTest, AnUnreadablePictureIsAnErrorNamingIt) {
  // The data opens like a bitmap file but is too short to hold its header.
  const uint8_t notABitmap[] = {'B', 'M', 1, 2, 3};
  const forms::PictureBox box{"Picture1", 0, 0, 300, 300, RGB(200, 210, 220), "smudge"};
  AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{60, 40}));
  try {
    forms::CreatePictureBox(HWND(), box, std::span<const uint8_t>(notABitmap));
    ADD_FAILURE() << "no error";
  } catch (const forms::FormsError& error) {
    EXPECT_NE(std::string(error.what()).find("\"smudge\" cannot be read"), std::string::npos) << error.what();
  }
  ShutdownDisplay();
}

}  // namespace
