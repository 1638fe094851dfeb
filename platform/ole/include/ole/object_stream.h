#pragma once
// Font and picture objects inside a control's property stream: a flag byte
// 0x00 (an object follows), the object's 16-byte class identifier, then the
// object's own data as its IPersistStreamInit saves it.
#include <string>

#include "com/stream.h"

// The flag byte before an object was not 0x00.
inline constexpr HRESULT PERSIST_E_BADOBJECTFLAG = static_cast<HRESULT>(0x80040390u);
// Font data of a version this font object does not read (Basic's "Invalid
// file format").
inline constexpr HRESULT CTL_E_INVALIDFILEFORMAT = static_cast<HRESULT>(0x800A0141u);

// Writes flag, class identifier and data of `object`, which must answer
// IPersistStreamInit; an object that cannot save (E_NOINTERFACE, or its own
// Save error) leaves the stream as it was.
HRESULT SaveObjectToStream(IStream* stream, IUnknown* object);

// Reads an object saved by SaveObjectToStream and hands out its interface
// `iid`. Only the standard font and picture classes are known.
// Failures, each with a sentence in `error` when it is given:
//   PERSIST_E_BADOBJECTFLAG    the flag byte is not 0x00 (nothing more is read);
//   CLASS_E_CLASSNOTAVAILABLE  an unknown class identifier (nothing more is read);
//   STG_E_READFAULT            the stream ends inside the object, or a size in
//                              it reaches beyond the stream's end;
//   CTL_E_INVALIDFILEFORMAT    font data of an unknown version;
//   CTL_E_INVALIDPICTURE       a picture header or image that is not valid.
HRESULT LoadObjectFromStream(IStream* stream, const IID& iid, void** out, std::string* error = nullptr);
