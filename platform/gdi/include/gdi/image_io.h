#pragma once
// Reading and writing image files: PNG, device-independent bitmaps, BMP files
// and icons. Every reader takes the bytes as untrusted: a truncated, lying or
// corrupt file gives an ImageResult holding an error, never a crash, an
// over-read or a huge allocation. Each file reader reads the whole file and
// hands it to the in-memory decoder of the same name, so pictures that are
// held in memory (stored property streams) decode the same way.
//
// Readers refuse images larger than 32768 pixels on a side or 16 Mi pixels
// in all (for icons: 256 on a side), and files above 256 MiB. Every file
// writer replaces the whole file (ReplaceFile, base/replace_file.h): a failed
// write keeps the old file, and a FIFO or device in its place is refused.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/image_result.h"
#include "gdi/standard_palette.h"

namespace gdi {

using ByteSpan = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

// A bitmap with an optional opacity per pixel, row by row like the pixels.
struct Image {
  Bitmap bitmap;
  // Empty: every pixel opaque. Otherwise width * height values, 0 fully
  // transparent to 255 fully opaque.
  std::vector<uint8_t> alpha;
};

// Which reader a file image is for, from its first bytes (stored pictures
// carry no file name to go by).
enum class ImageFileKind { kUnknown, kBmp, kIcon, kCursor, kPng };
ImageFileKind DetectImageFileKind(ByteSpan bytes);

// ---- PNG ----
// Written as 8-bit RGB, or RGBA when `alpha` holds width * height values.
ImageResult<Bytes> EncodePng(const Bitmap& bitmap, std::span<const uint8_t> alpha = {});
ImageResult<void> WritePng(const Bitmap& bitmap, const std::string& path, std::span<const uint8_t> alpha = {});
// Any PNG (palette, grey, 16-bit, interlaced) comes out as 8-bit RGB. alpha is
// filled when the file has an alpha channel or a transparent colour;
// bitmap.bitsPerPixel is then 32, otherwise 24.
ImageResult<Image> DecodePng(ByteSpan bytes);
ImageResult<Image> ReadPng(const std::string& path);
// True when the bytes start with the PNG signature.
bool LooksLikePng(ByteSpan bytes);

// ---- Device-independent bitmaps ----
// A packed DIB: info header (40 bytes or one of its longer forms), channel
// masks, colour table, pixels. Reads 1, 4 and 8 bits with a colour table
// (also run-length encoded 4 and 8 bits), 16 and 32 bits (plain or with
// channel masks) and 24 bits, bottom-up or top-down. The result keeps the
// source's bitsPerPixel and, for 1, 4 and 8 bits, its colour table. Indices
// past the colour table show as black; a 32-bit image's fourth byte is dropped.
ImageResult<Bitmap> DecodeDib(ByteSpan packedDib);
// Writes 1, 4 or 8 bits with `colorTable` (every pixel becomes its nearest
// entry; with no table: black/white, Vga16Palette, StandardPalette256), or
// 24 or 32 bits. Bottom-up, uncompressed.
ImageResult<Bytes> EncodeDib(const Bitmap& bitmap, int bitsPerPixel, std::span<const Pixel> colorTable = {});

// ---- BMP files (file header + DIB) ----
ImageResult<Bitmap> DecodeBmp(ByteSpan bytes);
// The same picture decoded straight into `target`, its top-left corner at
// `at`, clipped to the target: no bitmap of its own, no copy. Pixels of the
// target outside the picture stay as they are; on an error the target may
// hold part of the picture. The picture's size.
ImageResult<SIZE> DecodeBmpInto(ByteSpan bytes, Bitmap& target, POINT at);
ImageResult<Bitmap> ReadBmp(const std::string& path);
// In an explicit format, as EncodeDib.
ImageResult<Bytes> EncodeBmp(const Bitmap& bitmap, int bitsPerPixel, std::span<const Pixel> colorTable = {});
// In the bitmap's own format: 1, 4 and 8 bits with its colour table, anything
// else as 24 bits.
ImageResult<Bytes> EncodeBmp(const Bitmap& bitmap);
ImageResult<void> WriteBmp(const Bitmap& bitmap, const std::string& path, int bitsPerPixel,
                           std::span<const Pixel> colorTable = {});
ImageResult<void> WriteBmp(const Bitmap& bitmap, const std::string& path);

// ---- Icons (.ico; cursor files .cur read the same way) ----
// One image of an icon file, drawn as: screen = (screen AND mask) XOR color.
struct Icon {
  // The colour image; bitsPerPixel and colorTable are those of the entry.
  Bitmap color;
  // The transparency mask: 0xFFFFFF where the screen shows through, 0 where
  // the colour is drawn.
  Bitmap mask;
  // Opacity per pixel, 0 to 255: the alpha channel of 32-bit and PNG images,
  // otherwise 0 or 255 from the mask. Readers always fill it.
  std::vector<uint8_t> alpha;
};

// An icon image from a colour bitmap and a mask (non-zero pixels transparent;
// an empty mask makes every pixel opaque). Alpha follows the mask.
Icon MakeIcon(Bitmap color, Bitmap mask = {});

// Every image of the file, in file order. Each image is a DIB (colour image of
// 1, 4, 8, 16, 24 or 32 bits followed by the 1-bit mask) or a PNG.
ImageResult<std::vector<Icon>> DecodeIco(ByteSpan bytes);
ImageResult<std::vector<Icon>> ReadIco(const std::string& path);
// The image to show at `size` x `size` pixels: the one of that size if any,
// else the one whose sides are nearest (a larger one on a tie, since scaling
// down loses less); among equals the one with the most bits per pixel, then
// the first. -1 for no icons.
int BestIconIndex(std::span<const Icon> icons, int size = 32);
ImageResult<Icon> DecodeIcoBest(ByteSpan bytes, int size = 32);
ImageResult<Icon> ReadIcoBest(const std::string& path, int size = 32);

// Writes every image as a DIB in its colour bitmap's format: 1, 4 and 8 bits
// with its colour table (the standard table of that depth when it has none),
// 32 bits with `alpha`, anything else 24 bits; then the mask. Sides up to 256.
ImageResult<Bytes> EncodeIco(std::span<const Icon> icons);
ImageResult<void> WriteIco(std::span<const Icon> icons, const std::string& path);

}  // namespace gdi
