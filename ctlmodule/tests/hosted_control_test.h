#pragma once
// A control hosted the way a form hosts it, in a window of a headless
// desktop, so that its repaint requests show as the window's update region;
// with the calls every control test makes (put, get, save, load), the checks
// every control's puts share (refused, accepted, what each marks and
// repaints), its events heard, real mouse input and its about box.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "about_box_seen.h"
#include "advised_sink.h"
#include "base/codepage.h"
#include "com/dispatch.h"
#include "com/hresult.h"
#include "com/stream.h"
#include "ctl/about_box.h"
#include "ctl/control_table.h"
#include "headless_form.h"
#include "ole/embedding.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/virtual_keys.h"
#include "user/window.h"

// A value as a failure message shows it: its type and what it holds.
inline std::string Describe(const Variant& v) {
  switch (v.vt()) {
    case VT_I2: return "I2 " + std::to_string(v.I2());
    case VT_I4: return "I4 " + std::to_string(v.I4());
    case VT_R4: return "R4 " + std::to_string(v.R4());
    case VT_R8: return "R8 " + std::to_string(v.R8());
    case VT_BOOL: return std::string("BOOL ") + (v.Bool() ? "true" : "false");
    case VT_BSTR: return "BSTR \"" + v.Str().ToUtf8() + "\"";
    default: return "type " + std::to_string(v.vt());
  }
}

// A put a control refuses, with the help context of the property it names.
struct RefusedPut {
  const char16_t* property;
  int16_t value;
  uint32_t helpContext;
};

// A put a control accepts (the end of a range).
struct AcceptedPut {
  const char16_t* property;
  int16_t value;
};

// Properties each with a value, in the order they are put or read.
using PropertyValues = std::vector<std::pair<const char16_t*, Variant>>;

// A put and what it does: whether it marks the control modified and asks
// for a repaint.
struct PutEffect {
  const char16_t* property;
  Variant value;
  bool modified;
  bool repainted;
};

template <class Control>
class HostedControlTest : public ::testing::Test {
 protected:
  // Makes a new control, resets it to its defaults and activates it at
  // `position` in a form. Call it from SetUp.
  void Host(const RECT& position, std::optional<SIZE> extentHimetric = std::nullopt, IOleClientSite* site = nullptr) {
    form = OpenHeadlessForm(SIZE{400, 300}, "HostedControlTestForm", "form", SIZE{300, 200}).window;
    control = MakeComObject<Control>();
    if (site) control->SetClientSite(site);
    control->InitNew();
    if (extentHimetric) control->SetExtent(*extentHimetric);
    ASSERT_EQ(control->Activate(form, position), S_OK);
    ASSERT_EQ(control->GetWindow(&window), S_OK);
    PumpWaitingMessages();
  }
  void TearDown() override {
    listener.Unadvise();
    if (control) control->Close();
    ShutdownDisplay();
  }

  // Hands the control's events to `handler` until TearDown.
  ::testing::AssertionResult ListenToEvents(const IID& eventsIid, EventSink::Handler handler) {
    return listener.Advise(*control.Get(), eventsIid, std::move(handler));
  }

  // Real mouse input at client coordinates of the control, each delivered before the next.
  POINT Screen(int32_t x, int32_t y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
  }
  void Press(int32_t x, int32_t y) {
    InjectMouseButton(MouseButton::Left, true, Screen(x, y));
    PumpWaitingMessages();
  }
  void MoveTo(int32_t x, int32_t y) {
    InjectMouseMove(Screen(x, y));
    PumpWaitingMessages();
  }
  void Release(int32_t x, int32_t y) {
    InjectMouseButton(MouseButton::Left, false, Screen(x, y));
    PumpWaitingMessages();
  }

  // Whether the control asked to be repainted since the last call.
  bool Repainted() {
    bool pending = GetUpdateRect(window, nullptr);
    ValidateRect(window, nullptr);
    return pending;
  }

