// The stored streams the screens ship: every hosted instrument's stream
// loads into the real control through the registry, is read to its last byte
// and saved back unchanged; the properties the screens' tables name read back
// through automation; every stored extent is the control's size.
#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "com/activation.h"
#include "com/dispatch.h"
#include "com/stream.h"
#include "forms/twips.h"
#include "halvor_fixture.h"
#include "instruments.h"
#include "meter_stream_layout.h"
#include "ole/embedding.h"
#include "screen_frame.h"
#include "user/virtual_keys.h"
#include "user/window.h"

namespace {

using HostedStreamsTest = HalvorTest;

// Pairs a screen's name with a control in that screen's definition; for example, index 12 gives
// "Form10.DyLevel1(12)", and index -1 gives "Form13.DyDigit1" with no brackets.
struct Hosted {
  std::string screen;
  const forms::HostedControl* control;
  std::string Name() const {
    return screen + "." + std::string(control->name) +
           (control->index >= 0 ? "(" + std::to_string(control->index) + ")" : "");
  }
};

// Each TheForm call creates its screen on first use; Start has already run in SetUp.
std::vector<Hosted> EveryHostedControl() {
  std::vector<forms::Form*> screens = {&forms::TheForm<scandemo::Form6>(),  &forms::TheForm<scandemo::Form3>(),
                                       &forms::TheForm<scandemo::Form2>(),  &forms::TheForm<scandemo::Form13>(),
                                       &forms::TheForm<scandemo::Form7>(),  &forms::TheForm<scandemo::Form16>(),
                                       &forms::TheForm<scandemo::Form15>(), &forms::TheForm<scandemo::Form9>(),
                                       &forms::TheForm<scandemo::Form1>(),  &forms::TheForm<scandemo::Form10>()};
  std::vector<Hosted> all;
  // Only HostedControl items are collected, screen by screen in this list order and item by item
  // within each screen; every other item kind in a definition is skipped.
  for (forms::Form* screen : screens)
    for (const forms::Item& item : screen->definition().items)
      if (const auto* control = std::get_if<forms::HostedControl>(&item)) all.push_back({screen->name(), control});
  return all;
}

// The sizes the screens use, in twips, and their extents in HIMETRIC as the screens store them.
const std::map<int32_t, int32_t> kExtentOfTwips = {
    {255, 450},   {375, 661},   {615, 1085},  {735, 1296},  {855, 1508},  {975, 1720},  {1095, 1931}, {1200, 2117},
    {1215, 2143}, {1335, 2355}, {2055, 3625}, {2175, 3836}, {2415, 4260}, {2535, 4471}, {2655, 4683}, {9855, 17383}};

// Reads four bytes at `at` as a little-endian 32-bit value, for example 0xC2, 0x01, 0x00, 0x00
// gives 450. The top byte is widened to uint32_t before the 24-bit shift, so a byte of 0x80 or
// more does not shift into int's sign bit.
int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
}

// Counts by class id, so a control of any other class goes uncounted; the four totals make 111
// hosted controls.
TEST_F(HostedStreamsTest, TheScreensHost68ReadOuts8LevelBars25MetersAnd10Labels) {
  std::map<std::string, int> count;
  for (const Hosted& h : EveryHostedControl()) {
    if (h.control->clsid == scandemo::kDyDigitClsid) ++count["DyDigit"];
    if (h.control->clsid == scandemo::kDyLevelClsid) ++count["DyLevel"];
    if (h.control->clsid == scandemo::kTeskarClsid) ++count["Teskar"];
    if (h.control->clsid == scandemo::kMorletClsid) ++count["Morlet"];
  }
  EXPECT_EQ(count["DyDigit"], 68);
  EXPECT_EQ(count["DyLevel"], 8);
  EXPECT_EQ(count["Teskar"], 25);
  EXPECT_EQ(count["Morlet"], 10);
}

