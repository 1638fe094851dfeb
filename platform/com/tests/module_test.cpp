// The component layer end to end: a real module registered with regsvr into a
// private registry, created through dlopen, driven by name, firing events,
// unloaded when released.
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "com/activation.h"
#include "com/connection.h"
#include "com/registration.h"
#include "com/registry.h"
#include "com/typelib.h"
#include "cut_module.h"
#include "registered_module.h"
#include "temp_registry.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr CLSID kGaugeClsid = MakeGuid("{4AC46DFF-211F-4841-BA39-12370204128C}");
constexpr CLSID kGaugeBClsid = MakeGuid("{B2B46AC8-2B54-4C3A-B339-D2C3F868E447}");
constexpr GUID kLibraryGuid = MakeGuid("{858F8568-4CB8-4961-B953-23937ACB45A3}");
constexpr IID kEventsIid = MakeGuid("{DA220BD0-DCBD-4647-9D7E-D302E63C1033}");
// Never registered, so it serves both as an unknown class and as an unknown type library.
constexpr CLSID kUnknownClsid = MakeGuid("{12345678-1234-1234-1234-123456789ABC}");

bool IsLoaded(const char* path) {
  // RTLD_NOLOAD returns a handle only for a module that is already loaded, and never loads one.
  // dlclose drops the reference this check took.
  void* handle = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (handle) ::dlclose(handle);
  return handle != nullptr;
}

