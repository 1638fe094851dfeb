// What every control of both modules shows a container, one row a control:
// its registration by regsvr (with its own pages and its class in the type
// library), the identity of the object the registry makes, its class record,
// its pages and its about box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "about_box_seen.h"
#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "ctl/ole_control.h"
#include "headless_form.h"
#include "ole/embedding.h"
#include "ole/standard_pages.h"
#include "registered_module.h"
#include "temp_registry.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/window.h"

namespace {

// The type libraries the rows name: seven rows share the first and one row uses the second.
constexpr GUID kNivaroLib = MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}");
constexpr GUID kTeskarLib = MakeGuid("{725EB248-106E-11D0-A949-0040051A7A82}");

// One control, as both the registry and the running object must show it; each parameterised test
// checks against one row.
struct ControlRow {
  std::string name;
  const char* module;  // the module's path
  CLSID clsid;
  std::string progId;
  std::string userTypeName;  // the registry's name of the class
  // Compared only with the class record's userTypeNameId; the registry holds the text,
  // userTypeName.
  uint32_t userTypeNameId;
  // Checked three ways: as the registry's MiscStatus\1 value in decimal, against what
  // GetMiscStatus answers, and against the class record.
  uint32_t miscStatus;
  // Registered after the module's canonical path, as "path, id".
  int toolboxBitmapId;
  int aboutDialogId;
  GUID typeLibrary;
  // Written as "major.minor" under Version and used to load the type library, so 1 and 0 give
  // "1.0".
  uint16_t majorVersion, minorVersion;
  // The first ownPageNames.size() entries are looked up in the registry as the module's own pages;
  // the stock pages follow.
  std::vector<CLSID> pages;  // the control's own first
  std::string aboutVersion, aboutNote;
  std::vector<std::string> ownPageNames;       // the registry's names of the module's own pages, in order
  std::vector<std::string> absentPageProgIds;  // a page's ProgID goes to its factory only
  uint32_t helpContext;                        // of the class in the type library
};

// Lets gtest print a failing row as its name instead of dumping the struct's bytes.
void PrintTo(const ControlRow& row, std::ostream* out) { *out << row.name; }

