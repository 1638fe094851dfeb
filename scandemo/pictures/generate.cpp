// Draws the program's pictures: the screens' backgrounds, the key legends
// and the window icons, written as 8-bit BMPs (icons as 16-colour icon
// files) into the folder given. The build embeds them in the program.
//   generate OUTPUT_FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/replace_file.h"
#include "canvas.h"
#include "gdi/image_io.h"
#include "gdi/standard_palette.h"
#include "legend_table.h"

using pictures::Canvas;
using pictures::TextStyle;

namespace {

namespace fs = std::filesystem;

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0),
                   kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0), kCyan = RGB(0, 255, 255),
                   kMagenta = RGB(255, 0, 255), kGrey = RGB(128, 128, 128), kSilver = RGB(192, 192, 192),
                   kNavy = RGB(0, 0, 128), kPink = RGB(255, 128, 192), kLightBlue = RGB(128, 200, 255);

// The frame every screen shares.
constexpr RECT kScreenArea{12, 32, 788, 524};
// The strip below the screen area. The key legends sit in it, and the log graph also puts its
// value panel there.
constexpr RECT kLegendStrip{8, 530, 792, 596};

// Set by any picture that fails to write. The remaining pictures are still drawn, and main then
// returns 1.
bool failed = false;

// Reduces the full-colour canvas to the standard 256-colour palette so it can be written as an
// 8-bit BMP. A failed write is reported and noted, not fatal.
void WriteBmp(const Canvas& canvas, const fs::path& file) {
  gdi::Bitmap indexed = gdi::MapToPalette(canvas.pixels(), gdi::StandardPalette256());
  if (auto written = gdi::WriteBmp(indexed, file.string()); !written) {
    std::fprintf(stderr, "generate: %s: %s\n", file.c_str(), written.error().c_str());
    failed = true;
  }
}

// Drawn back to front: the bezel over the whole 801 x 601 canvas, then a darker rim 4 pixels
// outside the screen area, then the screen itself, then the logo plate and the legend strip.
void CommonFrame(Canvas& c, COLORREF screen) {
  // Bezel: grey with a lighter rim and rounded corners.
  c.RoundBox(RECT{0, 0, 801, 601}, 40, RGB(150, 150, 156), RGB(200, 200, 206), 3);
  c.RoundBox(RECT{kScreenArea.left - 4, kScreenArea.top - 4, kScreenArea.right + 4, kScreenArea.bottom + 4}, 24,
             RGB(90, 90, 96), RGB(60, 60, 66), 2);
  c.RoundBox(kScreenArea, 20, screen, screen);
  // The maker's logo plate, top left.
  c.RoundBox(RECT{16, 6, 124, 28}, 8, kNavy, kSilver);
  c.TextCentered(RECT{16, 6, 124, 28}, "ORVANE", TextStyle{"Arial", 14, true, kWhite});
  // The dark strip that holds the key legends.
  c.RoundBox(kLegendStrip, 12, RGB(28, 28, 34), RGB(70, 70, 76));
}

// Fills r and then draws a line every third row, inset 10 pixels from each side.
void ScanLines(Canvas& c, RECT r, COLORREF base, COLORREF line) {
  c.Fill(r, base);
  for (int y = r.top; y < r.bottom; y += 3) c.Line(r.left + 10, y, r.right - 10, y, line);
}

// The title picture of the top and engine menus.
void TitlePicture(Canvas& c) {
  // The blue screen is drawn twice on purpose: CommonFrame gives its rounded shape, and ScanLines
  // then stripes a slightly smaller area inside it.
  CommonFrame(c, RGB(0, 0, 150));
  ScanLines(c, RECT{22, 40, 778, 516}, RGB(0, 0, 150), RGB(0, 0, 120));
  c.TextCentered(RECT{20, 120, 780, 140}, "VELTRA PERFORMANCE  -  DRIVE THE DATA",
                 TextStyle{"Arial", 16, true, kLightBlue});
  c.TextCentered(RECT{20, 142, 780, 196}, "QX4100 DATA SCAN SYSTEM", TextStyle{"Arial", 44, true, kYellow});
  // Two maker logos side by side.
  c.RoundBox(RECT{220, 204, 390, 258}, 10, kWhite, kRed, 3);
  c.TextCentered(RECT{220, 204, 390, 258}, "ORVANE", TextStyle{"Arial", 30, true, kRed});
  c.RoundBox(RECT{410, 204, 580, 258}, 10, kBlack, kSilver, 3);
  c.TextCentered(RECT{410, 204, 580, 258}, "BRAM", TextStyle{"Arial", 30, true, kSilver});
  c.TextCentered(RECT{20, 300, 780, 318}, "orvane-veltra.example", TextStyle{"Arial", 15, true, kPink});
}

