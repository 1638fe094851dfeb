/*
 * Implements a connection point that keeps advised sinks keyed by cookie and calls them back, plus
 * a dispatch-only event sink that forwards Invoke to a handler. Advise stores each sink as the
 * event interface it was queried for. FireEvent, NotifyChanged and RequestEdit walk a copy of that
 * list, so a callback may advise or unadvise during the walk. Pointers handed out are AddRef'd for
 * the caller.
 */
#include "com/connection.h"

#include <algorithm>

HRESULT ConnectionPoint::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IConnectionPoint || iid == IID_IUnknown) {
    *out = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = iid_;
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  // The container is held by reference; the caller gets a new reference and must release it.
  owner_.AddRef();
  *out = &owner_;
  return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, uint32_t* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  ComPtr<IUnknown> typed;
  // The sink is kept as the interface iid_ queried from it, and that reference keeps it alive
  // until Unadvise. A sink without that interface is refused.
  if (FAILED(sink->QueryInterface(iid_, typed.PutVoid())) || !typed) return CONNECT_E_CANNOTCONNECT;
  *cookie = nextCookie_++;
  sinks_.push_back({*cookie, std::move(typed)});
  return S_OK;
}

HRESULT ConnectionPoint::Unadvise(uint32_t cookie) {
  auto it = std::find_if(sinks_.begin(), sinks_.end(), [&](const auto& c) { return c.cookie == cookie; });
  if (it == sinks_.end()) return CONNECT_E_NOCONNECTION;
  sinks_.erase(it);
  return S_OK;
}

void ConnectionPoint::FireEvent(DISPID id, std::span<const Variant> args) {
  // A snapshot, holding each sink, so handlers may unadvise or release freely.
  std::vector<Connection> sinks = sinks_;
  for (const auto& c : sinks) {
    // Sinks without IDispatch are skipped, and each Invoke result is ignored.
    auto dispatch = c.sink.As<IDispatch>();
    if (!dispatch) continue;
    // DISPPARAMS lists arguments last first, so args[0] lands at rgvarg[cArgs-1]. The list is
    // rebuilt for each sink, so one handler's edits to rgvarg do not reach the next.
    std::vector<Variant> reversed(args.rbegin(), args.rend());
    DISPPARAMS params{reversed.data(), nullptr, static_cast<uint32_t>(reversed.size()), 0};
    dispatch->Invoke(id, GUID_NULL, LOCALE_NEUTRAL, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
  }
}

void ConnectionPoint::NotifyChanged(DISPID id) {
  std::vector<Connection> sinks = sinks_;
  for (const auto& c : sinks)
    if (auto notify = c.sink.As<IPropertyNotifySink>()) notify->OnChanged(id);
}

bool ConnectionPoint::RequestEdit(DISPID id) {
  std::vector<Connection> sinks = sinks_;
  for (const auto& c : sinks)
    if (auto notify = c.sink.As<IPropertyNotifySink>())
      if (notify->OnRequestEdit(id) == S_FALSE) return false;
  return true;
}

HRESULT FindConnectionPointIn(std::span<ConnectionPoint* const> points, const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The first point whose interface matches is returned with a reference added.
  for (ConnectionPoint* p : points)
    if (p->iid() == iid) {
      p->AddRef();
      *out = p;
      return S_OK;
    }
  return CONNECT_E_NOCONNECTION;
}

HRESULT EventSink::GetTypeInfoCount(uint32_t* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT EventSink::GetTypeInfo(uint32_t, LCID, ITypeInfo** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

HRESULT EventSink::GetIDsOfNames(const IID&, const Bstr*, uint32_t, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT EventSink::Invoke(DISPID id, const IID&, LCID, uint16_t, DISPPARAMS* params, Variant*, EXCEPINFO*, uint32_t*) {
  std::vector<Variant> args;
  if (params && params->rgvarg)
    args.assign(std::make_reverse_iterator(params->rgvarg + params->cArgs), std::make_reverse_iterator(params->rgvarg));
  // Arguments are put back in natural order for the handler. With no handler, every event
  // succeeds.
  return handler_ ? handler_(id, args) : S_OK;
}

bool EventSink::QueryExtraInterface(const IID& iid, void** out) {
  // Only the events interface is answered here; false means this sink adds nothing for any other
  // IID.
  if (iid != eventsIid_) return false;
  *out = static_cast<IDispatch*>(this);
  return true;
}
