#pragma once
// A small control-like class for the component layer's tests: table-driven
// dispatch, a validated property that raises the automation error, a float
// value whose change fires an event with a by-reference previous value, and
// the two connection points a container uses.
#include "com/connection.h"
#include "com/dispatch_table.h"
#include "com/type_description.h"
#include "identity.h"

class Gauge final : public ComObject<IDispatch, IConnectionPointContainer> {
 public:
  Gauge();

  // IDispatch
  HRESULT GetTypeInfoCount(uint32_t* count) override;
  HRESULT GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** out) override;
  HRESULT GetIDsOfNames(const IID& riid, const Bstr* names, uint32_t count, LCID lcid, DISPID* ids) override;
  HRESULT Invoke(DISPID id, const IID& riid, LCID lcid, uint16_t flags, DISPPARAMS* params, Variant* result,
                 EXCEPINFO* excepInfo, uint32_t* argErr) override;

  // IConnectionPointContainer
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  static const DispatchTable& Table();
  static const TypeLibraryDesc& Library();

 private:
  ~Gauge() override;
  void OnValueChanged();
  int16_t GetLevel() const { return level_; }
  void SetLevel(int16_t level);

  float value_ = 0.0f;
  float prevValue_ = 0.0f;
  float prevSeenAfterChange_ = 0.0f;  // what prevValue_ held when Change returned
  int16_t level_ = 50;
  Bstr caption_;
  int32_t enabled_ = VARIANT_TRUE;
  ConnectionPoint events_{*this, kEventsIid};
  ConnectionPoint propertyNotify_{*this, IID_IPropertyNotifySink};
};
