// A module's registration is one update of the registry file: whatever goes
// wrong (a failing class, a file that cannot be written, a racing
// unregistration), the file is either as before or fully registered, no
// temporary file is left, and regsvr says why it failed.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/replace_file.h"
#include "com/registry.h"
#include "identity.h"
#include "temp_registry.h"

namespace {

using ::testing::AnyOf;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

const std::string kClassKey = "CLSID\\" + GuidToString(kTestGaugeClsid);

// Names in the registry's folder that are not the registry or its lock.
std::vector<std::string> Leftovers(const fs::path& registry) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(registry.parent_path())) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(ReplacementPrefix(registry.filename().string()))) names.push_back(name);
  }
  return names;
}

class RegistrationTransactionTest : public ::testing::Test {
 protected:
  ProgramResult Regsvr(
      std::vector<std::string> args, const std::function<void()>& prepare = [] {}) {
    args.insert(args.begin(), REGSVR_PATH);
    return RunPrepared(args, temp_.dir() / "regsvr.out", prepare);
  }
  // The registry with something of another module's in it, so that a
  // rewrite that drops it shows.
  void SeedRegistry() {
    RegistryFile(temp_.file()).Update([](RegistryData& reg) {
      reg.SetValue("CLSID\\{00000000-0000-0000-0000-0000000000AA}\\InprocServer32", "", "/opt/other.so");
      reg.SetValue("TypeLib\\{00000000-0000-0000-0000-0000000000BB}\\1.0\\0\\win32", "", "/opt/other.so");
      reg.SetValue("Other.Thing.1\\CLSID", "", "{00000000-0000-0000-0000-0000000000AA}");
    });
  }
  TempRegistry temp_;
};

TEST_F(RegistrationTransactionTest, AFailingClassLeavesTheFileAsItWas) {
  SeedRegistry();
  const std::string before = ReadFile(temp_.file());
  struct Case {
    std::vector<std::string> args;
    const char* says;
    const char* neverSays;
  };
  const Case cases[] = {
      {{TESTCTL_BADCLASS_PATH}, "could not be registered", "could not be unregistered"},
      {{"-u", TESTCTL_BADCLASS_PATH}, "could not be unregistered", "could not be registered"},
  };
  for (const Case& c : cases) {
    auto r = Regsvr(c.args);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("0x80040201 SELFREG_E_CLASS"));
    EXPECT_THAT(r.output, HasSubstr("class {6B1C9D4E-5E3A-4C1F-9A62-3F7E0D2B8C11} " + std::string(c.says)));
    EXPECT_THAT(r.output, Not(HasSubstr(c.neverSays)));
    EXPECT_EQ(ReadFile(temp_.file()), before) << "the library and the sound classes were written";
    EXPECT_THAT(Leftovers(temp_.file()), ::testing::IsEmpty());
  }
  // Once registered by the sound build, the failing build's unregistration removes nothing either.
  ASSERT_EQ(Regsvr({TESTCTL_PATH}).exitCode, 0);
  const std::string registered = ReadFile(temp_.file());
  EXPECT_EQ(Regsvr({"-u", TESTCTL_BADCLASS_PATH}).exitCode, 1);
  EXPECT_EQ(ReadFile(temp_.file()), registered);
}

TEST_F(RegistrationTransactionTest, AWriteThatFailsHalfwayLeavesTheFileAndNoTemporaryFile) {
  SeedRegistry();
  ASSERT_EQ(Regsvr({TESTCTL_PATH}).exitCode, 0);
  const size_t registered = ReadFile(temp_.file()).size();
  ASSERT_EQ(Regsvr({"-u", TESTCTL_PATH}).exitCode, 0);
  const std::string before = ReadFile(temp_.file());
  // Room for part of the module's keys but not for all: the disk fills partway through.
  const rlim_t limit = (before.size() + registered) / 2;
  auto r = Regsvr({TESTCTL_PATH}, [limit] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit fileSize{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
  });
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_THAT(r.output, HasSubstr("DllRegisterServer failed"));
  EXPECT_THAT(r.output, HasSubstr(temp_.file().string()));
  EXPECT_THAT(r.output, HasSubstr("cannot write"));
  EXPECT_THAT(r.output, HasSubstr(std::strerror(EFBIG)));
  EXPECT_EQ(ReadFile(temp_.file()), before);
  EXPECT_THAT(Leftovers(temp_.file()), ::testing::IsEmpty());
}