// The title picture, then a navy box with two lines of instructions.
void TopMenu(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  TitlePicture(c);
  c.Fill(RECT{468, 8, 747, 28}, kBlack);  // holds the product number
  c.Fill(RECT{221, 425, 575, 489}, kNavy);
  c.Frame(RECT{221, 425, 575, 489}, kWhite);
  c.TextCentered(RECT{221, 430, 575, 456}, "エンジンを始動しカプラーを接続して",
                 TextStyle{"ＭＳ Ｐゴシック", 16, false, kWhite});
  c.TextCentered(RECT{221, 458, 575, 484}, "Ｆ－１キーを押してください",
                 TextStyle{"ＭＳ Ｐゴシック", 16, false, kWhite});
  WriteBmp(c, dir / "bg_form6.bmp");
}

void EngineMenu(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  TitlePicture(c);
  // A banner in outlined red-and-white letters.
  TextStyle outline{"Arial", 52, true, kRed};
  TextStyle face{"Arial", 52, true, kWhite};
  const char* banner = "E.C.C.S.  ENGINE";
  // Measured with face, which uses the same font as outline, so one width centres both on the
  // 801-pixel canvas.
  int width = c.TextWidth(banner, face);
  int x = (801 - width) / 2, y = 352;
  // Draws the red banner at every offset from -2 to 2 in each direction (25 copies), then the
  // white one on top, which leaves a red rim about 2 pixels wide.
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) c.Text(x + dx, y + dy, banner, outline);
  c.Text(x, y, banner, face);
  WriteBmp(c, dir / "bg_form3.bmp");
}

void PlainFrame(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  CommonFrame(c, kBlack);
  WriteBmp(c, dir / "bg_plain.bmp");
}

// key must be 1 to 5, because it indexes the ink and paper tables at key - 1. The 147 x 46 size
// matches the canvases Legends draws on. Draws a white outer frame with a black one inside it; the
// function line is left off when the function name is empty.
void Legend(Canvas& c, int x, int y, int key, std::string_view function) {
  static constexpr COLORREF kInk[] = {kYellow, kCyan, kBlue, kRed, kBlack};
  static constexpr COLORREF kPaper[] = {kBlue, kRed, kYellow, kGreen, kSilver};
  RECT r{x, y, x + 147, y + 46};
  c.Fill(r, kPaper[key - 1]);
  c.Frame(r, kWhite);
  c.Frame(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kBlack);
  std::string name = "F-" + std::to_string(key);
  c.TextCentered(RECT{x, y + 3, x + 147, y + 22}, name, TextStyle{"Arial", 16, true, kInk[key - 1]});
  if (!function.empty())
    c.TextCentered(RECT{x, y + 23, x + 147, y + 43}, function, TextStyle{"ＭＳ Ｐゴシック", 14, true, kInk[key - 1]});
}