// Each stream stores the width extent in bytes 4 to 7 and the height extent in bytes 8 to 11. For
// example, a width of 255 twips is 255 × 2540 / 1440 = 449.8 HIMETRIC, stored as 450, and 9855
// twips gives 17383.1, stored as 17383.
TEST_F(HostedStreamsTest, EveryStoredExtentIsTheControlsSize) {
  for (const Hosted& h : EveryHostedControl()) {
    const std::vector<uint8_t>& s = h.control->stream;
    // At least 16 bytes must be present before Le32 reads offset 8, because that read covers bytes
    // 8 to 11.
    ASSERT_GE(s.size(), 16u) << h.Name();
    // A size missing from the table fails here, instead of throwing from at() below.
    ASSERT_TRUE(kExtentOfTwips.contains(h.control->width)) << h.Name() << " width " << h.control->width;
    ASSERT_TRUE(kExtentOfTwips.contains(h.control->height)) << h.Name() << " height " << h.control->height;
    EXPECT_EQ(Le32(s, 4), kExtentOfTwips.at(h.control->width)) << h.Name();
    EXPECT_EQ(Le32(s, 8), kExtentOfTwips.at(h.control->height)) << h.Name();
  }
}

// Each readout stream is exactly 59 bytes and each level bar stream exactly 69; meters and labels
// are not checked here.
TEST_F(HostedStreamsTest, PanelInstrumentStreamsHaveTheirFixedLengths) {
  for (const Hosted& h : EveryHostedControl()) {
    if (h.control->clsid == scandemo::kDyDigitClsid) {
      EXPECT_EQ(h.control->stream.size(), 59u) << h.Name();
    }
    if (h.control->clsid == scandemo::kDyLevelClsid) {
      EXPECT_EQ(h.control->stream.size(), 69u) << h.Name();
    }
  }
}

TEST_F(HostedStreamsTest, TheSteeringScreensMotorVoltageBarStoresIts69Bytes) {
  const std::vector<uint8_t> expected = {
      0x01, 0x00, 0x01, 0x00, 0xa4, 0x10, 0x00, 0x00, 0x95, 0x02, 0x00, 0x00, 0xe1, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x9a, 0x99, 0x61,
      0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0xc0, 0xc0, 0xc0, 0x00};
  // Stops at the first control with this name; FAIL is reached only when no control has it.
  for (const Hosted& h : EveryHostedControl())
    if (h.Name() == "Form10.DyLevel1(12)") {
      EXPECT_EQ(h.control->stream, expected);
      return;
    }
  FAIL() << "Form10 hosts no DyLevel1(12)";
}

// A property the screens' tables name, and what it reads back as.
using Expected = std::variant<double, std::string>;
// One row of a property table; value holds either a number or a string, and Check compares it
// against the control's property of that kind.
struct NamedValue {
  const char* control;  // screen.name(index)
  const char* property;
  Expected value;
};

