// DyRotary end to end in the script container: registered from the Nivaro
// module into a private registry, created by ProgID, turned by mouse and
// keys, painted to PNG and through a metafile, saved and loaded, its page
// edited (PNG files kept in TEST_OUTPUT_DIR when the run names one).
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

class DyRotaryContainerTest : public ContainerScriptTest {
 protected:
  // Each script runs against the module at NIVARO_PATH, and the "dyrotary_" prefix keeps this
  // suite's output files apart from other suites'.
  DyRotaryContainerTest() : ContainerScriptTest(NIVARO_PATH, "dyrotary_") {}
  // The lines of the output that are not stock mouse and key events.
  static std::string OwnLines(const std::string& output) {
    // Lines that start with "event Mouse", "event Click" or "event Key" are dropped, so the
    // expected text holds only the script's echoes and the control's own Change events. rfind with
    // position 0 matches only at the start of a line.
    std::string kept;
    size_t start = 0;
    while (start < output.size()) {
      size_t end = output.find('\n', start);
      if (end == std::string::npos) end = output.size();
      std::string line = output.substr(start, end - start);
      if (line.rfind("event Mouse", 0) != 0 && line.rfind("event Click", 0) != 0 && line.rfind("event Key", 0) != 0)
        kept += line + "\n";
      // A last line without a newline is still kept, with a newline added. Stepping past the
      // newline ends the loop once start reaches the size.
      start = end + 1;
    }
    return kept;
  }
};

