/*
 * Names and explains HRESULT codes for messages, using a fixed table searched in order.
 * HResultName and HResultMeaning give the table's text for a known code and no text otherwise.
 * DescribeHResult always begins with the hexadecimal form and appends the name and meaning only
 * when the code is listed.
 */
#include "com/hresult.h"

#include <cstdio>

namespace {
// One table row: the code, its macro name, and the short phrase printed after the name.
struct NamedCode {
  HRESULT code;
  const char* name;
  const char* meaning;
};

// Where two names share a number the first one listed is the one printed.
constexpr NamedCode kCodes[] = {
    {S_OK, "S_OK", "succeeded"},
    {S_FALSE, "S_FALSE", "succeeded, answer is no"},
    {E_NOTIMPL, "E_NOTIMPL", "not implemented"},
    {E_NOINTERFACE, "E_NOINTERFACE", "no such interface"},
    {E_POINTER, "E_POINTER", "invalid pointer"},
    {E_ABORT, "E_ABORT", "aborted"},
    {E_FAIL, "E_FAIL", "unspecified failure"},
    {E_UNEXPECTED, "E_UNEXPECTED", "unexpected failure"},
    {E_ACCESSDENIED, "E_ACCESSDENIED", "access denied"},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY", "out of memory"},
    {E_INVALIDARG, "E_INVALIDARG", "invalid argument"},
    {CLASS_E_NOAGGREGATION, "CLASS_E_NOAGGREGATION", "class does not support aggregation"},
    {CLASS_E_CLASSNOTAVAILABLE, "CLASS_E_CLASSNOTAVAILABLE", "the module does not serve this class"},
    {REGDB_E_READREGDB, "REGDB_E_READREGDB", "the component registry could not be read"},
    {REGDB_E_WRITEREGDB, "REGDB_E_WRITEREGDB", "the component registry could not be written"},
    {REGDB_E_KEYMISSING, "REGDB_E_KEYMISSING", "registry key missing"},
    {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG", "class not registered"},
    {CO_E_CLASSSTRING, "CO_E_CLASSSTRING", "invalid class string"},
    {CO_E_DLLNOTFOUND, "CO_E_DLLNOTFOUND", "module file not found"},
    {CO_E_ERRORINDLL, "CO_E_ERRORINDLL", "module could not be loaded or lacks its entry points"},
    {SELFREG_E_TYPELIB, "SELFREG_E_TYPELIB", "the type library could not be registered"},
    {SELFREG_E_CLASS, "SELFREG_E_CLASS", "a class could not be registered"},
    {CONNECT_E_CANNOTCONNECT, "CONNECT_E_CANNOTCONNECT", "sink does not support the interface"},
    {STG_E_INVALIDFUNCTION, "STG_E_INVALIDFUNCTION", "invalid stream operation"},
    {STG_E_WRITEFAULT, "STG_E_WRITEFAULT", "the stream could not be written"},
    {STG_E_READFAULT, "STG_E_READFAULT", "the stream ended early"},
    {STG_E_MEDIUMFULL, "STG_E_MEDIUMFULL", "the stream is full"},
    {DISP_E_UNKNOWNINTERFACE, "DISP_E_UNKNOWNINTERFACE", "unknown interface"},
    {DISP_E_MEMBERNOTFOUND, "DISP_E_MEMBERNOTFOUND", "member not found"},
    {DISP_E_PARAMNOTFOUND, "DISP_E_PARAMNOTFOUND", "parameter not found"},
    {DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH", "type mismatch"},
    {DISP_E_UNKNOWNNAME, "DISP_E_UNKNOWNNAME", "unknown name"},
    {DISP_E_NONAMEDARGS, "DISP_E_NONAMEDARGS", "no named arguments"},
    {DISP_E_BADVARTYPE, "DISP_E_BADVARTYPE", "bad variable type"},
    {DISP_E_EXCEPTION, "DISP_E_EXCEPTION", "exception occurred"},
    {DISP_E_OVERFLOW, "DISP_E_OVERFLOW", "out of present range"},
    {DISP_E_BADINDEX, "DISP_E_BADINDEX", "invalid index"},
    {DISP_E_BADPARAMCOUNT, "DISP_E_BADPARAMCOUNT", "invalid number of parameters"},
    {DISP_E_PARAMNOTOPTIONAL, "DISP_E_PARAMNOTOPTIONAL", "parameter not optional"},
    {TYPE_E_REGISTRYACCESS, "TYPE_E_REGISTRYACCESS", "error accessing the registry"},
    {TYPE_E_LIBNOTREGISTERED, "TYPE_E_LIBNOTREGISTERED", "library not registered"},
    {TYPE_E_ELEMENTNOTFOUND, "TYPE_E_ELEMENTNOTFOUND", "element not found"},
    {TYPE_E_CANTLOADLIBRARY, "TYPE_E_CANTLOADLIBRARY", "type library could not be loaded"},
    {CTL_E_ILLEGALFUNCTIONCALL, "CTL_E_ILLEGALFUNCTIONCALL", "illegal function call"},
    {CTL_E_OVERFLOW, "CTL_E_OVERFLOW", "overflow"},
    {CTL_E_OUTOFMEMORY, "CTL_E_OUTOFMEMORY", "out of memory"},
    {CTL_E_INVALIDPROPERTYVALUE, "CTL_E_INVALIDPROPERTYVALUE", "invalid property value"},
    {CTL_E_SETNOTSUPPORTED, "CTL_E_SETNOTSUPPORTED", "property is read-only"},
    {CTL_E_GETNOTSUPPORTED, "CTL_E_GETNOTSUPPORTED", "property is write-only"},
    {CTL_E_INVALIDPICTURE, "CTL_E_INVALIDPICTURE", "invalid picture"},
};

// The search is linear, in table order, so a code listed under two names always yields the earlier
// row.
const NamedCode* Find(HRESULT hr) {
  for (const auto& c : kCodes)
    if (c.code == hr) return &c;
  return nullptr;
}
}  // namespace

std::string HResultHex(HRESULT hr) {
  // "0x" and eight hex digits plus the terminator fill exactly eleven characters.
  char text[11];
  // The cast to unsigned prints a failure code, whose top bit is set, as its bit pattern instead
  // of with a minus sign.
  std::snprintf(text, sizeof text, "0x%08X", static_cast<uint32_t>(hr));
  return text;
}

const char* HResultName(HRESULT hr) {
  const NamedCode* c = Find(hr);
  // An unknown code gets a static empty string, never null, so the result can be printed directly.
  return c ? c->name : "";
}

const char* HResultMeaning(HRESULT hr) {
  const NamedCode* c = Find(hr);
  return c ? c->meaning : "";
}

std::string DescribeHResult(HRESULT hr) {
  const NamedCode* c = Find(hr);
  std::string text = HResultHex(hr);
  // S_OK prints as "0x00000000 S_OK (succeeded)", and an unlisted code prints as the hex digits
  // alone.
  if (c) text += std::string(" ") + c->name + " (" + c->meaning + ")";
  return text;
}
