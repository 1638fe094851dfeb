// The meter's own pointer: the cursor each MousePointer chooses in user
// mode, nothing in design mode, the icon of MouseIcon for mpCustom, the
// hidden MousePointer2, and what WM_SETCURSOR over the control sets.
#include <gmock/gmock.h>

#include "picture_files.h"
#include "teskar_fixture.h"
#include "user/cursor.h"

using namespace teskar;

namespace {

class MousePointerTest : public TeskarTest {
 protected:
  void SetUp() override {
    TeskarTest::SetUp();
    site->userMode = true;
  }
  // The pointer over the middle of the control, as the window system asks for it.
  HCURSOR CursorOverControl(HCURSOR before = LoadCursor(nullptr, IDC_HELP)) {
    SetCursor(before);
    SendMessage(window, WM_SETCURSOR, static_cast<WPARAM>(window.id), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  }
  HCURSOR IconCursor(IPicture* icon) {
    OLE_HANDLE handle = 0;
    icon->get_Handle(&handle);
    return CursorFromIcon(HICON{handle});
  }
};

TEST_F(MousePointerTest, EachStandardPointerChoosesItsSystemCursor) {
  struct Case {
    int16_t pointer;
    int cursor;  // 0: none of the control's own
  };
  const Case cases[] = {
      {1, IDC_ARROW},    {2, IDC_CROSS},        {3, IDC_IBEAM},  {4, IDC_ICON},     {5, IDC_SIZEALL},
      {6, IDC_SIZENWSE},  // 6 and 8 show the opposite diagonal
      {7, IDC_SIZENS},   {8, IDC_SIZENESW},     {9, IDC_SIZEWE}, {10, IDC_UPARROW}, {11, IDC_WAIT},
      {12, IDC_NO},      {13, IDC_APPSTARTING}, {14, IDC_HELP},  {15, IDC_SIZE},    {0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Put(u"MousePointer", Variant(c.pointer)), S_OK);
    EXPECT_EQ(control->Cursor(), c.cursor ? LoadCursor(nullptr, c.cursor) : HCURSOR{}) << c.pointer;
    if (c.cursor) {
      EXPECT_EQ(CursorOverControl(), LoadCursor(nullptr, c.cursor)) << c.pointer;
    }
  }
}

TEST_F(MousePointerTest, TheDefaultPointerLeavesTheCursorToTheWindowSystem) {
  ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{0})), S_OK);
  // Whatever the framework's handling of the message chooses.
  const HCURSOR before = LoadCursor(nullptr, IDC_HELP);
  SetCursor(before);
  DefWindowProc(window, WM_SETCURSOR, static_cast<WPARAM>(window.id), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  const HCURSOR framework = GetCursor();
  EXPECT_EQ(CursorOverControl(before), framework);
  EXPECT_FALSE(control->Cursor());
}

TEST_F(MousePointerTest, ACustomPointerShowsTheIconOfMouseIconAndNothingForOtherPictures) {
  ComPtr<IPicture> icon = PictureOf(IconFile());
  ASSERT_TRUE(icon);
  ASSERT_EQ(Put(u"MouseIcon", PictureVariant(icon.Get())), S_OK);
  ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{99})), S_OK);
  const HCURSOR iconCursor = IconCursor(icon.Get());
  ASSERT_TRUE(iconCursor);
  EXPECT_EQ(control->Cursor(), iconCursor);
  EXPECT_EQ(CursorOverControl(), iconCursor);
  // A bitmap, none, or an empty picture: the control sets no cursor of its own.
  const HCURSOR before = LoadCursor(nullptr, IDC_WAIT);
  struct Case {
    const char* what;
    ComPtr<IPicture> picture;
  };
  for (const Case& c : {Case{"bitmap", PictureOf(BitmapFile())}, Case{"none", nullptr}, Case{"empty", PictureOf({})}}) {
    ASSERT_EQ(Put(u"MouseIcon", PictureVariant(c.picture.Get())), S_OK) << c.what;
    EXPECT_FALSE(control->Cursor()) << c.what;
    EXPECT_EQ(CursorOverControl(before), before) << c.what;
  }
  // Putting the icon again while the pointer is custom chooses it at once.
  ASSERT_EQ(Put(u"MouseIcon", PictureVariant(icon.Get())), S_OK);
  EXPECT_EQ(control->Cursor(), iconCursor);
}