// From the screens' tables: values where a wrong order, type or default would show.
const NamedValue kPanelValues[] = {
    {"Form13.DyDigit1", "Value", 8200.0},
    {"Form13.DyDigit1", "Figure", 5.0},
    {"Form13.DyDigit1", "FloatFigure", 0.0},
    {"Form13.DyDigit9", "Value", double(26.1f)},
    {"Form13.DyDigit9", "FloatFigure", 1.0},
    {"Form13.DyDigit5", "FloatFigure", 2.0},
    {"Form13.DyDigit5", "Value", double(4.16f)},
    {"Form13.DyDigit14", "Value", 101.0},
    {"Form13.DyDigit14", "LoLimit", 0.0},
    {"Form13.DyDigit14", "HiLimit", 0.0},
    {"Form13.DyDigit14", "Slant", 8.0},
    {"Form13.DyDigit14", "BevelWidth", 2.0},
    {"Form13.DyDigit14", "FrameType", 0.0},
    {"Form13.DyDigit14", "LedWidth", 2.0},
    {"Form13.DyDigit14", "LedColor", double(0x00FF00)},
    {"Form7.DyDigit9(0)", "Value", double(19.4f)},
    {"Form7.DyDigit9(6)", "Value", 137.0},
    {"Form9.DyDigit1(2)", "Value", 27.0},
    {"Form9.DyDigit1(11)", "Value", 14.0},
    {"Form9.DyDigit1(20)", "Value", 5.0},
    {"Form9.DyDigit1(25)", "Value", 0.0},
    {"Form9.DyDigit1(25)", "BevelWidth", 1.0},
    {"Form9.DyDigit1(25)", "SegmentMargin", 1.0},
    {"Form9.DyDigit1(25)", "LoLimit", double(0.3f)},
    {"Form9.DyDigit1(25)", "HiLimit", double(0.7f)},
    {"Form1.DyDigit1(12)", "Value", double(8.12f)},
    {"Form1.DyDigit1(12)", "Figure", 4.0},
    {"Form1.DyDigit1(15)", "Figure", 3.0},
    {"Form1.DyDigit1(3)", "Value", 51.0},
    {"Form10.DyDigit1(4)", "Value", 7650.0},
    {"Form10.DyDigit1(4)", "Figure", 5.0},
    {"Form10.DyDigit1(13)", "FloatFigure", 1.0},
    {"Form10.DyDigit1(13)", "SegmentMargin", 0.0},
    {"Form10.DyLevel1(1)", "Value", 2.5},
    {"Form10.DyLevel1(1)", "BackColor", double(0x00FF00)},
    {"Form10.DyLevel1(1)", "LoColor", 0.0},
    {"Form10.DyLevel1(1)", "HiColor", 0.0},
    {"Form10.DyLevel1(0)", "Min", 2.5},
    {"Form10.DyLevel1(0)", "Max", 5.0},
    {"Form10.DyLevel1(0)", "Value", 0.0},
    {"Form10.DyLevel1(0)", "MiddleColor", double(0x00FF00)},
    {"Form10.DyLevel1(9)", "Value", double(0.4f)},
    {"Form10.DyLevel1(9)", "LevelType", 1.0},
    {"Form10.DyLevel1(13)", "Value", double(13.9f)},
    {"Form10.DyLevel1(13)", "Max", 16.0},
    {"Form10.DyLevel1(13)", "BevelWidth", 1.0},
    {"Form10.DyLevel1(13)", "FrameColor", double(0xC0C0C0)},
};

// The meter values, including string titles that must come back exactly as stored.
const NamedValue kMeterValues[] = {
    {"Form13.Teskar1(1)", "Level", 8.2},
    {"Form13.Teskar1(1)", "Max", 11.0},
    {"Form13.Teskar1(1)", "TitleLabel", std::string("RPM")},
    {"Form13.Teskar1(1)", "ScaleDivision", 11.0},
    {"Form13.Teskar1(1)", "MiddleColor", double(0x00FFFF)},
    {"Form13.Teskar1(1)", "ScaleLength", 15.0},
    {"Form13.Teskar1(1)", "BeltSize", 27.0},
    {"Form13.Teskar1(1)", "NeedleWidth", 210.0},
    {"Form13.Teskar1(2)", "LabelColor", double(0xFFFFFF)},
    {"Form13.Teskar1(4)", "JointBevelWidth", 50.0},
    {"Form13.Teskar1(8)", "Min", 6.0},
    {"Form13.Teskar1(13)", "TitleLabel", std::string("AF BASE(R)")},
    {"Form13.Teskar1(13)", "NeedleWidth", 250.0},
    {"Form13.Teskar1(13)", "MinPosition", 210.0},
    {"Form13.Teskar1(13)", "MaxPosition", -30.0},
    {"Form13.Teskar1(13)", "BorderWidth", 600.0},
    {"Form13.Teskar1(13)", "BevelOuterWidth", 500.0},
    {"Form13.Teskar1(13)", "MeterType", 1.0},
    {"Form13.Teskar1(13)", "PanelPictureMode", 1.0},
    {"Form13.Teskar1(13)", "NeedleLength", 0.0},
    {"Form13.Teskar1(13)", "ScaleColor", double(0x00FFFF)},
    {"Form13.Teskar1(13)", "NeedleColor", double(0x0000FF)},
    {"Form7.Teskar1(6)", "Level", 19.4},
    {"Form7.Teskar1(6)", "Max", 50.0},
    {"Form7.Teskar1(6)", "BorderWidth", 550.0},
    {"Form7.Teskar1(6)", "NeedleWidth", 240.0},
    {"Form1.Teskar1(1)", "TitleLabel", std::string("横Gｾﾝｻ")},
    {"Form1.Teskar1(1)", "Min", -1.5},
    {"Form1.Teskar1(1)", "FloatFigure", 1.0},
    {"Form1.Teskar1(1)", "LoColor", double(0x0000FF)},
    {"Form1.Teskar1(9)", "MinPosition", 200.0},
    {"Form1.Teskar1(9)", "NeedleWidth", 270.0},
    {"Form10.Teskar1(0)", "Level", 7.6},
    {"Form10.Teskar1(0)", "MiddleColor", double(0x00FFFF)},
};

