// DyScale hosted by the script container through the registry: created from
// its ProgID, edited through automation and its page, painted to PNG files
// and a metafile (kept in TEST_OUTPUT_DIR when the run names one).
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

// Each test runs a script in the container through RunScript and checks its printed output and
// exit code. Out names the files a script writes, which the checks then read back.
class DyScaleContainerTest : public ContainerScriptTest {
 protected:
  DyScaleContainerTest() : ContainerScriptTest(NIVARO_PATH, "dyscale_") {}
};

// The script goes in order: create, paint vertically, record a metafile at half size, switch to a
// horizontal dot scale, make one refused put, save, then load the saved bytes into a newly created
// control and read back.
TEST_F(DyScaleContainerTest, CreatePaintSaveLoad) {
  auto r = RunScript(
      "create NIVARO.DyScaleCtrl.1\n"
      "size 100 200\n"
      "put ScaleColor 0x000000FF\n"
      "paint " + Out("vertical.png") + "\n"
      "metafile 50 100 " + Out("vertical_metafile.png") + "\n"
      "size 200 60\n"
      "put ScaleDirection 1\n"
      "put ScaleType 2\n"
      "paint " + Out("horizontal_dots.png") + "\n"
      "put ShowStep 0\n"
      "put ScaleNum 5\n"
      "get ScaleNum\n"
      "save " + Out("scale.bin") + "\n"
      "load NIVARO.DyScaleCtrl.1 " + Out("scale.bin") + "\n"
      "get ScaleType\n"
      "get ScaleNum\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The created line pairs the ProgID with the CLSID that the registry test below finds under that
  // ProgID.
  EXPECT_THAT(r.output, HasSubstr("created NIVARO.DyScaleCtrl.1 {79DACA83-75A1-11CF-996F-444553540000}"));
  // This comes from "put ShowStep 0": ShowStep refuses values below 1 with help context 1705. The
  // script keeps going, so the exit code stays 0.
  EXPECT_THAT(r.output, HasSubstr("error 0x800A017C 1705 プロパティの値が正しくありません\n"));
  // ScaleType and ScaleNum were put before the save, so reading them after the load shows they
  // survived the trip through scale.bin.
  EXPECT_THAT(r.output, HasSubstr("ScaleType = 2\nScaleNum = 5\n"));
  // Three main ticks of 3 x 29 pixels and two auxiliary ones of 3 x 14, in red.
  EXPECT_EQ(PixelsOf(Out("vertical.png"), RGB(255, 0, 0)), 3 * 3 * 29 + 2 * 3 * 14);
  // ScaleColor 0x000000FF as a COLORREF is pure red. The metafile is recorded at 50 x 100, so only
  // some red is required, not an exact count.
  EXPECT_GT(PixelsOf(Out("vertical_metafile.png"), RGB(255, 0, 0)), 0);
  // Only a lower bound is checked for the dot scale.
  EXPECT_GT(PixelsOf(Out("horizontal_dots.png"), RGB(255, 0, 0)), 3 * 150);
}

// With 32767 ticks and 32767 decimals per label, the recording exceeds what a metafile holds.
TEST_F(DyScaleContainerTest, AMetafileTooLargeToRecordIsAnErrorAndWritesNoPicture) {
  auto r = RunScript("create NIVARO.DyScaleCtrl.1\n"
                     "size 1000 1000\n"
                     "put ScaleNum 32767\n"
                     "put FloatFigure 32767\n"
                     "metafile 1000 1000 " + Out("too_large_metafile.png") + "\n");
  // 0x8007000E is E_OUTOFMEMORY, reported with help context 0.
  EXPECT_THAT(r.output, HasSubstr("error 0x8007000E 0 the drawing is too large to record\n"));
  EXPECT_FALSE(std::filesystem::exists(Out("too_large_metafile.png")));
}

// Field numbers are the page's control ids. "apply" writes the edited fields to the control, and
// "help" prints the help file and context for an id.
TEST_F(DyScaleContainerTest, ThePageEditsThroughTheRegisteredModule) {
  auto r = RunScript("create NIVARO.DyScaleCtrl.1\n"
                     "page 0\n"
                     "field 278 1\n"
                     "field 284 6\n"
                     "field 282 12.5\n"
                     "apply\n"
                     "get ScaleDirection\n"
                     "get ScaleNum\n"
                     "get ValueInc\n"
                     "field 288 101\n"
                     "apply\n"
                     "help 288\n"
                     "help 211\n"
                     "help 100\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("page 0 全般\n"));
  EXPECT_THAT(r.output, HasSubstr("ScaleDirection = 1\nScaleNum = 6\nValueInc = 12.5\n"));
  // Field 288 set to 101 is refused at apply with help context 1704. That is the same context
  // "help 288" prints below.
  EXPECT_THAT(r.output, HasSubstr("error 0x800A017C 1704 プロパティの値が正しくありません\n"));
  // Id 100 maps to 1700, the help context the type library gives the coclass in the registry test.
  EXPECT_THAT(r.output, HasSubstr("help Nivaro.hlp 1704\nhelp Nivaro.hlp 1705\nhelp Nivaro.hlp 1700\n"));
}

TEST_F(DyScaleContainerTest, RegistersTheControlAndItsPage) {
  RegistryData reg = RegistryFile::Default().Read();
  // canonical() is used because ToolboxBitmap32 is compared as the resolved module path plus ",
  // 7".
  const std::string module = std::filesystem::canonical(NIVARO_PATH).string();
  const std::string cls = "CLSID\\{79DACA83-75A1-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(cls), "Dy 目盛りｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(cls + "\\ProgID"), "NIVARO.DyScaleCtrl.1");
  EXPECT_EQ(reg.GetValue(cls + "\\MiscStatus\\1"), "139665");  // 0x22191
  EXPECT_EQ(reg.GetValue(cls + "\\ToolboxBitmap32"), module + ", 7");
  EXPECT_EQ(reg.GetValue(cls + "\\Version"), "1.1");
  const std::string page = "CLSID\\{79DACA84-75A1-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(page), "DyScale Property Page");
  // The page is registered by CLSID only: it has no ProgID subkey and no top-level ProgID key.
  EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey("DYSCALE.DyScalePropPage.1"));

  ComPtr<ITypeLib> lib;
  std::string why;
  // This loads type library version 1.1 for the Japanese locale; why carries the failure text
  // shown when the load does not return S_OK.
  ASSERT_EQ(LoadRegTypeLib(MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"), 1, 1, LOCALE_JAPANESE, lib.Put(), &why),
            S_OK)
      << why;
  // The coclass is looked up by the control's CLSID, the same one registered above.
  const CoClassDesc* coclass = lib->Description().FindCoClass(MakeGuid("{79DACA83-75A1-11CF-996F-444553540000}"));
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "DyScale");
  EXPECT_EQ(coclass->helpContext, 1700u);
  // The reference is dropped before CoFreeUnusedLibraries, so this test holds no interface from
  // the module while unused libraries are freed.
  lib.Reset();
  CoFreeUnusedLibraries();
}

}  // namespace
