// The property frame driven as a user would: keys and clicks queued for the
// frame's modal loop. A framework page bound by name to a control stand-in
// shows what the frame writes, in which order, and what it tells the user.
#include <gtest/gtest.h>

#include <functional>

#include "base/codepage.h"
#include "ctl/data_exchange.h"
#include "ctl/property_page.h"
#include "help/winhelp.h"
#include "injected_clicks.h"
#include "ole/property_frame.h"
#include "ole/standard_pages.h"
#include "property_stub.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_box.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"
#include "user/window.h"

namespace {

using ole_test::PropertyStub;

// The class id that SetUp registers for ExchangePage, so the frame can create the page from the
// list RunFrame passes.
constexpr CLSID kExchangePageClsid = MakeGuid("{7D2E4F60-1A3B-4C5D-8E9F-A0B1C2D3E4F5}");
// The page's own help context, used when F1 is pressed on anything other than the four fields.
constexpr uint32_t kPageHelp = 500;

// Fields in dialog order: Label, Mode, Count, Visible. They are exchanged in
// another order (Mode, Count, Label, Visible) so the write order shows which
// one the frame follows.
class ExchangePage final : public COlePropertyPage {
 public:
  static constexpr int32_t kLabel = 301, kMode = 302, kCount = 303, kVisible = 304;

  // The caption becomes the page's tab text. The help file name is the one WinHelp is called with
  // below.
  ExchangePage() : COlePropertyPage(Template(), "全般") { SetHelpInfo("", "Stub.hlp", kPageHelp); }
  HRESULT GetClassID(CLSID* clsid) override {
    *clsid = kExchangePageClsid;
    return S_OK;
  }
  void OnInitDialog() override {
    // Items are added in order, so indices 0 to 2 match the stored Mode values. The stub's Mode of
    // 1 selects the second item, and VK_DOWN moves to index 2.
    for (const char* item : {"0 - なし", "1 - 枠", "2 - 影"}) {
      std::string text = Utf8ToCp932(item);
      SendDlgItemMessage(GetSafeHwnd(), kMode, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
  void DoDataExchange(CDataExchange& dx) override {
    // Each DDP_ call names the property its field is bound to and comes before the matching DDX_
    // call, and DDP_PostProcessing comes last. The frame writes changed properties in this
    // exchange order, not in dialog order.
    DDP_Text(dx, kMode, mode_, "Mode");
    DDX_CBIndex(dx, kMode, mode_);
    DDP_Text(dx, kCount, count_, "Count");
    DDX_Text(dx, kCount, count_);
    DDP_Text(dx, kLabel, label_, "Label");
    DDX_Text(dx, kLabel, label_);
    DDP_Check(dx, kVisible, visible_, "Visible");
    DDX_Check(dx, kVisible, visible_);
    DDP_PostProcessing(dx);
  }
  // Each field's help is its property's context; everything else the page's.
  bool OnHelpInfo(HELPINFO* info) override {
    // Only help asked for on a window in the page is mapped here. Any other kind goes to the base
    // class.
    if (info->iContextType != HELPINFO_WINDOW) return COlePropertyPage::OnHelpInfo(info);
    uint32_t context = kPageHelp;
    for (auto [id, help] : {std::pair{kMode, 501u}, {kCount, 502u}, {kLabel, 503u}, {kVisible, 504u}})
      if (info->iCtrlId == id) context = help;
    // The context is also written back into the HELPINFO.
    info->dwContextId = context;
    return WinHelp(GetSafeOwner(), HelpFile().c_str(), HELP_CONTEXT, context);
  }

 private:
  static DialogTemplate Template() {
    // Items are in dialog order, so Label is the first tab stop and gets the focus when the page
    // opens.
    DialogTemplate t;
    t.style = WS_CHILD | DS_SETFONT;
    t.dlu = RECT{0, 0, 200, 90};
    t.items = {
        {WC_STATIC, "Label", -1, SS_LEFT, RECT{10, 12, 50, 20}},
        {WC_EDIT, "", kLabel, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{55, 10, 150, 22}},
        {WC_STATIC, "Mode", -1, SS_LEFT, RECT{10, 30, 50, 38}},
        {WC_COMBOBOX, "", kMode, CBS_DROPDOWNLIST | WS_TABSTOP, RECT{55, 28, 150, 80}},
        {WC_STATIC, "Count", -1, SS_LEFT, RECT{10, 48, 50, 56}},
        {WC_EDIT, "", kCount, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{55, 46, 150, 58}},
        {WC_BUTTON, "Visible", kVisible, BS_AUTOCHECKBOX | WS_TABSTOP, RECT{55, 64, 150, 74}},
    };
    return t;
  }
  // Every member starts at a value the stub never holds, so a filled field proves the values were
  // loaded from the object.
  int32_t mode_ = -1;
  int32_t count_ = 0;
  std::string label_;
  BOOL visible_ = FALSE;
};

HWND FindControl(HWND root, int32_t id) {
  // Searches depth first through all descendants, since page fields are children of a page window
  // inside the frame rather than direct children. It returns the first match, or a null HWND if
  // there is none.
  for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND inner = FindControl(child, id)) return inner;
  }
  return HWND();
}

class PropertyFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A headless 800 x 600 display receives the injected input. It is attached before any window
    // is made.
    auto display = std::make_unique<HeadlessDisplay>(SIZE{800, 600});
    display_ = display.get();
    AttachDisplay(std::move(display));
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "FrameOwner";
    RegisterClass(wc);
    owner = CreateWindowEx(0, "FrameOwner", "owner", WS_VISIBLE, 0, 0, 600, 400, nullptr, 0, nullptr, nullptr);
    RegisterPropertyPageClass(kExchangePageClsid, MakeComObject<ClassFactory>(CreateAndQuery<ExchangePage>));
    stub = MakeComObject<PropertyStub>();
    // Five properties: the four the page exchanges, added in another order, and BackColor for the
    // colour page. Count refuses any negative value with the message the tests read back.
    stub->Add("Label", VT_BSTR, Variant(Bstr::FromUtf8("panel")))
        .Add("Mode", VT_I2, Variant(int16_t{1}))
        .Add("Count", VT_I2, Variant(int16_t{4}),
             [](const Variant& v) {
               // An empty string accepts the value, and any other text is the refusal message.
               return v.I2() < 0 ? std::string("プロパティの値が正しくありません") : std::string();
             })
        .Add("Visible", VT_BOOL, Variant(true))
        .AddColor("BackColor", 0xFFFFFF);
    ClearMessageBoxes();
    ClearHelpRequests();
  }
  void TearDown() override {
    // The class is revoked so the next test registers it again on a fresh display.
    RevokePropertyPageClass(kExchangePageClsid);
    ShutdownDisplay();
  }

