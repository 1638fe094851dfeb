#pragma once
// The steps a test of a registered module shares: regsvr run into the test's
// private registry (the test target names REGSVR_PATH), and the type library
// it registered loaded back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "com/typelib.h"
#include "temp_registry.h"

// regsvr run with args (a module, or "-u" and a module) into temp's registry;
// its output when it fails.
inline ::testing::AssertionResult RunRegsvr(const TempRegistry& temp, std::vector<std::string> args) {
  args.insert(args.begin(), REGSVR_PATH);
  const ProgramResult r = ::Run(args, temp.dir() / "regsvr.out");
  if (r.exitCode == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "regsvr exited with " << r.exitCode << ": " << r.output;
}

// The type library registered as libraryId major.minor, loaded for the
// Japanese locale into lib; why it could not be when it fails.
inline ::testing::AssertionResult LoadRegisteredLibrary(const GUID& libraryId, uint16_t major, uint16_t minor,
                                                        ComPtr<ITypeLib>& lib) {
  std::string why;
  const HRESULT result = LoadRegTypeLib(libraryId, major, minor, LOCALE_JAPANESE, lib.Put(), &why);
  if (result == S_OK) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "LoadRegTypeLib returned " << std::hex << result << ": " << why;
}