class ModuleTest : public ::testing::Test {
 protected:
  // Runs regsvr with the given arguments, capturing its output in a file inside the private
  // registry's directory.
  ProgramResult Regsvr(std::vector<std::string> args) {
    args.insert(args.begin(), REGSVR_PATH);
    return ::Run(args, temp_.dir() / "regsvr.out");
  }
  void RegisterGauge() {
    auto r = Regsvr({TESTMODULE_1_PATH});
    // An ASSERT inside a void helper only ends the helper, so callers check HasFatalFailure before
    // going on.
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  ComPtr<IDispatch> CreateGauge() {
    ComPtr<IDispatch> gauge;
    std::string why;
    EXPECT_EQ(CoCreateInstance(kGaugeClsid, &gauge, &why), S_OK) << why;
    return gauge;
  }
  // The gauge of the registered test module (null, with the failure recorded, when either step fails).
  ComPtr<IDispatch> RegisteredGauge() {
    RegisterGauge();
    return HasFatalFailure() ? nullptr : CreateGauge();
  }
  // Unloads every module whose objects are all released, so a later test can expect its module not
  // to be loaded yet.
  void TearDown() override { CoFreeUnusedLibraries(); }

  TempRegistry temp_;
};

TEST_F(ModuleTest, RegsvrWritesTheRegistrationLayout) {
  auto r = Regsvr({TESTMODULE_1_PATH});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_THAT(r.output, HasSubstr("DllRegisterServer succeeded"));
  EXPECT_THAT(r.output, HasSubstr("0x00000000 S_OK"));

  RegistryData reg = RegistryFile::Default().Read();
  std::string key = "CLSID\\{4AC46DFF-211F-4841-BA39-12370204128C}";
  // The registry stores the module's canonical absolute path, so the expected values are built
  // from it.
  std::string module = std::filesystem::canonical(TESTMODULE_1_PATH).string();
  EXPECT_EQ(reg.GetValue(key), "Gauge Control");
  EXPECT_EQ(reg.GetValue(key + "\\InprocServer32"), module);
  EXPECT_EQ(reg.GetValue(key + "\\ProgID"), "COMTEST.Gauge.1");
  EXPECT_TRUE(reg.HasKey(key + "\\Control"));
  EXPECT_EQ(reg.GetValue(key + "\\MiscStatus\\1"), "139665");  // 0x22191
  EXPECT_EQ(reg.GetValue(key + "\\ToolboxBitmap32"), module + ", 1");
  EXPECT_EQ(reg.GetValue(key + "\\TypeLib"), "{858F8568-4CB8-4961-B953-23937ACB45A3}");
  EXPECT_EQ(reg.GetValue(key + "\\Version"), "1.1");
  EXPECT_EQ(reg.GetValue("COMTEST.Gauge.1\\CLSID"), "{4AC46DFF-211F-4841-BA39-12370204128C}");
  std::string lib = "TypeLib\\{858F8568-4CB8-4961-B953-23937ACB45A3}\\1.1";
  EXPECT_EQ(reg.GetValue(lib + "\\409\\win32"), module);
  EXPECT_EQ(reg.GetValue(lib + "\\FLAGS"), "2");
  // HELPDIR holds the directory that contains the module.
  EXPECT_EQ(reg.GetValue(lib + "\\HELPDIR"), std::filesystem::path(module).parent_path().string());

  // Unregistering removes the class key, the ProgID key and the whole type library key.
  r = Regsvr({"-u", TESTMODULE_1_PATH});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  reg = RegistryFile::Default().Read();
  EXPECT_FALSE(reg.HasKey(key));
  EXPECT_FALSE(reg.HasKey("COMTEST.Gauge.1"));
  EXPECT_FALSE(reg.HasKey("TypeLib\\{858F8568-4CB8-4961-B953-23937ACB45A3}"));
}

TEST_F(ModuleTest, RegsvrFailsClearlyOnBadInput) {
  auto r = Regsvr({TESTMODULE_NOENTRY_PATH});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_THAT(r.output, HasSubstr("has no DllRegisterServer entry point"));
  r = Regsvr({"/no/such/module.so"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_THAT(r.output, HasSubstr("no such module file"));
  // What is there, when it is no module file, is named for what it is.
  WriteFile(temp_.dir() / "notes.txt", "not a module\n");
  // Each path exists but is no module file. The message names what the path is, and regsvr exits
  // with 2.
  const std::pair<std::string, std::string> named[] = {
      {temp_.dir().string(), "regsvr: " + temp_.dir().string() + " is a directory, not a module file\n"},
      {"/dev/null", "regsvr: /dev/null is not a regular file, not a module file\n"},
      {(temp_.dir() / "notes.txt").string(),
       "regsvr: module file " + (temp_.dir() / "notes.txt").string() + " is not an ELF file\n"},
  };
  for (const auto& [path, message] : named) {
    r = Regsvr({path});
    EXPECT_EQ(r.exitCode, 2) << path;
    EXPECT_THAT(r.output, HasSubstr(message));
  }
  // With no arguments regsvr prints usage and fails.
  r = Regsvr({});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_THAT(r.output, HasSubstr("usage"));
}

TEST_F(ModuleTest, RegsvrRefusesARegistryThatIsNoRegularFileWithoutWaiting) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* problem;
  };
  // A registry path that is a FIFO or a directory must be refused with exit 2. RunGuarded runs
  // regsvr so that a hang on the FIFO fails the test.
  const Case cases[] = {
      {"a FIFO no one writes", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
       "is not a regular file"},
      {"a directory", [](const auto& file) { std::filesystem::create_directory(file); }, "is a directory"},
  };
  for (const Case& c : cases) {
    // Clears the previous case's FIFO or directory before this case makes its own.
    std::filesystem::remove_all(temp_.file());
    c.make(temp_.file());
    auto r = RunGuarded({REGSVR_PATH, TESTMODULE_1_PATH}, temp_.dir() / "regsvr.out");
    EXPECT_EQ(r.exitCode, 2) << c.name << "\n" << r.output;
    EXPECT_THAT(r.output, HasSubstr("component registry " + temp_.file().string() + " " + c.problem)) << c.name;
  }
  std::filesystem::remove_all(temp_.file());
}

TEST_F(ModuleTest, RegistrationThatCannotWriteFailsWithTheModulesCode) {
  // The registry reads (it is absent) but cannot be locked for writing.
  std::filesystem::create_directory(temp_.dir() / "registry.lock");
  auto r = Regsvr({TESTMODULE_1_PATH});
  // Exit 1 carries the module's own failure code. The output adds the true cause, naming the lock
  // file, and no registry file is created.
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_THAT(r.output, HasSubstr("DllRegisterServer failed"));
  EXPECT_THAT(r.output, HasSubstr("0x80040200 SELFREG_E_TYPELIB"));
  EXPECT_FALSE(std::filesystem::exists(temp_.file()));
  // The file is the cause, and regsvr says so rather than blame the type library.
  EXPECT_THAT(r.output,
              HasSubstr("DllRegisterServer failed in " + std::filesystem::canonical(TESTMODULE_1_PATH).string() +
                        ": the component registry could not be written"));
  EXPECT_THAT(r.output,
              HasSubstr("regsvr: component registry " + temp_.file().string() + ".lock: cannot open lock file"));
}

// Under a file-size limit the write fails as on a full disk: a message, the
// old registry as it was, no temporary file left, no death by SIGXFSZ.
TEST_F(ModuleTest, RegistrationBeyondAFileSizeLimitFailsAndKeepsTheOldRegistry) {
  // Registering the second module first leaves a registry that must survive the failed write.
  ASSERT_EQ(Regsvr({TESTMODULE_2_PATH}).exitCode, 0);
  const std::string before = ReadFile(temp_.file());
  // The limit leaves 200 bytes above the old registry's size, enough for regsvr's output but not
  // for the larger registry.
  const rlim_t limit = before.size() + 200;  // room for the program's own output, not for the new registry
  // The preparation step applies RLIMIT_FSIZE to the regsvr run, so the write hits the limit and
  // regsvr reports "File too large" instead of dying.
  auto r = RunPrepared({REGSVR_PATH, TESTMODULE_1_PATH}, temp_.dir() / "regsvr.out", [limit] {
    struct rlimit fileSize {
      limit, limit
    };
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
  });
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_THAT(r.output, HasSubstr("the component registry could not be written"));
  EXPECT_THAT(r.output, HasSubstr("File too large"));
  EXPECT_EQ(ReadFile(temp_.file()), before);
  // A leftover ".tmp" file would mean the failed write abandoned its temporary copy.
  for (const auto& entry : std::filesystem::directory_iterator(temp_.dir()))
    EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".tmp"))) << "a temporary file is left";
}