TEST_F(MousePointerTest, InDesignModeThePointerPropertiesChangeButNoCursorIsChosen) {
  site->userMode = false;
  control->SetModifiedFlag(false);
  ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{2})), S_OK);
  EXPECT_TRUE(control->IsModified());
  EXPECT_FALSE(control->Cursor());
  const HCURSOR before = LoadCursor(nullptr, IDC_WAIT);
  EXPECT_EQ(CursorOverControl(before), before);
  // Saved in design mode, loaded in user mode: the load chooses the cursor.
  std::vector<uint8_t> saved = Save();
  site->userMode = true;
  ASSERT_EQ(Load(saved), S_OK);
  EXPECT_EQ(control->Cursor(), LoadCursor(nullptr, IDC_CROSS));
  // A later change to design mode keeps the cursor chosen (only a load chooses again).
  site->userMode = false;
  ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{3})), S_OK);
  EXPECT_EQ(control->Cursor(), LoadCursor(nullptr, IDC_CROSS));
}

TEST_F(MousePointerTest, PuttingTheCurrentPointerDoesNothingAndAnotherMarksWithoutRepainting) {
  ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{2})), S_OK);
  control->SetModifiedFlag(false);
  Repainted();
  ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{2})), S_OK);
  EXPECT_FALSE(control->IsModified());
  ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{3})), S_OK);
  EXPECT_TRUE(control->IsModified());
  EXPECT_FALSE(Repainted());
}

TEST_F(MousePointerTest, MousePointer2IsTheListIndexOfThePointer) {
  struct Step {
    int16_t put;
    HRESULT result;
    int16_t pointer, pointer2;
    bool marks;
  };
  const Step steps[] = {
      {16, S_OK, 99, 16, true},   // 16 stands for mpCustom
      {16, S_OK, 99, 16, false},  // already 99: nothing, not even the modified flag
      {5, S_OK, 5, 5, true},
      {99, S_OK, 99, 16, true},  // 99 itself goes through unchanged
      {0, S_OK, 0, 0, true},
      {17, DISP_E_EXCEPTION, 0, 0, false},
      {-1, DISP_E_EXCEPTION, 0, 0, false},
  };
  for (const Step& s : steps) {
    control->SetModifiedFlag(false);
    EXCEPINFO error;
    EXPECT_EQ(Put(u"MousePointer2", Variant(s.put), &error), s.result) << s.put;
    if (FAILED(s.result)) {
      EXPECT_EQ(error.dwHelpContext, 1038u) << s.put;
    }
    EXPECT_EQ(Get(u"MousePointer").I2(), s.pointer) << s.put;
    EXPECT_EQ(Get(u"MousePointer2").I2(), s.pointer2) << s.put;
    EXPECT_EQ(control->IsModified(), s.marks) << s.put;
  }
}

// The icon's cursor belongs to the MouseIcon picture. Whenever that picture
// goes (a new put, a load, a reset), the control lets go of the cursor too,
// even in design mode where no new cursor is chosen, and never sets it again.
TEST_F(MousePointerTest, TheIconCursorIsDroppedWithItsPicture) {
  struct Release {
    const char* what;
    std::function<void()> release;
  };
  std::vector<uint8_t> plain = Save();
  const Release releases[] = {
      {"a new picture", [&] { ASSERT_EQ(Put(u"MouseIcon", PictureVariant(PictureOf(BitmapFile()).Get())), S_OK); }},
      {"none", [&] { ASSERT_EQ(Put(u"MouseIcon", PictureVariant(nullptr)), S_OK); }},
      {"a load", [&] { ASSERT_EQ(Load(plain), S_OK); }},
      {"a reset", [&] { ASSERT_EQ(control->InitNew(), S_OK); }},
  };
  for (const Release& r : releases) {
    site->userMode = true;
    ComPtr<IPicture> icon = PictureOf(IconFile());
    ASSERT_EQ(Put(u"MouseIcon", PictureVariant(icon.Get())), S_OK);
    ASSERT_EQ(Put(u"MousePointer", Variant(int16_t{99})), S_OK);
    const HCURSOR iconCursor = IconCursor(icon.Get());
    ASSERT_EQ(control->Cursor(), iconCursor) << r.what;
    icon.Reset();  // the control holds the picture's only reference now
    site->userMode = false;
    r.release();
    CursorShape shape;
    EXPECT_FALSE(GetCursorShape(iconCursor, &shape)) << r.what << ": the icon is gone";
    EXPECT_FALSE(control->Cursor()) << r.what;
    const HCURSOR before = LoadCursor(nullptr, IDC_WAIT);
    EXPECT_EQ(CursorOverControl(before), before) << r.what;
  }
}

}  // namespace
