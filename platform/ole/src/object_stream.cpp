/*
 * Writes and reads one persisted object record: a flag byte of 0, the object's 16-byte class
 * identifier, then the object's own saved data. Saving gets IPersistStreamInit and the class
 * identifier from the object, saves into memory, and writes the whole record with one WriteTo.
 * Loading checks the flag and reads the identifier. It then makes only a StdFont or a StdPicture,
 * which loads the rest of the stream. Any other class fails with CLASS_E_CLASSNOTAVAILABLE, and
 * each failure puts a reason in *error through ole::Fail.
 */
#include "ole/object_stream.h"

#include "ole/font.h"
#include "ole/picture.h"
#include "std_font.h"
#include "std_picture.h"
#include "stream_bytes.h"

namespace {

constexpr uint8_t kObjectFollows = 0x00;

// An object of a known class, empty, ready to load its data.
template <class T>
HRESULT LoadInto(ComPtr<T> object, IStream* stream, const IID& iid, void** out, std::string* error) {
  if (!object) return E_OUTOFMEMORY;
  HRESULT hr = object->LoadFrom(stream, error);
  if (FAILED(hr)) return hr;
  return object->QueryInterface(iid, out);
}

}  // namespace

HRESULT SaveObjectToStream(IStream* stream, IUnknown* object) {
  if (!stream || !object) return E_POINTER;
  ComPtr<IPersistStreamInit> persist;
  if (FAILED(object->QueryInterface(IID_IPersistStreamInit, persist.PutVoid())) || !persist) return E_NOINTERFACE;
  CLSID clsid;
  HRESULT hr = persist->GetClassID(&clsid);
  if (FAILED(hr)) return hr;
  // The object saves into memory first, so that one that cannot save leaves nothing behind in the stream.
  auto data = MakeComObject<MemoryStream>();
  if (!data) return E_OUTOFMEMORY;
  // The second argument clears the object's dirty flag once it has saved.
  if (FAILED(hr = persist->Save(data.Get(), true))) return hr;
  ole::ByteWriter record;
  record.U8(kObjectFollows);
  auto guid = GuidToBytes(clsid);
  record.Raw(guid.data(), guid.size());
  record.Raw(data->bytes().data(), data->bytes().size());
  return record.WriteTo(stream);
}

HRESULT LoadObjectFromStream(IStream* stream, const IID& iid, void** out, std::string* error) {
  if (!stream || !out) return E_POINTER;
  *out = nullptr;
  uint8_t flag = 0;
  HRESULT hr = ole::ReadU8(stream, &flag);
  if (FAILED(hr)) return ole::Fail(hr, error, "the stream ends before the object's flag byte");
  if (flag != kObjectFollows)
    return ole::Fail(PERSIST_E_BADOBJECTFLAG, error,
                     "the object's flag byte is " + std::to_string(flag) + ", not 0 (an object follows)");
  uint8_t guid[16];
  if (FAILED(hr = ReadExact(stream, guid, sizeof guid)))
    return ole::Fail(hr, error, "the stream ends inside the object's class identifier");
  const CLSID clsid = GuidFromBytes(guid);
  // The font starts from its default state, and its loaded data then replaces it.
  if (clsid == CLSID_StdFont)
    return LoadInto(MakeComObject<ole::StdFont>(ole::StdFont::DefaultState()), stream, iid, out, error);
  if (clsid == CLSID_StdPicture)
    return LoadInto(MakeComObject<ole::StdPicture>(ole::PictureContent{}), stream, iid, out, error);
  return ole::Fail(CLASS_E_CLASSNOTAVAILABLE, error,
                   "the stream holds an object of the unknown class " + GuidToString(clsid));
}
