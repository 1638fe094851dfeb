#pragma once
// Teskar: the extended analog meter. Its value, Level, is shown by a needle
// on a rectangular or an elliptic dial with ticks, numbers or labels, three
// coloured belts, a title and a unit, on a panel colour or picture inside a
// frame of two bevels and a flat border. Each change of Level fires Change
// and the range and limit events of the zones it left and entered; the
// pointer over the control is the framework's, a system cursor or an icon.
#include <string>

#include "ctl/ole_control.h"
#include "meterctl/draw/teskar_look.h"
#include "ole/picture.h"

namespace teskar {

class CTeskarCtrl final : public COleControl {
 public:
  CTeskarCtrl();
  ~CTeskarCtrl() override;

  static const ControlClass& Class();
  static const ControlTable& Table();
  const ControlClass& GetControlClass() const override { return Class(); }
  const ControlTable& GetControlTable() const override { return Table(); }

  void DoPropExchange(CPropExchange& px) override;
  void OnResetState() override;
  void OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) override;
  void OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) override;
  LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Everything the painting reads, colours translated, the stock font realised for the screen.
  TeskarLook Look() const;

  // Set functions of the validated properties: no equal-value test.
  void SetFrameType(int16_t v);
  void SetBevelOuterWidth(int16_t v);
  void SetBevelInnerWidth(int16_t v);
  void SetBorderWidth(int16_t v);
  void SetMeterType(int16_t v);
  void SetNeedleLength(int16_t v);
  void SetIntegerFigure(int16_t v);
  void SetFloatFigure(int16_t v);
  void SetJointSize(int16_t v);
  void SetJointBevelWidth(int16_t v);
  void SetScaleDivision(int16_t v);
  void SetAuxScaleDivision(int16_t v);
  void SetScaleLength(int16_t v);
  void SetBeltSize(int16_t v);
  void SetScaleLineWidth(int16_t v);
  void SetNeedleWidth(int16_t v);
  void SetNeedleType(int16_t v);
  void SetPanelPictureMode(int16_t v);
  void SetPanelPicture(ComPtr<IPicture> picture);
  void SetLevel(double v);

  // The pointer side.
  void SetMouseIcon(ComPtr<IPicture> picture);
  void SetMousePointer(int16_t v);
  int16_t GetMousePointer2() const;
  void SetMousePointer2(int16_t v);
  // Chooses m_hCursor from MousePointer and MouseIcon (user mode only).
  void UpdateCursor();
  // WM_SETCURSOR: true when the message is handled.
  LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam);

  // What the tests look at besides automation.
  double PrevLevel() const { return m_prevLevel; }
  HCURSOR Cursor() const { return m_hCursor; }
  HPALETTE PanelPalette() const { return m_hPanelPalette; }
  IPicture* PanelPicture() const { return m_panelPicture.Get(); }
  IPicture* MouseIcon() const { return m_mouseIcon.Get(); }

 private:
  void FireLevelEvents();
  // Member notifications.
  void OnDrawnPropertyChanged();  // repaint and mark modified
  void OnLimitFlagChanged();      // mark modified only: the flags are not drawn
  // Store an accepted validated value, repaint, mark modified.
  void StoreValidated(int16_t& member, int16_t v);
  // The three frame widths share one budget.
  void SetFrameWidth(int16_t& member, int16_t v, int16_t& firstCut, int16_t& secondCut);
  // Drops a cursor taken from the MouseIcon picture before that picture goes.
  void ForgetIconCursor();

  int16_t m_frameType = 0;
  int16_t m_bevelOuterWidth = 0;
  int16_t m_bevelInnerWidth = 0;
  int16_t m_borderWidth = 0;
  int16_t m_meterType = 0;
  ComPtr<IPicture> m_panelPicture;
  double m_level = 0.0;
  int16_t m_needleLength = 0;
  int16_t m_integerFigure = 0;
  int16_t m_floatFigure = 0;
  int16_t m_jointSize = 0;
  int16_t m_jointBevelWidth = 0;
  int16_t m_scaleDivision = 0;
  int16_t m_auxScaleDivision = 0;
  int16_t m_scaleLength = 0;
  int16_t m_beltSize = 0;
  int16_t m_scaleLineWidth = 0;
  int16_t m_needleWidth = 0;
  int16_t m_needleType = 0;
  int16_t m_panelPictureMode = 0;
  ComPtr<IPicture> m_mouseIcon;
  int16_t m_mousePointer = 0;
  HPALETTE m_hPanelPalette{};
  double m_prevLevel = 0.0;
  HCURSOR m_hCursor{};
  bool m_cursorFromIcon = false;  // m_hCursor belongs to the MouseIcon picture
  BOOL m_bMetafileDraw = FALSE;
  OLE_COLOR m_borderColor = 0;
  OLE_COLOR m_panelColor = 0;
  BOOL m_showScaleValue = FALSE;
  int16_t m_minPosition = 0;
  int16_t m_maxPosition = 0;
  std::string m_minLabel, m_maxLabel, m_loLimitLabel, m_hiLimitLabel;
  std::string m_titleLabel, m_unitLabel;
  OLE_COLOR m_jointColor = 0;
  OLE_COLOR m_loColor = 0;
  OLE_COLOR m_middleColor = 0;
  OLE_COLOR m_hiColor = 0;
  OLE_COLOR m_scaleColor = 0;
  OLE_COLOR m_scaleValueColor = 0;
  OLE_COLOR m_labelColor = 0;
  BOOL m_showLoBelt = FALSE;
  BOOL m_showMiddleBelt = FALSE;
  BOOL m_showHiBelt = FALSE;
  std::string m_middleLabel;
  OLE_COLOR m_needleColor = 0;
  BOOL m_lessThanLo = FALSE;
  BOOL m_greaterThanHi = FALSE;
  double m_hiLimit = 0.0;
  double m_loLimit = 0.0;
  double m_min = 0.0;
  double m_max = 0.0;
};

}  // namespace teskar
