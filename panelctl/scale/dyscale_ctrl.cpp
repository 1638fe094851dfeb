/*
 * Defines the DyScale control's class registration, its table of persisted properties and how it
 * turns its members into a ScaleLook for drawing. The property table binds each name to a member,
 * with a default, a validation rule, a help context and a stream slot. The colour and float
 * properties call OnLookChanged to repaint. Look() gathers the members, the stock font and the
 * translated colours into one value. DrawLook and MetafileLook then work from that value alone, so
 * a metafile copy only needs its pixel widths adjusted.
 */
#include "dyscale_ctrl.h"

#include "ctl/control_members.h"
#include "ctlmodule/control_drawing.h"
#include "dyscale_identity.h"
#include "panelctl/nivaro_class.h"
#include "panelctl/scale/scale_constants.h"
#include "panelctl/table_rows.h"

namespace nivaro {

// Built once, on the first call, from the identity, the misc status bits and the stock colour and
// font pages.
const ControlClass& CDyScaleCtrl::Class() {
  static const ControlClass cls =
      NivaroControlClass(kDyScaleIdentity, kPanelMiscStatus, {kStockColorPageClsid, CLSID_StockFontPage});
  return cls;
}

const ControlTable& CDyScaleCtrl::Table() {
  using C = CDyScaleCtrl;
  using enum PropType;
  // The stream numbers, not the listing order, fix where each value sits when persisted:
  // IntegerFigure is listed last but uses slot 4. The validators bound the input, so ScaleNum is
  // at least 2, ShowStep at least 1, and ScaleLength and ScaleWidth lie within 1 to 100. ScaleNum
  // is the default member. Stock Font and ForeColor, the stock methods and the mouse stock events
  // are added after the control's own rows.
  static const ControlTable table(
      JoinRows<ControlMember>({
          {
              MemberProperty<Color>("ScaleColor", &C::m_scaleColor, 0x000000u, &C::OnLookChanged)
                  .Help(kDyScaleHelpLook)
                  .Stream(1),
              MemberProperty<Float>("BaseValue", &C::m_baseValue, 0.0f, &C::OnLookChanged)
                  .Help(kDyScaleHelpNumbers)
                  .Stream(2),
              MemberProperty<Float>("ValueInc", &C::m_valueInc, 25.0f, &C::OnLookChanged)
                  .Help(kDyScaleHelpNumbers)
                  .Stream(3),
              ValidatedProperty<Short>("FloatFigure", &C::m_floatFigure, 1, AtLeast(0))
                  .Help(kDyScaleHelpNumbers)
                  .Stream(5),
              ValidatedProperty<Short>("ScaleNum", &C::m_scaleNum, 3, AtLeast(2))
                  .Help(kDyScaleHelpTicks)
                  .Stream(6)
                  .DefaultMember(),
              ValidatedProperty<Short>("AuxScaleNum", &C::m_auxScaleNum, 1, AtLeast(0))
                  .Help(kDyScaleHelpTicks)
                  .Stream(7),
              ValidatedProperty<Short>("ShowStep", &C::m_showStep, 1, AtLeast(1)).Help(kDyScaleHelpNumbers).Stream(8),
              ValidatedProperty<Short>("ScaleType", &C::m_scaleType, stLine, InRange(stLine, stDot))
                  .Help(kDyScaleHelpKind)
                  .Stream(11)
                  .Enum("ScaleTypeConstants"),
              ValidatedProperty<Short>("ScaleWidth", &C::m_scaleWidth, 30, InRange(1, 100))
                  .Help(kDyScaleHelpExtent)
                  .Stream(10),
              ValidatedProperty<Short>("ShowPosition", &C::m_showPosition, spLeftUp, InRange(spLeftUp, spRightDown))
                  .Help(kDyScaleHelpKind)
                  .Stream(13)
                  .Enum("ShowPositionConstants"),
              ValidatedProperty<Short>("ScaleDirection", &C::m_scaleDirection, sdVert, InRange(sdVert, sdHorz))
                  .Help(kDyScaleHelpKind)
                  .Stream(14)
                  .Enum("ScaleDirectionConstants"),
              ValidatedProperty<Short>("ShowMargin", &C::m_showMargin, 5, AtLeast(0)).Help(kDyScaleHelpLook).Stream(15),
              ValidatedProperty<Short>("ScaleLength", &C::m_scaleLength, 90, InRange(1, 100))
                  .Help(kDyScaleHelpExtent)
                  .Stream(9),
              ValidatedProperty<Short>("ScaleLineWidth", &C::m_scaleLineWidth, 3, AtLeast(1))
                  .Help(kDyScaleHelpLook)
                  .Stream(12),
              ValidatedProperty<Short>("IntegerFigure", &C::m_integerFigure, 0, AtLeast(0))
                  .Help(kDyScaleHelpNumbers)
                  .Stream(4),
          },
          PanelStockProperties({Stock::Font, Stock::ForeColor}),
          PanelStockMethods(),
      }),
      MouseStockEvents());
  return table;
}

// There is no value to remember and no event.
void CDyScaleCtrl::DoPropExchange(CPropExchange& px) { ExchangeNivaroStream(*this, px); }

// Only ScaleColor, BaseValue and ValueInc name this callback in the table.
void CDyScaleCtrl::OnLookChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

ScaleLook CDyScaleCtrl::Look() const {
  // Stays null when the control has no stock font object.
  HFONT font{};
  if (IFont* stock = GetFont()) stock->get_hFont(&font);
  // Every colour passes through TranslateColor, so the drawing receives resolved colours rather
  // than OLE_COLOR values. Back and fore come from the stock colours, and the tick colour comes
  // from ScaleColor.
  return ScaleLook{
      .integerFigure = m_integerFigure,
      .floatFigure = m_floatFigure,
      .scaleNum = m_scaleNum,
      .auxScaleNum = m_auxScaleNum,
      .showStep = m_showStep,
      .scaleLength = m_scaleLength,
      .scaleWidth = m_scaleWidth,
      .scaleLineWidth = m_scaleLineWidth,
      .scaleType = m_scaleType,
      .showPosition = m_showPosition,
      .scaleDirection = m_scaleDirection,
      .showMargin = m_showMargin,
      .back = TranslateColor(GetBackColor()),
      .scale = TranslateColor(m_scaleColor),
      .fore = TranslateColor(GetForeColor()),
      .baseValue = m_baseValue,
      .valueInc = m_valueInc,
      .font = font,
  };
}

// Static, so it depends only on the look it is given and can draw for any target without the
// control.
void CDyScaleCtrl::DrawLook(gdi::DeviceContext& dc, const RECT& r, const ScaleLook& look) { DrawScale(dc, r, look); }

// The pixel widths scale with the target; ScaleLength and ScaleWidth are percentages and keep their values.
ScaleLook CDyScaleCtrl::MetafileLook(ScaleLook look, const RECT& bounds, int32_t controlWidth) {
  // Only scaleLineWidth and showMargin are rescaled, from the control's width to the metafile
  // bounds.
  return WithMetafileWidths(look, bounds, controlWidth, &ScaleLook::scaleLineWidth, &ScaleLook::showMargin);
}

}  // namespace nivaro
