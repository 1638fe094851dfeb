#pragma once
// Type libraries as objects, and how they are found: a module registers its
// library under TypeLib\{guid}\major.minor\lcid\win32 (its own file) and
// exports DllGetTypeLibrary, which hands out the description it keeps in
// code. LoadRegTypeLib looks the module up in the registry, asks it, and
// returns a copy owned by the caller, so the module may be unloaded later.
#include <string>

#include "com/com_ptr.h"
#include "com/type_description.h"

inline constexpr IID IID_ITypeLib = MakeGuid("{AD96BE2B-AD94-4264-8EA1-0F846678F6EC}");
inline constexpr IID IID_ITypeInfo = MakeGuid("{217D8F9E-8FC8-4E0F-BC20-22515B29BC41}");

struct ITypeLib : IUnknown {
  static constexpr const IID& kIid = IID_ITypeLib;
  using Base = IUnknown;

  virtual const TypeLibraryDesc& Description() = 0;
  // The type information of an interface or class of this library.
  virtual HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** out) = 0;
};

struct ITypeInfo : IUnknown {
  static constexpr const IID& kIid = IID_ITypeInfo;
  using Base = IUnknown;

  virtual HRESULT GetContainingTypeLib(ITypeLib** out) = 0;
  // Exactly one of these is non-null.
  virtual const InterfaceDesc* Interface() = 0;
  virtual const CoClassDesc* CoClass() = 0;
};

// A library object over a description, without the registry (a module
// answering its own GetTypeInfo uses this).
ComPtr<ITypeLib> CreateTypeLib(TypeLibraryDesc desc);

// Version: the same major, the highest registered minor not below minor.
// Locale: lcid itself, else neutral (0), else the first registered one.
// Errors: TYPE_E_LIBNOTREGISTERED, TYPE_E_REGISTRYACCESS (damaged registry),
// TYPE_E_CANTLOADLIBRARY (module missing, unloadable, or without the export).
HRESULT LoadRegTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID lcid, ITypeLib** out,
                       std::string* why = nullptr);

// Writes the library's keys: version key (help string), locale\win32 =
// modulePath, FLAGS and HELPDIR. E_INVALIDARG for a null library GUID,
// TYPE_E_REGISTRYACCESS when the registry cannot be written. Both calls join
// the thread's open RegistryTransaction and leave the reason of a failure as
// the thread's error description.
HRESULT RegisterTypeLib(const TypeLibraryDesc& desc, const std::string& modulePath, const std::string& helpDir);
// Removes the locale's keys, the version when no locale is left and the
// library when no version is left. Removing what is not there succeeds.
HRESULT UnRegisterTypeLib(const GUID& libid, uint16_t major, uint16_t minor, LCID lcid);
