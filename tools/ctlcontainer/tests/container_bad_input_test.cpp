// Whatever a script asks, the container answers each line and goes on: no
// command ends it, sizes from a script or a stored stream are bounded, a bad
// stream is explained by the control, and a script that is not understood
// gives a non-zero exit status.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "container_script_test.h"
#include "cut_module.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ContainerBadInputTest : public ContainerScriptTest {
 protected:
  ContainerBadInputTest() : ContainerScriptTest(TESTCTL_PATH) {}

  // The control's own stream with its stored extent (HIMETRIC width, height) replaced.
  void WriteStreamWithExtent(const std::string& name, int32_t width, int32_t height) {
    auto r = RunScript("create TESTCTL.TestGaugeCtrl.1\nsave " + Out("sound.bin") + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string bytes = ReadFile(Out("sound.bin"));
    const int32_t stored[2] = {2646, 1323};  // 100 x 50 pixels, as created
    std::string pattern(reinterpret_cast<const char*>(stored), sizeof stored);
    size_t at = bytes.find(pattern);
    ASSERT_NE(at, std::string::npos);
    const int32_t wanted[2] = {width, height};
    bytes.replace(at, sizeof wanted, std::string(reinterpret_cast<const char*>(wanted), sizeof wanted));
    WriteFile(Out(name), bytes);
  }
};

TEST_F(ContainerBadInputTest, EveryLineIsAnsweredAndTheScriptGoesOn) {
  WriteStreamWithExtent("negative.bin", -2646, 1323);
  WriteStreamWithExtent("huge.bin", INT32_MAX, 26);
  WriteStreamWithExtent("empty.bin", 0, 1323);
  std::filesystem::create_directory(Out("folder"));
  const std::string create = "create TESTCTL.TestGaugeCtrl.1\n";
  const ScriptCase cases[] = {
      {"a size wider than any control is kept to the largest",
       create + "size 40000 10\npaint " + Out("wide.png") + "\n",
       {"size 4096 x 10\n", "painted 4096 x 10 "},
       0},
      {"a metafile picture too large to make",
       create + "metafile 40000 40000 " + Out("meta.png") + "\n",
       {"error 0x8007000E 0 cannot make the picture: bitmap too large: 40000 x 40000"},
       3},
      {"a stored extent that is negative",
       "load TESTCTL.TestGaugeCtrl.1 " + Out("negative.bin") + "\n",
       {"error 0x800A0141 0 the stored extent -2646 x 1323 is negative"},
       0},
      {"a stored extent larger than any screen",
       "load TESTCTL.TestGaugeCtrl.1 " + Out("huge.bin") + "\npaint " + Out("huge.png") + "\n",
       {"loaded TESTCTL.TestGaugeCtrl.1 {6B1C9D40-5E3A-4C1F-9A62-3F7E0D2B8C11} 4096 x 1\n", "painted 4096 x 1 "},
       0},
      {"a control whose stored size is nothing",
       "load TESTCTL.TestGaugeCtrl.1 " + Out("empty.bin") + "\npaint " + Out("empty.png") + "\n",
       {"error 0x8000FFFF 0 the control has no size (0 x 50): nothing to paint\n"},
       3},
      {"a control sized to nothing",
       create + "size 0 0\npaint " + Out("none.png") + "\n",
       {"error 0x8000FFFF 0 the control has no size (0 x 0): nothing to paint\n"},
       3},
      {"a folder given for a stream file",
       "load TESTCTL.TestGaugeCtrl.1 " + Out("folder") + "\n",
       {"error 0x8003001E 0 cannot read " + Out("folder") + ": not a regular file\n"},
       0},
      {"a stream that ends early names what it was reading",
       "load TESTCTL.TestGaugeCtrl.1 " + Out("short.bin") + "\n",
       {"error 0x8003001E 0 ", "extent"},
       0},
      {"a command before any control", "get Value\n" + create, {"error 0x8000FFFF 0 no control"}, 1},
      {"an unknown command", create + "frobnicate 3\n", {"unknown command or arguments: frobnicate 3"}, 1},
      {"a page command before any page", create + "apply\n", {"no page"}, 1},
      {"a quoted text that never ends", create + "put Caption \"open\n", {"never ends"}, 1},
      {"quoted values: empty, blanks kept, quote and backslash inside",
       create + "put Caption \"\"\nget Caption\nput Caption \"  two \\\"x\\\\\" \nget Caption\n"
                "put Caption a  b \nget Caption\n",
       {"Caption := \n", "Caption = \n", "Caption :=   two \"x\\\n", "Caption =   two \"x\\\n", "Caption = a  b\n"},
       0},
  };
  WriteFile(Out("short.bin"), std::string("\x01\x00\x01\x00\xa4", 5));
  for (const ScriptCase& c : cases) {
    // Every script ends with a line that shows the session is still there.
    const std::string output = RunCase(c, "create TESTCTL.TestGaugeCtrl.1\nmodified\n");
    EXPECT_THAT(output, HasSubstr("modified = False\n")) << c.name << ": the script stopped\n" << output;
  }
}

