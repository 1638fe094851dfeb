// The on/off notification of the two-state controls, on a small control whose
// table numbers Change, On and Off 2, 3, 1: a value is judged by its state,
// and the events come under the numbers the table gives them.
#include "panelctl/on_off_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "com/connection.h"
#include "ctl/control_members.h"
#include "ctl/ole_control.h"
#include "panelctl/table_rows.h"

using namespace nivaro;

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The events IID is used three times: the control registers it, the sink listens for it, and SetUp
// looks up its connection point. All three must agree on it.
constexpr IID kProbeEvents = MakeGuid("{6C1B2E70-3D84-4F0A-9B6E-51C7A2D40E01}");
// The same numbers reach the table through OnOffEventRows and each firing through Put. If the two
// disagree, heard shows a missing or wrong name.
constexpr OnOffEventIds kProbeIds{.change = 2, .on = 3, .off = 1};

class OnOffProbeCtrl final : public COleControl {
 public:
  OnOffProbeCtrl() { InitializeIIDs(MakeGuid("{6C1B2E70-3D84-4F0A-9B6E-51C7A2D40E00}"), kProbeEvents); }
  static const ControlClass& Class() {
    static const ControlClass cls = [] {
      ControlClass c;
      c.name = "OnOffProbe";
      c.clsid = MakeGuid("{6C1B2E70-3D84-4F0A-9B6E-51C7A2D40E02}");
      return c;
    }();
    return cls;
  }
  static const ControlTable& Table() {
    using enum PropType;
    static const ControlTable table({MemberProperty<Bool>("Value", &OnOffProbeCtrl::value, FALSE)},
                                    OnOffEventRows(kProbeIds, 0));
    return table;
  }
  const ControlClass& GetControlClass() const override { return Class(); }
  const ControlTable& GetControlTable() const override { return Table(); }

  // Value is stored before the notification runs, because the notification compares it with
  // prevValue. The tests expect Change then On or Off, the modified flag set, and value copied
  // into prevValue, and only when the truth of the value changes.
  void Put(BOOL v) {
    value = v;
    OnOnOffValueChanged(*this, &prevValue, &value, kProbeIds);
  }

  BOOL prevValue = FALSE, value = FALSE;
};

class OnOffNotification : public ::testing::Test {
 protected:
  void SetUp() override {
    control = MakeComObject<OnOffProbeCtrl>();
    // The sink turns each fired DISPID back into a name through the same table, so heard records
    // each event by the number the table gave it. The handler then runs inside the firing.
    sink = MakeComObject<EventSink>(kProbeEvents, [this](DISPID id, std::span<Variant>) {
      const ControlTable& table = OnOffProbeCtrl::Table();
      for (const char* name : {"Change", "On", "Off"})
        if (table.EventDispid(name) == id) heard.push_back(name);
      if (handler) handler(id);
      return S_OK;
    });
    ASSERT_EQ(control->FindConnectionPoint(kProbeEvents, point.Put()), S_OK);
    ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie), S_OK);
  }
  void TearDown() override { point->Unadvise(cookie); }

  // Setting both fields to prev means the control has already reported that state. Clearing the
  // modified flag and heard lets each case see only the effect of its own Put.
  void Start(BOOL prev) {
    control->prevValue = control->value = prev;
    control->SetModifiedFlag(false);
    heard.clear();
  }

  ComPtr<OnOffProbeCtrl> control;
  ComPtr<EventSink> sink;
  ComPtr<IConnectionPoint> point;
  uint32_t cookie = 0;
  std::vector<std::string> heard;
  std::function<void(DISPID)> handler;
};

struct Toggle {
  BOOL prev, value;
  std::vector<std::string> expected;
};

// Automation stores TRUE as -1, a control's own change and a loaded stream 1.
const Toggle kToggles[] = {
    {FALSE, FALSE, {}}, {FALSE, 1, {"Change", "On"}},  {FALSE, -1, {"Change", "On"}},  {1, -1, {}},
    {-1, 1, {}},        {1, FALSE, {"Change", "Off"}}, {-1, FALSE, {"Change", "Off"}},
};

TEST_F(OnOffNotification, OnlyAChangeOfStateIsReportedAndRemembered) {
  for (const Toggle& t : kToggles) {
    SCOPED_TRACE(::testing::Message() << t.prev << " -> " << t.value);
    Start(t.prev);
    control->Put(t.value);
    EXPECT_THAT(heard, ElementsAreArray(t.expected));
    EXPECT_EQ(control->IsModified(), !t.expected.empty());
    // An unchanged state keeps the stored encoding it had.
    EXPECT_EQ(control->prevValue, t.expected.empty() ? t.prev : t.value);
  }
}

TEST_F(OnOffNotification, OnOrOffFollowsTheValueAChangeHandlerLeaves) {
  handler = [this](DISPID id) {
    // Clearing value during Change turns a put of TRUE into an Off event, and prevValue ends
    // FALSE. So On or Off is chosen from value after the Change handler returns.
    if (id == kProbeIds.change) control->value = FALSE;
  };
  Start(FALSE);
  control->Put(TRUE);
  EXPECT_THAT(heard, ElementsAre("Change", "Off"));
  EXPECT_EQ(control->prevValue, FALSE);
}

}  // namespace
