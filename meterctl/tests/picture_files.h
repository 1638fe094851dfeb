#pragma once
// Small picture file images for the tests, and pictures made from them.
#include <cstdint>
#include <string>
#include <vector>

#include "ole/picture.h"
#include "stream_bytes.h"

// One 16 x 16 icon image, 32 bits per pixel, all opaque orange.
inline std::vector<uint8_t> IconFile(uint32_t argb = 0xFFFF8000) {
  StreamBytes s;
  s.U16(0).U16(1).U16(1);                        // reserved, type icon, one image
  s.U8(16).U8(16).U8(0).U8(0).U16(1).U16(32);    // 16 x 16, planes, bits
  s.U32(40 + 16 * 16 * 4 + 16 * 4).U32(6 + 16);  // its size and where it starts
  s.U32(40).U32(16).U32(32).U16(1).U16(32);      // header: twice the height for the mask
  for (int i = 0; i < 6; ++i) s.U32(0);
  for (int i = 0; i < 16 * 16; ++i) s.U32(argb);
  for (int i = 0; i < 16; ++i) s.U32(0);  // the mask, rows of 4 bytes
  return s.bytes;
}

// A 2 x 2 bitmap, 24 bits per pixel, all blue.
inline std::vector<uint8_t> BitmapFile() {
  StreamBytes s;
  const uint32_t row = 8;  // 2 pixels of 3 bytes, padded to 4
  s.Text("BM").U32(14 + 40 + 2 * row).U32(0).U32(14 + 40);
  s.U32(40).U32(2).U32(2).U16(1).U16(24).U32(0).U32(2 * row).U32(0).U32(0).U32(0).U32(0);
  const std::string blueRow("\xFF\x00\x00\xFF\x00\x00\x00\x00", row);  // blue, green, red; padding
  s.Text(blueRow).Text(blueRow);
  return s.bytes;
}

inline ComPtr<IPicture> PictureOf(const std::vector<uint8_t>& file) {
  ComPtr<IPicture> picture;
  CreatePictureFromFileImage(file, IID_IPicture, picture.PutVoid());
  return picture;
}

// The picture as automation passes it: its dispatch interface (null for none).
inline Variant PictureVariant(IPicture* picture) {
  ComPtr<IPictureDisp> disp = picture ? ComPtr<IPicture>(picture).As<IPictureDisp>() : ComPtr<IPictureDisp>();
  return Variant(static_cast<IDispatch*>(disp.Get()));
}
