#pragma once
// An event sink advised on a control's event interface until Unadvise or
// its end: the set-up every test that hears a control's events makes.
#include <gtest/gtest.h>

#include "com/connection.h"

class AdvisedSink {
 public:
  AdvisedSink() = default;
  AdvisedSink(const AdvisedSink&) = delete;
  AdvisedSink& operator=(const AdvisedSink&) = delete;
  ~AdvisedSink() { Unadvise(); }

  // Advises a sink that hands each event to `handler` on the control's
  // connection point for `eventsIid`.
  template <class Control>
  ::testing::AssertionResult Advise(Control& control, const IID& eventsIid, EventSink::Handler handler) {
    Unadvise();
    sink_ = MakeComObject<EventSink>(eventsIid, std::move(handler));
    HRESULT hr = control.FindConnectionPoint(eventsIid, point_.Put());
    if (hr != S_OK) return ::testing::AssertionFailure() << "FindConnectionPoint: " << hr;
    hr = point_->Advise(static_cast<IDispatch*>(sink_.Get()), &cookie_);
    if (hr != S_OK) return ::testing::AssertionFailure() << "Advise: " << hr;
    return ::testing::AssertionSuccess();
  }

  void Unadvise() {
    if (point_ && cookie_) point_->Unadvise(cookie_);
    point_.Reset();
    cookie_ = 0;
  }

 private:
  ComPtr<EventSink> sink_;
  ComPtr<IConnectionPoint> point_;
  uint32_t cookie_ = 0;
};