TEST_F(DyRotaryContainerTest, TurnedByMouseAndKeysPaintedSavedAndLoaded) {
  // Created at its default extent of 100 x 50, resized, then dragged in free mode. Value 0 is
  // switched to stepped mode, clicked to step 5, and keyed up twice to step 7. The knob becomes a
  // triangle, and the control is painted, recorded, saved and loaded back.
  auto r = RunScript(
      "create NIVARO.DyRotaryCtrl.1\n"
      "size 100 100\n"
      "paint " + Out("defaults.png") + "\n"
      "drag 50 20 80 50\n"
      "get Value\n"
      "key 34\n"
      "get Value\n"
      "put VolumeType 1\n"
      "click 50 20\n"
      "get RotationValue\n"
      "key 33\n"
      "key 33\n"
      "put KnobType 1\n"
      "modified\n"
      "paint " + Out("stepped_triangle.png") + "\n"
      "metafile 200 200 " + Out("stepped_triangle_metafile.png") + "\n"
      "save " + Out("stepped.bin") + "\n"
      "load NIVARO.DyRotaryCtrl.1 " + Out("stepped.bin") + "\n"
      "get RotationValue\n"
      "put RotationValue 11\n"
      "put Value 0.25\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Each Change line comes before the echo of the action that fired it. The two "key 33" lines
  // show this: the first is preceded by the event for 5 to 6, the second by the event for 6 to 7.
  // The VolumeType and KnobType puts fire nothing. The saved stream is the same 73 bytes as the
  // default stream in the other suite. The load keeps the 100 x 100 extent and step 7. A
  // RotationValue of 11 is refused with help context 1504, and the later Value put still runs.
  EXPECT_EQ(OwnLines(r.output),
            "created NIVARO.DyRotaryCtrl.1 {405A74D0-4A76-11CF-996F-444553540000} 100 x 50\n"
            "size 100 x 100\n"
            "painted 100 x 100 " + Out("defaults.png") + "\n"
            "event Change PrevValue=0 PrevRotationValue=0\n"
            "dragged 50 20 80 50\n"
            "Value = 0.8333333\n"
            "event Change PrevValue=0.8333333 PrevRotationValue=0\n"
            "key 34\n"
            "Value = 0.8\n"
            "VolumeType := 1\n"
            "event Change PrevValue=0.8 PrevRotationValue=0\n"
            "clicked 50 20\n"
            "RotationValue = 5\n"
            "event Change PrevValue=0.8 PrevRotationValue=5\n"
            "key 33\n"
            "event Change PrevValue=0.8 PrevRotationValue=6\n"
            "key 33\n"
            "KnobType := 1\n"
            "modified = True\n"
            "painted 100 x 100 " + Out("stepped_triangle.png") + "\n"
            "metafile 200 x 200 " + Out("stepped_triangle_metafile.png") + "\n"
            "saved 73 bytes\n"
            "loaded NIVARO.DyRotaryCtrl.1 {405A74D0-4A76-11CF-996F-444553540000} 100 x 100\n"
            "RotationValue = 7\n"
            "error 0x800A017C 1504 プロパティの値が正しくありません\n"
            "Value := 0.25\n");
  // Our own Change comes before the stock MouseUp and Click of the release.
  EXPECT_THAT(r.output, HasSubstr("event Change PrevValue=0 PrevRotationValue=0\nevent MouseUp"));

  // The default knob: white ticks on the background, the raised ring, the
  // grey face, the sunk knob at the Min end.
  auto png = gdi::ReadPng(Out("defaults.png"));
  ASSERT_TRUE(png) << png.error();
  // The control is painted at 100 x 100, so its middle is (50, 50).
  auto at = [&](int x, int y) { return gdi::ColorFromPixel(png.value().bitmap.at(x, y)); };
  EXPECT_EQ(at(50, 50), RGB(192, 192, 192));
  EXPECT_EQ(at(50, 3), RGB(255, 255, 255));  // the tick straight up
  EXPECT_EQ(at(10, 50), RGB(255, 255, 255));  // the lit half of the ring
  // The triangle at step 7 of 10 shows KnobColor, on screen and in the metafile.
  for (const char* name : {"stepped_triangle.png", "stepped_triangle_metafile.png"}) {
    auto picture = gdi::ReadPng(Out(name));
    ASSERT_TRUE(picture) << picture.error();
    int knob = 0;
    // RGB(128, 128, 128) is the default KnobColor. More than 20 such pixels in each picture means
    // the triangle was drawn both directly and through the metafile.
    for (gdi::Pixel p : picture.value().bitmap.pixels()) knob += gdi::ColorFromPixel(p) == RGB(128, 128, 128);
    EXPECT_GT(knob, 20) << name;
  }
}

TEST_F(DyRotaryContainerTest, ThePageEditsThroughTheRegisteredModule) {
  // Page controls 256, 259 and 276 take RotationDivision, RotationValue and VolumeType. The value
  // 3 for RotationValue lies within the new division of 4, so apply accepts it.
  auto r = RunScript("create NIVARO.DyRotaryCtrl.1\n"
                     "page 0\n"
                     "field 256 4\n"
                     "field 259 3\n"
                     "field 276 1\n"
                     "apply\n"
                     "get RotationDivision\n"
                     "get RotationValue\n"
                     "get VolumeType\n"
                     "help 259\n"
                     "help 277\n"
                     "help 100\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("page 0 全般\n"));
  EXPECT_THAT(r.output, HasSubstr("RotationDivision = 4\nRotationValue = 3\nVolumeType = 1\n"));
  // Help on control 259 gives 1504, the same context RotationValue's refusals carry. Help on 100
  // gives the control's own context, 1500, which the type library also lists for the coclass.
  EXPECT_THAT(r.output, HasSubstr("help Nivaro.hlp 1504\nhelp Nivaro.hlp 1506\nhelp Nivaro.hlp 1500\n"));
}

TEST_F(DyRotaryContainerTest, RegistersTheControlAndItsPage) {
  // These keys come from the private registry the fixture fills from the module, not from the
  // machine's registry.
  RegistryData reg = RegistryFile::Default().Read();
  const std::string module = std::filesystem::canonical(NIVARO_PATH).string();
  const std::string cls = "CLSID\\{405A74D0-4A76-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(cls), "Dy ﾛｰﾀﾘｰｽｲｯﾁｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(cls + "\\ProgID"), "NIVARO.DyRotaryCtrl.1");
  EXPECT_EQ(reg.GetValue(cls + "\\MiscStatus\\1"), "131473");  // 0x20191
  // The toolbox picture is resource 6 of the module, named by its canonical path.
  EXPECT_EQ(reg.GetValue(cls + "\\ToolboxBitmap32"), module + ", 6");
  EXPECT_EQ(reg.GetValue(cls + "\\TypeLib"), "{D8D22660-4A94-11CF-996F-444553540000}");
  EXPECT_EQ(reg.GetValue(cls + "\\Version"), "1.1");
  // The control is registered without Insertable, and its property page is registered without a
  // ProgID under either key.
  EXPECT_FALSE(reg.HasKey(cls + "\\Insertable"));
  const std::string page = "CLSID\\{D8D22672-4A94-11CF-996F-444553540000}";
  EXPECT_EQ(reg.GetValue(page), "DyRotary Property Page");
  EXPECT_FALSE(reg.HasKey(page + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey("NIVARO.DyRotaryPropPage.1"));

  ComPtr<ITypeLib> lib;
  std::string why;
  // The type library is looked up by its registered GUID at version 1.1 and the Japanese locale.
  // Any failure text goes to why.
  ASSERT_EQ(LoadRegTypeLib(MakeGuid("{D8D22660-4A94-11CF-996F-444553540000}"), 1, 1, LOCALE_JAPANESE, lib.Put(), &why),
            S_OK)
      << why;
  const TypeLibraryDesc& desc = lib->Description();
  const CoClassDesc* coclass = desc.FindCoClass(MakeGuid("{405A74D0-4A76-11CF-996F-444553540000}"));
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "DyRotary");
  EXPECT_EQ(coclass->helpString, "DyRotary Control");
  EXPECT_EQ(coclass->helpContext, 1500u);
  const InterfaceDesc* events = desc.FindInterface(MakeGuid("{D8D22671-4A94-11CF-996F-444553540000}"));
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->name, "_DDyRotaryEvents");
  const MemberDesc* change = events->FindMember("Change");
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->helpContext, 1507u);
  ASSERT_EQ(change->params.size(), 2u);
  // The second Change parameter is PrevRotationValue, so the first is the previous Value, matching
  // the order of the printed events.
  EXPECT_EQ(change->params[1].name, "PrevRotationValue");
  const InterfaceDesc* dispatch = desc.FindInterface(MakeGuid("{D8D22670-4A94-11CF-996F-444553540000}"));
  ASSERT_NE(dispatch, nullptr);
  EXPECT_EQ(dispatch->FindMember("KnobColor")->helpContext, 1506u);
  EXPECT_EQ(dispatch->FindMember("MaxPosition")->helpContext, 1503u);
  const EnumDesc* volume = desc.FindEnum("VolumeTypeConstants");
  const EnumDesc* knob = desc.FindEnum("KnobTypeConstants");
  ASSERT_NE(volume, nullptr);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(volume->constants[1].name, "vtSwitch");
  EXPECT_EQ(volume->constants[1].helpString, "段階付き");
  EXPECT_EQ(knob->constants[0].name, "ktEllipse");
  EXPECT_EQ(knob->constants[1].helpString, "三角");
  // Releasing the last reference to the library first lets CoFreeUnusedLibraries unload the
  // module.
  lib.Reset();
  CoFreeUnusedLibraries();
}

}  // namespace