void LogGraph(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  CommonFrame(c, RGB(0, 0, 72));
  c.TextCentered(RECT{20, 38, 780, 58}, "BRAM  QX4100 SERIES  DATA LOGGING AND ANALYSIS SYSTEM",
                 TextStyle{"Arial", 16, true, kCyan});
  // Top and bottom scale labels for each side of a band, and the colours of its two traces.
  struct Band {
    const char *left, *leftLow, *right, *rightLow;
    COLORREF a, b;
  };
  const Band bands[] = {{"10000", "0", "360", "0", kWhite, kYellow},
                        {"140", "0", "16", "10", kBlue, kMagenta},
                        {"6", "0", "6", "0", kGreen, kRed},
                        {"60", "0", "140", "0", RGB(255, 128, 0), kCyan},
                        {"30", "0", "1.8", "0", kYellow, kWhite}};
  // Band i starts at 62 + 86 * i, and its frame is 80 pixels tall with a 6-pixel gap. Band 4 spans
  // 406 to 486.
  const int top = 62, height = 86;
  for (int i = 0; i < 5; ++i) {
    int y0 = top + i * height, y1 = y0 + height - 6;
    c.Frame(RECT{60, y0, 740, y1}, RGB(60, 60, 140));
    // A dotted grid: one dot every 4 pixels along every 16th row inside the frame.
    for (int gy = y0 + 16; gy < y1; gy += 16)
      for (int gx = 62; gx < 740; gx += 4) c.dc().SetPixel(gx, gy, RGB(90, 90, 160));
    TextStyle scale{"Arial", 11, false, kWhite};
    c.Text(24, y0, bands[i].left, scale);
    c.Text(24, y1 - 12, bands[i].leftLow, scale);
    c.Text(746, y0, bands[i].right, scale);
    c.Text(746, y1 - 12, bands[i].rightLow, scale);
    if (i == 1) {
      // The water temperature band also carries the throttle, 0 to 8.
      c.Text(768, y0, "8", scale);
      c.Text(768, y1 - 12, "0", scale);
    }
    for (int t = 0; t < 2; ++t) {
      COLORREF colour = t == 0 ? bands[i].a : bands[i].b;
      POINT previous{};
      // Each trace is a sine around the band's middle (y0 + 40), with amplitude 28 for the first
      // trace and 24 for the second. Its period in pixels is 2π times (40 + 13i + 7t), and it is
      // shifted by i + t, so no two traces line up. Points 4 pixels apart are joined, and the
      // first point only starts the line.
      for (int x = 62; x < 738; x += 4) {
        double phase = x / (40.0 + 13 * i + 7 * t) + i + t;
        int y = y0 + (y1 - y0) / 2 + static_cast<int>(std::sin(phase) * (height / 3 - 4 * t));
        if (x > 62) c.Line(previous.x, previous.y, x, y, colour);
        previous = POINT{x, y};
      }
    }
  }
  // A 2-pixel vertical marker at x 92, crossing all five bands.
  c.Line(92, 60, 92, 492, kMagenta, 2);
  c.TextCentered(RECT{20, 496, 780, 516}, "ログデータはカーソルキーでスクロールして再生できます（→ 進む　← 戻る）",
                 TextStyle{"ＭＳ Ｐゴシック", 14, false, kWhite});
  // The value panel in the strip, under the labels that repeat it.
  c.Fill(RECT{20, 540, 632, 588}, kBlack);
  // Each text drawn as the label over it draws it: names left in 9.75 pt
  // bold, values right in 9 pt, the time's two texts centred and right.
  enum Kind { kName, kValue, kCentre, kRight };
  struct Value {
    int x, y, width;
    const char* text;
    COLORREF colour;
    Kind kind;
  };
  const COLORREF kOrange = RGB(255, 128, 0);
  const Value values[] = {{24, 544, 31, "REV", kWhite, kName},       {56, 544, 49, "5850rpm", kWhite, kValue},
                          {112, 544, 47, "ｴｱﾌﾛ-", kGreen, kName},    {160, 544, 33, "4.72V", kGreen, kValue},
                          {200, 544, 65, "ｴｱﾌﾛ-(R)", kRed, kName},   {272, 544, 33, "4.94V", kRed, kValue},
                          {312, 544, 49, "WATER", kBlue, kName},     {360, 544, 33, "53℃", kBlue, kValue},
                          {400, 544, 49, "VOLTS", kMagenta, kName},  {448, 544, 33, "13.8V", kMagenta, kValue},
                          {488, 544, 57, "ｲﾝｼﾞｪｸﾀ", kYellow, kName}, {544, 544, 57, "18.6msec", kYellow, kValue},
                          {24, 567, 47, "ｽﾛｯﾄﾙ", kRed, kName},       {72, 567, 33, "3.68V", kRed, kValue},
                          {112, 567, 41, "Km/h", kYellow, kName},    {152, 567, 41, "164K", kYellow, kValue},
                          {200, 567, 71, "AIR-TEMP", kCyan, kName},  {272, 567, 33, "24℃", kCyan, kValue},
                          {312, 567, 41, "BTDC", kOrange, kName},    {360, 567, 33, "52度", kOrange, kValue},
                          {400, 567, 49, "BOOST", kWhite, kName},    {456, 567, 57, "1.14bar", kWhite, kValue},
                          {528, 567, 41, "TIME", kCyan, kCentre},    {568, 567, 65, "0006.0秒", kCyan, kRight}};
  // Names and the centred time label are 13-pixel bold, while values are 12-pixel plain. Values
  // and the right-aligned time end at x + width. For example, a 45-pixel "5850rpm" at x 56 with
  // width 49 is drawn from x 60.
  for (const Value& v : values) {
    TextStyle style{"ＭＳ Ｐゴシック", v.kind == kValue ? 12 : 13, v.kind != kValue, v.colour};
    int width = c.TextWidth(v.text, style);
    int x = v.x;
    if (v.kind == kValue || v.kind == kRight) x = v.x + v.width - width;
    if (v.kind == kCentre) x = v.x + (v.width - width) / 2;
    c.Text(x, v.y, v.text, style);
  }
  // Placed at x 637, just right of the value panel, which ends at 632.
  Legend(c, 637, 538, 5, "EXIT");
  WriteBmp(c, dir / "bg_form2.bmp");
}

