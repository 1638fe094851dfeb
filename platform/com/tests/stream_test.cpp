/*
 * Exercises MemoryStream: writes append to its bytes, seeks work relative to the end, and exact
 * reads fail with STG_E_READFAULT when the stream runs short. Seeks whose target would fall
 * outside the addressable range are refused, and the position stays where it was.
 */
#include "com/stream.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryStream, WritesReadsAndSeeks) {
  auto stream = MakeComObject<MemoryStream>();
  const uint8_t head[] = {0x01, 0x00, 0x01, 0x00};
  ASSERT_EQ(WriteAll(stream.Get(), head, 4), S_OK);
  ASSERT_EQ(WriteAll(stream.Get(), "\xe1", 1), S_OK);
  EXPECT_EQ(stream->bytes(), (std::vector<uint8_t>{1, 0, 1, 0, 0xE1}));
  uint64_t position = 99;
  // The stream holds 5 bytes, so -2 from the end gives 3; position was preset to 99, so reading 3
  // proves it was written.
  ASSERT_EQ(stream->Seek(-2, STREAM_SEEK_END, &position), S_OK);
  EXPECT_EQ(position, 3u);
  uint8_t two[2];
  ASSERT_EQ(ReadExact(stream.Get(), two, 2), S_OK);
  EXPECT_EQ(two[1], 0xE1);
}

TEST(MemoryStream, AStreamThatEndsEarlyIsAReadFault) {
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>{1, 2, 3});
  uint8_t four[4];
  // Four bytes are asked of three. The fault is reported, yet all three bytes are consumed, as the
  // next Read returning 0 shows.
  EXPECT_EQ(ReadExact(stream.Get(), four, 4), STG_E_READFAULT);
  uint32_t read = 9;
  EXPECT_EQ(stream->Read(four, 4, &read), S_OK);
  EXPECT_EQ(read, 0u);  // the short read consumed what was there
}

TEST(MemoryStream, SeeksOutsideTheAddressableRangeAreRefused) {
  auto stream = MakeComObject<MemoryStream>(std::vector<uint8_t>{1, 2, 3});
  uint64_t position = 0;
  EXPECT_EQ(stream->Seek(-4, STREAM_SEEK_END, &position), STG_E_INVALIDFUNCTION);
  // INT64_MAX from the current position and INT64_MIN from the start both overflow or go negative,
  // and both are refused.
  EXPECT_EQ(stream->Seek(INT64_MAX, STREAM_SEEK_CUR, &position), STG_E_INVALIDFUNCTION);
  EXPECT_EQ(stream->Seek(INT64_MIN, STREAM_SEEK_SET, &position), STG_E_INVALIDFUNCTION);
  EXPECT_EQ(stream->position(), 0u);
}

}  // namespace