  // What the user does while the frame waits, one step per wait.
  void Then(std::function<void()> step) { display_->QueueInput(std::move(step)); }
  // Runs the modal frame over the owner and returns when it closes. While it is open, the steps
  // queued with Then run one per wait.
  HRESULT RunFrame(std::vector<CLSID> pages = {kExchangePageClsid, CLSID_StockColorPage}) {
    IDispatch* objects[] = {stub.Get()};
    return OleCreatePropertyFrame(owner, "Stub コントロールのプロパティ", objects, pages);
  }

  static HWND Frame() { return GetActiveWindow(); }
  static HWND Field(int32_t id) { return FindControl(Frame(), id); }
  static void Press(WPARAM key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
  }
  static void Type(HWND edit, const std::string& keys) {
    SetFocus(edit);
    // Selects all first, so the typed keys replace the field's text.
    SendMessage(edit, EM_SETSEL, 0, -1);
    for (char c : keys) {
      // Digits have virtual keys with the same codes as their characters, but '-' does not, so it
      // is sent as a character.
      if (c == '-') InjectChar('-');
      else Press(static_cast<WPARAM>(c));
    }
  }
  static void Click(HWND window) {
    RECT r;
    // GetWindowRect gives screen coordinates, the same kind chooseTab converts to before injecting
    // a click.
    GetWindowRect(window, &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    InjectMouseButton(MouseButton::Left, true, centre);
    InjectMouseButton(MouseButton::Left, false, centre);
  }
  // The user's edits of the exchange page: Count typed, the next Mode
  // chosen, Visible toggled; Label left alone.
  void EditThreeFields() {
    // Three separate steps, so the frame's loop handles each edit before the next one starts.
    Then([] { Type(Field(ExchangePage::kCount), "7"); });
    Then([] {
      SetFocus(Field(ExchangePage::kMode));
      Press(VK_DOWN);
    });
    Then([] {
      SetFocus(Field(ExchangePage::kVisible));
      Press(VK_SPACE);
    });
  }

  HWND owner;
  // The frame window recorded before OK is clicked, compared later to show that the same frame
  // stays open.
  HWND frameWindow;
  ComPtr<PropertyStub> stub;
  HeadlessDisplay* display_ = nullptr;
};

TEST_F(PropertyFrameTest, OneTabPerPageInTheOrderGivenAndTheFirstPageFilled) {
  Then([] {
    HWND frame = Frame();
    EXPECT_EQ(Cp932ToUtf8(GetWindowText(frame)), "Stub コントロールのプロパティ");
    HWND tabs = GetDlgItem(frame, kPropertyFrameTabs);
    ASSERT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    std::vector<std::string> texts;
    for (WPARAM i = 0; i < 2; ++i) {
      TCITEM item;
      SendMessage(tabs, TCM_GETITEM, i, reinterpret_cast<LPARAM>(&item));
      texts.push_back(Cp932ToUtf8(item.pszText));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"全般", "色"}));
    EXPECT_EQ(Cp932ToUtf8(GetWindowText(Field(ExchangePage::kLabel))), "panel");
    EXPECT_EQ(GetWindowText(Field(ExchangePage::kCount)), "4");
    EXPECT_EQ(SendMessage(Field(ExchangePage::kMode), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessage(Field(ExchangePage::kVisible), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(IsWindowVisible(Field(ExchangePage::kLabel)));
    EXPECT_FALSE(IsWindowVisible(Field(standard_page::kPaletteList)));
    // The first field of the first page has the focus.
    EXPECT_EQ(GetFocus(), Field(ExchangePage::kLabel));
    // The owner is disabled while the frame is modal and enabled again once RunFrame returns.
    EXPECT_FALSE(IsWindowEnabled(GetWindow(frame, GW_OWNER)));
    Press(VK_ESCAPE);
  });
  EXPECT_EQ(RunFrame(), S_OK);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // Escape closes the frame without any write.
  EXPECT_TRUE(stub->puts.empty());
}

TEST_F(PropertyFrameTest, ApplyWritesExactlyTheChangedPropertiesInExchangeOrder) {
  EditThreeFields();
  Then([] { Click(GetDlgItem(Frame(), kPropertyFrameApply)); });
  Then([this] {
    // Label was not touched, so it is not written. The order follows DoDataExchange, not the
    // dialog.
    EXPECT_EQ(stub->puts, (std::vector<std::string>{"Mode", "Count", "Visible"}));
    EXPECT_TRUE(IsWindowVisible(Frame()));            // Apply keeps the frame open
    Click(GetDlgItem(Frame(), kPropertyFrameApply));  // nothing changed since
  });
  Then([] { Click(GetDlgItem(Frame(), IDCANCEL)); });
  EXPECT_EQ(RunFrame(), S_OK);
  EXPECT_EQ(stub->puts, (std::vector<std::string>{"Mode", "Count", "Visible"}));
  EXPECT_EQ(stub->Value("Count").I2(), 7);
  EXPECT_EQ(stub->Value("Mode").I2(), 2);
  EXPECT_EQ(stub->Value("Visible").Bool(), VARIANT_FALSE);
  EXPECT_EQ(stub->Value("Label").Str().ToUtf8(), "panel");
}

TEST_F(PropertyFrameTest, CancelAndEscapeWriteNothing) {
  // A close value of 0 means clicking Cancel, and VK_ESCAPE means pressing Escape. The stub is
  // unchanged after either one.
  for (WPARAM close : {WPARAM{0}, VK_ESCAPE}) {
    EditThreeFields();
    Then([close] {
      if (close) Press(close);
      else Click(GetDlgItem(Frame(), IDCANCEL));
    });
    EXPECT_EQ(RunFrame(), S_OK);
    EXPECT_TRUE(stub->puts.empty());
    EXPECT_EQ(stub->Value("Count").I2(), 4);
  }
}

TEST_F(PropertyFrameTest, EnterPressesOkWhichAppliesAndCloses) {
  Then([] {
    Type(Field(ExchangePage::kCount), "9");
    Press(VK_RETURN);
  });
  EXPECT_EQ(RunFrame(), S_OK);
  EXPECT_EQ(stub->puts, std::vector<std::string>{"Count"});
  EXPECT_EQ(stub->Value("Count").I2(), 9);
}

TEST_F(PropertyFrameTest, ARefusedValueIsToldAndTheFrameStaysOpenWithTheFieldFocused) {
  // The exchange order is Mode, Count, Label. Mode is unchanged and Count's -3 is refused, so
  // Label's 8 is never reached on the first OK.
  Then([] { Type(Field(ExchangePage::kCount), "-3"); });
  Then([] { Press(VK_RIGHT); });  // the caret moves: the user is still in the field
  Then([] { Type(Field(ExchangePage::kLabel), "8"); });
  Then([this] {
    frameWindow = Frame();
    Click(GetDlgItem(Frame(), IDOK));
  });
  // The message box waits for its answer.
  Then([this] {
    EXPECT_EQ(GetWindow(Frame(), GW_OWNER), frameWindow);  // the box, over the frame
    EXPECT_EQ(stub->puts, std::vector<std::string>{});     // Mode and Count come before Label; Count was refused
    Press(VK_RETURN);
  });
  Then([this] {
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(Cp932ToUtf8(RecordedMessageBoxes()[0].text), "プロパティの値が正しくありません");
    HWND frame = Frame();
    EXPECT_EQ(frame, frameWindow);
    ASSERT_TRUE(IsWindowVisible(frame));
    EXPECT_EQ(Cp932ToUtf8(GetWindowText(frame)), "Stub コントロールのプロパティ");
    // The refused field gets the focus back, and the stub keeps its old Count of 4.
    EXPECT_EQ(GetFocus(), Field(ExchangePage::kCount));
    EXPECT_EQ(stub->Value("Count").I2(), 4);
    Type(Field(ExchangePage::kCount), "5");
    Press(VK_RETURN);
  });
  EXPECT_EQ(RunFrame(), S_OK);
  // After the correction both changed fields are written, still in exchange order. Mode was never
  // changed, so it never appears.
  EXPECT_EQ(stub->puts, (std::vector<std::string>{"Count", "Label"}));
  EXPECT_EQ(stub->Value("Label").Str().ToUtf8(), "8");
}

TEST_F(PropertyFrameTest, F1InAPageReachesHelpWithTheFieldsContext) {
  struct Case {
    int32_t field;
    uint32_t context;
  };
  for (Case c : {Case{ExchangePage::kMode, 501}, Case{ExchangePage::kVisible, 504}}) {
    ClearHelpRequests();
    Then([c] {
      SetFocus(Field(c.field));
      Press(VK_F1);
    });
    Then([] { Press(VK_ESCAPE); });
    EXPECT_EQ(RunFrame(), S_OK);
    ASSERT_EQ(RecordedHelpRequests().size(), 1u) << c.field;
    EXPECT_EQ(RecordedHelpRequests()[0].file, "Stub.hlp");
    EXPECT_EQ(RecordedHelpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(RecordedHelpRequests()[0].data, c.context);
  }
}

TEST_F(PropertyFrameTest, TheColourTabShowsItsPageAndApplyWritesTheChosenColour) {
  Then([] { InjectTabClick(GetDlgItem(Frame(), kPropertyFrameTabs), 1); });
  Then([] {
    EXPECT_TRUE(IsWindowVisible(Field(standard_page::kPaletteList)));
    EXPECT_FALSE(IsWindowVisible(Field(ExchangePage::kLabel)));
    // The palette shows white; one down is the first system colour.
    HWND palette = Field(standard_page::kPaletteList);
    // The stub's BackColor of 0xFFFFFF shows as palette index 15. VK_DOWN selects index 16, whose
    // value is checked after the frame closes.
    EXPECT_EQ(SendMessage(palette, CB_GETCURSEL, 0, 0), 15);
    SetFocus(palette);
    Press(VK_DOWN);
  });
  Then([] { Click(GetDlgItem(Frame(), IDOK)); });
  EXPECT_EQ(RunFrame(), S_OK);
  EXPECT_EQ(stub->puts, std::vector<std::string>{"BackColor"});
  EXPECT_EQ(static_cast<uint32_t>(stub->Value("BackColor").I4()), StandardPageColors()[16].value);
}

TEST_F(PropertyFrameTest, ARefusalOnAnotherPageBringsThatPageForward) {
  // Index 4 is BackColor, the fifth property added in SetUp, and it now refuses every value.
  stub->properties[4].refuse = [](const Variant&) { return std::string("色は変えられません"); };
  auto chooseTab = [](WPARAM index) {
    HWND tabs = GetDlgItem(Frame(), kPropertyFrameTabs);
    RECT tab;
    // The tab's rectangle comes in the tab control's client coordinates and is turned into screen
    // coordinates before the click.
    SendMessage(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
    POINT p{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    ClientToScreen(tabs, &p);
    InjectMouseButton(MouseButton::Left, true, p);
    InjectMouseButton(MouseButton::Left, false, p);
  };
  Then([&] { chooseTab(1); });
  Then([] {
    SetFocus(Field(standard_page::kPaletteList));
    Press(VK_UP);
  });
  Then([&] { chooseTab(0); });
  Then([] { Type(Field(ExchangePage::kCount), "6"); });
  Then([] { Click(GetDlgItem(Frame(), IDOK)); });
  Then([] { Press(VK_RETURN); });  // the message box
  Then([this] {
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(Cp932ToUtf8(RecordedMessageBoxes()[0].text), "色は変えられません");
    // The frame has switched to the colour tab, index 1, and focused its palette, even though the
    // user was on the first page when OK was pressed.
    EXPECT_EQ(SendMessage(GetDlgItem(Frame(), kPropertyFrameTabs), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(IsWindowVisible(Field(standard_page::kPaletteList)));
    EXPECT_EQ(GetFocus(), Field(standard_page::kPaletteList));
    // The first page applied before the colour page refused.
    EXPECT_EQ(stub->puts, std::vector<std::string>{"Count"});
    Press(VK_ESCAPE);
  });
  EXPECT_EQ(RunFrame(), S_OK);
  // The refused colour is never written, so BackColor stays white after Escape.
  EXPECT_EQ(static_cast<uint32_t>(stub->Value("BackColor").I4()), 0xFFFFFFu);
}

TEST_F(PropertyFrameTest, EveryControlGivenReceivesTheChangedProperties) {
  auto second = MakeComObject<PropertyStub>();
  second->Add("Label", VT_BSTR, Variant(Bstr::FromUtf8("other")))
      .Add("Mode", VT_I2, Variant(int16_t{0}))
      .Add("Count", VT_I2, Variant(int16_t{0}))
      .Add("Visible", VT_BOOL, Variant(false));
  Then([] {
    // Fields show the first control's values.
    EXPECT_EQ(GetWindowText(Field(ExchangePage::kCount)), "4");
    Type(Field(ExchangePage::kCount), "2");
    Press(VK_RETURN);
  });
  // With two objects, the fields show the first object's values and each changed property goes to
  // every object. The second object's Label stays its own.
  IDispatch* objects[] = {stub.Get(), second.Get()};
  CLSID pages[] = {kExchangePageClsid};
  EXPECT_EQ(OleCreatePropertyFrame(owner, "2", objects, pages), S_OK);
  EXPECT_EQ(stub->puts, std::vector<std::string>{"Count"});
  EXPECT_EQ(second->puts, std::vector<std::string>{"Count"});
  EXPECT_EQ(second->Value("Count").I2(), 2);
  EXPECT_EQ(second->Value("Label").Str().ToUtf8(), "other");
}

}  // namespace