void ModelList(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  CommonFrame(c, RGB(150, 210, 255));
  // Rows left out of a column, and the empty {} row, are value-initialised to null pointers. Those
  // cells print "---".
  const char* columns[4][11][2] = {
      {{"PS13 SR20DET", "1991.1-1993.10"},
       {"RPS13 SR20DET", "1991.1-1996.8"},
       {"RPS13 SR20DET", "1996.8-1999.1"},
       {"S14 SR20DET", "1993.10-1996.6"},
       {"S14 SR20DET", "1996.6-1999.1"},
       {"S15 SR20DET", "1999.1-"},
       {},
       {"Z32 VG30DETT", "1989.7-1993.9"}},
      {{"R32 RB20DET", "1989.5-1993.8"},
       {"BNR32 RB26DETT", "1989.8-1995.1"},
       {"R33 RB25DET", "1993.8-1996.1"},
       {"R33 RB25DET", "1996.1-1998.5"},
       {"BCNR33 RB26DETT", "1995.1-1999.1"},
       {"R34 RB25DET", "1998.5-"}},
      {{"WC34 RB25DET", "1996.6-1997.6"}, {"WC34 RB25DET", "1997.8-1998.8"}, {"WC34 RB25DET", "1998.8-"}},
      {{"RNN14 SR20DET", "1990.8-1994.12"}, {"N15 SR16VE", "1997.9-"}, {"N15 SR16VE（N1）", "1997.9-"}}};
  TextStyle cell{"ＭＳ Ｐゴシック", 13, true, kWhite};
  // Cells are 176 x 36 on a 182 x 40 pitch. Column 3 runs from x 586 to 762, and row 10 ends at y
  // 512.
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 11; ++row) {
      RECT r{40 + col * 182, 76 + row * 40, 40 + col * 182 + 176, 76 + row * 40 + 36};
      c.Fill(r, kBlack);
      const char* first = columns[col][row][0] ? columns[col][row][0] : "---";
      const char* second = columns[col][row][1] ? columns[col][row][1] : "---";
      c.TextCentered(RECT{r.left, r.top + 2, r.right, r.top + 18}, first, cell);
      c.TextCentered(RECT{r.left, r.top + 18, r.right, r.bottom - 1}, second, cell);
    }
  WriteBmp(c, dir / "bg_form16.bmp");
}

void ActiveTest(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  CommonFrame(c, kBlack);
  TextStyle header{"ＭＳ Ｐゴシック", 15, true, kWhite};
  c.Frame(RECT{62, 46, 736, 346}, RGB(0, 0, 140), 2);
  c.Fill(RECT{64, 48, 734, 74}, kBlue);
  c.Text(130, 53, "アクティブテスト項目", header);
  c.Text(420, 53, "アクティブテスト内容", header);
  c.Frame(RECT{62, 382, 736, 503}, RGB(0, 0, 140), 2);
  c.Fill(RECT{64, 384, 734, 410}, kBlue);
  c.TextCentered(RECT{64, 384, 734, 410}, "エンジン　データ　モニタ", header);
  WriteBmp(c, dir / "bg_form15.bmp");
}