  // Puts a value with the modified flag cleared, then checks what the put
  // did: whether it marked the control modified and asked for a repaint.
  void ExpectPutEffect(std::u16string_view name, const Variant& value, bool modified, bool repainted) {
    const std::string what = Utf16ToUtf8(name);
    control->SetModifiedFlag(false);
    ASSERT_EQ(Put(name, value), S_OK) << what;
    EXPECT_EQ(control->IsModified(), modified) << what;
    EXPECT_EQ(Repainted(), repainted) << what;
  }

  // The properties' DISPIDs run 1, 2, 3, ... in the order given.
  void ExpectDispidsFromOne(const std::vector<std::string>& properties) {
    DispatchCall call(dispatch());
    for (size_t i = 0; i < properties.size(); ++i) {
      DISPID id = 0;
      const std::string& name = properties[i];
      ASSERT_EQ(call.GetId(std::u16string(name.begin(), name.end()), &id), S_OK) << name;
      EXPECT_EQ(id, DISPID(i + 1)) << name;
    }
  }

  // The control's events number 1, 2, 3, ... in the order given.
  void ExpectEventsNumberedFromOne(const std::vector<std::string>& events) {
    const ControlTable& table = Control::Table();
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(table.EventDispid(events[i]), DISPID(i + 1)) << events[i];
  }

  // Each put in turn; every one must be taken (the first refused one stops
  // the test when called through ASSERT_NO_FATAL_FAILURE).
  void PutEach(const PropertyValues& puts) {
    for (const auto& [property, value] : puts) ASSERT_EQ(Put(property, value), S_OK) << Utf16ToUtf8(property);
  }

  // Each property reads its value: the same type and the same value.
  void ExpectReads(const PropertyValues& values) {
    for (const auto& [property, value] : values) {
      const Variant got = Get(property);
      EXPECT_TRUE(got == value) << Utf16ToUtf8(property) << " reads " << Describe(got) << ", not " << Describe(value);
    }
  }

  // Each put in turn, with the modified flag cleared first.
  void ExpectPutEffects(const std::vector<PutEffect>& effects) {
    for (const PutEffect& e : effects) ExpectPutEffect(e.property, e.value, e.modified, e.repainted);
  }

  // Each put refused with the invalid-value error at its property's help
  // context in `helpFile`, leaving the property, the stream, the modified
  // mark and the picture as they were (the mark and any repaint request are
  // cleared first).
  void ExpectRefused(const std::vector<RefusedPut>& puts, const std::string& helpFile) {
    control->SetModifiedFlag(false);
    Repainted();
    for (const RefusedPut& r : puts) {
      const std::string what = Utf16ToUtf8(r.property) + " " + std::to_string(r.value);
      const Variant before = Get(r.property);
      const std::vector<uint8_t> stream = Save();
      EXCEPINFO error;
      EXPECT_EQ(Put(r.property, Variant(r.value), &error), DISP_E_EXCEPTION) << what;
      EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE) << what;
      EXPECT_EQ(error.bstrDescription.ToUtf8(), "プロパティの値が正しくありません") << what;
      EXPECT_EQ(error.dwHelpContext, r.helpContext) << what;
      EXPECT_EQ(error.bstrHelpFile.ToUtf8(), helpFile) << what;
      EXPECT_TRUE(Get(r.property) == before) << what;
      EXPECT_FALSE(control->IsModified()) << what;
      EXPECT_FALSE(Repainted()) << what;
      EXPECT_EQ(Save(), stream) << what;
    }
  }

  // Each put taken, and the property reads the value put.
  void ExpectAccepted(const std::vector<AcceptedPut>& puts) {
    for (const AcceptedPut& a : puts) {
      const std::string what = Utf16ToUtf8(a.property) + " " + std::to_string(a.value);
      EXPECT_EQ(Put(a.property, Variant(a.value)), S_OK) << what;
      EXPECT_EQ(Get(a.property).I2(), a.value) << what;
    }
  }

  IDispatch* dispatch() { return static_cast<IDispatch*>(control.Get()); }
  HRESULT Put(std::u16string_view name, const Variant& v, EXCEPINFO* error = nullptr) {
    return DispatchCall(dispatch()).Put(name, v, error);
  }
  Variant Get(std::u16string_view name) {
    Variant v;
    EXPECT_EQ(DispatchCall(dispatch()).Get(name, &v), S_OK) << Utf16ToUtf8(name);
    return v;
  }
  std::vector<uint8_t> Save() {
    auto stream = MakeComObject<MemoryStream>();
    EXPECT_EQ(control->Save(stream.Get(), true), S_OK) << control->LastStreamError();
    return stream->bytes();
  }
  HRESULT Load(std::vector<uint8_t> bytes) {
    auto stream = MakeComObject<MemoryStream>(std::move(bytes));
    return control->Load(stream.Get());
  }

  // A new control of the class loaded from bytes, which it saves back byte
  // for byte; null when it cannot load them.
  ComPtr<Control> LoadedCopy(const std::vector<uint8_t>& bytes) {
    auto copy = MakeComObject<Control>();
    const HRESULT loaded = copy->Load(MakeComObject<MemoryStream>(bytes).Get());
    EXPECT_EQ(loaded, S_OK) << copy->LastStreamError();
    if (loaded != S_OK) return nullptr;
    auto out = MakeComObject<MemoryStream>();
    EXPECT_EQ(copy->Save(out.Get(), true), S_OK) << copy->LastStreamError();
    EXPECT_EQ(out->bytes(), bytes) << "what the copy saves back";
    return copy;
  }

  AboutBoxSeen ShowAboutBox() { return ::ShowAboutBox(dispatch()); }

  HWND form;
  HWND window;
  ComPtr<Control> control;
  AdvisedSink listener;
};

