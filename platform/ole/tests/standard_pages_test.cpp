// The standard colour, font and picture pages on a control stand-in: each
// lists the control's properties of its kind, shows their values and writes
// back only what the user changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/codepage.h"
#include "gdi/image_io.h"
#include "gdi/objects.h"
#include "ole/font.h"
#include "ole/picture.h"
#include "ole/property_frame.h"
#include "ole/standard_pages.h"
#include "property_stub.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/message_box.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace {

using namespace ole_test;
namespace sp = standard_page;

// Tests the stock colour, font and picture property pages against a PropertyStub on a headless
// display. SetUp attaches a 640×480 headless display, makes a plain host window and fills the stub
// with properties of mixed types. Open creates a page from its class id, hands it the stub (and
// optionally a second object), activates it inside the host and fetches its dialog window. The
// helpers drive that dialog with the same combo-box and button messages a user's actions produce.
// Each test then calls Apply and checks which properties the stub recorded as put and what values
// they now hold.
ComPtr<IFontDisp> NewFont() {
  ComPtr<IFontDisp> font;
  OleCreateFontIndirect(FONTDESC{}, IID_IFontDisp, font.PutVoid());
  return font;
}

// A picture object built from an empty image, used as PanelPicture's starting value.
ComPtr<IPictureDisp> EmptyPicture() {
  ComPtr<IPictureDisp> picture;
  CreatePictureFromFileImage({}, IID_IPictureDisp, picture.PutVoid());
  return picture;
}

// Uses TEST_OUTPUT_DIR when it is set and the system temporary directory otherwise, then joins
// `name` onto it.
std::string TempPath(const char* name) {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name).string();
}

class StandardPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // AttachDisplay destroys every window and resets focus and the queue, so it must come before
    // the class and host window are made.
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{640, 480}));
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "PageHost";
    RegisterClass(wc);
    // The host is 500×300; Open places the page at 0,0–400,250 inside it.
    host = CreateWindowEx(0, "PageHost", "host", WS_VISIBLE, 0, 0, 500, 300, nullptr, 0, nullptr, nullptr);
    font = NewFont();
    stub = MakeComObject<PropertyStub>();
    // The order matters to later tests: properties[2] is FrameColor, and the colour list shows
    // BackColor before FrameColor. Count (VT_I2) and Caption (BSTR) are there so the pages have
    // something to leave out. 0x80000005 is a system colour: the high bit plus an index.
    stub->AddColor("BackColor", 0x80000005)
        .Add("Count", VT_I2, Variant(int16_t{3}))
        .AddColor("FrameColor", 0xC0C0C0)
        .Add("Font", VT_DISPATCH, Variant(static_cast<IDispatch*>(font.Get())))
        .Add("PanelPicture", VT_DISPATCH, Variant(static_cast<IDispatch*>(EmptyPicture().Get())))
        .Add("Caption", VT_BSTR, Variant(Bstr::FromUtf8("panel")));
    // Message boxes recorded by earlier tests would otherwise count against the picture-page
    // checks.
    ClearMessageBoxes();
  }
  void TearDown() override {
    // A test may already have released or deactivated the page; a live one is deactivated before
    // ShutdownDisplay destroys its windows.
    if (page) page->Deactivate();
    page.Reset();
    ShutdownDisplay();
  }
  void Open(const CLSID& clsid, IDispatch* another = nullptr) {
    ASSERT_EQ(CreatePropertyPage(clsid, &page), S_OK);
    IDispatch* objects[] = {stub.Get(), another};
    // The array always has two slots, but with no `another` the count is 1, so the page sees only
    // the stub.
    ASSERT_EQ(page->SetObjects(another ? 2 : 1, objects), S_OK);
    ASSERT_EQ(page->Activate(host, RECT{0, 0, 400, 250}), S_OK);
    ASSERT_EQ(page->GetWindow(&dialog), S_OK);
    ShowWindow(dialog, SW_SHOW);
  }
  std::vector<std::string> ListItems(int32_t id) {
    std::vector<std::string> items;
    auto count = SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      // CB_GETLBTEXTLEN excludes the terminator, hence +1; a 4-letter item such as "Font" gets a
      // 5-byte buffer.
      std::string text(static_cast<size_t>(SendDlgItemMessage(dialog, id, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
      SendDlgItemMessage(dialog, id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      // Trims the string back to the text actually copied, before the first NUL.
      text.resize(std::char_traits<char>::length(text.c_str()));
      // Items are code page 932, so they are converted to compare against the UTF-8 literals in
      // the tests.
      items.push_back(Cp932ToUtf8(text));
    }
    return items;
  }
  // What a user's choice in a list does: the selection, then its notification.
  void Choose(int32_t id, LRESULT index) {
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // The page reacts to this WM_COMMAND, which reaches the dialog as though the combo box had
    // sent it.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                static_cast<LPARAM>(GetDlgItem(dialog, id).id));
  }
  // The centre of the sample box as the screen shows it.
  gdi::Pixel SampleColor() {
    // Pending paints must reach the screen surface before a pixel is read from it.
    PumpWaitingMessages();
    RECT r;
    GetWindowRect(GetDlgItem(dialog, sp::kPreview), &r);
    return GetScreenSurface().at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void Click(int32_t id) { SendDlgItemMessage(dialog, id, BM_CLICK, 0, 0); }
  // A colour's position in StandardPageColors, which the tests take to be the palette list's
  // order. An absent value gives -1, which equals CB_ERR.
  LRESULT IndexOfColor(uint32_t value) {
    auto colors = StandardPageColors();
    for (size_t i = 0; i < colors.size(); ++i)
      if (colors[i].value == value) return static_cast<LRESULT>(i);
    return -1;
  }

  // `dialog` is set by Open; `page` stays in the fixture so TearDown can deactivate whatever is
  // left open.
  HWND host, dialog;
  ComPtr<IFontDisp> font;
  ComPtr<PropertyStub> stub;
  ComPtr<IPropertyPage> page;
};

TEST_F(StandardPageTest, EachPageListsThePropertiesOfItsKindAndHasItsCaption) {
  struct Case {
    CLSID clsid;
    std::vector<std::string> properties;
    std::string caption;
  };
  for (const Case& c :
       {Case{CLSID_StockColorPage, {"BackColor", "FrameColor"}, "色"}, Case{CLSID_StockFontPage, {"Font"}, "フォント"},
        Case{CLSID_StockPicturePage, {"PanelPicture"}, "ピクチャ"}}) {
    // Each pass reopens the page, replacing the previous one after it was deactivated at the end
    // of the last pass.
    Open(c.clsid);
    EXPECT_EQ(ListItems(sp::kPropertyList), c.properties) << c.caption;
    // The first listed property starts out selected.
    EXPECT_EQ(SendDlgItemMessage(dialog, sp::kPropertyList, CB_GETCURSEL, 0, 0), 0);
    std::string caption;
    page->GetCaption(&caption);
    EXPECT_EQ(caption, c.caption);
    SIZE size;
    EXPECT_EQ(page->GetPageSize(&size), S_OK);
    EXPECT_GT(size.cx, 0);
    page->Deactivate();
  }
}

// The type information decides, not the name: a colour called Rim is one, a
// count called StepColor is not; a font or picture property typed as such is
// listed even while it holds nothing.
TEST_F(StandardPageTest, PagesPickPropertiesByTheirTypeInformationNotTheirName) {
  stub->properties.clear();
  stub->AddColor("Rim", 0x000080)
      .Add("StepColor", VT_I4, Variant(int32_t{5}))
      .AddColor("BackColor", 0x80000005)
      .Add("TitleFont", VT_DISPATCH, Variant(static_cast<IDispatch*>(nullptr)))
      .Typed(kFontDispTypeName)
      .Add("Backdrop", VT_DISPATCH, Variant(static_cast<IDispatch*>(nullptr)))
      .Typed(kPictureDispTypeName);
  // The expected order follows the order in which the stub declares its properties, not the
  // alphabet.
  for (const auto& [clsid, expected] : {std::pair{CLSID_StockColorPage, std::vector<std::string>{"Rim", "BackColor"}},
                                        std::pair{CLSID_StockFontPage, std::vector<std::string>{"TitleFont"}},
                                        std::pair{CLSID_StockPicturePage, std::vector<std::string>{"Backdrop"}}}) {
    Open(clsid);
    EXPECT_EQ(ListItems(sp::kPropertyList), expected);
    page->Deactivate();
  }
  Open(CLSID_StockColorPage);  // Rim, shown first, is edited like any colour
  // The palette shows Rim's stored value, which proves Rim is read as a colour.
  EXPECT_EQ(SendDlgItemMessage(dialog, sp::kPaletteList, CB_GETCURSEL, 0, 0), IndexOfColor(0x000080));
  Choose(sp::kPaletteList, IndexOfColor(0x0000FF));
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  // Only the edited property is put; BackColor stays as it was.
  EXPECT_EQ(stub->puts, std::vector<std::string>{"Rim"});
  EXPECT_EQ(static_cast<uint32_t>(stub->Value("Rim").I4()), 0x0000FFu);
}

TEST_F(StandardPageTest, ColourPageShowsTheColourAndWritesOnlyTheChosenOne) {
  Open(CLSID_StockColorPage);
  // BackColor holds the window background system colour.
  EXPECT_EQ(SendDlgItemMessage(dialog, sp::kPaletteList, CB_GETCURSEL, 0, 0), IndexOfColor(0x80000005));
  // The sample shows the system colour resolved through GetSysColor, not the raw 0x80000005.
  EXPECT_EQ(SampleColor(), gdi::PixelFromColor(GetSysColor(COLOR_WINDOW)));
  Choose(sp::kPropertyList, 1);  // FrameColor: light grey
  EXPECT_EQ(SendDlgItemMessage(dialog, sp::kPaletteList, CB_GETCURSEL, 0, 0), IndexOfColor(0xC0C0C0));
  Choose(sp::kPaletteList, IndexOfColor(0x0000FF));  // red
  EXPECT_EQ(SampleColor(), gdi::PixelFromColor(RGB(255, 0, 0)));
  EXPECT_TRUE(stub->puts.empty());  // nothing is written before Apply
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  EXPECT_EQ(stub->puts, std::vector<std::string>{"FrameColor"});
  EXPECT_EQ(static_cast<uint32_t>(stub->Value("FrameColor").I4()), 0x0000FFu);
  // BackColor keeps its system-colour form because it was never edited.
  EXPECT_EQ(static_cast<uint32_t>(stub->Value("BackColor").I4()), 0x80000005u);
  // Applied once: nothing left to write.
  ASSERT_EQ(page->Apply(&error), S_OK);
  // The count stays at 1: the second Apply puts nothing.
  EXPECT_EQ(stub->puts.size(), 1u);
}

TEST_F(StandardPageTest, ColourPageOffersTheClassicColoursAndTheSystemColours) {
  auto colors = StandardPageColors();
  // At least 16 classic colours followed by the 25 system colours with indices 0 to 24.
  ASSERT_GE(colors.size(), 16u + 25u);
  EXPECT_EQ(colors[0].value, 0x000000u);
  EXPECT_EQ(colors[15].value, 0xFFFFFFu);
  // Every system colour comes after the 16 classic ones: 0x80000000 | 5 is BackColor's value.
  for (uint32_t index = 0; index <= 24; ++index) EXPECT_GE(IndexOfColor(0x80000000u | index), 16) << index;
}

TEST_F(StandardPageTest, ColourRefusedByTheControlComesBackWithItsDescription) {
  // properties[2] is FrameColor. The refusal's text becomes the description Apply reports, and a
  // refused put is not recorded.
  stub->properties[2].refuse = [](const Variant&) { return std::string("値が正しくありません"); };
  Open(CLSID_StockColorPage);
  Choose(sp::kPropertyList, 1);
  Choose(sp::kPaletteList, IndexOfColor(0x00FF00));
  EXCEPINFO error;
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "値が正しくありません");
  EXPECT_TRUE(stub->puts.empty());
  // The refused value never lands, so FrameColor keeps its light grey.
  EXPECT_EQ(static_cast<uint32_t>(stub->Value("FrameColor").I4()), 0xC0C0C0u);
}

TEST_F(StandardPageTest, FontPageShowsTheFontAndChangesBoldOnTheFontItself) {
  Open(CLSID_StockFontPage);
  // FONTDESC{} gives a 9-point font in the dialog default face.
  EXPECT_EQ(Cp932ToUtf8(GetDlgItemText(dialog, sp::kSizeEdit)), "9");
  auto face = SendDlgItemMessage(dialog, sp::kFaceList, CB_GETCURSEL, 0, 0);
  ASSERT_GE(face, 0);
  EXPECT_EQ(ListItems(sp::kFaceList)[static_cast<size_t>(face)], "ＭＳ Ｐゴシック");
  EXPECT_EQ(IsDlgButtonChecked(dialog, sp::kBoldCheck), BST_UNCHECKED);

  Click(sp::kBoldCheck);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK) << error.bstrDescription.ToUtf8();
  ComPtr<IFont> edited = font.As<IFont>();
  bool bold = false, italic = true;
  int16_t weight = 0;
  CY size;
  edited->get_Bold(&bold);
  edited->get_Italic(&italic);
  edited->get_Weight(&weight);
  edited->get_Size(&size);
  EXPECT_TRUE(bold);
  // Turning bold on also gives the font weight 700.
  EXPECT_EQ(weight, 700);
  EXPECT_FALSE(italic);
  // CY counts in ten-thousandths, so 9 points is 90000.
  EXPECT_EQ(size.int64, 90000);
  EXPECT_TRUE(stub->puts.empty());  // the font object changed, the property still holds it
}

TEST_F(StandardPageTest, FontPageChangesTheFontOfEveryControlGiven) {
  ComPtr<IFontDisp> otherFont = NewFont();
  // The second font is already italic, so the test can show that Apply leaves italic alone.
  ComPtr<IFont>(otherFont.As<IFont>())->put_Italic(true);
  auto other = MakeComObject<PropertyStub>();
  other->Add("Caption", VT_BSTR, Variant(Bstr::FromUtf8("x")))
      .Add("Font", VT_DISPATCH, Variant(static_cast<IDispatch*>(otherFont.Get())));
  // Both the stub and `other` are given to the page, so one Apply reaches both fonts.
  Open(CLSID_StockFontPage, other.Get());
  Click(sp::kBoldCheck);
  EXCEPINFO error;
  ASSERT_EQ(page->Apply(&error), S_OK);
  for (IFontDisp* f : {font.Get(), otherFont.Get()}) {
    bool bold = false;
    ComPtr<IDispatch>(f).As<IFont>()->get_Bold(&bold);
    EXPECT_TRUE(bold);
  }
  bool italic = false;
  otherFont.As<IFont>()->get_Italic(&italic);
  EXPECT_TRUE(italic);  // only what the user changed is put
}

TEST_F(StandardPageTest, FontPageWritesSizeAndFaceAndRefusesASizeThatIsNoNumber) {
  Open(CLSID_StockFontPage);
  // A size that is not a number fails Apply with a description and puts the focus back on the size
  // box. The font keeps 90000.
  SetDlgItemText(dialog, sp::kSizeEdit, "abc");
  EXCEPINFO error;
  EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION);
  EXPECT_FALSE(error.bstrDescription.empty());
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, sp::kSizeEdit));
  ComPtr<IFont> edited = font.As<IFont>();
  CY size;
  edited->get_Size(&size);
  EXPECT_EQ(size.int64, 90000);

  // 10.5 points is stored as 105000.
  SetDlgItemText(dialog, sp::kSizeEdit, "10.5");
  auto faces = ListItems(sp::kFaceList);
  // The face is chosen by its position in the list, so Arial must be among the listed faces.
  auto arial = std::find(faces.begin(), faces.end(), "Arial");
  ASSERT_NE(arial, faces.end());
  Choose(sp::kFaceList, arial - faces.begin());
  ASSERT_EQ(page->Apply(&error), S_OK) << error.bstrDescription.ToUtf8();
  Bstr name;
  edited->get_Size(&size);
  edited->get_Name(&name);
  EXPECT_EQ(size.int64, 105000);
  EXPECT_EQ(name.ToUtf8(), "Arial");
}