const std::vector<ControlRow>& EveryControl() {
  // A function-local static, so the table exists whenever INSTANTIATE_TEST_SUITE_P reads it during
  // static initialisation, whatever the order across files.
  static const std::vector<ControlRow> rows = {
      {"DyDigit",
       NIVARO_PATH,
       MakeGuid("{405A74BC-4A76-11CF-996F-444553540000}"),
       "NIVARO.DyDigitCtrl.1",
       "Dy ﾃﾞｨｼﾞﾀﾙLEDｺﾝﾄﾛｰﾙ",
       1,
       0x22191,
       1,
       1,
       kNivaroLib,
       1,
       1,
       {MakeGuid("{D8D22663-4A94-11CF-996F-444553540000}"), CLSID_StockColorPage},
       "DyDigit Control Version 1.11",
       "Nivaro panel instrument controls",
       {"DyDigit Property Page"},
       {"NIVARO.DyDigitPropPage.1"},
       1100},
      {"DyMeter",
       NIVARO_PATH,
       MakeGuid("{405A74C0-4A76-11CF-996F-444553540000}"),
       "NIVARO.DyMeterCtrl.1",
       "Dy 計器型ﾒｰﾀｺﾝﾄﾛｰﾙ",
       3,
       0x22191,
       2,
       2,
       kNivaroLib,
       1,
       1,
       {MakeGuid("{D8D22666-4A94-11CF-996F-444553540000}"), CLSID_StockColorPage, CLSID_StockFontPage},
       "DyMeter Control Version 1.12",
       "Nivaro panel instrument controls",
       {"DyMeter Property Page"},
       {"NIVARO.DyMeterPropPage.1"},
       1400},
      {"DyLamp",
       NIVARO_PATH,
       MakeGuid("{405A74C4-4A76-11CF-996F-444553540000}"),
       "NIVARO.DyLampCtrl.1",
       "Dy ﾗﾝﾌﾟｺﾝﾄﾛｰﾙ",
       5,
       0x22191,
       3,
       3,
       kNivaroLib,
       1,
       1,
       {MakeGuid("{D8D22669-4A94-11CF-996F-444553540000}"), CLSID_StockColorPage, CLSID_StockFontPage},
       "DyLamp Control Version 1.11",
       "Nivaro panel instrument controls",
       {"DyLamp Property Page"},
       {"NIVARO.DyLampPropPage.1"},
       1200},
      {"DyLevel",
       NIVARO_PATH,
       MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}"),
       "NIVARO.DyLevelCtrl.1",
       "Dy ﾚﾍﾞﾙﾒｰﾀｺﾝﾄﾛｰﾙ",
       7,
       0x22191,
       4,
       4,
       kNivaroLib,
       1,
       1,
       {MakeGuid("{D8D2266C-4A94-11CF-996F-444553540000}"), CLSID_StockColorPage},
       "DyLevel Control Version 1.11",
       "Copyright (C) Nivaro panel controls",
       {"DyLevel Property Page"},
       {"NIVARO.DyLevelPropPage.1"},
       1300},
      // The two operable controls do not act like labels.
      {"DySwitch",
       NIVARO_PATH,
       MakeGuid("{405A74CC-4A76-11CF-996F-444553540000}"),
       "NIVARO.DySwitchCtrl.1",
       "Dy ON/OFFｽｲｯﾁｺﾝﾄﾛｰﾙ",
       9,
       0x20191,
       5,
       5,
       kNivaroLib,
       1,
       1,
       {MakeGuid("{D8D2266F-4A94-11CF-996F-444553540000}"), CLSID_StockColorPage, CLSID_StockFontPage},
       "DySwitch Control Version 1.11",
       "Nivaro panel instrument controls",
       {"DySwitch Property Page"},
       {"NIVARO.DySwitchPropPage.1"},
       1600},
      {"DyRotary",
       NIVARO_PATH,
       MakeGuid("{405A74D0-4A76-11CF-996F-444553540000}"),
       "NIVARO.DyRotaryCtrl.1",
       "Dy ﾛｰﾀﾘｰｽｲｯﾁｺﾝﾄﾛｰﾙ",
       11,
       0x20191,
       6,
       6,
       kNivaroLib,
       1,
       1,
       {MakeGuid("{D8D22672-4A94-11CF-996F-444553540000}"), CLSID_StockColorPage},
       "DyRotary Control Version 1.11",
       "Nivaro panel instrument controls",
       {"DyRotary Property Page"},
       {"NIVARO.DyRotaryPropPage.1"},
       1500},
      {"DyScale",
       NIVARO_PATH,
       MakeGuid("{79DACA83-75A1-11CF-996F-444553540000}"),
       "NIVARO.DyScaleCtrl.1",
       "Dy 目盛りｺﾝﾄﾛｰﾙ",
       13,
       0x22191,
       7,
       7,
       kNivaroLib,
       1,
       1,
       {MakeGuid("{79DACA84-75A1-11CF-996F-444553540000}"), CLSID_StockColorPage, CLSID_StockFontPage},
       "DyScale Control Version 1.11",
       "Nivaro panel instrument controls",
       {"DyScale Property Page"},
       {"DYSCALE.DyScalePropPage.1"},
       1700},
      {"Teskar",
       TESKAR_PATH,
       MakeGuid("{725EB24B-106E-11D0-A949-0040051A7A82}"),
       "TESKAR.TeskarCtrl.1",
       "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙ",
       1,
       0x22191,
       1,
       1,
       kTeskarLib,
       1,
       0,
       {MakeGuid("{725EB24C-106E-11D0-A949-0040051A7A82}"), MakeGuid("{E47E3EE1-187A-11D0-A949-0040051A7A82}"),
        CLSID_StockFontPage, CLSID_StockColorPage, CLSID_StockPicturePage},
       "Teskar Control Version 1.0",
       "Copyright (C) Teskar extended meter",
       {"DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙのﾌﾟﾛﾊﾟﾃｨﾍﾟｰｼﾞ", "DYX 拡張計器ﾒｰﾀｺﾝﾄﾛｰﾙのﾌﾟﾛﾊﾟﾃｨﾍﾟｰｼﾞ2"},
       {"TESKAR.TeskarPropPage.1", "Teskar.CDyGeneral2PropPage"},
       1000},
  };
  return rows;
}

