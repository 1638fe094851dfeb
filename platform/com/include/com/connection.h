#pragma once
// Events: a control offers connection points (its event interface and
// IPropertyNotifySink); a container advises its sinks on them. Firing calls
// every sink synchronously, in the order they were advised, before it returns.
#include <functional>
#include <span>
#include <vector>

#include "com/dispatch.h"
#include "com/object.h"

inline constexpr IID IID_IConnectionPoint = MakeGuid("{FBBD38E5-6763-4AE0-807C-5A7600FE3F36}");
inline constexpr IID IID_IConnectionPointContainer = MakeGuid("{E241E2B2-1A4B-4D3B-8978-BA791A59C42B}");
inline constexpr IID IID_IPropertyNotifySink = MakeGuid("{BE3381C5-C983-4E76-BDC2-406C3C189F41}");

struct IConnectionPointContainer;

struct IConnectionPoint : IUnknown {
  static constexpr const IID& kIid = IID_IConnectionPoint;
  using Base = IUnknown;

  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) = 0;
  // The sink must answer QueryInterface for the point's interface
  // (CONNECT_E_CANNOTCONNECT otherwise). Cookies start at 1.
  virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
  virtual HRESULT Unadvise(uint32_t cookie) = 0;  // CONNECT_E_NOCONNECTION for an unknown cookie
};

struct IConnectionPointContainer : IUnknown {
  static constexpr const IID& kIid = IID_IConnectionPointContainer;
  using Base = IUnknown;

  virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) = 0;
};

struct IPropertyNotifySink : IUnknown {
  static constexpr const IID& kIid = IID_IPropertyNotifySink;
  using Base = IUnknown;

  virtual HRESULT OnChanged(DISPID id) = 0;
  // S_OK allows the change, S_FALSE refuses it.
  virtual HRESULT OnRequestEdit(DISPID id) = 0;
};

// One connection point, a member of the object that offers it: its
// reference count is the owner's.
class ConnectionPoint final : public IConnectionPoint {
 public:
  ConnectionPoint(IConnectionPointContainer& owner, const IID& iid) : owner_(owner), iid_(iid) {}
  ConnectionPoint(const ConnectionPoint&) = delete;
  ConnectionPoint& operator=(const ConnectionPoint&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override { return owner_.AddRef(); }
  uint32_t Release() override { return owner_.Release(); }

  HRESULT GetConnectionInterface(IID* iid) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override;
  HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
  HRESULT Unadvise(uint32_t cookie) override;

  const IID& iid() const { return iid_; }
  size_t SinkCount() const { return sinks_.size(); }

  // Calls Invoke(id, DISPATCH_METHOD) on every dispatch sink. args in
  // declaration order; a by-reference argument lets a handler write to the
  // firing side's variable. Sinks advised or unadvised by a handler take
  // effect from the next event.
  void FireEvent(DISPID id, std::span<const Variant> args);
  // IPropertyNotifySink sinks.
  void NotifyChanged(DISPID id);
  // False when any sink refuses the edit.
  bool RequestEdit(DISPID id);

  // Releases every sink (the owner calls this when it closes, to break cycles).
  void UnadviseAll() { sinks_.clear(); }

 private:
  struct Connection {
    uint32_t cookie;
    ComPtr<IUnknown> sink;  // the sink's interface of iid_
  };

  IConnectionPointContainer& owner_;
  IID iid_;
  std::vector<Connection> sinks_;
  uint32_t nextCookie_ = 1;
};

// Finds the point for iid among an object's points.
HRESULT FindConnectionPointIn(std::span<ConnectionPoint* const> points, const IID& iid, IConnectionPoint** out);

// A sink for a dispatch event interface that hands every event to a function:
// id and the arguments in declaration order (by-reference ones writable).
class EventSink final : public ComObject<IDispatch> {
 public:
  using Handler = std::function<HRESULT(DISPID id, std::span<Variant> args)>;
  EventSink(const IID& eventsIid, Handler handler) : eventsIid_(eventsIid), handler_(std::move(handler)) {}

  HRESULT GetTypeInfoCount(uint32_t* count) override;
  HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo** out) override;
  HRESULT GetIDsOfNames(const IID&, const Bstr*, uint32_t, LCID, DISPID*) override;
  HRESULT Invoke(DISPID id, const IID& riid, LCID lcid, uint16_t flags, DISPPARAMS* params, Variant* result,
                 EXCEPINFO* excepInfo, uint32_t* argErr) override;

 protected:
  bool QueryExtraInterface(const IID& iid, void** out) override;

 private:
  IID eventsIid_;
  Handler handler_;
};