TEST_F(StandardPageTest, PicturePageLoadsABitmapOrIconFileAndClears) {
  // A 4×4 red image, encoded once as a 24-bit BMP and once as an icon. Each case also carries the
  // picture type it should load as.
  gdi::Bitmap red(4, 4, 0xFF0000);
  struct Case {
    const char* file;
    std::vector<uint8_t> image;
    int16_t type;
  };
  for (const Case& c :
       {Case{"standard_page_picture.bmp", *gdi::EncodeBmp(red, 24), PICTYPE_BITMAP},
        Case{"standard_page_picture.ico", *gdi::EncodeIco(std::vector{gdi::MakeIcon(red)}), PICTYPE_ICON}}) {
    // The stub is shared by both passes, so its record of puts is emptied each time.
    stub->puts.clear();
    std::string path = TempPath(c.file);
    {
      std::FILE* f = std::fopen(path.c_str(), "wb");
      ASSERT_TRUE(f);
      std::fwrite(c.image.data(), 1, c.image.size(), f);
      std::fclose(f);
    }
    Open(CLSID_StockPicturePage);
    // The edit box takes code page 932, so the UTF-8 path is converted first.
    SetDlgItemText(dialog, sp::kFileEdit, Utf8ToCp932(path));
    Click(sp::kLoadButton);
    // A successful load shows no message box.
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_TRUE(stub->puts.empty());  // nothing is written before Apply
    EXCEPINFO error;
    ASSERT_EQ(page->Apply(&error), S_OK);
    EXPECT_EQ(stub->puts, std::vector<std::string>{"PanelPicture"});
    ComPtr<IPicture> loaded = ComPtr<IDispatch>(stub->Value("PanelPicture").Dispatch()).As<IPicture>();
    ASSERT_TRUE(loaded);
    int16_t type = 0;
    loaded->get_Type(&type);
    EXPECT_EQ(type, c.type) << c.file;

    // Clearing and applying again puts a second time and leaves a picture of type PICTYPE_NONE,
    // not null.
    Click(sp::kClearButton);
    ASSERT_EQ(page->Apply(&error), S_OK);
    EXPECT_EQ(stub->puts.size(), 2u);
    ComPtr<IPicture> cleared = ComPtr<IDispatch>(stub->Value("PanelPicture").Dispatch()).As<IPicture>();
    ASSERT_TRUE(cleared);
    cleared->get_Type(&type);
    EXPECT_EQ(type, PICTYPE_NONE);
    page->Deactivate();
    // Deletes the temporary file so the next run starts clean.
    std::filesystem::remove(path);
  }
}