TEST_F(RegistrationTransactionTest, AReadOnlyFolderIsReportedWithTheSystemsReason) {
  SeedRegistry();
  const std::string before = ReadFile(temp_.file());
  fs::path lock = temp_.file();
  lock += ".lock";
  WriteFile(lock, "");
  fs::permissions(lock, fs::perms::all);
  fs::permissions(temp_.file(), fs::perms::all);
  fs::permissions(temp_.dir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  // The folder takes no new file; root would write regardless, so the program runs as another user.
  auto r = Regsvr({TESTCTL_PATH}, [] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
  });
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_THAT(r.output, HasSubstr(temp_.dir().string()));
  EXPECT_THAT(r.output, HasSubstr("cannot create a file beside it"));
  EXPECT_THAT(r.output, HasSubstr(std::strerror(EACCES)));
  EXPECT_EQ(ReadFile(temp_.file()), before);
}

TEST_F(RegistrationTransactionTest, StaleTemporaryFilesOfDeadWritersAreRemoved) {
  fs::path stale = temp_.dir() / (ReplacementPrefix(temp_.file().filename().string()) + "999999-0");
  WriteFile(stale, "half a registry");
  ASSERT_EQ(Regsvr({TESTCTL_PATH}).exitCode, 0);
  EXPECT_THAT(Leftovers(temp_.file()), ::testing::IsEmpty());
  EXPECT_TRUE(RegistryFile(temp_.file()).Read().HasKey(kClassKey));
}

TEST_F(RegistrationTransactionTest, ALinkedRegistryStaysALink) {
  fs::create_directory(temp_.dir() / "real");
  fs::path target = temp_.dir() / "real" / "registry";
  WriteFile(target, "instruments-registry 1\nend 0\n");
  fs::create_symlink("real/registry", temp_.file());
  ASSERT_EQ(Regsvr({TESTCTL_PATH}).exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(temp_.file()));
  EXPECT_EQ(fs::read_symlink(temp_.file()), "real/registry");
  EXPECT_TRUE(RegistryFile(target).Read().HasKey(kClassKey));
  EXPECT_THAT(Leftovers(target), ::testing::IsEmpty());
  ASSERT_EQ(Regsvr({"-u", TESTCTL_PATH}).exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(temp_.file()));
  EXPECT_FALSE(RegistryFile(target).Read().HasKey(kClassKey));
}

TEST_F(RegistrationTransactionTest, RegisteringAndUnregisteringAtOnceLeaveBeforeOrAfter) {
  SeedRegistry();
  // Before: the module registered once and gone again (the parent keys stay); after: registered.
  ASSERT_EQ(Regsvr({TESTCTL_PATH}).exitCode, 0);
  const std::string registered = ReadFile(temp_.file());
  ASSERT_EQ(Regsvr({"-u", TESTCTL_PATH}).exitCode, 0);
  const std::string unregistered = ReadFile(temp_.file());
  ASSERT_NE(registered, unregistered);

  constexpr int kRounds = 4;
  constexpr int kProcesses = 20;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Program> programs;
    programs.reserve(kProcesses);
    for (int i = 0; i < kProcesses; ++i) {
      std::vector<std::string> args{REGSVR_PATH};
      if ((i + round) % 2) args.push_back("-u");
      args.push_back(TESTCTL_PATH);
      programs.emplace_back(args, temp_.dir() / ("out." + std::to_string(i)));
    }
    for (Program& p : programs) {
      auto r = p.Wait();
      EXPECT_EQ(r.exitCode, 0) << r.output;
    }
    EXPECT_THAT(ReadFile(temp_.file()), AnyOf(Eq(registered), Eq(unregistered))) << "round " << round;
    EXPECT_THAT(Leftovers(temp_.file()), ::testing::IsEmpty());
  }
}

}  // namespace