void TroubleCodes(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  CommonFrame(c, kBlack);
  c.Frame(RECT{39, 46, 761, 505}, kRed);
  c.Fill(RECT{40, 47, 760, 80}, RGB(200, 0, 0));
  // Darker stripes every third row across the red header, inside its frame.
  for (int y = 49; y < 80; y += 3) c.Line(41, y, 759, y, RGB(150, 0, 0));
  c.TextCentered(RECT{40, 47, 760, 80}, "ＥＣＣＳ・イモビライザー　故障診断項目",
                 TextStyle{"ＭＳ Ｐゴシック", 20, true, kWhite});
  WriteBmp(c, dir / "bg_form9.bmp");
}

// A 22 x 60 rounded box with its top-left corner at (x, y).
void Wheel(Canvas& c, int x, int y, COLORREF colour) {
  c.RoundBox(RECT{x, y, x + 22, y + 60}, 8, RGB(30, 30, 60), colour, 2);
}

// The read-outs, label controls and speed labels stand on this diagram: every
// line, box and note keeps to the spaces between them.
void AllWheelDrive(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  CommonFrame(c, kBlack);
  const COLORREF diagram = RGB(0, 0, 96), ink = kLightBlue, hydraulic = kPink;
  c.Fill(RECT{45, 45, 408, 510}, diagram);
  TextStyle note{"ＭＳ Ｐゴシック", 12, false, kWhite};
  Wheel(c, 60, 132, ink);
  Wheel(c, 380, 132, ink);
  Wheel(c, 60, 336, ink);
  Wheel(c, 380, 336, ink);
  c.Text(50, 196, "車輪速センサー", note);
  c.Text(300, 222, "車輪速センサー", note);
  // Transfer with its multi-plate clutch, the shaft to the final drive.
  c.Frame(RECT{170, 140, 260, 182}, ink);
  c.TextCentered(RECT{170, 140, 260, 182}, "トランスファー", note);
  c.Line(82, 162, 170, 162, ink, 2);
  c.Line(260, 162, 380, 162, ink, 2);
  // The drive shaft at x 212 and the hydraulic line at x 220 both run from the transfer's bottom
  // (182) to the final drive's top (372).
  c.Line(212, 182, 212, 372, ink, 3);
  c.Frame(RECT{162, 372, 274, 412}, ink);
  c.TextCentered(RECT{162, 372, 274, 412}, "ファイナルドライブ", note);
  c.Line(82, 392, 162, 392, ink, 2);
  c.Line(274, 392, 380, 392, ink, 2);
  // The controller beside the shaft, the hydraulic unit under it and its lines to both clutches.
  c.RoundBox(RECT{226, 240, 396, 296}, 8, kBlue, kWhite);
  c.TextCentered(RECT{226, 241, 396, 259}, "ATTESA E-TS", TextStyle{"Arial", 13, true, kWhite});
  c.TextCentered(RECT{226, 259, 396, 277}, "アクティブLSD・ABS", note);
  c.TextCentered(RECT{226, 277, 396, 295}, "コントロールユニット", note);
  c.Frame(RECT{236, 322, 292, 350}, ink);
  c.Text(228, 354, "油圧ユニット", note);
  c.Line(220, 182, 220, 372, hydraulic, 2);
  // Branches the hydraulic line into the left edge of the hydraulic unit box (236), at a height
  // inside it.
  c.Line(220, 336, 236, 336, hydraulic, 2);
  c.Text(60, 300, "前後Gセンサー", note);
  c.Text(300, 302, "横Gセンサー", note);
  c.DashedLine(226, 270, 140, 306, kWhite);
  c.Text(60, 480, "ブレーキスイッチ", note);
  c.Text(290, 480, "トルクメーター", note);
  WriteBmp(c, dir / "bg_form1.bmp");
}

