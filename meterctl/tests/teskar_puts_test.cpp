// The meter's puts: refusals with their help contexts, the width budget,
// what every accepted put repaints and marks (no equal-value test, except
// Level and MousePointer), the level's put, and the two pictures.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "picture_files.h"
#include "teskar_fixture.h"
#include "width_budget.h"

using namespace teskar;

namespace {

TEST_F(TeskarTest, RefusedPutsRaiseTheirHelpContextAndChangeNothing) {
  ExpectRefused(
      {
          {u"FrameType", 5, 1024},        {u"FrameType", -1, 1024},         {u"BevelOuterWidth", 10001, 1021},
          {u"BevelInnerWidth", -1, 1021}, {u"BorderWidth", 10001, 1021},    {u"MeterType", 2, 1036},
          {u"NeedleLength", 10001, 1040}, {u"NeedleLength", -1, 1040},      {u"IntegerFigure", -1, 1023},
          {u"FloatFigure", -1, 1023},     {u"JointSize", 101, 1030},        {u"JointBevelWidth", 10001, 1028},
          {u"ScaleDivision", 0, 1047},    {u"AuxScaleDivision", 0, 1047},   {u"ScaleLength", 101, 1048},
          {u"BeltSize", -1, 1020},        {u"ScaleLineWidth", 10001, 1049}, {u"NeedleWidth", -1, 1042},
          {u"NeedleType", 2, 1041},       {u"PanelPictureMode", 10, 1045},  {u"MousePointer", 16, 1038},
          {u"MousePointer", 98, 1038},    {u"MousePointer", -1, 1038},      {u"MousePointer2", 17, 1038},
          {u"MousePointer2", 98, 1038},
      },
      "teskar.hlp");
}

TEST_F(TeskarTest, TheEndsOfEveryRangeAreAccepted) {
  ExpectAccepted({{u"FrameType", 0},
                  {u"FrameType", 4},
                  {u"MeterType", 1},
                  {u"NeedleLength", 10000},
                  {u"NeedleLength", 0},
                  {u"IntegerFigure", 32767},
                  {u"FloatFigure", 0},
                  {u"JointSize", 100},
                  {u"JointBevelWidth", 10000},
                  {u"ScaleDivision", 1},
                  {u"AuxScaleDivision", 32767},
                  {u"ScaleLength", 0},
                  {u"BeltSize", 100},
                  {u"ScaleLineWidth", 10000},
                  {u"NeedleWidth", 0},
                  {u"NeedleType", 1},
                  {u"PanelPictureMode", 9},
                  {u"MousePointer", 15},
                  {u"MousePointer", 99},
                  {u"MousePointer", 0}});
}

// outer, inner, border after each put, starting from the given widths.
TEST_F(TeskarTest, TheThreeFrameWidthsShareOneBudget) {
  struct Widths {
    int16_t outer, inner, border;
    bool operator==(const Widths&) const = default;
  };
  struct Step {
    Widths start;
    const char16_t* property;
    int16_t value;
    Widths after;
  };
  const Step steps[] = {
      {{500, 500, 500}, u"BorderWidth", 9500, {500, 0, 9500}},  // the inner bevel is cut first
      {{500, 0, 9500}, u"BevelOuterWidth", 10000, {10000, 0, 0}},
      {{4000, 4000, 2000}, u"BevelInnerWidth", 7000, {3000, 7000, 0}},  // border first, then outer
      {{500, 500, 500}, u"BevelOuterWidth", 9000, {9000, 500, 500}},    // exactly the budget: no cut
      {{500, 500, 500}, u"BevelOuterWidth", 9001, {9001, 499, 500}},    // one over: the inner bevel gives it
      {{500, 500, 500}, u"BorderWidth", 8999, {500, 500, 8999}},        // at the budget: nothing cut
      {{3000, 3000, 3000}, u"BevelInnerWidth", 3000, {3000, 3000, 3000}},
      {{0, 0, 0}, u"BorderWidth", 10000, {0, 0, 10000}},
  };
  for (const Step& s : steps) {
    // Start from zero so that the start widths go in without a cut.
    for (const char16_t* w : {u"BevelOuterWidth", u"BevelInnerWidth", u"BorderWidth"})
      ASSERT_EQ(Put(w, Variant(int16_t{0})), S_OK);
    ASSERT_NO_FATAL_FAILURE(PutEach({
        {u"BevelOuterWidth", Variant(s.start.outer)},
        {u"BevelInnerWidth", Variant(s.start.inner)},
        {u"BorderWidth", Variant(s.start.border)},
    }));
    Repainted();
    ASSERT_EQ(Put(s.property, Variant(s.value)), S_OK);
    Widths got{Get(u"BevelOuterWidth").I2(), Get(u"BevelInnerWidth").I2(), Get(u"BorderWidth").I2()};
    EXPECT_EQ(got.outer, s.after.outer) << Utf16ToUtf8(s.property) << " " << s.value;
    EXPECT_EQ(got.inner, s.after.inner) << Utf16ToUtf8(s.property) << " " << s.value;
    EXPECT_EQ(got.border, s.after.border) << Utf16ToUtf8(s.property) << " " << s.value;
    EXPECT_TRUE(Repainted());
  }
}

// Widths only a stream can bring: the sum is taken wide enough not to wrap.
TEST(WidthBudget, StoredWidthsOutsideTheRangeDoNotWrapTheSum) {
  struct Case {
    int16_t v, a, b;
    int16_t a2, b2;
  };
  const Case cases[] = {
      {10000, 30000, 30000, 0, 0},  // 16 bits would wrap to a negative sum and cut nothing
      {5000, 32767, 0, 5000, 0},
      {0, 20000, 20000, 0, 10000},
      {10000, -5, 100, 0, 0},               // a negative width that must be cut ends at 0
      {10000, -20000, 5000, -20000, 5000},  // a sum below the budget cuts nothing
      {100, 200, 300, 200, 300},
  };
  for (const Case& c : cases) {
    int16_t a = c.a, b = c.b;
    ApplyWidthBudget(c.v, a, b);
    EXPECT_EQ(a, c.a2) << c.v << " " << c.a << " " << c.b;
    EXPECT_EQ(b, c.b2) << c.v << " " << c.a << " " << c.b;
  }
}

TEST_F(TeskarTest, EveryAcceptedPutRepaintsAndMarksEvenAtTheCurrentValue) {
  ExpectPutEffects({
      {u"FrameType", Variant(int16_t{1}), true, true},  // the current value
      {u"BevelOuterWidth", Variant(int16_t{500}), true, true},
      {u"NeedleType", Variant(int16_t{0}), true, true},
      {u"PanelColor", Variant(int32_t{0}), true, true},
      {u"BorderColor", Variant(int32_t{0xC0C0C0}), true, true},
      {u"TitleLabel", Variant(Bstr::FromUtf8("")), true, true},
      {u"ShowHiBelt", Variant(true), true, true},
      {u"MinPosition", Variant(int16_t{225}), true, true},
      {u"Min", Variant(0.0), true, true},
      {u"HiLimit", Variant(0.9), true, true},
      {u"LessThanLo", Variant(true), true, false},  // the two flags are not drawn
      {u"GreaterThanHi", Variant(false), true, false},
      {u"MouseIcon", Variant(static_cast<IDispatch*>(nullptr)), true, false},
      {u"MousePointer", Variant(int16_t{2}), true, false},  // shows at the next WM_SETCURSOR
  });
}

TEST_F(TeskarTest, TheCurrentOrANotANumberLevelDoesNothingAtAll) {
  auto log = Listen();
  ComPtr<IPropertyNotifySink> none;
  ASSERT_EQ(Put(u"Level", Variant(0.5)), S_OK);
  log->events.clear();
  control->SetModifiedFlag(false);
  Repainted();
  for (double v : {0.5, std::numeric_limits<double>::quiet_NaN()}) {
    ASSERT_EQ(Put(u"Level", Variant(v)), S_OK);
    EXPECT_EQ(Get(u"Level").R8(), 0.5);
    EXPECT_FALSE(control->IsModified());
    EXPECT_FALSE(Repainted());
    EXPECT_TRUE(log->events.empty());
  }
  // Any other value is stored as it is, never clamped to the scale.
  ASSERT_EQ(Put(u"Level", Variant(5.0)), S_OK);
  EXPECT_EQ(Get(u"Level").R8(), 5.0);
  EXPECT_TRUE(control->IsModified());
  EXPECT_TRUE(Repainted());
}

// Notes the bound-property notifications of the control.
class NotifyLog final : public ComObject<IPropertyNotifySink> {
 public:
  HRESULT OnChanged(DISPID id) override {
    changed.push_back(id);
    if (events) events->push_back("OnChanged(" + std::to_string(id) + ")");
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID id) override {
    requested.push_back(id);
    return S_OK;
  }
  std::vector<DISPID> changed, requested;
  std::vector<std::string>* events = nullptr;
};

TEST_F(TeskarTest, ALevelChangeNotifiesTheBoundPropertyAfterItsEvents) {
  auto log = Listen();
  auto notify = MakeComObject<NotifyLog>();
  notify->events = &log->events;
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(control->FindConnectionPoint(IID_IPropertyNotifySink, point.Put()), S_OK);
  uint32_t cookie = 0;
  ASSERT_EQ(point->Advise(notify.Get(), &cookie), S_OK);
  ASSERT_EQ(Put(u"Level", Variant(0.8)), S_OK);
  EXPECT_THAT(log->events, ::testing::ElementsAre("Change(0)", "InsideLimit(0, 1)", "OverLimit(0)", "OnChanged(52)"));
  EXPECT_TRUE(notify->requested.empty());  // no permission asked
  notify->changed.clear();
  ASSERT_EQ(Put(u"Level", Variant(0.8)), S_OK);
  EXPECT_TRUE(notify->changed.empty());
  point->Unadvise(cookie);
}

int16_t TypeOf(const Variant& v) {
  if (!v.Dispatch()) return -100;  // none
  ComPtr<IPicture> picture;
  v.Dispatch()->QueryInterface(IID_IPicture, picture.PutVoid());
  int16_t type = -101;
  if (picture) picture->get_Type(&type);
  return type;
}

TEST_F(TeskarTest, PicturePutsWithNullAndWithAnObjectThatIsNoPicture) {
  // After a reset both hold an empty picture object, not none.
  EXPECT_EQ(TypeOf(Get(u"PanelPicture")), PICTYPE_NONE);
  EXPECT_EQ(TypeOf(Get(u"MouseIcon")), PICTYPE_NONE);
  ComPtr<IPicture> icon = PictureOf(IconFile());
  ASSERT_TRUE(icon);
  auto notAPicture = MakeComObject<EventSink>(kTeskarIdentity.eventsIid, EventSink::Handler{});  // not a picture
  struct Case {
    const char16_t* property;
    Variant value;
    int16_t typeAfter;
  };
  const Case cases[] = {
      {u"PanelPicture", PictureVariant(icon.Get()), PICTYPE_ICON},
      {u"PanelPicture", Variant(static_cast<IDispatch*>(nullptr)), PICTYPE_NONE},  // an empty picture
      {u"PanelPicture", Variant(static_cast<IDispatch*>(notAPicture.Get())), PICTYPE_NONE},
      {u"MouseIcon", PictureVariant(icon.Get()), PICTYPE_ICON},
      {u"MouseIcon", Variant(static_cast<IDispatch*>(nullptr)), -100},  // none at all
      {u"MouseIcon", PictureVariant(icon.Get()), PICTYPE_ICON},
      {u"MouseIcon", Variant(static_cast<IDispatch*>(notAPicture.Get())), -100},
  };
  for (const Case& c : cases) {
    control->SetModifiedFlag(false);
    ASSERT_EQ(Put(c.property, c.value), S_OK) << Utf16ToUtf8(c.property);
    EXPECT_EQ(TypeOf(Get(c.property)), c.typeAfter) << Utf16ToUtf8(c.property);
    EXPECT_TRUE(control->IsModified());
  }
  // The get hands out the very picture put, with a reference of the caller's.
  ASSERT_EQ(Put(u"PanelPicture", PictureVariant(icon.Get())), S_OK);
  EXPECT_EQ(control->PanelPicture(), icon.Get());
  // A put of a number is a type mismatch and stores nothing.
  EXPECT_EQ(Put(u"PanelPicture", Variant(int32_t{5})), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(control->PanelPicture(), icon.Get());
}

TEST_F(TeskarTest, HWndIsReadOnly) {
  EXCEPINFO error;
  EXPECT_EQ(Put(u"hWnd", Variant(int32_t{5}), &error), DISP_E_EXCEPTION);
  EXPECT_EQ(static_cast<uint32_t>(error.scode), 0x800A017Fu);  // the property cannot be set
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "The property cannot be set");
  EXPECT_EQ(error.bstrHelpFile.ToUtf8(), "teskar.hlp");
  EXPECT_EQ(Get(u"hWnd").I4(), int32_t(window.id));
}

TEST_F(TeskarTest, ItsWindowSkipsErasingTheBackground) { EXPECT_EQ(SendMessage(window, WM_ERASEBKGND, 0, 0), 1); }

// The screen paint goes through the drawing library with the control's
// look: the panel colour shows in the middle of the panel, under the scale.
TEST_F(TeskarTest, ThePaintShowsThePanelColour) {
  ASSERT_EQ(Put(u"PanelColor", Variant(int32_t{0x00203040})), S_OK);
  auto pixels = std::make_shared<gdi::Bitmap>(160, 120);
  HBITMAP bitmap = CreateBitmapOver(pixels);
  gdi::DeviceContext dc;
  HBITMAP previous = dc.SelectObject(bitmap);
  control->OnDraw(dc, RECT{0, 0, 160, 120}, RECT{0, 0, 160, 120});
  dc.SelectObject(previous);
  DeleteObject(bitmap);
  EXPECT_EQ(gdi::ColorFromPixel(pixels->at(80, 60)), RGB(0x40, 0x30, 0x20));
  EXPECT_FALSE(control->PanelPalette());  // no panel picture
}

}  // namespace
