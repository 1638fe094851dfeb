// Stored streams written from tables are byte for byte what a control saves.
#include "forms/property_stream_writer.h"

#include <gtest/gtest.h>

namespace {

// Checks the bytes PropertyStreamWriter produces. A writer is built from two numbers, an extent
// and a set of stock values; with no stock values, or with only a font, the first written value
// starts at byte 16. Chained calls append shorts, floats, colours, strings and pictures in call
// order, and bytes() returns the whole stream. The tests compare that stream with what a control
// saves.
TEST(PropertyStreamWriter, WritesALevelBarStreamByteForByte) {
  const std::vector<uint8_t> expected = {
      0x01, 0x00, 0x01, 0x00, 0xa4, 0x10, 0x00, 0x00, 0x95, 0x02, 0x00, 0x00, 0xe1, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x9a, 0x99, 0x61,
      0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0xc0, 0xc0, 0xc0, 0x00};
  forms::StockValues stock;
  // The mask picks which stock properties go into the stream; these four make up the stock part of
  // the saved stream.
  stock.mask = forms::kStockBackColor | forms::kStockBorderStyle | forms::kStockEnabled | forms::kStockAppearance;
  forms::PropertyStreamWriter w(1, 1, SIZE{4260, 661}, stock);
  w.Short(0).Short(1).Short(1).Short(1);                // FrameType, BevelWidth, BorderWidth, LevelType
  // Floats follow the shorts directly, so changing the order of these calls changes the bytes.
  w.Float(14.1f).Float(0).Float(16).Float(0).Float(0);  // Value, Min, Max, LoLimit, HiLimit
  w.Color(0x00FF00).Color(0x00FF00).Color(0x00FF00).Color(0xC0C0C0);
  EXPECT_EQ(w.bytes(), expected);
}

TEST(PropertyStreamWriter, StringsTakeTheLongLengthFormFrom255Bytes) {
  forms::StockValues none;
  forms::PropertyStreamWriter shortText(1, 0, SIZE{}, none);
  shortText.String(std::string(254, 'a'));
  // The string takes 16 header bytes, one length byte and then the 254 characters.
  EXPECT_EQ(shortText.bytes().size(), 16u + 1 + 254);
  EXPECT_EQ(shortText.bytes()[16], 254);
  forms::PropertyStreamWriter longText(1, 0, SIZE{}, none);
  longText.String(std::string(255, 'a'));
  // From 255 bytes on, the length is written as a 0xFF marker followed by a two-byte little-endian
  // length, here 255 and 0.
  ASSERT_EQ(longText.bytes().size(), 16u + 3 + 255);
  EXPECT_EQ(longText.bytes()[16], 0xFF);
  EXPECT_EQ(longText.bytes()[17], 255);
  EXPECT_EQ(longText.bytes()[18], 0);
}

TEST(PropertyStreamWriter, TextsAndFacesAreStoredInCodePage932) {
  forms::StockValues stock;
  stock.mask = forms::kStockFont;
  stock.font = forms::ScreenFont{"Arial", 9.75, FW_BOLD, 0};
  forms::PropertyStreamWriter w(1, 0, SIZE{}, stock);
  w.String("電流");
  const std::vector<uint8_t>& b = w.bytes();
  // Font object: flag, class identifier, version 1, charset 0, style 0, weight 700, 97500, "Arial".
  ASSERT_EQ(b.size(), 16u + 1 + 16 + 11 + 5 + 1 + 4);
  EXPECT_EQ(b[16], 0x00);
  EXPECT_EQ(b[17], 0x03);  // {0BE35203-...} starts 03 52 E3 0B
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 33, b.begin() + 44),
            (std::vector<uint8_t>{1, 0, 0, 0, 0xbc, 0x02, 0xdc, 0x7c, 0x01, 0x00, 5}));
  // The two characters become four code page 932 bytes, after a length byte of 4.
  EXPECT_EQ(std::vector<uint8_t>(b.end() - 5, b.end()), (std::vector<uint8_t>{4, 0x93, 0x64, 0x97, 0xac}));
}

TEST(PropertyStreamWriter, AnEmptyPictureIsTheStandardObjectWithNoData) {
  forms::StockValues none;
  forms::PropertyStreamWriter w(1, 0, SIZE{}, none);
  // The expected bytes are compared from offset 16, past the header.
  w.EmptyPicture();
  const std::vector<uint8_t> expected = {0x00, 0x04, 0x52, 0xe3, 0x0b, 0x91, 0x8f, 0xce, 0x11, 0x9d, 0xe3, 0x00, 0xaa,
                                         0x00, 0x4b, 0xb8, 0x51, 0x6c, 0x74, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(w.bytes().begin() + 16, w.bytes().end()), expected);
}

}  // namespace
