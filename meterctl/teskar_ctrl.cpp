/*
 * Implements the meter control. Class and Table describe it once to the framework: identity,
 * pages, properties with defaults and stream slots, and events. The setters validate each put,
 * queue a repaint and mark the control modified, while SetLevel drives the Change, range and limit
 * events through EvaluateLevelZones. Painting gathers every drawn value into a TeskarLook through
 * Look and hands it to the screen or metafile painter. Loading and resetting drop any cursor taken
 * from MouseIcon before that picture is replaced; loading then rebuilds the cursor and resets the
 * previous level.
 */
#include "teskar_ctrl.h"

#include "ctl/control_members.h"
#include "ctlmodule/module_versions.h"
#include "ctlmodule/value_change.h"
#include "level_events.h"
#include "meterctl/draw/teskar_paint.h"
#include "ole/standard_pages.h"
#include "teskar_constants.h"
#include "teskar_identity.h"
#include "width_budget.h"

using ctlmodule::kTeskar;

namespace teskar {

namespace {

// The DISPID passed to BoundPropertyChanged after each Level change; it has to name the same
// member as the Level entry of Table.
constexpr DISPID kLevelDispid = 52;

// Own events, in DISPID order.
enum : DISPID {
  // Counting on from 1, the seven values follow the first seven entries of Table's event list,
  // Change first and InsideRange last.
  kChangeEvent = 1,
  kOverLimitEvent,
  kUnderLimitEvent,
  kInsideLimitEvent,
  kOverRangeEvent,
  kUnderRangeEvent,
  kInsideRangeEvent,
};

// Maps each zone event reported by EvaluateLevelZones to the DISPID FireLevelEvents fires.
DISPID EventDispid(LevelEvent e) {
  switch (e) {
    case LevelEvent::OverLimit: return kOverLimitEvent;
    case LevelEvent::UnderLimit: return kUnderLimitEvent;
    case LevelEvent::InsideLimit: return kInsideLimitEvent;
    case LevelEvent::OverRange: return kOverRangeEvent;
    case LevelEvent::UnderRange: return kUnderRangeEvent;
    case LevelEvent::InsideRange: return kInsideRangeEvent;
  }
  // Reached only for a value outside the six enumerators.
  return kChangeEvent;
}

// Gives a picture object with no image, used for both pictures on reset and for a panel put of
// none.
ComPtr<IPicture> NewEmptyPicture() {
  ComPtr<IPicture> picture;
  CreatePictureFromFileImage({}, IID_IPicture, picture.PutVoid());
  return picture;
}

}  // namespace

// Registers the dispatch and event interface IDs from the control's identity.
CTeskarCtrl::CTeskarCtrl() { InitializeIIDs(kTeskarIdentity.dispatchIid, kTeskarIdentity.eventsIid); }

// m_hCursor is a shared system cursor or belongs to the MouseIcon picture: nothing to destroy.
CTeskarCtrl::~CTeskarCtrl() { ForgetIconCursor(); }

const ControlClass& CTeskarCtrl::Class() {
  // Built on the first call; each later call returns the same description.
  static const ControlClass cls = [] {
    ControlClass c = ctlmodule::IdentifiedClass(kTeskarIdentity);
    c.miscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                   OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_ACTSLIKELABEL | OLEMISC_SETCLIENTSITEFIRST;
    // Appended after the pages the identity already brings: the second page, then the stock font,
    // colour and picture pages.
    c.propertyPages.insert(c.propertyPages.end(),
                           {kTeskarPage2.clsid, CLSID_StockFontPage, CLSID_StockColorPage, CLSID_StockPicturePage});
    c.aboutNote = "Copyright (C) Teskar extended meter";
    c.helpFile = "teskar.hlp";
    c.invalidValueStringId = kTeskarInvalidValueString;
    // Library GUID and version come from the module's shared kTeskar record.
    c.libraryGuid = kTeskar.libraryGuid;
    c.majorVersion = kTeskar.major;
    c.minorVersion = kTeskar.minor;
    return c;
  }();
  return cls;
}

const ControlTable& CTeskarCtrl::Table() {
  using C = CTeskarCtrl;
  using enum PropType;
  // Request-edit plus bindable, shared by Level and most stock properties; Font gets bindable
  // alone.
  constexpr uint32_t kBound = FUNCFLAG_FBINDABLE | FUNCFLAG_FREQUESTEDIT;
  // These locals and look are read only while the static table below is built on the first call.
  const ParamDesc prev{"PrevLevel", VT_R8};
  const ParamDesc pass{"PassFlag", VT_I2};
  // Plain drawn properties repaint and mark the control modified on change. The two limit flags
  // only mark it, since Look passes neither flag to the painter.
  auto look = &C::OnDrawnPropertyChanged;
  // List order and Stream numbers differ: MiddleLabel, listed after ShowHiBelt's 46, takes 22, and
  // GreaterThanHi takes 48 before LessThanLo's 49. MousePointer2, a view of MousePointer through
  // GetMousePointer2 and SetMousePointer2, has no member and no Stream.
  static const ControlTable table(
      {
          MemberProperty<Color>("BorderColor", &C::m_borderColor, 0xC0C0C0u, look).Help(kHelpBorderColor).Stream(5),
          MemberProperty<Color>("PanelColor", &C::m_panelColor, 0x000000u, look).Help(kHelpPanelColor).Stream(7),
          MemberProperty<Bool>("ShowScaleValue", &C::m_showScaleValue, TRUE, look).Help(kHelpShowScaleValue).Stream(17),
          MemberProperty<Short>("MinPosition", &C::m_minPosition, 225, look).Help(kHelpPositions).Stream(15),
          MemberProperty<Short>("MaxPosition", &C::m_maxPosition, -45, look).Help(kHelpPositions).Stream(16),
          MemberProperty<String>("MinLabel", &C::m_minLabel, "", look).Help(kHelpLabels).Stream(20),
          MemberProperty<String>("MaxLabel", &C::m_maxLabel, "", look).Help(kHelpLabels).Stream(21),
          MemberProperty<String>("LoLimitLabel", &C::m_loLimitLabel, "", look).Help(kHelpLabels).Stream(23),
          MemberProperty<String>("HiLimitLabel", &C::m_hiLimitLabel, "", look).Help(kHelpLabels).Stream(24),
          MemberProperty<String>("TitleLabel", &C::m_titleLabel, "", look).Help(kHelpTitleLabels).Stream(25),
          MemberProperty<String>("UnitLabel", &C::m_unitLabel, "", look).Help(kHelpTitleLabels).Stream(26),
          MemberProperty<Color>("JointColor", &C::m_jointColor, 0xC0C0C0u, look).Help(kHelpJointColor).Stream(29),
          MemberProperty<Color>("LoColor", &C::m_loColor, 0x00FFFFu, look).Help(kHelpBeltColors).Stream(32),
          MemberProperty<Color>("MiddleColor", &C::m_middleColor, 0x00FF00u, look).Help(kHelpBeltColors).Stream(33),
          MemberProperty<Color>("HiColor", &C::m_hiColor, 0x0000FFu, look).Help(kHelpBeltColors).Stream(34),
          MemberProperty<Color>("ScaleColor", &C::m_scaleColor, 0xFFFFFFu, look).Help(kHelpScaleColor).Stream(38),
          MemberProperty<Color>("ScaleValueColor", &C::m_scaleValueColor, 0xFFFFFFu, look)
              .Help(kHelpScaleValueColor)
              .Stream(39),
          MemberProperty<Color>("LabelColor", &C::m_labelColor, 0xFFFFFFu, look).Help(kHelpLabelColor).Stream(40),
          MemberProperty<Bool>("ShowLoBelt", &C::m_showLoBelt, TRUE, look).Help(kHelpShowBelts).Stream(44),
          MemberProperty<Bool>("ShowMiddleBelt", &C::m_showMiddleBelt, TRUE, look).Help(kHelpShowBelts).Stream(45),
          MemberProperty<Bool>("ShowHiBelt", &C::m_showHiBelt, TRUE, look).Help(kHelpShowBelts).Stream(46),
          MemberProperty<String>("MiddleLabel", &C::m_middleLabel, "", look).Help(kHelpLabels).Stream(22),
          MemberProperty<Color>("NeedleColor", &C::m_needleColor, 0x0000FFu, look).Help(kHelpNeedleColor).Stream(43),
          MemberProperty<Bool>("LessThanLo", &C::m_lessThanLo, FALSE, &C::OnLimitFlagChanged)
              .Help(kHelpLimitFlags)
              .Stream(49),
          MemberProperty<Bool>("GreaterThanHi", &C::m_greaterThanHi, FALSE, &C::OnLimitFlagChanged)
              .Help(kHelpLimitFlags)
              .Stream(48),
          MemberProperty<Double>("HiLimit", &C::m_hiLimit, 0.7, look).Help(kHelpLimits).Stream(13),
          MemberProperty<Double>("LoLimit", &C::m_loLimit, 0.3, look).Help(kHelpLimits).Stream(12),
          MemberProperty<Double>("Min", &C::m_min, 0.0, look).Help(kHelpRange).Stream(10),
          MemberProperty<Double>("Max", &C::m_max, 1.0, look).Help(kHelpRange).Stream(11),
          GetSetProperty<Short>("FrameType", &C::m_frameType, 1, &C::SetFrameType)
              .Help(kHelpFrameType)
              .Stream(1)
              .Enum("FrameTypeConstants"),
          GetSetProperty<Short>("BevelOuterWidth", &C::m_bevelOuterWidth, 500, &C::SetBevelOuterWidth)
              .Help(kHelpFrameWidths)
              .Stream(2),
          GetSetProperty<Short>("BevelInnerWidth", &C::m_bevelInnerWidth, 500, &C::SetBevelInnerWidth)
              .Help(kHelpFrameWidths)
              .Stream(3),
          GetSetProperty<Short>("BorderWidth", &C::m_borderWidth, 500, &C::SetBorderWidth)
              .Help(kHelpFrameWidths)
              .Stream(4),
          GetSetProperty<Short>("MeterType", &C::m_meterType, 0, &C::SetMeterType)
              .Help(kHelpMeterType)
              .Stream(6)
              .Enum("MeterTypeConstants"),
          GetSetProperty<Picture>("PanelPicture", &C::m_panelPicture, {}, &C::SetPanelPicture)
              .Help(kHelpPanelPicture)
              .Stream(8),
          GetSetProperty<Short>("NeedleLength", &C::m_needleLength, 80, &C::SetNeedleLength)
              .Help(kHelpNeedleLength)
              .Stream(14),
          GetSetProperty<Short>("IntegerFigure", &C::m_integerFigure, 0, &C::SetIntegerFigure)
              .Help(kHelpFigures)
              .Stream(18),
          GetSetProperty<Short>("JointSize", &C::m_jointSize, 20, &C::SetJointSize).Help(kHelpJointSize).Stream(27),
          GetSetProperty<Short>("JointBevelWidth", &C::m_jointBevelWidth, 1000, &C::SetJointBevelWidth)
              .Help(kHelpJointBevelWidth)
              .Stream(28),
          GetSetProperty<Short>("ScaleDivision", &C::m_scaleDivision, 5, &C::SetScaleDivision)
              .Help(kHelpScaleDivision)
              .Stream(30),
          GetSetProperty<Short>("AuxScaleDivision", &C::m_auxScaleDivision, 2, &C::SetAuxScaleDivision)
              .Help(kHelpScaleDivision)
              .Stream(31),
          GetSetProperty<Short>("ScaleLength", &C::m_scaleLength, 15, &C::SetScaleLength)
              .Help(kHelpScaleLength)
              .Stream(35),
          GetSetProperty<Short>("BeltSize", &C::m_beltSize, 25, &C::SetBeltSize).Help(kHelpBeltSize).Stream(36),
          GetSetProperty<Short>("ScaleLineWidth", &C::m_scaleLineWidth, 100, &C::SetScaleLineWidth)
              .Help(kHelpScaleLineWidth)
              .Stream(37),
          GetSetProperty<Short>("NeedleWidth", &C::m_needleWidth, 100, &C::SetNeedleWidth)
              .Help(kHelpNeedleWidth)
              .Stream(41),
          GetSetProperty<Short>("NeedleType", &C::m_needleType, 0, &C::SetNeedleType)
              .Help(kHelpNeedleType)
              .Stream(42)
              .Enum("NeedleTypeConstants"),
          GetSetProperty<Short>("FloatFigure", &C::m_floatFigure, 1, &C::SetFloatFigure).Help(kHelpFigures).Stream(19),
          GetSetProperty<Short>("PanelPictureMode", &C::m_panelPictureMode, 0, &C::SetPanelPictureMode)
              .Help(kHelpPanelPictureMode)
              .Stream(47)
              .Enum("PictureModeConstants"),
          GetSetProperty<Picture>("MouseIcon", &C::m_mouseIcon, {}, &C::SetMouseIcon).Help(kHelpMouseIcon).Stream(50),
          GetSetProperty<Short>("MousePointer", &C::m_mousePointer, mpDefault, &C::SetMousePointer)
              .Help(kHelpMousePointer)
              .Stream(51)
              .Enum("MousePointerConstants"),
          GetSetProperty<Short>("MousePointer2", &C::GetMousePointer2, &C::SetMousePointer2).Hidden(),
          GetSetProperty<Double>("Level", &C::m_level, 0.0, &C::SetLevel)
              .Help(kHelpLevel)
              .Stream(9)
              .DefaultMember(DefaultEntry::Plain)
              .Bindable(kBound | FUNCFLAG_FDISPLAYBIND | FUNCFLAG_FDEFAULTBIND),
          StockProperty(Stock::Appearance).Bindable(kBound),
          StockProperty(Stock::BackColor).Bindable(kBound),
          StockProperty(Stock::BorderStyle).Bindable(kBound),
          StockProperty(Stock::Enabled).Bindable(kBound),
          StockProperty(Stock::Font).Bindable(FUNCFLAG_FBINDABLE),
          StockProperty(Stock::hWnd),
          StockMethod(Stock::DoClick),
          StockMethod(Stock::Refresh),
          StockMethod(Stock::AboutBox),
      },
      {
          ControlEvent("Change", {prev}).Help(kHelpChange),
          ControlEvent("OverLimit", {prev}).Help(kHelpLimitEvents),
          ControlEvent("UnderLimit", {prev}).Help(kHelpLimitEvents),
          ControlEvent("InsideLimit", {prev, pass}).Help(kHelpLimitEvents),
          ControlEvent("OverRange", {prev}).Help(kHelpRangeEvents),
          ControlEvent("UnderRange", {prev}).Help(kHelpRangeEvents),
          ControlEvent("InsideRange", {prev, pass}).Help(kHelpRangeEvents),
          StockEvent(Stock::Click),
          StockEvent(Stock::DblClick),
          StockEvent(Stock::MouseDown),
          StockEvent(Stock::MouseMove),
          StockEvent(Stock::MouseUp),
          StockEvent(Stock::Error),
      });
  // In the event list only InsideLimit and InsideRange take the PassFlag parameter, matching the
  // two arguments FireLevelEvents passes to them.
  return table;
}

void CTeskarCtrl::DoPropExchange(CPropExchange& px) {
  // The stream version goes first, then the stock properties through the base class, then this
  // control's own properties.
  ExchangeVersion(px, kTeskar.StreamVersion());
  COleControl::DoPropExchange(px);
  // Loading replaces the MouseIcon picture: a cursor taken from it goes first.
  if (px.IsLoading()) ForgetIconCursor();
  ExchangeOwnProperties(px);
  if (px.IsLoading()) {
    // The next Level put compares against the loaded level, so its events describe a move from
    // that level, not from the level before loading.
    m_prevLevel = m_level;
    // Rebuilds the cursor from the loaded MousePointer and MouseIcon; in design mode UpdateCursor
    // leaves it as it is.
    UpdateCursor();
  }
}

void CTeskarCtrl::OnResetState() {
  // Base reset first; the cursor taken from the old icon is dropped before both pictures are
  // replaced by empty ones.
  COleControl::OnResetState();
  ForgetIconCursor();
  m_panelPicture = NewEmptyPicture();
  m_mouseIcon = NewEmptyPicture();
}

// Shared change handler of the plain drawn properties: queue a repaint, then mark the control
// modified.
void CTeskarCtrl::OnDrawnPropertyChanged() {
  InvalidateControl();
  SetModifiedFlag();
}

// The limit flags change only which events fire, so there is nothing to repaint.
void CTeskarCtrl::OnLimitFlagChanged() { SetModifiedFlag(); }

// --- validated properties ----------------------------------------------------------

void CTeskarCtrl::StoreValidated(int16_t& member, int16_t v) {
  // Stores without comparing with the old value, so putting the current value again still repaints
  // and marks the control modified. Each caller checks the range and throws before reaching here.
  member = v;
  InvalidateControl();
  SetModifiedFlag();
}

namespace {
// The accepted values of a validated short, as passed.
bool Within(int16_t v, int16_t low, int16_t high) { return v >= low && v <= high; }
}  // namespace

void CTeskarCtrl::SetFrameType(int16_t v) {
  // 0 to 4, the five FrameTypeConstants; Within counts both ends, so 4 is accepted and 5 refused.
  if (!Within(v, 0, 4)) ThrowInvalidPropertyValue(kHelpFrameType);
  StoreValidated(m_frameType, v);
}

void CTeskarCtrl::SetFrameWidth(int16_t& member, int16_t v, int16_t& firstCut, int16_t& secondCut) {
  // The new width is first checked alone against kFrameWidthBudget. ApplyWidthBudget then gets the
  // other two widths by reference and may change them before the new width is stored.
  if (!Within(v, 0, kFrameWidthBudget)) ThrowInvalidPropertyValue(kHelpFrameWidths);
  ApplyWidthBudget(v, firstCut, secondCut);
  StoreValidated(member, v);
}

// Each width passes the other two in its own order: outer passes inner then border, inner passes
// border then outer, border passes inner then outer.
void CTeskarCtrl::SetBevelOuterWidth(int16_t v) {
  SetFrameWidth(m_bevelOuterWidth, v, m_bevelInnerWidth, m_borderWidth);
}
void CTeskarCtrl::SetBevelInnerWidth(int16_t v) {
  SetFrameWidth(m_bevelInnerWidth, v, m_borderWidth, m_bevelOuterWidth);
}
void CTeskarCtrl::SetBorderWidth(int16_t v) { SetFrameWidth(m_borderWidth, v, m_bevelInnerWidth, m_bevelOuterWidth); }

void CTeskarCtrl::SetMeterType(int16_t v) {
  if (!Within(v, 0, 1)) ThrowInvalidPropertyValue(kHelpMeterType);
  StoreValidated(m_meterType, v);
}
void CTeskarCtrl::SetNeedleLength(int16_t v) {
  if (!Within(v, 0, 10000)) ThrowInvalidPropertyValue(kHelpNeedleLength);
  StoreValidated(m_needleLength, v);
}
// The figure counts refuse only negative values; nothing here bounds them from above.
void CTeskarCtrl::SetIntegerFigure(int16_t v) {
  if (v < 0) ThrowInvalidPropertyValue(kHelpFigures);
  StoreValidated(m_integerFigure, v);
}
void CTeskarCtrl::SetFloatFigure(int16_t v) {
  if (v < 0) ThrowInvalidPropertyValue(kHelpFigures);
  StoreValidated(m_floatFigure, v);
}
void CTeskarCtrl::SetJointSize(int16_t v) {
  if (!Within(v, 0, 100)) ThrowInvalidPropertyValue(kHelpJointSize);
  StoreValidated(m_jointSize, v);
}
void CTeskarCtrl::SetJointBevelWidth(int16_t v) {
  if (!Within(v, 0, 10000)) ThrowInvalidPropertyValue(kHelpJointBevelWidth);
  StoreValidated(m_jointBevelWidth, v);
}
// Both divisions need at least 1; zero and negative values are refused.
void CTeskarCtrl::SetScaleDivision(int16_t v) {
  if (v < 1) ThrowInvalidPropertyValue(kHelpScaleDivision);
  StoreValidated(m_scaleDivision, v);
}
void CTeskarCtrl::SetAuxScaleDivision(int16_t v) {
  if (v < 1) ThrowInvalidPropertyValue(kHelpScaleDivision);
  StoreValidated(m_auxScaleDivision, v);
}
void CTeskarCtrl::SetScaleLength(int16_t v) {
  if (!Within(v, 0, 100)) ThrowInvalidPropertyValue(kHelpScaleLength);
  StoreValidated(m_scaleLength, v);
}
void CTeskarCtrl::SetBeltSize(int16_t v) {
  if (!Within(v, 0, 100)) ThrowInvalidPropertyValue(kHelpBeltSize);
  StoreValidated(m_beltSize, v);
}
void CTeskarCtrl::SetScaleLineWidth(int16_t v) {
  if (!Within(v, 0, 10000)) ThrowInvalidPropertyValue(kHelpScaleLineWidth);
  StoreValidated(m_scaleLineWidth, v);
}
void CTeskarCtrl::SetNeedleWidth(int16_t v) {
  if (!Within(v, 0, 10000)) ThrowInvalidPropertyValue(kHelpNeedleWidth);
  StoreValidated(m_needleWidth, v);
}
void CTeskarCtrl::SetNeedleType(int16_t v) {
  if (!Within(v, 0, 1)) ThrowInvalidPropertyValue(kHelpNeedleType);
  StoreValidated(m_needleType, v);
}
// 0 to 9, the ten PictureModeConstants.
void CTeskarCtrl::SetPanelPictureMode(int16_t v) {
  if (!Within(v, 0, 9)) ThrowInvalidPropertyValue(kHelpPanelPictureMode);
  StoreValidated(m_panelPictureMode, v);
}

// The panel always holds a picture object: none becomes an empty one.
void CTeskarCtrl::SetPanelPicture(ComPtr<IPicture> picture) {
  m_panelPicture = picture ? std::move(picture) : NewEmptyPicture();
  InvalidateControl();
  SetModifiedFlag();
}

// --- the level ---------------------------------------------------------------------

void CTeskarCtrl::SetLevel(double v) {
  // A put that IsValueChange does not count as a change returns here, with no repaint, no modified
  // flag, no events and no bound notification.
  if (!ctlmodule::IsValueChange(m_level, v)) return;
  m_level = v;
  InvalidateControl();
  SetModifiedFlag();
  // Events fire after the new level is stored and the repaint queued, so handlers reading Level
  // see the new value. The bound notification comes only after every handler has returned.
  FireLevelEvents();
  BoundPropertyChanged(kLevelDispid);
}

// Handlers run inside; one that puts Level re-enters and completes its own
// evaluation before this one goes on with the values it read.
void CTeskarCtrl::FireLevelEvents() {
  // Change fires only when the level differs from the previous one. A NaN previous level, as after
  // a stream brought one, differs from every level, so Change then fires.
  if (m_prevLevel != m_level) {
    const Variant args[] = {Variant(m_prevLevel)};
    FireEvent(kChangeEvent, args);
  }
  // The frame is read once, before any zone event, so a handler that changes Min, Max, the limits
  // or their flags affects only later evaluations. With the defaults 0..1 and limits 0.3..0.7,
  // PrevLevel 1.5 moving to Level 0.2 fires InsideRange with PassFlag 2, then InsideLimit with 2,
  // then UnderLimit.
  const LevelFrame frame{.min = m_min,
                         .max = m_max,
                         .loLimit = m_loLimit,
                         .hiLimit = m_hiLimit,
                         .level = m_level,
                         .prevLevel = m_prevLevel,
                         .lessThanLo = m_lessThanLo != FALSE,
                         .greaterThanHi = m_greaterThanHi != FALSE};
  EvaluateLevelZones(frame, [this](LevelEvent e, int16_t passFlag) {
    // PrevLevel as it is when the event fires (a handler may have moved it).
    const bool inside = e == LevelEvent::InsideLimit || e == LevelEvent::InsideRange;
    const Variant args[] = {Variant(m_prevLevel), Variant(passFlag)};
    // Only the inside events take the PassFlag; the others get a one-element span, so their
    // passFlag of 0 is never sent.
    FireEvent(EventDispid(e), std::span<const Variant>(args, inside ? 2 : 1));
  });
  // Set after all events. After a handler's nested put, both the inner call and this one store the
  // latest level, and the next put is judged from it.
  m_prevLevel = m_level;
}

// --- drawing -----------------------------------------------------------------------

TeskarLook CTeskarCtrl::Look() const {
  // The font handle stays null when the control has no stock font object.
  HFONT font{};
  if (IFont* stock = GetFont()) stock->get_hFont(&font);
  // Colours go through TranslateColor here, so the painter gets resolved colours. The panel
  // picture is passed as a raw pointer still owned by m_panelPicture.
  return TeskarLook{
      .frameType = m_frameType,
      .bevelOuterWidth = m_bevelOuterWidth,
      .bevelInnerWidth = m_bevelInnerWidth,
      .borderWidth = m_borderWidth,
      .borderColor = TranslateColor(m_borderColor),
      .meterType = m_meterType,
      .backColor = TranslateColor(GetBackColor()),
      .panelColor = TranslateColor(m_panelColor),
      .panelPicture = m_panelPicture.Get(),
      .panelPictureMode = m_panelPictureMode,
      .level = m_level,
      .min = m_min,
      .max = m_max,
      .loLimit = m_loLimit,
      .hiLimit = m_hiLimit,
      .needleLength = m_needleLength,
      .minPosition = m_minPosition,
      .maxPosition = m_maxPosition,
      .showScaleValue = m_showScaleValue != FALSE,
      .integerFigure = m_integerFigure,
      .floatFigure = m_floatFigure,
      .scaleDivision = m_scaleDivision,
      .auxScaleDivision = m_auxScaleDivision,
      .scaleLength = m_scaleLength,
      .scaleLineWidth = m_scaleLineWidth,
      .scaleColor = TranslateColor(m_scaleColor),
      .scaleValueColor = TranslateColor(m_scaleValueColor),
      .minLabel = m_minLabel,
      .maxLabel = m_maxLabel,
      .middleLabel = m_middleLabel,
      .loLimitLabel = m_loLimitLabel,
      .hiLimitLabel = m_hiLimitLabel,
      .titleLabel = m_titleLabel,
      .unitLabel = m_unitLabel,
      .labelColor = TranslateColor(m_labelColor),
      .beltSize = m_beltSize,
      .loColor = TranslateColor(m_loColor),
      .middleColor = TranslateColor(m_middleColor),
      .hiColor = TranslateColor(m_hiColor),
      .showLoBelt = m_showLoBelt != FALSE,
      .showMiddleBelt = m_showMiddleBelt != FALSE,
      .showHiBelt = m_showHiBelt != FALSE,
      .needleWidth = m_needleWidth,
      .needleType = m_needleType,
      .needleColor = TranslateColor(m_needleColor),
      .jointSize = m_jointSize,
      .jointBevelWidth = m_jointBevelWidth,
      .jointColor = TranslateColor(m_jointColor),
      .font = font,
  };
}

void CTeskarCtrl::OnDraw(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid) {
  // Keeps the palette the screen painter returns.
  m_hPanelPalette = PaintTeskarScreen(dc, bounds, invalid, Look());
}

void CTeskarCtrl::OnDrawMetafile(gdi::DeviceContext& dc, const RECT& bounds) {
  int32_t cx = 0, cy = 0;
  // The control's own extent is passed to the painter alongside the metafile bounds.
  GetControlSize(&cx, &cy);
  // The flag is set only for the time of the metafile paint.
  m_bMetafileDraw = TRUE;
  // The font is fetched again through this callback each time the painter asks for it, not taken
  // from the look.
  PaintTeskarMetafile(dc, bounds, cx, cy, Look(), [this](gdi::DeviceContext&) {
    HFONT font{};
    if (IFont* stock = GetFont()) stock->get_hFont(&font);
    return font;
  });
  m_bMetafileDraw = FALSE;
}

// --- messages ----------------------------------------------------------------------

LRESULT CTeskarCtrl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return TRUE;  // every paint covers the whole control
    // Applies the cursor that UpdateCursor chose.
    case WM_SETCURSOR: return OnSetCursor(hwnd, wParam, lParam);
    default: return COleControl::WindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace teskar