#ifdef MORLET_PATH
// The label module serves its class, but the class is no control: the
// container says so rather than give a bare E_NOINTERFACE.
TEST_F(ContainerBadInputTest, AClassThatIsNoControlIsNamedAsSuch) {
  auto r = ::Run({REGSVR_PATH, MORLET_PATH}, temp_.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  r = RunScript("create MorletLib.Morlet\ncreate TESTCTL.TestGaugeCtrl.1\nmodified\n");
  EXPECT_THAT(r.output, HasSubstr("error 0x80004002 0 MorletLib.Morlet {44551F4B-54A5-11CF-996F-444553540000} "
                                  "is not a control this container can host: it has no "));
  EXPECT_THAT(r.output, HasSubstr("modified = False\n"));
}

// A module registered whole and cut short afterwards (an interrupted copy)
// fails to create with its cause, and the script goes on.
TEST_F(ContainerBadInputTest, AModuleCutShortAfterItWasRegisteredFailsToCreateAndTheScriptGoesOn) {
  const std::filesystem::path copy = temp_.dir() / "morlet-copy.so";
  const ModuleLayout layout = ReadModuleLayout(MORLET_PATH);
  CopyCutShort(MORLET_PATH, copy, layout.fileSize);
  auto r = ::Run({REGSVR_PATH, copy.string()}, temp_.dir() / "regsvr.out");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::filesystem::resize_file(copy, layout.insideASegment);
  r = RunScript("create MorletLib.Morlet\ncreate TESTCTL.TestGaugeCtrl.1\nmodified\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("error 0x800401F9 0 module file " + std::filesystem::canonical(copy).string() +
                                  " is cut short: segment "));
  EXPECT_THAT(r.output, HasSubstr(" of a " + std::to_string(layout.insideASegment) + "-byte file\n"));
  EXPECT_THAT(r.output, HasSubstr("modified = False\n"));
}
#endif

// A FIFO in place of a file would block the container for good; a device
// or a folder is no picture either. Each is refused for what it is.
TEST_F(ContainerBadInputTest, APathThatIsNoRegularFileIsRefusedWithoutWaiting) {
  const std::string fifo = Out("fifo"), folder = Out("folder");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(folder);
  struct Case {
    const char* name;
    std::string registry;  // OCX_REGISTRY for the run; empty: the registered one
    std::string script;
    std::string expected;
  };
  const std::string create = "create TESTCTL.TestGaugeCtrl.1\n";
  const Case cases[] = {
      {"a FIFO as the registry", fifo, create, "component registry " + fifo + " is not a regular file"},
      {"a FIFO as a picture", "", create + "picture Picture " + fifo + "\n",
       "error 0x8003001E 0 the picture file " + fifo + " is not a regular file\n"},
      {"a folder as a picture", "", create + "picture Picture " + folder + "\n",
       "error 0x8003001E 0 the picture file " + folder + " is a directory\n"},
      {"a device as a picture", "", create + "picture Picture /dev/zero\n",
       "error 0x8003001E 0 the picture file /dev/zero is not a regular file\n"},
  };
  const std::string registered = temp_.file().string();
  for (const Case& c : cases) {
    WriteFile(temp_.dir() / "script.txt", c.script + "get Value\n");
    ::setenv("OCX_REGISTRY", (c.registry.empty() ? registered : c.registry).c_str(), 1);
    auto r = RunGuarded({CTLCONTAINER_PATH, (temp_.dir() / "script.txt").string()}, temp_.dir() / "container.out");
    ::setenv("OCX_REGISTRY", registered.c_str(), 1);
    EXPECT_NE(r.exitCode, -1) << c.name << ": the container waited for good";
    EXPECT_THAT(r.output, HasSubstr(c.expected)) << c.name << "\n" << r.output;
  }
}

}  // namespace
