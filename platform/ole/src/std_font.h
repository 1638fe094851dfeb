#pragma once
// The font object behind OleCreateFontIndirect and the font stream loader.
#include <string>
#include <utility>
#include <vector>

#include "font_data.h"
#include "ole/font.h"
#include "stream_persisted_object.h"
#include "table_dispatch_object.h"

namespace ole {

class StdFont final
    : public StreamPersistedObject<
          StdFont, CLSID_StdFont,
          TableDispatchObject<StdFont, IFont, IFontDisp, IPersistStreamInit, IConnectionPointContainer>> {
 public:
  explicit StdFont(FontData state) : state_(std::move(state)) {}
  // The defaults of InitNew: "ＭＳ Ｐゴシック", 9 pt, normal weight, Shift-JIS.
  static FontData DefaultState();
  // A description as the font's state; E_INVALIDARG when a value does not fit.
  static HRESULT StateFromDesc(const FONTDESC& desc, FontData* state);

  // IFont
  HRESULT get_Name(Bstr* name) override;
  HRESULT put_Name(const Bstr& name) override;
  HRESULT get_Size(CY* size) override;
  HRESULT put_Size(CY size) override;
  HRESULT get_Bold(bool* bold) override;
  HRESULT put_Bold(bool bold) override;
  HRESULT get_Italic(bool* italic) override;
  HRESULT put_Italic(bool italic) override;
  HRESULT get_Underline(bool* underline) override;
  HRESULT put_Underline(bool underline) override;
  HRESULT get_Strikethrough(bool* strikethrough) override;
  HRESULT put_Strikethrough(bool strikethrough) override;
  HRESULT get_Weight(int16_t* weight) override;
  HRESULT put_Weight(int16_t weight) override;
  HRESULT get_Charset(int16_t* charset) override;
  HRESULT put_Charset(int16_t charset) override;
  HRESULT get_hFont(HFONT* font) override;
  HRESULT GetHfontForHeight(int32_t pixelHeight, HFONT* font) override;
  HRESULT SetRatio(int32_t cyLogical, int32_t cyHimetric) override;
  HRESULT Clone(IFont** clone) override;
  HRESULT IsEqual(IFont* other) override;

  // What automation reaches (TableDispatchObject serves it).
  static const DispatchTable& Table();

  // IPersistStreamInit (GetClassID and Load: StreamPersistedObject)
  HRESULT IsDirty() override;
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT InitNew() override;
  // Load with the reason for a failure; the font is unchanged when it fails.
  HRESULT LoadFrom(IStream* stream, std::string* error);

  // IConnectionPointContainer
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  const FontData& state() const { return state_; }

 private:
  ~StdFont() override;

  // Takes `next` as the font's state, telling the sinks about every property
  // that differs.
  void Apply(const FontData& next);
  void SetStyle(uint8_t bit, bool on);
  HFONT FontForLogicalHeight(int32_t lfHeight);
  void DropFonts();

  FontData state_;
  int32_t ratioLogical_ = kLogPixels;
  int32_t ratioHimetric_ = 2540;
  bool dirty_ = false;
  // Fonts handed out, by lfHeight; oldest first.
  std::vector<std::pair<int32_t, HFONT>> fonts_;
  ConnectionPoint propertyNotify_{*this, IID_IPropertyNotifySink};
};

}  // namespace ole