// A control's own property page activated on the control that `Fixture`
// hosts, with its fields read and written as text.
template <class Fixture, class Page>
class PageOnControlTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    page = MakeComObject<Page>();
    IDispatch* objects[] = {this->dispatch()};
    page->SetObjects(1, objects);
    ASSERT_EQ(page->Activate(this->form, RECT{0, 60, 300, 200}), S_OK);
    ASSERT_EQ(page->GetWindow(&dialog), S_OK);
  }
  void TearDown() override {
    if (page) page->Deactivate();
    page.Reset();
    Fixture::TearDown();
  }

  std::string Field(int32_t id) { return Cp932ToUtf8(GetDlgItemText(dialog, id)); }
  void SetField(int32_t id, const std::string& utf8) { SetDlgItemText(dialog, id, Utf8ToCp932(utf8)); }
  // The index a list shows as chosen.
  LRESULT Choice(int32_t list) { return SendDlgItemMessage(dialog, list, CB_GETCURSEL, 0, 0); }
  void Choose(int32_t list, int32_t index) { SendDlgItemMessage(dialog, list, CB_SETCURSEL, index, 0); }

  // What the page shows of the control when it opens: each list's choice
  // and each field's text.
  struct ShownChoice {
    int32_t list;
    LRESULT index;
  };
  struct ShownText {
    int32_t field;
    std::string text;
  };
  void ExpectShown(std::initializer_list<ShownChoice> choices, std::initializer_list<ShownText> texts) {
    for (const ShownChoice& c : choices) EXPECT_EQ(Choice(c.list), c.index) << "list " << c.list;
    for (const ShownText& t : texts) EXPECT_EQ(Field(t.field), t.text) << "field " << t.field;
  }

  // A field set to text the control refuses: Apply reports the invalid-value
  // error at the property's help context, and the property keeps its value.
  void ExpectApplyRefuses(int32_t field, const std::string& text, std::u16string_view property, int16_t kept,
                          uint32_t helpContext) {
    const std::string what = Utf16ToUtf8(property) + " " + text;
    SetField(field, text);
    EXCEPINFO error;
    EXPECT_EQ(page->Apply(&error), DISP_E_EXCEPTION) << what;
    EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE) << what;
    EXPECT_EQ(error.bstrDescription.ToUtf8(), "プロパティの値が正しくありません") << what;
    EXPECT_EQ(error.dwHelpContext, helpContext) << what;
    EXPECT_EQ(this->Get(property).I2(), kept) << what;
  }

  ComPtr<Page> page;
  HWND dialog;
};
