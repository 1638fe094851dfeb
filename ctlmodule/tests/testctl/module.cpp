// The test control module: theApp, the library, the control's and page's
// factories. Two broken builds check the registration flow's failure codes.
#include "com/type_description.h"
#include "ctl/control_module.h"
#include "ctlmodule/control_factory.h"
#include "test_gauge_ctrl.h"
#include "test_gauge_page.h"

namespace {

// Built once, on first call, from the control's own table, so the type library's dispatch and
// event interfaces describe the same members the control dispatches.
const TypeLibraryDesc& Library() {
  static const TypeLibraryDesc library = [] {
    TypeLibraryDesc lib;
    lib.name = "TestCtlLib";
#ifdef TESTCTL_BROKEN_LIBRARY
    // A null library GUID makes library registration fail, which is the 0x80040200 case of the
    // registration test.
    lib.guid = GUID_NULL;  // a library that cannot be registered
#else
    lib.guid = kTestCtlVersion.libraryGuid;
#endif
    lib.majorVersion = kTestCtlVersion.major;
    lib.minorVersion = kTestCtlVersion.minor;
    lib.flags = LIBFLAG_FCONTROL;
    lib.helpFile = "TestCtl.hlp";
    lib.helpString = "Test control module";
    const ControlTable& table = CTestGaugeCtrl::Table();
    lib.interfaces = {
        table.DescribeDispatch("_DTestGauge", kTestGaugeDispatchIid, "Dispatch interface for TestGauge Control"),
        table.DescribeEvents("_DTestGaugeEvents", kTestGaugeEventsIid, "Event interface for TestGauge Control"),
    };
    lib.coclasses = {{"TestGauge", kTestGaugeClsid, "TestGauge Control", 1300, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
                      kTestGaugeDispatchIid, kTestGaugeEventsIid}};
    return lib;
  }();
  return library;
}

// String ids 7, 8 and 107 give the user type name, the page name and the invalid-value message;
// registration writes the first as the class key's default value.
COleControlModule theApp("TestCtl", Library,
                         {{kUserTypeNameId, "Test ｹﾞｰｼﾞｺﾝﾄﾛｰﾙ"},
                          {kPageNameId, "TestGauge Property Page"},
                          {kInvalidValueId, "プロパティの値が正しくありません"}});

ctlmodule::ControlFactory<CTestGaugeCtrl> gaugeFactory(CTestGaugeCtrl::Class());

// Its dialog is built from its field table: no dialog resource.
const ctlmodule::PageIdentity kPage{kTestGaugePageClsid, kTestGaugePageProgId, kPageNameId, 0};
// The page identity names a ProgID, yet registration writes none for the page, as the registration
// test expects.
ctlmodule::PageFactory pageFactory(kPage, CreateAndQuery<CTestGaugePropPage>);

#ifdef TESTCTL_FAILING_CLASS
HRESULT CreateNothing(const IID&, void** out) {
  if (out) *out = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}
// Its UpdateRegistry returns false, so registration fails with 0x80040201 for this class
// identifier; creating an instance gives CLASS_E_CLASSNOTAVAILABLE and a null result.
class FailingFactory final : public COleObjectFactoryEx {
 public:
  FailingFactory()
      : COleObjectFactoryEx(MakeGuid("{6B1C9D4E-5E3A-4C1F-9A62-3F7E0D2B8C11}"), CreateNothing, false, "") {}
  bool UpdateRegistry(bool) override { return false; }
} failingFactory;
#endif

}  // namespace