// A registry kept private stays private when regsvr rewrites it; a new one
// gets 0644 under the umask.
TEST_F(ModuleTest, RegsvrKeepsTheRegistrysPermissions) {
  auto modeOf = [](const std::filesystem::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
  };
  // Under umask 027 a new registry gets 0644 & ~027, which is 0640.
  auto r = RunPrepared({REGSVR_PATH, TESTMODULE_2_PATH}, temp_.dir() / "regsvr.out", [] { ::umask(027); });
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(modeOf(temp_.file()), 0640u);
  ::chmod(temp_.file().c_str(), 0600);
  // Under umask 022 a new file would get 0644. The existing file keeps the 0600 set just before,
  // so the rewrite keeps the old mode.
  r = RunPrepared({REGSVR_PATH, TESTMODULE_1_PATH}, temp_.dir() / "regsvr.out", [] { ::umask(022); });
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(modeOf(temp_.file()), 0600u);
}

TEST_F(ModuleTest, TypeLibraryOfAModuleThatCannotDescribeItFailsToLoad) {
  RegistryFile::Default().Update([](RegistryData& reg) {
    // Registers library version 1.0 at a module with no DllGetTypeLibrary, so loading fails with
    // TYPE_E_CANTLOADLIBRARY and gives that reason.
    reg.SetValue("TypeLib\\{858F8568-4CB8-4961-B953-23937ACB45A3}\\1.0\\0\\win32", "",
                 std::filesystem::canonical(TESTMODULE_NOENTRY_PATH).string());
  });
  ComPtr<ITypeLib> lib;
  std::string why;
  EXPECT_EQ(LoadRegTypeLib(kLibraryGuid, 1, 0, 0, lib.Put(), &why), TYPE_E_CANTLOADLIBRARY);
  EXPECT_THAT(why, HasSubstr("has no DllGetTypeLibrary"));
}

TEST_F(ModuleTest, CorruptRegistryIsReportedByNameAndKept) {
  // A registry cut off inside a key name.
  WriteFile(temp_.file(), "instruments-registry 1\n[CLSID\\{4AC46DFF");
  auto r = Regsvr({TESTMODULE_1_PATH});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_THAT(r.output, HasSubstr(temp_.file().string()));
  EXPECT_THAT(r.output, HasSubstr("damaged"));
  // regsvr fails, names the file and leaves its bytes as they were. Activation then reports
  // REGDB_E_READREGDB with the file's path.
  EXPECT_EQ(ReadFile(temp_.file()), "instruments-registry 1\n[CLSID\\{4AC46DFF");

  ComPtr<IDispatch> gauge;
  std::string why;
  EXPECT_EQ(CoCreateInstance(kGaugeClsid, &gauge, &why), REGDB_E_READREGDB);
  EXPECT_THAT(why, HasSubstr(temp_.file().string()));
}