// The read-outs, label controls and labels fill the right of this diagram's
// box: the vehicle and the servo take the free spaces.
void RearWheelSteering(const fs::path& dir) {
  Canvas c(801, 601, kBlack);
  CommonFrame(c, kBlack);
  const COLORREF ink = kLightBlue;
  TextStyle note{"ＭＳ Ｐゴシック", 11, false, ink};
  c.Frame(RECT{42, 68, 400, 428}, ink);
  c.Frame(RECT{52, 78, 232, 250}, ink);
  c.Text(58, 82, "規範モデル追従制御", note);
  c.Frame(RECT{62, 104, 222, 140}, ink);
  c.TextCentered(RECT{62, 104, 222, 140}, "目標車両運動モデル", note);
  c.Frame(RECT{62, 150, 222, 186}, ink);
  c.TextCentered(RECT{62, 150, 222, 186}, "後輪舵角指令演算", note);
  c.Text(58, 196, "ヨーレイトフィードバック", note);
  c.Frame(RECT{62, 212, 142, 244}, ink);
  c.TextCentered(RECT{62, 212, 142, 244}, "補償器", note);
  c.Frame(RECT{146, 212, 226, 244}, ink);
  c.TextCentered(RECT{146, 212, 226, 244}, "目標ヨーレイト", note);
  // The rear-wheel steering servo, driven by the controller.
  c.Fill(RECT{256, 325, 396, 357}, kMagenta);
  c.TextCentered(RECT{256, 325, 396, 357}, "後輪操舵サーボ", TextStyle{"ＭＳ Ｐゴシック", 12, true, kWhite});
  c.Line(232, 240, 248, 240, ink);
  c.Line(248, 240, 248, 340, ink);
  c.Line(248, 340, 256, 340, ink);
  // The vehicle from above, its sensors reporting to the controller.
  c.Frame(RECT{80, 262, 222, 422}, ink, 2);
  Wheel(c, 62, 270, ink);
  Wheel(c, 218, 270, ink);
  Wheel(c, 62, 356, ink);
  Wheel(c, 218, 356, ink);
  c.Ellipse(RECT{131, 270, 171, 300}, kBlack, ink);
  c.TextCentered(RECT{82, 302, 220, 316}, "舵角センサー", note);
  c.TextCentered(RECT{82, 322, 220, 336}, "ヨーレイトセンサー", note);
  c.TextCentered(RECT{82, 342, 220, 356}, "車速センサー", note);
  c.TextCentered(RECT{82, 400, 220, 414}, "後輪操舵アクチュエータ", note);
  c.Line(117, 250, 117, 262, ink);
  c.Line(222, 396, 256, 357, ink);
  WriteBmp(c, dir / "bg_form10.bmp");
}

// The fuel map table the fuel map monitor shows in its picture box.
void FuelMap(const fs::path& dir) {
  // The canvas is 679 x 281: the key column, 16 cells 32 wide from x 44, then the RPM columns up
  // to 677.
  Canvas c(679, 281, kBlack);
  TextStyle cell{"Arial", 11, true, kWhite};
  const int cellWidth = 32, cellHeight = 16, left = 44, top = 4;
  // Two upper-case hex digits of the value's low byte.
  auto hex = [](int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", v & 0xFF);
    return std::string(text);
  };
  // The header: the TP cell with its value, the column keys 0A to 68, the RPM heading with its value.
  c.Fill(RECT{2, top, 22, top + cellHeight}, kCyan);
  c.TextCentered(RECT{2, top, 22, top + cellHeight}, "TP", TextStyle{"Arial", 11, true, kBlack});
  c.TextCentered(RECT{22, top, 42, top + cellHeight}, "3C", TextStyle{"Arial", 11, true, kRed});
  // Spreads first to last over i = 0 to 15, rounding to the nearest step. With 0x0A to 0x68, i = 1
  // gives 10 + 101 / 15 = 16 (0x10), and i = 15 gives exactly 0x68.
  auto spread = [](int first, int last, int i) { return first + ((last - first) * i + 7) / 15; };
  for (int col = 0; col < 16; ++col)
    c.TextCentered(RECT{left + col * cellWidth, top, left + (col + 1) * cellWidth, top + cellHeight},
                   hex(spread(0x0A, 0x68, col)), TextStyle{"Arial", 11, true, kCyan});
  c.TextCentered(RECT{left + 16 * cellWidth, top, left + 16 * cellWidth + 40, top + cellHeight}, "RPM",
                 TextStyle{"Arial", 11, true, kYellow});
  c.TextCentered(RECT{left + 16 * cellWidth + 40, top, 677, top + cellHeight}, "5850",
                 TextStyle{"Arial", 11, true, kRed});
  for (int row = 0; row < 16; ++row) {
    // Row 0 starts at y 21, one pixel below the header. Row 15 starts at 261 and ends at 277,
    // inside the 281-pixel canvas.
    int y = top + (row + 1) * cellHeight + 1;
    char key[8];
    // Row keys run from 0100 to 01F0 in steps of 0x10.
    std::snprintf(key, sizeof key, "%04X", 0x100 + row * 0x10);
    c.TextCentered(RECT{2, y, 42, y + cellHeight}, key, TextStyle{"Arial", 11, true, kGreen});
    for (int col = 0; col < 16; ++col) {
      // Cells are one pixel smaller than their pitch, which leaves a black grid line between them.
      RECT r{left + col * cellWidth, y, left + (col + 1) * cellWidth - 1, y + cellHeight - 1};
      if (col == row || col == row + 1) c.Fill(r, RGB(200, 0, 0));  // the traced path
      // Rises by 7 a row and 3 a column, from 0x20 up to 0xB6 in the last cell.
      c.TextCentered(r, hex(0x20 + row * 7 + col * 3), cell);
    }
    c.TextCentered(RECT{left + 16 * cellWidth, y, left + 16 * cellWidth + 40, y + cellHeight},
                   std::to_string(spread(10, 88, row)), TextStyle{"Arial", 11, true, kYellow});
    // The RPM column runs from 800 to 6800 in steps of 400. The column before it spreads 10 to 88
    // over the rows.
    c.TextCentered(RECT{left + 16 * cellWidth + 40, y, 677, y + cellHeight}, std::to_string(800 + row * 400), cell);
  }
  WriteBmp(c, dir / "fuel_map.bmp");
}

