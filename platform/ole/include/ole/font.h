#pragma once
// The standard font object: a face name, a size in points and a style that
// controls keep as their Font property, hand out as drawing-layer fonts and
// save inside their property streams.
#include <cstdint>
#include <string>

#include "com/connection.h"
#include "com/stream.h"
#include "gdi/handles.h"
#include "gdi/types.h"

inline constexpr CLSID CLSID_StdFont = MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");
inline constexpr IID IID_IFont = MakeGuid("{8D17F00F-03B4-4036-A0AA-E74DB75BB7AE}");
inline constexpr IID IID_IFontDisp = MakeGuid("{091DC9DF-98AF-43F2-846D-5968CA00D00A}");

// Currency: a 64-bit count of ten-thousandths (a font size of 9 pt is 90000).
struct CY {
  int64_t int64 = 0;
  friend bool operator==(const CY&, const CY&) = default;
};

// The font's automation members.
enum : DISPID {
  DISPID_FONT_NAME = 0,
  DISPID_FONT_SIZE = 2,
  DISPID_FONT_BOLD = 3,
  DISPID_FONT_ITALIC = 4,
  DISPID_FONT_UNDER = 5,
  DISPID_FONT_STRIKE = 6,
  DISPID_FONT_WEIGHT = 7,
  DISPID_FONT_CHARSET = 8,
};

// What a new font is made from; by default the controls' usual font.
struct FONTDESC {
  std::u16string lpstrName = u"ＭＳ Ｐゴシック";
  CY cySize{90000};
  int16_t sWeight = FW_NORMAL;
  int16_t sCharset = SHIFTJIS_CHARSET;
  bool fItalic = false;
  bool fUnderline = false;
  bool fStrikethrough = false;
};

struct IFont : IUnknown {
  static constexpr const IID& kIid = IID_IFont;
  using Base = IUnknown;

  // A put that changes a property tells the IPropertyNotifySink sinks
  // (OnChanged with the property's DISPID) and drops the handed-out fonts.
  // A value the font cannot hold gives E_INVALIDARG and changes nothing.
  virtual HRESULT get_Name(Bstr* name) = 0;
  virtual HRESULT put_Name(const Bstr& name) = 0;  // at most 255 bytes in code page 932
  virtual HRESULT get_Size(CY* size) = 0;
  virtual HRESULT put_Size(CY size) = 0;  // 0 .. 0x7FFFFFFF ten-thousandths of a point
  // Bold is the weight seen as a flag: true from FW_SEMIBOLD up; a put sets
  // the weight to FW_BOLD or FW_NORMAL.
  virtual HRESULT get_Bold(bool* bold) = 0;
  virtual HRESULT put_Bold(bool bold) = 0;
  virtual HRESULT get_Italic(bool* italic) = 0;
  virtual HRESULT put_Italic(bool italic) = 0;
  virtual HRESULT get_Underline(bool* underline) = 0;
  virtual HRESULT put_Underline(bool underline) = 0;
  virtual HRESULT get_Strikethrough(bool* strikethrough) = 0;
  virtual HRESULT put_Strikethrough(bool strikethrough) = 0;
  virtual HRESULT get_Weight(int16_t* weight) = 0;
  virtual HRESULT put_Weight(int16_t weight) = 0;  // 0 .. 1000
  virtual HRESULT get_Charset(int16_t* charset) = 0;
  virtual HRESULT put_Charset(int16_t charset) = 0;

  // A drawing-layer font of the font's own size: the point size scaled by
  // the ratio of logical units to HIMETRIC (96 pixels per inch unless
  // SetRatio says otherwise), 9 pt giving a character height of 12 pixels.
  // The font object owns the handle: the caller selects it but never deletes
  // it; it stays valid until a property changes or the font is released.
  virtual HRESULT get_hFont(HFONT* font) = 0;
  // The same face and style at a character height of `pixelHeight` pixels
  // (lfHeight = -pixelHeight), owned by the font object as above. The object
  // keeps a few such fonts; asking for many different heights retires the
  // oldest.
  virtual HRESULT GetHfontForHeight(int32_t pixelHeight, HFONT* font) = 0;
  // How many logical units stand for how many HIMETRIC units on the target
  // (a metafile's rectangle, a zoomed container); both must be positive.
  virtual HRESULT SetRatio(int32_t cyLogical, int32_t cyHimetric) = 0;

  // A new font with the same properties and ratio, and no sinks.
  virtual HRESULT Clone(IFont** clone) = 0;
  // S_OK when `other` has the same properties, S_FALSE when not.
  virtual HRESULT IsEqual(IFont* other) = 0;
};

// The font's dispatch interface (Name, Size in points as a double, Bold,
// Italic, Underline, Strikethrough, Weight, Charset). An invalid put raises
// CTL_E_INVALIDPROPERTYVALUE.
struct IFontDisp : IDispatch {
  static constexpr const IID& kIid = IID_IFontDisp;
  using Base = IDispatch;
};

// A new font object (answers IFont, IFontDisp, IDispatch, IPersistStreamInit,
// IConnectionPointContainer). E_INVALIDARG when the description holds a value
// the font cannot hold.
HRESULT OleCreateFontIndirect(const FONTDESC& desc, const IID& iid, void** out);
