// A module object builds its type library when something asks for it, not
// when the module loads: a host that only creates controls never pays for it.
#include <gtest/gtest.h>

#include "com/guid.h"
#include "com/hresult.h"
#include "com/type_description.h"
#include "ctl/control_module.h"

namespace {

constexpr GUID kCountedLibrary = MakeGuid("{2F6A1C3B-7D4E-4B8A-9C1D-0E5F6A7B8C9D}");
constexpr GUID kOtherLibrary = MakeGuid("{2F6A1C3B-7D4E-4B8A-9C1D-0E5F6A7B8C9E}");

int g_builds = 0;  // how many times the library below was built

const TypeLibraryDesc& CountedLibrary() {
  static const TypeLibraryDesc library = [] {
    ++g_builds;
    TypeLibraryDesc lib;
    lib.name = "CountedLib";
    lib.guid = kCountedLibrary;
    return lib;
  }();
  return library;
}

TEST(ControlModule, BuildsItsTypeLibraryOnFirstUseOnly) {
  COleControlModule module("Counted", CountedLibrary, {{1, "one"}});
  EXPECT_EQ(g_builds, 0) << "the module object built its library when it was made";
  EXPECT_EQ(AfxGetStaticModuleState().strings.at(1), "one");

  const TypeLibraryDesc* found = nullptr;
  EXPECT_EQ(module.GetTypeLibrary(kOtherLibrary, &found), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(found, nullptr);
  ASSERT_EQ(module.GetTypeLibrary(kCountedLibrary, &found), S_OK);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "CountedLib");
  EXPECT_EQ(&module.Library(), found);
  EXPECT_EQ(&AfxGetStaticModuleState().library(), found);
  EXPECT_EQ(g_builds, 1);
  EXPECT_EQ(module.GetTypeLibrary(kCountedLibrary, nullptr), E_POINTER);
}

}  // namespace
