/*
 * Wraps a TypeLibraryDesc held by value in an ITypeLib, whose GetTypeInfoOfGuid creates an
 * ITypeInfo for one interface or coclass in it. Each TypeInfo holds a reference to its library, so
 * the description pointers it keeps stay valid while it lives. Nothing changes the description
 * after construction.
 */
#include "com/typelib.h"

#include "com/object.h"

namespace {

class TypeLib;

class TypeInfo final : public ComObject<ITypeInfo> {
 public:
  TypeInfo(ComPtr<ITypeLib> lib, const InterfaceDesc* iface, const CoClassDesc* coclass)
      : lib_(std::move(lib)), iface_(iface), coclass_(coclass) {}

  HRESULT GetContainingTypeLib(ITypeLib** out) override {
    if (!out) return E_POINTER;
    *out = ComPtr<ITypeLib>(lib_).Detach();
    return S_OK;
  }
  const InterfaceDesc* Interface() override { return iface_; }
  const CoClassDesc* CoClass() override { return coclass_; }

 private:
  ComPtr<ITypeLib> lib_;  // keeps the description the pointers point into
  const InterfaceDesc* iface_;
  const CoClassDesc* coclass_;
};

class TypeLib final : public ComObject<ITypeLib> {
 public:
  explicit TypeLib(TypeLibraryDesc desc) : desc_(std::move(desc)) {}

  const TypeLibraryDesc& Description() override { return desc_; }

  HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    const InterfaceDesc* iface = desc_.FindInterface(guid);
    // Interfaces are searched first, so a GUID that names both an interface and a coclass yields
    // the interface.
    const CoClassDesc* coclass = iface ? nullptr : desc_.FindCoClass(guid);
    // *out stays null on this and every other failure.
    if (!iface && !coclass) return TYPE_E_ELEMENTNOTFOUND;
    auto info = MakeComObject<TypeInfo>(ComPtr<ITypeLib>(this), iface, coclass);
    if (!info) return E_OUTOFMEMORY;
    *out = info.Detach();
    return S_OK;
  }

 private:
  TypeLibraryDesc desc_;
};

}  // namespace

ComPtr<ITypeLib> CreateTypeLib(TypeLibraryDesc desc) { return MakeComObject<TypeLib>(std::move(desc)); }