TEST_F(StandardPageTest, PicturePageTellsWhyAFileDoesNotLoadAndWritesNothing) {
  std::string path = TempPath("standard_page_not_a_picture.bmp");
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  // Three ways to fail: a file that is not a picture, a file that does not exist, and an empty
  // name. Each must give exactly one message box and write nothing.
  for (const std::string& name : {path, TempPath("standard_page_missing.bmp"), std::string()}) {
    ClearMessageBoxes();
    Open(CLSID_StockPicturePage);
    SetDlgItemText(dialog, sp::kFileEdit, Utf8ToCp932(name));
    Click(sp::kLoadButton);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u) << name;
    EXPECT_NE(Cp932ToUtf8(RecordedMessageBoxes()[0].text).find("ピクチャを読み込めません"), std::string::npos);
    EXCEPINFO error;
    ASSERT_EQ(page->Apply(&error), S_OK);
    EXPECT_TRUE(stub->puts.empty());
    page->Deactivate();
  }
  std::filesystem::remove(path);
}

TEST_F(StandardPageTest, AControlWithoutPropertiesOfTheKindGetsAnEmptyPage) {
  stub->properties.clear();
  // Only an integer property is left, so no page lists anything.
  stub->Add("Count", VT_I2, Variant(int16_t{1}));
  for (const CLSID& clsid : {CLSID_StockColorPage, CLSID_StockFontPage, CLSID_StockPicturePage}) {
    Open(clsid);
    EXPECT_TRUE(ListItems(sp::kPropertyList).empty());
    Click(sp::kLoadButton);  // nothing to load into: ignored
    EXCEPINFO error;
    EXPECT_EQ(page->Apply(&error), S_OK);
    page->Deactivate();
  }
  EXPECT_TRUE(stub->puts.empty());
}