// Turns an automation value of integer, float or boolean type into a double, so a true boolean
// gives 1. Any other type gives -12345, which fails every comparison unless a table expects that
// value. A float is widened exactly, which is why the tables write double(26.1f): that value is
// 26.100000381…, not 26.1.
double AsNumber(const Variant& v) {
  switch (v.BaseType()) {
    case VT_I2: return v.I2();
    case VT_I4: return v.I4();
    case VT_R4: return v.R4();
    case VT_R8: return v.R8();
    case VT_BOOL: return v.Bool() ? 1 : 0;
    default: return -12345;
  }
}

// Holds each loaded control's automation interface, keyed by the control's Name.
class LoadedControls {
 public:
  // Loads each hosted control of the class through the registry; reports
  // every failure and every stream not read to its end or saved back changed.
  explicit LoadedControls(const CLSID& clsid) { Load(clsid); }

  // An ASSERT failure returns from Load, so controls later in the list stay unloaded and their
  // Check calls fail on lookup.
  void Load(const CLSID& clsid) {
    for (const Hosted& h : EveryHostedControl()) {
      if (h.control->clsid != clsid) continue;
      ComPtr<IPersistStreamInit> persist;
      std::string why;
      // Creation goes through the registry that SetUp filled; why carries the reason for any
      // failure.
      ASSERT_EQ(CoCreateInstance(clsid, &persist, &why), S_OK) << h.Name() << ": " << why;
      ComPtr<MemoryStream> stored = MakeComObject<MemoryStream>(h.control->stream);
      ASSERT_EQ(persist->Load(stored.Get()), S_OK) << h.Name();
      uint64_t position = 0;
      // Seeking 0 bytes from the current position reports how far Load read.
      stored->Seek(0, STREAM_SEEK_CUR, &position);
      EXPECT_EQ(position, h.control->stream.size()) << h.Name() << " is not read to its end";
      ComPtr<MemoryStream> saved = MakeComObject<MemoryStream>();
      // The true argument asks Save to clear the control's dirty state; the saved bytes must equal
      // the loaded ones.
      ASSERT_EQ(persist->Save(saved.Get(), true), S_OK) << h.Name();
      EXPECT_EQ(saved->bytes(), h.control->stream) << h.Name() << " saves other bytes than it loaded";
      controls_[h.Name()] = persist.As<IDispatch>();
    }
  }

  // The control must be one that Load kept. The property is read by name through the automation
  // interface and compared as a number or as a string, according to what the row holds.
  void Check(const NamedValue& expected) {
    ASSERT_TRUE(controls_.contains(expected.control)) << expected.control;
    Variant value;
    ASSERT_EQ(DispatchCall(controls_[expected.control].Get()).Get(Bstr::FromUtf8(expected.property).str(), &value),
              S_OK)
        << expected.control << "." << expected.property;
    if (const double* number = std::get_if<double>(&expected.value))
      EXPECT_EQ(AsNumber(value), *number) << expected.control << "." << expected.property;
    else
      EXPECT_EQ(value.Str().ToUtf8(), std::get<std::string>(expected.value))
          << expected.control << "." << expected.property;
  }
  size_t size() const { return controls_.size(); }

 private:
  std::map<std::string, ComPtr<IDispatch>> controls_;
};

// A row goes to the level bars when its control name contains "DyLevel", and to the readouts
// otherwise.
TEST_F(HostedStreamsTest, EveryReadoutAndLevelBarLoadsIntoItsControlAndReadsBackTheTablesValues) {
  LoadedControls digits(scandemo::kDyDigitClsid);
  LoadedControls levels(scandemo::kDyLevelClsid);
  EXPECT_EQ(digits.size(), 68u);
  EXPECT_EQ(levels.size(), 8u);
  for (const NamedValue& expected : kPanelValues) {
    if (std::string(expected.control).find("DyLevel") != std::string::npos) levels.Check(expected);
    else digits.Check(expected);
  }
}