// Both modules registered once into a private registry; each test makes its
// control through that registry and activates it in a form of a headless desktop.
class EveryControlTest : public ::testing::TestWithParam<ControlRow> {
 protected:
  // Registration runs once for the whole suite; ASSERT_TRUE returns at the first module that
  // fails, leaving any later module unregistered.
  static void SetUpTestSuite() {
    // A raw pointer, so the registry lives from SetUpTestSuite to TearDownTestSuite, across every
    // parameter.
    registry_ = new TempRegistry;
    for (const char* module : {NIVARO_PATH, TESKAR_PATH}) ASSERT_TRUE(RunRegsvr(*registry_, {module}));
  }
  static void TearDownTestSuite() {
    // Lets modules whose DllCanUnloadNow agrees be unloaded before the registry they were found
    // through is deleted.
    CoFreeUnusedLibraries();
    delete registry_;
    registry_ = nullptr;
  }

  void SetUp() override {
    // Each test gets its own form on the headless display, which ShutdownDisplay ends in TearDown.
    form_ = OpenHeadlessForm(SIZE{400, 300}, "EveryControlTestForm", "form", SIZE{300, 200}).window;
    // Made through the registry written above, so this also proves that InprocServer32 and the
    // class factory lead to a working object.
    ASSERT_EQ(CoCreateInstance(GetParam().clsid, nullptr, IID_IOleObject, object_.PutVoid()), S_OK);
    // InitNew gives the control its default properties before it is activated.
    ASSERT_EQ(object_.As<IPersistStreamInit>()->InitNew(), S_OK);
    ASSERT_EQ(object_->Activate(form_, RECT{10, 10, 110, 60}), S_OK);
    // Handles the messages the activation posted, so the control has settled before the test reads
    // it.
    PumpWaitingMessages();
  }
  void TearDown() override {
    // object_ is empty when SetUp stopped at a failed assertion before the object was made.
    if (object_) object_->Close();
    object_.Reset();
    ShutdownDisplay();
  }

  // The object the module made is one of the framework's controls.
  const COleControl& Control() { return *static_cast<COleControl*>(object_.As<IDispatch>().Get()); }

  static TempRegistry* registry_;
  HWND form_;
  ComPtr<IOleObject> object_;
};

TempRegistry* EveryControlTest::registry_ = nullptr;

TEST_P(EveryControlTest, IsRegisteredAsAControlOfItsModule) {
  const ControlRow& row = GetParam();
  // The registry is expected to hold the module's canonical path, so the row's path is made
  // canonical before comparing.
  const std::string module = std::filesystem::canonical(row.module).string();
  const std::string key = "CLSID\\" + GuidToString(row.clsid);
  RegistryData reg = RegistryFile::Default().Read();
  EXPECT_EQ(reg.GetValue(key), row.userTypeName);
  EXPECT_EQ(reg.GetValue(key + "\\InprocServer32"), module);
  EXPECT_EQ(reg.GetValue(key + "\\ProgID"), row.progId);
  EXPECT_TRUE(reg.HasKey(key + "\\Control"));
  EXPECT_FALSE(reg.HasKey(key + "\\Insertable"));
  EXPECT_EQ(reg.GetValue(key + "\\MiscStatus\\1"), std::to_string(row.miscStatus));
  EXPECT_EQ(reg.GetValue(key + "\\ToolboxBitmap32"), module + ", " + std::to_string(row.toolboxBitmapId));
  EXPECT_EQ(reg.GetValue(key + "\\TypeLib"), GuidToString(row.typeLibrary));
  EXPECT_EQ(reg.GetValue(key + "\\Version"), std::to_string(row.majorVersion) + "." + std::to_string(row.minorVersion));
  // The ProgID key must lead back to the same CLSID that the ProgID value above names.
  EXPECT_EQ(reg.GetValue(row.progId + "\\CLSID"), GuidToString(row.clsid));
}

