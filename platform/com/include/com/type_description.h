#pragma once
// A type library described in code: what a module tells callers about its
// classes, their dispatch and event interfaces and their enumerations.
// Texts are UTF-8; they become Bstr at the automation boundary.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "com/dispatch.h"

enum class MemberKind : uint8_t {
  Property,          // get and put
  ReadOnlyProperty,  // get only
  Method,            // also every event of an event interface
};

struct ParamDesc {
  std::string name;
  VARTYPE type = VT_EMPTY;  // VT_BYREF | VT_R4 for a float passed by reference
};

struct MemberDesc {
  std::string name;
  DISPID dispid = DISPID_UNKNOWN;
  MemberKind kind = MemberKind::Property;
  VARTYPE type = VT_EMPTY;  // the property's type or the method's result; VT_EMPTY: no result
  std::vector<ParamDesc> params;
  std::string helpString;
  uint32_t helpContext = 0;
  bool hidden = false;
  // The named type behind `type` when there is one: an alias (OLE_COLOR, a
  // VT_I4 that holds a colour), an enumeration of this library
  // ("FrameTypeConstants", a VT_I2) or an interface (IFontDisp, a
  // VT_DISPATCH). Empty: `type` says all. Callers such as the standard
  // property pages pick properties by it.
  std::string typeName;
  uint32_t bindFlags = 0;  // FUNCFLAG_FBINDABLE ... of a bound property
};

inline constexpr std::string_view kOleColorTypeName = "OLE_COLOR";
inline constexpr std::string_view kFontDispTypeName = "IFontDisp";
inline constexpr std::string_view kPictureDispTypeName = "IPictureDisp";

// Type flags, as type libraries carry them.
enum : uint32_t {
  TYPEFLAG_FCANCREATE = 0x2,
  TYPEFLAG_FLICENSED = 0x4,
  TYPEFLAG_FHIDDEN = 0x10,
  TYPEFLAG_FCONTROL = 0x20,
  TYPEFLAG_FDISPATCHABLE = 0x1000,
};
// Flags of a bound property, as type libraries carry them.
enum : uint32_t {
  FUNCFLAG_FBINDABLE = 0x4,
  FUNCFLAG_FREQUESTEDIT = 0x8,
  FUNCFLAG_FDISPLAYBIND = 0x10,
  FUNCFLAG_FDEFAULTBIND = 0x20,
};
// Library flags, also written to the registry as FLAGS.
enum : uint32_t {
  LIBFLAG_FRESTRICTED = 0x1,
  LIBFLAG_FCONTROL = 0x2,
  LIBFLAG_FHIDDEN = 0x4,
};

struct InterfaceDesc {
  std::string name;  // "_DDyLevel", "_DDyLevelEvents"
  IID iid;
  std::string helpString;
  uint32_t helpContext = 0;
  uint32_t flags = TYPEFLAG_FDISPATCHABLE;
  std::vector<MemberDesc> members;

  const MemberDesc* FindMember(std::string_view name) const;  // case-insensitive
  const MemberDesc* FindMember(DISPID id) const;
};

struct EnumConstantDesc {
  std::string name;
  int32_t value = 0;
  std::string helpString;
};

struct EnumDesc {
  std::string name;  // "FrameTypeConstants"
  std::string helpString;
  uint32_t helpContext = 0;
  std::vector<EnumConstantDesc> constants;
};

struct CoClassDesc {
  std::string name;
  CLSID clsid;
  std::string helpString;
  uint32_t helpContext = 0;
  uint32_t flags = TYPEFLAG_FCANCREATE;
  IID dispatchIid;  // the default interface
  IID eventsIid;    // the default source interface; GUID_NULL when it fires nothing
};

struct TypeLibraryDesc {
  std::string name;  // "NivaroLib"
  GUID guid;
  uint16_t majorVersion = 1;
  uint16_t minorVersion = 0;
  LCID lcid = LOCALE_ENGLISH_US;
  uint32_t flags = 0;
  std::string helpFile;  // a file name; its folder is registered as HELPDIR
  std::string helpString;
  uint32_t helpContext = 0;
  std::vector<InterfaceDesc> interfaces;  // dispatch and event interfaces
  std::vector<EnumDesc> enums;
  std::vector<CoClassDesc> coclasses;

  const InterfaceDesc* FindInterface(const IID& iid) const;
  const CoClassDesc* FindCoClass(const CLSID& clsid) const;
  const EnumDesc* FindEnum(std::string_view name) const;
};