// One picture per legend table entry, written as legend_<id>.bmp.
void Legends(const fs::path& dir) {
  for (const scandemo::LegendPicture& legend : scandemo::kLegendPictures) {
    Canvas c(147, 46, kBlack);
    Legend(c, 0, 0, legend.key, legend.function);
    WriteBmp(c, dir / (std::string("legend_") + std::string(legend.id) + ".bmp"));
  }
}

// Reduced to the 16-colour VGA palette and written as a single-image icon file. A failure is
// reported and noted like a BMP failure.
void WriteIcon(const Canvas& c, const fs::path& file) {
  gdi::Bitmap indexed = gdi::MapToPalette(c.pixels(), gdi::Vga16Palette());
  gdi::Icon icon = gdi::MakeIcon(indexed);
  if (auto written = gdi::WriteIco(std::span<const gdi::Icon>(&icon, 1), file.string()); !written) {
    std::fprintf(stderr, "generate: %s: %s\n", file.c_str(), written.error().c_str());
    failed = true;
  }
}

void Icons(const fs::path& dir) {
  {
    // The maker and product words in block letters.
    Canvas c(32, 32, kNavy);
    c.Text(1, 2, "ORV", TextStyle{"Arial", 13, true, kWhite});
    c.Text(1, 17, "VLT", TextStyle{"Arial", 13, true, kYellow});
    WriteIcon(c, dir / "icon_maker.ico");
  }
  {
    // Four coloured tiles, one letter of the maker word each.
    Canvas c(32, 32, kBlack);
    const COLORREF tiles[] = {kGreen, kRed, kYellow, kCyan};
    const char* letters[] = {"O", "R", "V", "A"};
    for (int i = 0; i < 4; ++i) {
      // A 2 x 2 grid of 15-pixel tiles, with a one-pixel black gap at x and y 15 between them.
      // Tile 3 is {16, 16, 31, 31}.
      RECT r{(i % 2) * 16, (i / 2) * 16, (i % 2) * 16 + 15, (i / 2) * 16 + 15};
      c.Fill(r, tiles[i]);
      c.TextCentered(r, letters[i], TextStyle{"Arial", 12, true, kBlack});
    }
    WriteIcon(c, dir / "icon_tiles.ico");
  }
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsWriteError();
  // A wrong argument count is a usage error with status 2, apart from the status 1 that write
  // failures give.
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate OUTPUT_FOLDER\n");
    return 2;
  }
  fs::path dir = argv[1];
  std::error_code error;
  // The error is ignored. If the folder cannot be made, each picture's write fails, which is
  // reported and gives status 1.
  fs::create_directories(dir, error);
  TopMenu(dir);
  EngineMenu(dir);
  LogGraph(dir);
  PlainFrame(dir);
  ModelList(dir);
  ActiveTest(dir);
  TroubleCodes(dir);
  AllWheelDrive(dir);
  RearWheelSteering(dir);
  FuelMap(dir);
  Legends(dir);
  Icons(dir);
  return failed ? 1 : 0;
}
