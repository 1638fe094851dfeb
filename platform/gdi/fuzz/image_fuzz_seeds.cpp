// Writes a starting corpus for the image fuzz targets: small valid files in
// every format the readers know, into <dir>/bmp, <dir>/ico and <dir>/png.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/replace_file.h"
#include "gdi/image_io.h"
#include "gdi/standard_palette.h"

namespace {

namespace fs = std::filesystem;

bool failed = false;

// Prints ReplaceFile's reason on stderr and records the failure rather than stopping, so every
// later seed is still written and main can report it at the end.
void Save(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::string why;
  if (!ReplaceFile(path.string(), bytes, &why)) {
    std::fprintf(stderr, "gdi_fuzz_seeds: %s\n", why.c_str());
    failed = true;
  }
}

// A fixed colour pattern built from each pixel's position and masked to 24 bits; for example, (1,
// 2) gives red 37, green 106 and blue (1^2)*29 = 87, which is 0x256A57.
gdi::Bitmap Sample(int w, int h) {
  gdi::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.set(x, y, static_cast<gdi::Pixel>((x * 37) << 16 | (y * 53) << 8 | ((x ^ y) * 29)) & 0xFFFFFF);
  return b;
}

// An 8-bit run-length file: runs, a literal, a delta, end of line and end.
std::vector<uint8_t> RunLengthBmp() {
  // The pixel data offset is 14 + 40 + 8 = 62: after the file header, the 40-byte info header and
  // the two-entry colour table.
  std::vector<uint8_t> f{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 40 + 8, 0, 0, 0};
  const uint8_t header[40] = {40, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0,
                              0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  f.insert(f.end(), header, header + 40);
  const uint8_t rest[] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0,  // colour table
                          4, 1, 0, 0, 0,    3,    1,    0, 1, 0, 0, 2, 1, 1, 2, 1, 0, 1};
  f.insert(f.end(), rest, rest + sizeof rest);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsWriteError();
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed directory>\n", argv[0]);
    return 2;
  }
  const fs::path dir = argv[1];
  for (const char* sub : {"bmp", "ico", "png"}) fs::create_directories(dir / sub);

  // One 5 x 3 sample, written below at each bit depth a Bitmap can be made in.
  const gdi::Bitmap sample = Sample(5, 3);
  for (int bits : {1, 4, 8, 24, 32})
    Save(dir / "bmp" / ("sample" + std::to_string(bits) + ".bmp"), *gdi::EncodeBmp(sample, bits));
  Save(dir / "bmp" / "rle8.bmp", RunLengthBmp());

  // The mask is all zero except its top-left pixel.
  gdi::Bitmap mask(6, 6);
  mask.set(0, 0, 0xFFFFFF);
  std::vector<gdi::Icon> icons{gdi::MakeIcon(gdi::MapToPalette(Sample(6, 6), gdi::Vga16Palette()), mask)};
  gdi::Icon deep = gdi::MakeIcon(Sample(3, 3));
  deep.color.bitsPerPixel = 32;
  // Nine alpha values, one per pixel of the 3 x 3 image, as the ICO target's check expects.
  deep.alpha = {0, 40, 80, 120, 160, 200, 240, 255, 128};
  icons.push_back(deep);
  Save(dir / "ico" / "two.ico", *gdi::EncodeIco(icons));

  Save(dir / "png" / "rgb.png", *gdi::EncodePng(sample));
  Save(dir / "png" / "rgba.png", *gdi::EncodePng(Sample(3, 3), deep.alpha));
  // Exits with 1 if any Save failed, and 2 on a usage error.
  return failed ? 1 : 0;
}
