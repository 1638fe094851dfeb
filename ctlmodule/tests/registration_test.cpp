// The test control module end to end: registered with regsvr into a private
// registry, created by ProgID, driven by name, described by its registered
// type library; and the two failure codes of registration.
#include <dlfcn.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "com/activation.h"
#include "com/module.h"
#include "com/registration.h"
#include "com/registry.h"
#include "com/stream.h"
#include "com/typelib.h"
#include "identity.h"
#include "temp_registry.h"

namespace {

using ::testing::HasSubstr;

// Class keys are the class identifier in registry text form under CLSID, the form regsvr writes.
const std::string kClassKey = "CLSID\\" + GuidToString(kTestGaugeClsid);
const std::string kPageKey = "CLSID\\" + GuidToString(kTestGaugePageClsid);

class RegistrationTest : public ::testing::Test {
 protected:
  // Runs the real regsvr program with args after its path; its output is captured to a file in the
  // private registry's folder.
  ProgramResult Regsvr(std::vector<std::string> args) {
    args.insert(args.begin(), REGSVR_PATH);
    return ::Run(args, temp_.dir() / "regsvr.out");
  }
  // Lets a module loaded by the test unload, so the next test does not start with it already
  // loaded.
  void TearDown() override { CoFreeUnusedLibraries(); }
  TempRegistry temp_;
};

// Registration writes the class, its ProgID, the type library and the page; unregistration must
// then remove every one of these keys.
TEST_F(RegistrationTest, RegistersTheLibraryTheControlAndThePage) {
  auto r = Regsvr({TESTCTL_PATH});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  RegistryData reg = RegistryFile::Default().Read();
  std::string module = std::filesystem::canonical(TESTCTL_PATH).string();
  // The default value is the user type name, string 7 of the module's text table.
  EXPECT_EQ(reg.GetValue(kClassKey), "Test ｹﾞｰｼﾞｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(reg.GetValue(kClassKey + "\\InprocServer32"), module);
  EXPECT_EQ(reg.GetValue(kClassKey + "\\ProgID"), kTestGaugeProgId);
  EXPECT_TRUE(reg.HasKey(kClassKey + "\\Control"));
  EXPECT_FALSE(reg.HasKey(kClassKey + "\\Insertable"));
  // 139665 is 0x22191, the class's miscStatus, written in decimal.
  EXPECT_EQ(reg.GetValue(kClassKey + "\\MiscStatus\\1"), "139665");
  // The bitmap is named by module path and resource 4, the class's toolboxBitmapId.
  EXPECT_EQ(reg.GetValue(kClassKey + "\\ToolboxBitmap32"), module + ", 4");
  EXPECT_EQ(reg.GetValue(kClassKey + "\\TypeLib"), GuidToString(kTestCtlVersion.libraryGuid));
  EXPECT_EQ(reg.GetValue(kClassKey + "\\Version"), "1.1");
  EXPECT_EQ(reg.GetValue(std::string(kTestGaugeProgId) + "\\CLSID"), GuidToString(kTestGaugeClsid));
  std::string lib = "TypeLib\\" + GuidToString(kTestCtlVersion.libraryGuid) + "\\1.1";
  EXPECT_TRUE(reg.HasKey(lib));
  // HELPDIR is the folder that holds the module.
  EXPECT_EQ(reg.GetValue(lib + "\\HELPDIR"), std::filesystem::path(module).parent_path().string());

  // The page: found by class identifier, never by ProgID.
  EXPECT_EQ(reg.GetValue(kPageKey), "TestGauge Property Page");
  EXPECT_EQ(reg.GetValue(kPageKey + "\\InprocServer32"), module);
  // The page identity carries a ProgID, yet neither a ProgID value under the page key nor a ProgID
  // key of its own is written.
  EXPECT_FALSE(reg.HasKey(kPageKey + "\\ProgID"));
  EXPECT_FALSE(reg.HasKey(kTestGaugePageProgId));

  r = Regsvr({"-u", TESTCTL_PATH});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  reg = RegistryFile::Default().Read();
  EXPECT_FALSE(reg.HasKey(kClassKey));
  EXPECT_FALSE(reg.HasKey(kPageKey));
  EXPECT_FALSE(reg.HasKey(kTestGaugeProgId));
  // The whole library key goes, not only its 1.1 version.
  EXPECT_FALSE(reg.HasKey("TypeLib\\" + GuidToString(kTestCtlVersion.libraryGuid)));
}

// The broken-library build gives its library a null GUID; registration stops at the library with
// 0x80040200 and writes no class, page or ProgID.
TEST_F(RegistrationTest, ALibraryThatCannotBeRegisteredRegistersNoClass) {
  auto r = Regsvr({TESTCTL_BADLIB_PATH});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_THAT(r.output, HasSubstr("0x80040200"));
  RegistryData reg = RegistryFile::Default().Read();
  EXPECT_FALSE(reg.HasKey(kClassKey));
  EXPECT_FALSE(reg.HasKey(kPageKey));
  EXPECT_FALSE(reg.HasKey(kTestGaugeProgId));
}

// The failing-class build adds a factory whose UpdateRegistry returns false, which gives
// 0x80040201.
TEST_F(RegistrationTest, AClassThatCannotBeRegisteredGivesTheClassError) {
  auto r = Regsvr({TESTCTL_BADCLASS_PATH});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_THAT(r.output, HasSubstr("0x80040201"));
}

TEST_F(RegistrationTest, CreatedByProgIdAndDrivenByName) {
  auto r = Regsvr({TESTCTL_PATH});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(kTestGaugeProgId, &clsid), S_OK);
  ComPtr<IDispatch> control;
  std::string why;
  ASSERT_EQ(CoCreateInstance(clsid, &control, &why), S_OK) << why;
  ComPtr<IPersistStreamInit> persist = control.As<IPersistStreamInit>();
  ASSERT_TRUE(persist);
  // InitNew sets the property defaults; the control is used only after it.
  ASSERT_EQ(persist->InitNew(), S_OK);

  DispatchCall call(control.Get());
  EXCEPINFO error;
  // 9 is outside FrameType's 0 to 4 range, so the put fails as an exception carrying the module's
  // invalid-value text and help context 1302.
  EXPECT_EQ(call.Put(u"FrameType", Variant(int16_t{9}), &error), DISP_E_EXCEPTION);
  EXPECT_EQ(error.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "プロパティの値が正しくありません");
  EXPECT_EQ(error.dwHelpContext, 1302u);
  ASSERT_EQ(call.Put(u"Value", Variant(0.3f)), S_OK);
  // A successful put marks the control dirty.
  EXPECT_EQ(persist->IsDirty(), S_OK);

  // The type information comes from the registered library.
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(control->GetTypeInfo(0, LOCALE_ENGLISH_US, info.Put()), S_OK);
  ASSERT_NE(info->Interface(), nullptr);
  EXPECT_EQ(info->Interface()->name, "_DTestGauge");
  // DISPID_VALUE belongs to the default member, Value, which the library lists as _Value.
  EXPECT_EQ(info->Interface()->FindMember(DISPID_VALUE)->name, "_Value");

  auto stream = MakeComObject<MemoryStream>();
  // Saving with clear-dirty set to true resets the dirty flag.
  ASSERT_EQ(persist->Save(stream.Get(), true), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  // Rewinding is needed so Load reads from the start and not from the end where Save left the
  // position.
  stream->Seek(0, STREAM_SEEK_SET, nullptr);
  ComPtr<IDispatch> second;
  ASSERT_EQ(CoCreateInstance(clsid, &second, &why), S_OK) << why;
  ASSERT_EQ(second.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
  Variant value;
  ASSERT_EQ(DispatchCall(second.Get()).Get(u"Value", &value), S_OK);
  // The value is a Float property, so 0.3f is saved and loaded as the same four bytes and compares
  // exactly.
  EXPECT_EQ(value.R4(), 0.3f);
}

TEST_F(RegistrationTest, TheModuleUnloadsOnceNothingOfItIsAlive) {
  auto r = Regsvr({TESTCTL_PATH});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::string module = std::filesystem::canonical(TESTCTL_PATH).string();
  // RTLD_NOLOAD only finds a module that is already loaded; dlclose gives back the reference the
  // lookup took, so the check never keeps the module loaded itself.
  auto loaded = [&] {
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);
    return handle != nullptr;
  };
  {
    ComPtr<IDispatch> control;
    std::string why;
    ASSERT_EQ(CoCreateInstance(kTestGaugeClsid, &control, &why), S_OK) << why;
    ASSERT_EQ(control.As<IPersistStreamInit>()->InitNew(), S_OK);
    // Saving and loading make font and stream objects on the way.
    auto stream = MakeComObject<MemoryStream>();
    ASSERT_EQ(control.As<IPersistStreamInit>()->Save(stream.Get(), true), S_OK);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    ASSERT_EQ(control.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
    // The live control keeps the module loaded despite the request to free unused libraries.
    CoFreeUnusedLibraries();
    EXPECT_TRUE(loaded());  // the control is alive
  }
  // The control is released at the end of the scope, so nothing of the module is alive and it
  // unloads.
  CoFreeUnusedLibraries();
  EXPECT_FALSE(loaded());
}

TEST_F(RegistrationTest, TheModuleServesOnlyItsOwnClasses) {
  // Loading the module directly, without the registry, tests its exported entry points on their
  // own.
  void* handle = ::dlopen(TESTCTL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << ::dlerror();
  auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(::dlsym(handle, "DllGetClassObject"));
  ASSERT_NE(getClassObject, nullptr);
  // A non-null start value shows that the failing call clears the out pointer.
  void* factory = reinterpret_cast<void*>(1);
  EXPECT_EQ(getClassObject(MakeGuid("{12345678-1234-1234-1234-123456789ABC}"), IID_IClassFactory, &factory),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(factory, nullptr);
  ComPtr<IClassFactory> real;
  ASSERT_EQ(getClassObject(kTestGaugeClsid, IID_IClassFactory, real.PutVoid()), S_OK);
  ComPtr<IDispatch> control;
  EXPECT_EQ(real->CreateInstance(nullptr, IID_IDispatch, control.PutVoid()), S_OK);
  // Both references are released before DllCanUnloadNow, which answers S_OK only when nothing of
  // the module is alive.
  control.Reset();
  real.Reset();
  auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(::dlsym(handle, "DllCanUnloadNow"));
  EXPECT_EQ(canUnload(), S_OK);
  ::dlclose(handle);
}

TEST_F(RegistrationTest, ThePageIsCreatedByClassIdentifier) {
  auto r = Regsvr({TESTCTL_PATH});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ComPtr<IUnknown> page;
  std::string why;
  // The page is created by its class identifier alone, with no ProgID involved.
  EXPECT_EQ(CoCreateInstance(kTestGaugePageClsid, nullptr, IID_IUnknown, page.PutVoid(), &why), S_OK) << why;
  ComPtr<IUnknown> unknown;
  EXPECT_EQ(
      CoCreateInstance(MakeGuid("{12345678-1234-1234-1234-123456789ABC}"), nullptr, IID_IUnknown, unknown.PutVoid()),
      REGDB_E_CLASSNOTREG);
}

}  // namespace
