// DyLamp hosted by the script container through the registry: created from
// its ProgID, switched on and off through automation and through its page,
// painted to PNG files and a metafile (kept in TEST_OUTPUT_DIR when the run
// names one), saved and loaded back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "com/activation.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "container_script_test.h"
#include "gdi/image_io.h"

namespace {

using ::testing::HasSubstr;

class DyLampContainerTest : public ContainerScriptTest {
 protected:
  DyLampContainerTest() : ContainerScriptTest(NIVARO_PATH, "dylamp_") {}
};

TEST_F(DyLampContainerTest, CreateToggleEventsPaintSaveLoad) {
  auto r = RunScript(
      "create NIVARO.DyLampCtrl.1\n"
      "size 40 40\n"
      "paint " + Out("off.png") + "\n"
      "put Value True\n"
      "put Value True\n"
      "paint " + Out("on.png") + "\n"
      "put LampType 0\n"
      "put RoundRate 40\n"
      "put LampLabel ON\n"
      "paint " + Out("square_on.png") + "\n"
      "metafile 80 80 " + Out("square_on_metafile.png") + "\n"
      "put RoundRate 101\n"
      "put Value False\n"
      "save " + Out("lamp.bin") + "\n"
      "load NIVARO.DyLampCtrl.1 " + Out("lamp.bin") + "\n"
      "get LampLabel\n"
      "get RoundRate\n"
      "put Value True\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("created NIVARO.DyLampCtrl.1 {405A74C4-4A76-11CF-996F-444553540000}"));
  // Value is put to True twice but the events appear once: putting the state the lamp already has
  // fires nothing.
  EXPECT_THAT(r.output, HasSubstr("event Change\nevent On\nValue := True\nValue := True\n"));
  // The refused RoundRate 101 is followed directly by the Off events of the next put, so the
  // refusal fires nothing and leaves 40 in the saved stream.
  EXPECT_THAT(r.output, HasSubstr("error 0x800A017C 1204 プロパティの値が正しくありません\n"
                                  "event Change\nevent Off\nValue := False\n"));
  // After the load, the label and the last accepted RoundRate come back, and switching on fires
  // Change and On, so the stream held the lamp off.
  EXPECT_THAT(r.output, HasSubstr("LampLabel = ON\nRoundRate = 40\nevent Change\nevent On\n"));
  // RGB(0, 255, 0) is the default OnColor and RGB(64, 64, 64) the default OffColor, so off.png
  // shows only the unlit face and on.png the lit one.
  EXPECT_EQ(PixelsOf(Out("off.png"), RGB(0, 255, 0)), 0);
  EXPECT_GT(PixelsOf(Out("off.png"), RGB(64, 64, 64)), 300);
  EXPECT_GT(PixelsOf(Out("on.png"), RGB(0, 255, 0)), 300);
  EXPECT_GT(PixelsOf(Out("square_on.png"), RGB(0, 255, 0)), 300);
  // The metafile is played on 80 x 80, twice each side of the 40 x 40 control, so the lit face
  // covers about four times the pixels of square_on.png.
  EXPECT_GT(PixelsOf(Out("square_on_metafile.png"), RGB(0, 255, 0)), 4 * 300);
}

TEST_F(DyLampContainerTest, ThePageSwitchesTheLampThroughTheRegisteredModule) {
  // The page's fields are keyed by number and take effect on apply; the gets then read them back
  // as properties, and field 204 set to 1 switches the lamp on, firing Change and On.
  auto r = RunScript("create NIVARO.DyLampCtrl.1\n"
                     "page 0\n"
                     "field 204 1\n"
                     "field 237 点灯\n"
                     "field 236 30\n"
                     "apply\n"
                     "get Value\n"
                     "get LampLabel\n"
                     "get RoundRate\n"
                     "help 236\n"
                     "help 204\n"
                     "help 201\n"
                     "help 100\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("page 0 全般\n"));
  EXPECT_THAT(r.output, HasSubstr("event Change\nevent On\n"));
  EXPECT_THAT(r.output, HasSubstr("Value = True\nLampLabel = 点灯\nRoundRate = 30\n"));
  // Each help line gives the help context for the field or number asked, in the order 236, 204,
  // 201, 100.
  EXPECT_THAT(r.output, HasSubstr("help Nivaro.hlp 1204\nhelp Nivaro.hlp 1203\nhelp Nivaro.hlp 1202\n"
                                  "help Nivaro.hlp 1200\n"));
}

TEST_F(DyLampContainerTest, RegistersTheControlAndItsPage) {
  // Reads the registry data into which the module was registered.
  RegistryData reg = RegistryFile::Default().Read();
  const std::string module = std::filesystem::canonical(NIVARO_PATH).string();
  const std::string cls = "CLSID\\{405A74C4-4A76-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(cls), "Dy ﾗﾝﾌﾟｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(cls + "\\ProgID"), "NIVARO.DyLampCtrl.1");
  EXPECT_EQ(reg.GetValue(cls + "\\MiscStatus\\1"), "139665");  // 0x22191
  // The toolbox bitmap names the module by its canonical path, so the expected value is built the
  // same way.
  EXPECT_EQ(reg.GetValue(cls + "\\ToolboxBitmap32"), module + ", 3");
  EXPECT_EQ(reg.GetValue(cls + "\\TypeLib"), "{D8D22660-4A94-11CF-996F-444553540000}");
  EXPECT_EQ(reg.GetValue(cls + "\\Version"), "1.1");
  // Neither the control is marked insertable nor does the page get a ProgID of its own.
  EXPECT_FALSE(reg.HasKey(cls + "\\Insertable"));
  const std::string page = "CLSID\\{D8D22669-4A94-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(page), "DyLamp Property Page");
  EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey("NIVARO.DyLampPropPage.1"));

  ComPtr<ITypeLib> lib;
  std::string why;
  // The type library must be registered as version 1.1 for the Japanese locale; `why` receives the
  // reason when loading fails.
  ASSERT_EQ(LoadRegTypeLib(MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"), 1, 1, LOCALE_JAPANESE, lib.Put(), &why),
            S_OK)
      << why;
  const CoClassDesc* coclass = lib->Description().FindCoClass(MakeGuid("{405A74C4-4A76-11CF-996F-444553540000}"));
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "DyLamp");
  EXPECT_EQ(coclass->helpContext, 1200u);
  // The library is released before CoFreeUnusedLibraries so that nothing still holds the module.
  lib.Reset();
  CoFreeUnusedLibraries();
}

}  // namespace