// Decode rejects a stream that does not match the meter layout and says why. Every meter must
// store a zero back colour, bold font weight, the same six flags, five doubles and seven strings.
TEST_F(HostedStreamsTest, EveryMeterStreamHoldsExactlyTheMetersLayout) {
  int meters = 0;
  for (const Hosted& h : EveryHostedControl()) {
    if (h.control->clsid != scandemo::kTeskarClsid) continue;
    ++meters;
    std::string why;
    std::optional<meter_layout::DecodedMeter> m = meter_layout::Decode(h.control->stream, &why);
    ASSERT_TRUE(m) << h.Name() << ": " << why;
    EXPECT_EQ(m->backColor, 0u) << h.Name();
    EXPECT_EQ(m->fontWeight, FW_BOLD) << h.Name();
    EXPECT_EQ(m->bools, (std::vector<uint8_t>{1, 1, 1, 1, 0xFF, 0xFF})) << h.Name();  // the belts shown, both limits
    EXPECT_EQ(m->doubles.size(), 5u);
    EXPECT_EQ(m->strings.size(), 7u);
  }
  EXPECT_EQ(meters, 25);
}

// Every meter must load, and the size check confirms that no two share a Name.
TEST_F(HostedStreamsTest, EveryMeterLoadsIntoTheMeterControlAndReadsBackTheTablesValues) {
  LoadedControls meters(scandemo::kTeskarClsid);
  EXPECT_EQ(meters.size(), 25u);
  for (const NamedValue& expected : kMeterValues) meters.Check(expected);
}

// Each row gives the keys pressed from the top menu, the screen they lead to, a control by name
// and index (-1 for none), and the rectangle the control's window must cover.
TEST_F(HostedStreamsTest, HostedWindowsStandWhereTheTablesPlaceThem) {
  struct Placed {
    std::vector<WPARAM> keys;
    const char* screen;
    const char* name;
    int16_t index;
    RECT at;
  };
  const Placed placed[] = {
      {{VK_F1, VK_F1}, "Form13", "DyDigit1", -1, {448, 184, 529, 209}},
      {{VK_F1, VK_F1}, "Form13", "Teskar1", 1, {400, 64, 577, 225}},
      {{VK_F1, VK_F1}, "Form13", "Teskar1", 13, {616, 376, 761, 513}},
      {{VK_F1, VK_F2}, "Form7", "DyDigit9", 0, {527, 477, 568, 502}},
      {{VK_F1, VK_F2}, "Form7", "Teskar1", 6, {474, 373, 619, 510}},
      {{VK_F1, VK_F4}, "Form9", "DyDigit1", 24, {688, 255, 745, 280}},
      {{VK_F2}, "Form1", "DyDigit1", 19, {312, 192, 377, 217}},
      {{VK_F2}, "Form1", "Teskar1", 4, {600, 200, 745, 345}},
      {{VK_F3}, "Form10", "DyLevel1", 0, {593, 352, 673, 377}},
      {{VK_F3}, "Form10", "DyLevel1", 13, {512, 448, 673, 473}},
      {{VK_F3}, "Form10", "Teskar1", 0, {592, 64, 761, 233}},
  };
  for (const Placed& p : placed) {
    // Each row starts a fresh program, so every key sequence begins on the top menu with nothing
    // left over from the row before.
    Start(true);
    PressAll(p.keys);
    // Checks that the keys reached the expected screen before the control is looked up on it.
    ASSERT_EQ(Active(), p.screen);
    HWND window = Screen(p.screen)->ControlWindow(p.name, p.index);
    ASSERT_TRUE(window) << p.screen << "." << p.name << "(" << p.index << ")";
    RECT r;
    // Returns the window's rectangle in screen coordinates on the headless desktop; EXPECT_EQ
    // compares all four edges.
    GetWindowRect(window, &r);
    EXPECT_EQ(r, p.at) << p.screen << "." << p.name << "(" << p.index << ")";
  }
}

}  // namespace
