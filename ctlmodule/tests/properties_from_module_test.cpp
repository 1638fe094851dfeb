// The Properties verb of a control served by a registered module: the
// module's own page comes through the registry, the colour page lists the
// colour properties the control's registered type library describes.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/codepage.h"
#include "com/activation.h"
#include "com/registration.h"
#include "com/stream.h"
#include "find_control.h"
#include "headless_form.h"
#include "identity.h"
#include "injected_clicks.h"
#include "ole/embedding.h"
#include "ole/property_frame.h"
#include "ole/standard_pages.h"
#include "registered_module.h"
#include "temp_registry.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"

namespace {

// Reads a combo box's items in list order, each converted from code page 932 to UTF-8 so they
// compare with the test's literals; if CB_GETCOUNT returns a negative error, the loop never runs
// and the list is empty.
std::vector<std::string> ListItems(HWND list) {
  std::vector<std::string> items;
  auto count = SendMessage(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // One byte more than the reported length leaves room for the terminating NUL that CB_GETLBTEXT
    // writes.
    std::string text(static_cast<size_t>(SendMessage(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
    SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    // Cutting at the first NUL drops the terminator, so the string's size equals the item's text
    // length and it compares equal to a literal.
    text.resize(std::char_traits<char>::length(text.c_str()));
    items.push_back(Cp932ToUtf8(text));
  }
  return items;
}

// A user's choice in a drop-down list: the selection and its notification.
void Choose(HWND list, LRESULT index) {
  SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's click would send is
  // sent by hand; without it the page never sees the new selection.
  SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(list)), CBN_SELCHANGE),
              static_cast<LPARAM>(list.id));
}

class PropertiesFromModuleTest : public ::testing::Test {
 protected:
  // The module must be registered in the private registry before the control can be created; the
  // owner window becomes the parent of the property frame.
  void SetUp() override {
    ASSERT_TRUE(RunRegsvr(temp_, {TESTCTL_PATH}));
    const HeadlessForm form = OpenHeadlessForm(SIZE{800, 600}, "ModuleFrameOwner", "owner", SIZE{600, 400});
    display_ = form.desktop;
    owner = form.window;
  }
  // temp_ is destroyed only after TearDown, so the private registry still exists while the module
  // is offered for unloading.
  void TearDown() override {
    ShutdownDisplay();
    CoFreeUnusedLibraries();
  }
  TempRegistry temp_;
  HeadlessDisplay* display_ = nullptr;
  HWND owner;
};

TEST_F(PropertiesFromModuleTest, TheColourPageListsTheControlsColoursAndWritesTheChosenOne) {
  ComPtr<IDispatch> control;
  std::string why;
  ASSERT_EQ(CoCreateInstance(kTestGaugeClsid, &control, &why), S_OK) << why;
  ASSERT_EQ(control.As<IPersistStreamInit>()->InitNew(), S_OK);
  ComPtr<IOleObject> object = control.As<IOleObject>();
  ASSERT_TRUE(object);

  // Queued inputs run in order while DoVerb's modal frame is open: two tabs are expected, the
  // gauge's own page and the stock colour page, and tab 1 is the colour page.
  display_->QueueInput([] {
    HWND frame = GetActiveWindow();
    HWND tabs = GetDlgItem(frame, kPropertyFrameTabs);
    ASSERT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    InjectTabClick(tabs, 1);
  });
  display_->QueueInput([] {
    HWND frame = GetActiveWindow();
    HWND properties = FindControl(frame, standard_page::kPropertyList);
    ASSERT_TRUE(IsWindowVisible(properties));
    // The list holds only colour-typed properties, Needle among them although its name gives no
    // hint; sorting makes the check independent of display order.
    std::vector<std::string> names = ListItems(properties);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BackColor", "ForeColor", "FrameColor", "Needle"}));
    // The unsorted list gives FrameColor's index as the combo box holds it, which is what Choose
    // needs.
    std::vector<std::string> inOrder = ListItems(properties);
    Choose(properties, std::find(inOrder.begin(), inOrder.end(), "FrameColor") - inOrder.begin());
    auto colors = StandardPageColors();
    // COLORREF 0x0000FF is pure red; if no palette entry matched, index 0 would be chosen.
    LRESULT red = 0;
    for (size_t i = 0; i < colors.size(); ++i)
      if (colors[i].value == 0x0000FFu) red = static_cast<LRESULT>(i);
    Choose(FindControl(frame, standard_page::kPaletteList), red);
    // Enter accepts the frame, which writes the chosen colour to the control and ends the modal
    // loop so DoVerb returns.
    InjectKeyDown(VK_RETURN);
  });
  EXPECT_EQ(object->DoVerb(OLEIVERB_PROPERTIES, owner), S_OK);
  Variant color;
  // The value is read back by name through IDispatch, the same interface the page writes through.
  ASSERT_EQ(DispatchCall(control.Get()).Get(u"FrameColor", &color), S_OK);
  EXPECT_EQ(static_cast<uint32_t>(color.I4()), 0x0000FFu);
}

}  // namespace
