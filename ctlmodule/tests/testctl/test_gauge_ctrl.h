#pragma once
// A small control built on the framework the way every panel control is:
// plain member properties with notifications, validated get/set pairs, a
// value that fires Change with its previous value by reference, all the
// stock properties, a picture, double-buffered drawing of its look record
// and a metafile drawn from a copy with its widths scaled.
#include <string>

#include "ctl/ole_control.h"
#include "ctlmodule/control_factory.h"
#include "identity.h"
#include "ole/picture.h"
#include "test_gauge_drawing.h"

class CTestGaugeCtrl final : public COleControl {
 public:
  CTestGaugeCtrl();

  static const ControlClass& Class();
  static const ControlTable& Table();
  const ControlClass& GetControlClass() const override { return Class(); }
  const ControlTable& GetControlTable() const override { return Table(); }

  void DoPropExchange(CPropExchange& px) override;
  void OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) override;
  void OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) override;
  // Up and Down step BevelWidth, taken before translation.
  bool PreTranslateMessage(MSG& msg) override;
  void OnSetFocus(HWND) override { focused_ = true; }
  void OnKillFocus(HWND) override { focused_ = false; }

  // What the tests look at besides automation.
  int16_t BevelWidth() const { return m_bevelWidth; }
  int16_t BorderWidth() const { return m_borderWidth; }
  int MetafileBevelWidthSeen() const { return metafileBevelWidthSeen_; }
  IPicture* Picture() const { return m_picture.Get(); }
  void SetPicture(ComPtr<IPicture> picture) { m_picture = std::move(picture); }
  float PrevValue() const { return m_prevValue; }
  int CaptionNotifications() const { return captionNotifications_; }
  bool HasFocus() const { return focused_; }
  // How many times the gauge has been drawn.
  int DrawCount() const { return drawCount_; }

 private:
  void OnValueChanged();
  void OnAppearanceOfBarChanged();  // repaint and mark modified
  void OnFrameColorChanged();       // mark modified only
  void OnCaptionChanged();
  TestGaugeLook Look() const;  // the properties as drawn

  float m_prevValue = 0.0f;
  float m_value = 0.0f;
  float m_min = 0.0f;
  float m_max = 0.0f;
  OLE_COLOR m_frameColor = 0;
  OLE_COLOR m_needle = 0;
  std::string m_caption;
  BOOL m_flag = FALSE;
  double m_ratio = 0.0;
  int16_t m_frameType = 0;
  int16_t m_bevelWidth = 0;
  int16_t m_borderWidth = 0;
  ComPtr<IPicture> m_picture;
  int metafileBevelWidthSeen_ = 0;
  int captionNotifications_ = 0;
  int drawCount_ = 0;
  bool focused_ = false;
};