TEST_F(StandardPageTest, APageReleasedWhileItsDialogIsOpenTakesTheDialogWithIt) {
  for (const CLSID& clsid : {CLSID_StockColorPage, CLSID_StockFontPage, CLSID_StockPicturePage}) {
    Open(clsid);
    // Releasing the fixture's reference also destroys the page's dialog, and TearDown then finds
    // no page.
    page.Reset();
    EXPECT_FALSE(IsWindow(dialog));
  }
}

TEST_F(StandardPageTest, AnUnknownPageClassIsAClearError) {
  // An empty registry of the test's own: the class is in neither place.
  std::string registry = TempPath("standard_page_empty_registry.txt");
  // Removing the file means the registry points at nothing.
  std::filesystem::remove(registry);
  const char* previous = std::getenv("OCX_REGISTRY");
  std::string saved = previous ? previous : "";
  // OCX_REGISTRY is saved first so it can be restored at the end of the test, whatever it held
  // before.
  setenv("OCX_REGISTRY", registry.c_str(), 1);
  ComPtr<IPropertyPage> none;
  HRESULT hr = CreatePropertyPage(MakeGuid("{00000000-1111-2222-3333-444444444444}"), &none);
  // An unregistered class fails with REGDB_E_CLASSNOTREG and leaves the out pointer null.
  EXPECT_EQ(hr, REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(none);
  IDispatch* objects[] = {stub.Get()};
  CLSID pages[] = {CLSID_StockColorPage, MakeGuid("{00000000-1111-2222-3333-444444444444}")};
  // A frame fails when any one of its page classes is unknown, even though the colour page is
  // fine.
  EXPECT_TRUE(FAILED(OleCreatePropertyFrame(host, "x", objects, pages)));
  // A frame with no objects is refused as an invalid argument.
  EXPECT_EQ(OleCreatePropertyFrame(host, "x", {}, pages), E_INVALIDARG);
  if (previous) setenv("OCX_REGISTRY", saved.c_str(), 1);
  else unsetenv("OCX_REGISTRY");
}

}  // namespace
