/*
 * Tests DispatchTable on a bare struct with no module around it. Panel's static table maps dispids
 * to data members, to a setter notification and to two methods. Panel::Put wraps a property put
 * the way an automation caller sends one. The tests go through Invoke to check how values are
 * stored, when notifications run, how a get also answers a method call, how exceptions turn into
 * automation errors, how by-reference arguments are matched, and what Describe reports.
 */
#include "com/dispatch_table.h"

#include <gtest/gtest.h>

namespace {

// A plain object served by a table, without any module around it.
struct Panel {
  // Holds -1 for true and 0 for false, as the first test checks.
  int32_t visible = 0;  // a BOOL member, as controls keep them
  float value = 0.0f;
  int32_t frameColor = 0;  // an OLE_COLOR, described as such
  // Counts OnValueChanged calls, which the table runs after each put of Value.
  int notifications = 0;
  void OnValueChanged() { ++notifications; }

  static const DispatchTable& Table() {
    // A function-local static, so the table is built once on first use and shared by every Panel.
    static const DispatchTable table({
        MemberProperty(MemberDesc{"Visible", 1, MemberKind::Property, VT_BOOL, {}, {}, 0, false, {}}, &Panel::visible),
        MemberProperty(MemberDesc{"Value", 2, MemberKind::Property, VT_R4, {}, {}, 0, false, {}}, &Panel::value,
                       &Panel::OnValueChanged),
        MethodMember<Panel>(MemberDesc{"Explode", 3, MemberKind::Method, VT_EMPTY, {}, {}, 0, false, {}},
                            [](Panel&, std::span<Variant>) -> Variant { throw std::runtime_error("boom"); }),
        MethodMember<Panel>(
            MemberDesc{"Double", 4, MemberKind::Method, VT_R8, {{"X", VT_BYREF | VT_R8}}, {}, 0, false, {}},
            [](Panel&, std::span<Variant> args) {
              // Doubles the referenced double in place. StoreThrough accepts the value because
              // Variant(double) is VT_R8, an exact match for the reference.
              args[0].StoreThrough(Variant(*args[0].RefTarget<double>() * 2));
              return Variant(true);
            }),
        MemberProperty(
            MemberDesc{"FrameColor", 5, MemberKind::Property, VT_I4, {}, {}, 0, false, std::string(kOleColorTypeName)},
            &Panel::frameColor),
    });
    return table;
  }

  HRESULT Put(DISPID id, Variant v) {
    // A put must name its single argument DISPID_PROPERTYPUT. DISPPARAMS lists the arguments, the
    // named ids, then the count of each.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&v, &named, 1, 1};
    // No result, error information or argument index is wanted for a put.
    return Table().Invoke(this, id, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
  }
};

TEST(DispatchTable, AutomationTrueIsStoredAsMinusOne) {
  Panel panel;
  ASSERT_EQ(panel.Put(1, Variant(true)), S_OK);
  EXPECT_EQ(panel.visible, -1);  // persisted later as the byte 0xFF
  ASSERT_EQ(panel.Put(1, Variant(int16_t{0})), S_OK);
  EXPECT_EQ(panel.visible, 0);
}

// Unlike a check for a changed value, the table's notification runs on the second, equal put as
// well, giving 2.
TEST(DispatchTable, MemberNotificationRunsOnEveryPutEvenAnEqualOne) {
  Panel panel;
  ASSERT_EQ(panel.Put(2, Variant(1.5)), S_OK);
  ASSERT_EQ(panel.Put(2, Variant(1.5)), S_OK);
  EXPECT_EQ(panel.value, 1.5f);
  EXPECT_EQ(panel.notifications, 2);
}

TEST(DispatchTable, PropertyGetAlsoAnswersAMethodCall) {
  Panel panel;
  panel.value = 2.5f;
  Variant result;
  DISPPARAMS none;
  // A method call combined with a property get returns the property's value.
  ASSERT_EQ(Panel::Table().Invoke(&panel, 2, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result, Variant(2.5f));
}

TEST(DispatchTable, AnyExceptionBecomesAnAutomationErrorNotAnUnwind) {
  Panel panel;
  EXCEPINFO error;
  DISPPARAMS none;
  // The thrown message becomes bstrDescription and scode becomes E_FAIL. Invoke returns
  // DISP_E_EXCEPTION instead of letting the exception pass through.
  EXPECT_EQ(Panel::Table().Invoke(&panel, 3, DISPATCH_METHOD, &none, nullptr, &error, nullptr), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, E_FAIL);
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "boom");
}

TEST(DispatchTable, ByReferenceParameterMustMatchAndIsWrittenBack) {
  Panel panel;
  double x = 21;
  Variant arg = Variant::ByRef(&x);
  DISPPARAMS params{&arg, nullptr, 1, 0};
  Variant result;
  ASSERT_EQ(Panel::Table().Invoke(&panel, 4, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(x, 42);
  Variant byValue(21.0);
  // A by-value double does not satisfy a VT_BYREF | VT_R8 parameter. argErr is set from its
  // sentinel 9 to 0, the index of the single argument.
  DISPPARAMS wrong{&byValue, nullptr, 1, 0};
  uint32_t argErr = 9;
  EXPECT_EQ(Panel::Table().Invoke(&panel, 4, DISPATCH_METHOD, &wrong, &result, nullptr, &argErr), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argErr, 0u);
}

TEST(DispatchTable, DescribesItselfForTheTypeLibrary) {
  InterfaceDesc d = Panel::Table().Describe("_DPanel", GUID_NULL);
  ASSERT_EQ(d.members.size(), 5u);
  // Member lookup by name ignores case, and lookup by dispid finds the same descriptions.
  EXPECT_EQ(d.FindMember("VALUE")->dispid, 2);
  EXPECT_EQ(d.FindMember(4)->params[0].type, VT_BYREF | VT_R8);
  // The colour keeps its alias; plain members name no type beyond their VARTYPE.
  EXPECT_EQ(d.FindMember("FrameColor")->type, VT_I4);
  EXPECT_EQ(d.FindMember("FrameColor")->typeName, "OLE_COLOR");
  EXPECT_EQ(d.FindMember("Value")->typeName, "");
}

}  // namespace