// A registry with a key deeper than any reader takes is damaged; one whose
// deep keys are listed without their parents would grow out of all
// proportion written back, each parent with its whole path. Registration and
// unregistration alike fail and leave it byte for byte as it was.
TEST_F(ModuleTest, RegsvrLeavesARegistryItMustNotWriteBackAsItWas) {
  RegisterGauge();
  const std::string registered = ReadFile(temp_.file());
  std::vector<std::string> deepChains;
  // Forty chains, each reaching kMaxKeyDepth under its own leaf name, are appended without their
  // parent keys.
  for (int i = 0; i < 40; ++i) deepChains.push_back(DeepKeyPath(RegistryData::kMaxKeyDepth, "k" + std::to_string(i)));
  const struct {
    const char* what;
    std::vector<std::string> keys;
    int exitCode;
    const char* reason;
  } cases[] = {
      {"a key 9,000 levels deep", {DeepKeyPath(9'000)}, 2, "key path deeper than 512 levels"},
      {"keys at the depth limit without their parents", deepChains, 1, "would grow from "},
  };
  for (const auto& c : cases) {
    const std::string text = WithKeyLines(registered, c.keys);
    // Both an unregistration and a registration of a different module must leave the file
    // untouched.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-u", TESTMODULE_1_PATH}, std::vector<std::string>{TESTMODULE_2_PATH}}) {
      // Rewrites the file before each run, so every run starts from the same text.
      WriteFile(temp_.file(), text);
      auto r = Regsvr(args);
      EXPECT_EQ(r.exitCode, c.exitCode) << c.what << " " << args[0] << "\n" << r.output;
      EXPECT_THAT(r.output, HasSubstr(temp_.file().string())) << c.what;
      EXPECT_THAT(r.output, HasSubstr(c.reason)) << c.what;
      EXPECT_THAT(r.output, Not(HasSubstr("succeeded"))) << c.what;
      // EXPECT_TRUE on == keeps a failure from printing both whole registry texts.
      EXPECT_TRUE(ReadFile(temp_.file()) == text) << c.what << " " << args[0] << ": the registry changed";
    }
  }
}

TEST_F(ModuleTest, CreatesByProgIdAndByClassIdThroughTheModule) {
  RegisterGauge();
  // Registration alone leaves the module unloaded. Creating the object is what loads it.
  EXPECT_FALSE(IsLoaded(TESTMODULE_1_PATH));
  CLSID clsid;
  ASSERT_EQ(CLSIDFromString("COMTEST.Gauge.1", &clsid), S_OK);
  EXPECT_EQ(clsid, kGaugeClsid);
  // A ProgID and the braced class id both resolve to the same CLSID.
  ASSERT_EQ(CLSIDFromString("{4AC46DFF-211F-4841-BA39-12370204128C}", &clsid), S_OK);
  EXPECT_EQ(clsid, kGaugeClsid);

  ComPtr<IDispatch> gauge = CreateGauge();
  ASSERT_TRUE(gauge);
  EXPECT_TRUE(IsLoaded(TESTMODULE_1_PATH));
  EXPECT_EQ(LoadedModuleCount(), 1u);
  EXPECT_TRUE(gauge.As<IConnectionPointContainer>());
  // The object exposes connection points but not the class factory that made it.
  EXPECT_FALSE(gauge.As<IClassFactory>());
}

TEST_F(ModuleTest, DrivenThroughDispatchByName) {
  ComPtr<IDispatch> gauge = RegisteredGauge();
  ASSERT_TRUE(gauge);
  DispatchCall call(gauge.Get());

  Variant value;
  // "level" finds the Level property, and 50 is its starting value.
  ASSERT_EQ(call.Get(u"level", &value), S_OK);  // names ignore case
  EXPECT_EQ(value, Variant(int16_t{50}));
  // The text "75" is converted to the property's VT_I2 type.
  EXPECT_EQ(call.Put(u"Level", Variant(u"75")), S_OK);  // converted to the property's type
  ASSERT_EQ(call.Get(u"Level", &value), S_OK);
  EXPECT_EQ(value, Variant(int16_t{75}));

  EXPECT_EQ(call.Put(u"Value", Variant(0.3)), S_OK);
  // DISPID_VALUE reads Value, which stores a float, so 0.3 comes back as 0.3f.
  ASSERT_EQ(call.Get(DISPID_VALUE, &value), S_OK);  // the default property
  EXPECT_EQ(value, Variant(0.3f));

  EXPECT_EQ(call.Put(u"Caption", Variant(Bstr::FromUtf8("全般"))), S_OK);
  ASSERT_EQ(call.Get(u"Caption", &value), S_OK);
  EXPECT_EQ(value.Str().ToCp932(), "\x91\x53\x94\xca");

  // int32_t 1 is stored as automation true.
  EXPECT_EQ(call.Put(u"Enabled", Variant(int32_t{1})), S_OK);
  ASSERT_EQ(call.Get(u"Enabled", &value), S_OK);
  EXPECT_EQ(value, Variant(true));

  Variant args[] = {Variant(int16_t{40}), Variant(2.0)};
  Variant sum;
  // Add(40, 2.0) returns the int32_t 42.
  ASSERT_EQ(call.Call(u"Add", args, &sum), S_OK);
  EXPECT_EQ(sum, Variant(int32_t{42}));

  DISPID ids[3];
  Bstr names[] = {Bstr(u"ADD"), Bstr(u"b"), Bstr(u"a")};
  // After the member name, the names are its parameters. "b" and "a" get their positions 1 and 0,
  // and Add is dispid 6.
  ASSERT_EQ(gauge->GetIDsOfNames(GUID_NULL, names, 3, LOCALE_NEUTRAL, ids), S_OK);
  EXPECT_EQ(ids[0], 6);
  EXPECT_EQ(ids[1], 1);
  EXPECT_EQ(ids[2], 0);
}

TEST_F(ModuleTest, DispatchReportsCallerMistakes) {
  ComPtr<IDispatch> gauge = RegisteredGauge();
  ASSERT_TRUE(gauge);
  DispatchCall call(gauge.Get());
  Variant out;
  // An unknown name and an unknown dispid give different errors.
  EXPECT_EQ(call.Get(u"NoSuchThing", &out), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(call.Get(99, &out), DISP_E_MEMBERNOTFOUND);
  // Putting a read-only property reports DISP_E_MEMBERNOTFOUND.
  EXPECT_EQ(call.Put(u"PrevSeen", Variant(1.0)), DISP_E_MEMBERNOTFOUND);  // read-only
  // 40000 is outside the int16_t range of Level.
  EXPECT_EQ(call.Put(u"Level", Variant(int32_t{40000})), DISP_E_OVERFLOW);
  EXPECT_EQ(call.Put(u"Level", Variant(u"many")), DISP_E_TYPEMISMATCH);
  Variant one[] = {Variant(int16_t{1})};
  EXPECT_EQ(call.Call(u"Add", one, &out), DISP_E_BADPARAMCOUNT);

  // A put without the DISPID_PROPERTYPUT name is not a put.
  Variant arg(int16_t{5});
  // The argument is not named DISPID_PROPERTYPUT, so the put finds no value to set.
  DISPPARAMS unnamed{&arg, nullptr, 1, 0};
  EXPECT_EQ(gauge->Invoke(2, GUID_NULL, 0, DISPATCH_PROPERTYPUT, &unnamed, nullptr, nullptr, nullptr),
            DISP_E_PARAMNOTFOUND);

  // The bad argument's index counts from the end, as rgvarg holds them.
  Variant bad[] = {Variant(int16_t{1}), Variant(u"x")};
  // rgvarg holds the arguments last first. The bad second argument "x" is therefore at index 0,
  // which is what argErr reports.
  std::vector<Variant> reversed(std::rbegin(bad), std::rend(bad));
  DISPPARAMS params{reversed.data(), nullptr, 2, 0};
  uint32_t argErr = 99;
  EXPECT_EQ(gauge->Invoke(6, GUID_NULL, 0, DISPATCH_METHOD, &params, &out, nullptr, &argErr), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argErr, 0u);
}

TEST_F(ModuleTest, InvalidPropertyValueRaisesTheAutomationError) {
  ComPtr<IDispatch> gauge = RegisteredGauge();
  ASSERT_TRUE(gauge);
  DispatchCall call(gauge.Get());
  EXCEPINFO error;
  // 101 is refused with the Level property's error text, help context and help file, and Level
  // keeps its old value 50.
  ASSERT_EQ(call.Put(u"Level", Variant(int16_t{101}), &error), DISP_E_EXCEPTION);
  // 0x800A017C is CTL_E_INVALIDPROPERTYVALUE, as the HResult test shows.
  EXPECT_EQ(static_cast<uint32_t>(error.scode), 0x800A017Cu);
  EXPECT_EQ(error.bstrDescription.ToUtf8(), "プロパティの値が正しくありません");
  EXPECT_EQ(error.bstrDescription.ToCp932(), Bstr::FromUtf8("プロパティの値が正しくありません").ToCp932());
  EXPECT_EQ(error.dwHelpContext, 1234u);
  EXPECT_EQ(error.bstrHelpFile.ToUtf8(), "ComTest.hlp");
  Variant value;
  ASSERT_EQ(call.Get(u"Level", &value), S_OK);
  EXPECT_EQ(value, Variant(int16_t{50}));  // unchanged
}

TEST_F(ModuleTest, EventsArriveInOrderAndByReferenceWritesReachTheModule) {
  ComPtr<IDispatch> gauge = RegisteredGauge();
  ASSERT_TRUE(gauge);
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(gauge.As<IConnectionPointContainer>()->FindConnectionPoint(kEventsIid, point.Put()), S_OK);

  std::vector<std::string> log;
  // The handler checks the single VT_BYREF | VT_R4 argument, logs it, and writes 0.25 back through
  // it.
  auto sink = MakeComObject<EventSink>(kEventsIid, [&](DISPID id, std::span<Variant> args) {
    EXPECT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0].vt(), VT_BYREF | VT_R4);
    log.push_back("event " + std::to_string(id) + " PrevValue=" + std::to_string(*args[0].RefTarget<float>()));
    return args[0].StoreThrough(Variant(0.25f));  // the handler rewrites the previous value
  });
  uint32_t cookie = 0;
  ASSERT_EQ(point->Advise(sink.Get(), &cookie), S_OK);

  // Records each property change notification in the same log as the events, so their order can be
  // checked.
  struct Notes final : ComObject<IPropertyNotifySink> {
    std::vector<std::string>* log;
    HRESULT OnChanged(DISPID id) override {
      log->push_back("changed " + std::to_string(id));
      return S_OK;
    }
    HRESULT OnRequestEdit(DISPID) override { return S_OK; }
  };
  ComPtr<Notes> notes = MakeComObject<Notes>();
  notes->log = &log;
  ComPtr<IConnectionPoint> notifyPoint;
  ASSERT_EQ(gauge.As<IConnectionPointContainer>()->FindConnectionPoint(IID_IPropertyNotifySink, notifyPoint.Put()),
            S_OK);
  uint32_t notifyCookie = 0;
  ASSERT_EQ(notifyPoint->Advise(notes.Get(), &notifyCookie), S_OK);

  DispatchCall call(gauge.Get());
  ASSERT_EQ(call.Put(u"Value", Variant(0.5f)), S_OK);
  // An equal put fires neither the event nor the change notification. Each real change logs its
  // event first, with the previous value, then "changed".
  ASSERT_EQ(call.Put(u"Value", Variant(0.5f)), S_OK);  // unchanged: no event
  ASSERT_EQ(call.Put(u"Value", Variant(0.75f)), S_OK);
  EXPECT_EQ(log, (std::vector<std::string>{"event 1 PrevValue=0.000000", "changed 1", "event 1 PrevValue=0.500000",
                                           "changed 1"}));
  Variant seen;
  ASSERT_EQ(call.Get(u"PrevSeen", &seen), S_OK);
  // The second event's handler wrote 0.25 through its reference, and PrevSeen shows the module
  // kept that value.
  EXPECT_EQ(seen, Variant(0.25f));  // the module read back what the handler wrote

  EXPECT_EQ(point->Unadvise(cookie), S_OK);
  // Unadvising the same cookie twice reports that the connection is gone.
  EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(notifyPoint->Unadvise(notifyCookie), S_OK);
  ComPtr<IUnknown> plain = gauge.As<IUnknown>();
  // A sink that lacks the events interface cannot connect to the events point.
  EXPECT_EQ(point->Advise(notes.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
}

TEST_F(ModuleTest, TypeLibraryListsTheControlsMembers) {
  RegisterGauge();
  ComPtr<ITypeLib> lib;
  // Version 1.0 is requested and version 1.1 is found, so a higher registered minor version
  // satisfies a lower request.
  ASSERT_TRUE(LoadRegisteredLibrary(kLibraryGuid, 1, 0, lib));
  const TypeLibraryDesc& desc = lib->Description();
  EXPECT_EQ(desc.name, "ComTestLib");
  EXPECT_EQ(desc.helpString, "Dy ﾊﾟﾈﾙｺﾝﾄﾛｰﾙ");
  EXPECT_EQ(desc.helpFile, "ComTest.hlp");
  EXPECT_EQ(desc.minorVersion, 1);

  const CoClassDesc* gauge = desc.FindCoClass(kGaugeClsid);
  ASSERT_TRUE(gauge);
  EXPECT_TRUE(gauge->flags & TYPEFLAG_FCONTROL);
  const InterfaceDesc* dispatch = desc.FindInterface(gauge->dispatchIid);
  const InterfaceDesc* events = desc.FindInterface(gauge->eventsIid);
  ASSERT_TRUE(dispatch && events);
  std::vector<std::string> properties, methods;
  for (const auto& m : dispatch->members)
    (m.kind == MemberKind::Method ? methods : properties).push_back(m.name + "=" + std::to_string(m.dispid));
  EXPECT_EQ(properties,
            (std::vector<std::string>{"Value=1", "Level=2", "Caption=3", "Enabled=4", "PrevSeen=5", "_Value=0"}));
  EXPECT_EQ(methods, (std::vector<std::string>{"Add=6"}));
  // Member lookup ignores case here too, and Level carries help context 1234.
  EXPECT_EQ(dispatch->FindMember("level")->helpContext, 1234u);
  ASSERT_EQ(events->members.size(), 1u);
  EXPECT_EQ(events->members[0].name, "Change");
  EXPECT_EQ(events->members[0].params[0].type, VT_BYREF | VT_R4);
  const EnumDesc* styles = desc.FindEnum("GaugeStyleConstants");
  ASSERT_TRUE(styles);
  EXPECT_EQ(styles->constants[1].name, "gsRaised");
  EXPECT_EQ(styles->constants[1].helpString, "Raised");

  ComPtr<ITypeInfo> info;
  ASSERT_EQ(lib->GetTypeInfoOfGuid(kEventsIid, info.Put()), S_OK);
  EXPECT_EQ(info->Interface()->name, "_DGaugeEvents");

  // Another version, or a library nobody registered.
  EXPECT_EQ(LoadRegTypeLib(kLibraryGuid, 2, 0, 0, lib.Put()), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(LoadRegTypeLib(kLibraryGuid, 1, 2, 0, lib.Put()), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(LoadRegTypeLib(kUnknownClsid, 1, 0, 0, lib.Put()), TYPE_E_LIBNOTREGISTERED);
}

TEST_F(ModuleTest, TypeInformationFromTheObjectItself) {
  ComPtr<IDispatch> gauge = RegisteredGauge();
  ASSERT_TRUE(gauge);
  uint32_t count = 0;
  // The object provides exactly one type info, the description of its dispatch interface.
  ASSERT_EQ(gauge->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(gauge->GetTypeInfo(0, 0, info.Put()), S_OK);
  ASSERT_TRUE(info->Interface());
  EXPECT_EQ(info->Interface()->name, "_DGauge");
}

TEST_F(ModuleTest, ModuleUnloadsOnceNothingOfItIsAlive) {
  ComPtr<IDispatch> gauge = RegisteredGauge();
  ASSERT_TRUE(gauge);
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(CoGetClassObject(kGaugeClsid, IID_IClassFactory, factory.PutVoid()), S_OK);

  CoFreeUnusedLibraries();
  // Both a live instance and a live factory keep the module loaded. It unloads only after both are
  // released.
  EXPECT_TRUE(IsLoaded(TESTMODULE_1_PATH));  // an instance and the factory live
  gauge.Reset();
  CoFreeUnusedLibraries();
  EXPECT_TRUE(IsLoaded(TESTMODULE_1_PATH));  // the factory lives
  factory.Reset();
  CoFreeUnusedLibraries();
  EXPECT_FALSE(IsLoaded(TESTMODULE_1_PATH));
  EXPECT_EQ(LoadedModuleCount(), 0u);

  // And it loads again on the next request.
  EXPECT_TRUE(CreateGauge());
}

TEST_F(ModuleTest, EachActivationFailureHasItsOwnError) {
  RegisterGauge();
  std::string module = std::filesystem::canonical(TESTMODULE_1_PATH).string();
  // Writes a class's InprocServer32 path straight into the registry, bypassing regsvr.
  auto registerAt = [](const CLSID& clsid, const std::string& path) {
    RegistryFile::Default().Update(
        [&](RegistryData& reg) { reg.SetValue(ClassKey(clsid) + "\\InprocServer32", "", path); });
  };
  const CLSID missingFile = MakeGuid("{00000001-0000-0000-0000-000000000001}");
  const CLSID noEntryPoints = MakeGuid("{00000002-0000-0000-0000-000000000002}");
  const CLSID refused = MakeGuid("{00000003-0000-0000-0000-000000000003}");
  const CLSID relativePath = MakeGuid("{00000004-0000-0000-0000-000000000004}");
  registerAt(missingFile, temp_.dir() / "gone.so");
  registerAt(noEntryPoints, std::filesystem::canonical(TESTMODULE_NOENTRY_PATH).string());
  // A class id the real module does not serve, so the module refuses to give its class object.
  registerAt(refused, module);
  // A relative module path is refused, not searched for.
  registerAt(relativePath, "testmodule_1.so");
  const CLSID aDirectory = MakeGuid("{00000005-0000-0000-0000-000000000005}");
  const CLSID aDevice = MakeGuid("{00000006-0000-0000-0000-000000000006}");
  registerAt(aDirectory, temp_.dir().string());
  registerAt(aDevice, "/dev/null");
  // Opened to be checked, a FIFO no one writes to must not hold the load up.
  const CLSID aFifo = MakeGuid("{00000007-0000-0000-0000-000000000007}");
  // Opening a FIFO that no one writes to would block, so this case checks that the check itself
  // does not wait.
  ASSERT_EQ(::mkfifo((temp_.dir() / "fifo.so").c_str(), 0644), 0);
  registerAt(aFifo, (temp_.dir() / "fifo.so").string());

  struct Case {
    CLSID clsid;
    HRESULT hr;
    const char* text;
  } cases[] = {
      {kUnknownClsid, REGDB_E_CLASSNOTREG, "not registered"},
      {missingFile, CO_E_DLLNOTFOUND, "gone.so does not exist"},
      {noEntryPoints, CO_E_ERRORINDLL, "lacks the DllGetClassObject"},
      {refused, CLASS_E_CLASSNOTAVAILABLE, "refuses the class object"},
      {relativePath, CO_E_DLLNOTFOUND, "not absolute"},
      {aDirectory, CO_E_DLLNOTFOUND, " is a directory"},
      {aDevice, CO_E_DLLNOTFOUND, "/dev/null is not a regular file"},
      {aFifo, CO_E_DLLNOTFOUND, "fifo.so is not a regular file"},
  };
  // Each failure has its own HRESULT and a reason naming its cause, and no object is returned.
  for (const auto& c : cases) {
    ComPtr<IDispatch> object;
    std::string why;
    EXPECT_EQ(CoCreateInstance(c.clsid, &object, &why), c.hr) << GuidToString(c.clsid) << ": " << why;
    EXPECT_THAT(why, HasSubstr(c.text));
    EXPECT_FALSE(object);
  }
  CLSID clsid;
  // An unknown ProgID and malformed braced text both give CO_E_CLASSSTRING.
  EXPECT_EQ(CLSIDFromString("COMTEST.Nothing.1", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString("{not-a-guid}", &clsid), CO_E_CLASSSTRING);
}

// A module registered whole and cut short afterwards (an interrupted copy over
// it) is refused with its cause however it is reached, before anything maps
// the pages it lacks: the process lives on, and the registry keeps its classes.
TEST_F(ModuleTest, ARegisteredModuleCutShortAfterwardsIsRefusedWithItsCause) {
  const std::filesystem::path copy = temp_.dir() / "gauge-copy.so";
  const ModuleLayout layout = ReadModuleLayout(TESTMODULE_1_PATH);
  // The copy is first made whole, so registration sees a complete module.
  CopyCutShort(TESTMODULE_1_PATH, copy, layout.fileSize);
  auto r = Regsvr({copy.string()});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Cuts the file halfway through the last loadable segment's file range.
  std::filesystem::resize_file(copy, layout.insideASegment);
  const std::string cause = "module file " + std::filesystem::canonical(copy).string() + " is cut short: segment ";

  ComPtr<IDispatch> gauge;
  std::string why;
  // Activation and type library loading both refuse the cut module with the same cause, and
  // nothing is left loaded.
  EXPECT_EQ(CoCreateInstance(kGaugeClsid, &gauge, &why), CO_E_ERRORINDLL);
  EXPECT_THAT(why, HasSubstr(cause));
  ComPtr<ITypeLib> lib;
  why.clear();
  EXPECT_EQ(LoadRegTypeLib(kLibraryGuid, 1, 1, 0, lib.Put(), &why), TYPE_E_CANTLOADLIBRARY);
  EXPECT_THAT(why, HasSubstr(cause));
  EXPECT_EQ(LoadedModuleCount(), 0u);

  // Unregistering fails with exit 2, and the class stays registered.
  r = Regsvr({"-u", copy.string()});
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_THAT(r.output, HasSubstr("regsvr: " + cause));
  EXPECT_TRUE(RegistryFile::Default().Read().HasKey("CLSID\\{4AC46DFF-211F-4841-BA39-12370204128C}"));
}

TEST_F(ModuleTest, TwoRegistrationsAtOnceFromTwoProcessesLoseNeither) {
  for (int round = 0; round < 10; ++round) {
    // Two regsvr processes register different modules at the same time, ten rounds over.
    Program a({REGSVR_PATH, TESTMODULE_1_PATH}, temp_.dir() / "a.out");
    Program b({REGSVR_PATH, TESTMODULE_2_PATH}, temp_.dir() / "b.out");
    auto ra = a.Wait();
    auto rb = b.Wait();
    ASSERT_EQ(ra.exitCode, 0) << ra.output;
    ASSERT_EQ(rb.exitCode, 0) << rb.output;
    RegisteredClass first, second;
    // Both classes and both ProgIDs must be present, so neither process's write replaced the
    // other's.
    ASSERT_EQ(GetRegisteredClass(kGaugeClsid, &first), S_OK) << "round " << round;
    ASSERT_EQ(GetRegisteredClass(kGaugeBClsid, &second), S_OK) << "round " << round;
    EXPECT_EQ(first.progId, "COMTEST.Gauge.1");
    EXPECT_EQ(second.progId, "COMTEST.GaugeB.1");
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID("COMTEST.GaugeB.1", &clsid), S_OK);
    // Removing the registry makes each round start from an empty registry.
    std::filesystem::remove(temp_.file());
  }
}

}  // namespace
