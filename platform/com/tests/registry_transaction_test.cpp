/*
 * Checks that registration calls made while a RegistryTransaction is open reach the registry file
 * only when the outermost transaction commits. An inner commit inside an abandoned outer
 * transaction writes nothing. A commit that cannot write leaves a description that can be taken
 * once, and refused inputs are explained the same way. Each test points OCX_REGISTRY at its own
 * file through TempRegistry.
 */
#include "com/registry_transaction.h"

#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "com/error_info.h"
#include "com/registration.h"
#include "temp_registry.h"

namespace {

using ::testing::HasSubstr;

constexpr CLSID kFirst = MakeGuid("{11111111-2222-3333-4444-555555555555}");
constexpr CLSID kSecond = MakeGuid("{66666666-7777-8888-9999-AAAAAAAAAAAA}");

// Builds the smallest class description the tests register; only the CLSID and the ProgID vary
// between calls.
ControlClassInfo ClassInfo(const CLSID& clsid, std::string progId) {
  ControlClassInfo info;
  info.clsid = clsid;
  info.progId = std::move(progId);
  info.userTypeName = "Sample";
  info.modulePath = "/opt/sample.so";
  return info;
}

TEST(RegistryTransaction, QueuedChangesLandTogetherOnCommitOrNotAtAll) {
  TempRegistry temp;
  struct Case {
    const char* name;
    bool commit;
    bool nested;
  };
  for (const Case& c : {Case{"committed", true, false}, Case{"abandoned", false, false},
                        Case{"inner committed, outer abandoned", false, true}}) {
    // Each case starts with no registry file, so the later existence check shows whether anything
    // was written before the commit.
    std::filesystem::remove(temp.file());
    {
      RegistryTransaction outer;
      {
        std::optional<RegistryTransaction> inner;
        // In the nested case an inner transaction opens inside the outer one; its commit must not
        // write, because the outer one is then abandoned.
        if (c.nested) inner.emplace();
        // The inputs go out of scope before the change is applied.
        ASSERT_EQ(RegisterControlClass(ClassInfo(kFirst, "Sample.First.1")), S_OK);
        ASSERT_EQ(RegisterPropertyPageClass(kSecond, std::string("Sample page"), std::string("/opt/sample.so")), S_OK);
        if (inner) {
          EXPECT_EQ(inner->Commit(), S_OK);
        }
      }
      EXPECT_FALSE(std::filesystem::exists(temp.file())) << c.name << ": written before the commit";
      if (c.commit) {
        EXPECT_EQ(outer.Commit(), S_OK);
      }
    }
    // Read after the outer transaction is destroyed: both values are present when it committed,
    // and neither is present otherwise.
    RegistryData reg = RegistryFile(temp.file()).Read();
    EXPECT_EQ(reg.GetValue("Sample.First.1\\CLSID").has_value(), c.commit) << c.name;
    EXPECT_EQ(reg.GetValue(ClassKey(kSecond)).has_value(), c.commit) << c.name;
  }
  // With no transaction open each call writes at once again.
  EXPECT_EQ(UnregisterClass(kFirst, "Sample.First.1"), S_OK);
  EXPECT_FALSE(RegistryFile(temp.file()).Read().HasKey("Sample.First.1"));
}

TEST(RegistryTransaction, ACommitThatCannotWriteSaysWhy) {
  TempRegistry temp;
  std::filesystem::path lock = temp.file();
  lock += ".lock";
  // A directory at the lock file's path makes opening the lock fail with EISDIR, so the commit
  // cannot write and must report why.
  std::filesystem::create_directory(lock);  // the lock cannot be opened
  RegistryTransaction transaction;
  ASSERT_EQ(RegisterControlClass(ClassInfo(kFirst, "Sample.First.1")), S_OK);
  EXPECT_EQ(transaction.Commit(), REGDB_E_WRITEREGDB);
  std::string why = TakeErrorDescription();
  EXPECT_THAT(why, HasSubstr(lock.string()));
  EXPECT_THAT(why, HasSubstr("cannot open lock file"));
  EXPECT_THAT(why, HasSubstr(std::strerror(EISDIR)));
  // Taking the description clears it, so a second take returns an empty string.
  EXPECT_EQ(TakeErrorDescription(), "");  // taken once
}

TEST(RegistryTransaction, RefusedInputIsExplained) {
  TempRegistry temp;
  EXPECT_EQ(RegisterControlClass(ClassInfo(kFirst, "no dot")), E_INVALIDARG);
  EXPECT_THAT(TakeErrorDescription(), HasSubstr("\"no dot\" is not a ProgID"));
  EXPECT_EQ(RegisterPropertyPageClass(kSecond, "Page", ""), E_INVALIDARG);
  EXPECT_THAT(TakeErrorDescription(), HasSubstr("names no module file"));
}

}  // namespace
