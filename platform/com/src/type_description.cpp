/*
 * Linear lookups in type library descriptions, each returning the first match or nullptr.
 * Identifiers are compared exactly. Names are converted to UTF-16 and compared with NamesEqual, so
 * the result follows that function's rules rather than byte equality.
 */
#include "com/type_description.h"

#include "base/codepage.h"

namespace {
bool SameName(std::string_view a, std::string_view b) { return NamesEqual(Utf8ToUtf16(a), Utf8ToUtf16(b)); }
}  // namespace

const MemberDesc* InterfaceDesc::FindMember(std::string_view name) const {
  for (const auto& m : members)
    if (SameName(m.name, name)) return &m;
  return nullptr;
}

const MemberDesc* InterfaceDesc::FindMember(DISPID id) const {
  for (const auto& m : members)
    if (m.dispid == id) return &m;
  return nullptr;
}

const InterfaceDesc* TypeLibraryDesc::FindInterface(const IID& iid) const {
  for (const auto& i : interfaces)
    if (i.iid == iid) return &i;
  return nullptr;
}

const CoClassDesc* TypeLibraryDesc::FindCoClass(const CLSID& clsid) const {
  for (const auto& c : coclasses)
    if (c.clsid == clsid) return &c;
  return nullptr;
}

const EnumDesc* TypeLibraryDesc::FindEnum(std::string_view name) const {
  for (const auto& e : enums)
    if (SameName(e.name, name)) return &e;
  return nullptr;
}