TEST_P(EveryControlTest, RegistersItsOwnPagesAndItsClassInTheTypeLibrary) {
  const ControlRow& row = GetParam();
  const std::string module = std::filesystem::canonical(row.module).string();
  RegistryData reg = RegistryFile::Default().Read();
  // Guards the indexing below: own pages are the leading entries of pages.
  ASSERT_LE(row.ownPageNames.size(), row.pages.size());
  for (size_t i = 0; i < row.ownPageNames.size(); ++i) {
    const std::string page = "CLSID\\" + GuidToString(row.pages[i]);
    EXPECT_EQ(reg.GetValue(page), row.ownPageNames[i]);
    EXPECT_EQ(reg.GetValue(page + "\\InprocServer32"), module);
    // Own pages get a CLSID entry but no ProgID, and the ProgIDs in absentPageProgIds must not
    // exist as top-level keys either.
    EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  }
  for (const std::string& progId : row.absentPageProgIds) EXPECT_FALSE(reg.HasKey(progId)) << progId;

  ComPtr<ITypeLib> lib;
  // Loads by the version the row gives, so a library registered under any other version fails
  // here.
  ASSERT_TRUE(LoadRegisteredLibrary(row.typeLibrary, row.majorVersion, row.minorVersion, lib));
  const CoClassDesc* coclass = lib->Description().FindCoClass(row.clsid);
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, row.name);
  // For every row the help string is the class name plus " Control", for example "DyLevel
  // Control".
  EXPECT_EQ(coclass->helpString, row.name + " Control");
  EXPECT_EQ(coclass->helpContext, row.helpContext);
  EXPECT_EQ(coclass->flags, uint32_t{TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL});
}

TEST_P(EveryControlTest, TellsAContainerItsClassStatusAndPages) {
  const ControlRow& row = GetParam();
  CLSID clsid;
  // Asked of the running object rather than the registry, so the factory must have made the class
  // the row names.
  ASSERT_EQ(object_.As<IPersistStreamInit>()->GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, row.clsid);
  uint32_t status = 0;
  ASSERT_EQ(object_->GetMiscStatus(&status), S_OK);
  EXPECT_EQ(status, row.miscStatus);
  std::vector<CLSID> pages;
  ASSERT_EQ(object_.As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
  // Compared in order: the control's own pages first, then the stock pages in the row's order.
  EXPECT_EQ(pages, row.pages);
}

TEST_P(EveryControlTest, ItsClassRecordMatchesWhatWasRegistered) {
  const ControlRow& row = GetParam();
  const ControlClass& cls = Control().GetControlClass();
  EXPECT_EQ(cls.name, row.name);
  EXPECT_EQ(cls.clsid, row.clsid);
  EXPECT_EQ(cls.progId, row.progId);
  EXPECT_EQ(cls.userTypeNameId, row.userTypeNameId);
  EXPECT_EQ(cls.toolboxBitmapId, row.toolboxBitmapId);
  EXPECT_EQ(cls.aboutDialogId, row.aboutDialogId);
  EXPECT_EQ(cls.miscStatus, row.miscStatus);
  EXPECT_EQ(cls.libraryGuid, row.typeLibrary);
  EXPECT_EQ(cls.majorVersion, row.majorVersion);
  EXPECT_EQ(cls.minorVersion, row.minorVersion);
  uint32_t count = 0;
  // GetPropPageIDs returns a pointer and sets count; the second call must give the same pointer,
  // so the list is held, not rebuilt per call.
  const CLSID* pages = Control().GetPropPageIDs(&count);
  ASSERT_EQ(count, row.pages.size());
  for (size_t i = 0; i < count; ++i) EXPECT_EQ(pages[i], row.pages[i]) << "page " << i;
  EXPECT_EQ(Control().GetPropPageIDs(&count), pages) << "the same list every time";
}

TEST_P(EveryControlTest, AboutBoxNamesTheControlAndItsVersion) {
  const ControlRow& row = GetParam();
  // The caption is built from the row's name, while the version and note lines must match the row
  // word for word.
  const AboutBoxSeen box = ShowAboutBox(object_.As<IDispatch>().Get());
  ASSERT_EQ(box.result, S_OK);
  EXPECT_EQ(box.caption, "About " + row.name + " Control");
  EXPECT_EQ(box.version, row.aboutVersion);
  EXPECT_EQ(box.note, row.aboutNote);
}

// Each test is named after its control, such as
// BothModules/EveryControlTest.AboutBoxNamesTheControlAndItsVersion/DyLevel, so names must stay
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothModules, EveryControlTest, ::testing::ValuesIn(EveryControl()),
                         [](const ::testing::TestParamInfo<ControlRow>& info) { return info.param.name; });

}  // namespace
