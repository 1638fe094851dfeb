/*
 * Implements the standard font object on a single FontData state. Properties are reached through
 * the IFont-style get/put methods or through a dispatch table that wraps them. Every change goes
 * through Apply, which marks the font dirty, deletes cached drawing fonts and notifies property
 * sinks for each property that differs. Drawing fonts are created on demand per logical height and
 * cached in a small FIFO. Stream persistence and OleCreateFontIndirect fill the same state from a
 * stream or from a FONTDESC.
 */
#include "std_font.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "gdi/objects.h"

namespace ole {
namespace {

// Weights are accepted from 0 to 1000 in every setter and in StateFromDesc.
constexpr int16_t kMaxWeight = 1000;
// Sizes are CY values, ten-thousandths of a point, so the cap is 214748.3647 points.
constexpr int64_t kMaxSize = std::numeric_limits<int32_t>::max();
constexpr size_t kMaxFaceBytes = 255;    // the length byte of the stream
// Once eight heights are cached, the oldest handle is deleted to make room for the next.
constexpr size_t kFontsKept = 8;         // handed-out heights kept alive at once
constexpr double kMaxPixelHeight = 1e5;  // far above any font the drawing layer makes
// 2540 HIMETRIC per inch over 72 points per inch, about 35.28 HIMETRIC per point.
constexpr double kHimetricPerPoint = 2540.0 / 72.0;

// Bold means a weight of 600 or more, so 550 reads as not bold and 600 as bold.
bool IsBold(int16_t weight) { return weight >= FW_SEMIBOLD; }

const char* const kInvalidValue = "プロパティの値が正しくありません";

// A put through dispatch that the font refuses: an automation error.
void ThrowIfFailed(HRESULT hr) {
  // Any failure code, whatever its cause, reaches the dispatch caller as
  // CTL_E_INVALIDPROPERTYVALUE.
  if (FAILED(hr)) throw DispatchException(CTL_E_INVALIDPROPERTYVALUE, Bstr::FromUtf8(kInvalidValue));
}

// A boolean property of the font: get and put through the interface's pair.
DispatchMember FlagMember(const char* name, DISPID id, HRESULT (StdFont::*get)(bool*), HRESULT (StdFont::*put)(bool)) {
  // The getter ignores the method's HRESULT and returns false if nothing was written. The setter
  // coerces the Variant to bool before calling the put method.
  return PropertyMember<StdFont>(
      Describe(name, id, VT_BOOL),
      [get](StdFont& f) {
        bool on = false;
        (f.*get)(&on);
        return Variant(on);
      },
      [put](StdFont& f, const Variant& v) {
        bool on = false;
        ReadCoerced(v, on);
        ThrowIfFailed((f.*put)(on));
      });
}

// Same pattern as FlagMember for 16-bit integers; a refused put, such as a weight of 2000, becomes
// the automation error.
DispatchMember ShortMember(const char* name, DISPID id, HRESULT (StdFont::*get)(int16_t*),
                           HRESULT (StdFont::*put)(int16_t)) {
  return PropertyMember<StdFont>(
      Describe(name, id, VT_I2),
      [get](StdFont& f) {
        int16_t value = 0;
        (f.*get)(&value);
        return Variant(value);
      },
      [put](StdFont& f, const Variant& v) {
        int16_t value = 0;
        ReadCoerced(v, value);
        ThrowIfFailed((f.*put)(value));
      });
}

}  // namespace

FontData StdFont::DefaultState() {
  FontData d;
  d.charset = SHIFTJIS_CHARSET;
  d.weight = FW_NORMAL;
  // 90000 ten-thousandths of a point is 9 points.
  d.size = 90000;
  d.faceName = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ Ｐゴシック
  return d;
}

// *state is written only after every check passes. The face must be at most 255 CP932 bytes, the
// size from 0 to INT32_MAX, and the weight from 0 to 1000; the charset is taken as given.
HRESULT StdFont::StateFromDesc(const FONTDESC& desc, FontData* state) {
  FontData d;
  d.faceName = Bstr(desc.lpstrName).ToCp932();
  if (d.faceName.size() > kMaxFaceBytes || desc.cySize.int64 < 0 || desc.cySize.int64 > kMaxSize || desc.sWeight < 0 ||
      desc.sWeight > kMaxWeight)
    return E_INVALIDARG;
  d.size = static_cast<uint32_t>(desc.cySize.int64);
  d.weight = desc.sWeight;
  d.charset = desc.sCharset;
  d.styleFlags = static_cast<uint8_t>((desc.fItalic ? kStyleItalic : 0) | (desc.fUnderline ? kStyleUnderline : 0) |
                                      (desc.fStrikethrough ? kStyleStrikethrough : 0));
  *state = std::move(d);
  return S_OK;
}

StdFont::~StdFont() {
  propertyNotify_.UnadviseAll();
  DropFonts();
}

const DispatchTable& StdFont::Table() {
  static const DispatchTable table({
      PropertyMember<StdFont>(
          Describe("Name", DISPID_FONT_NAME, VT_BSTR),
          [](StdFont& f) { return Variant(Bstr::FromCp932(f.state_.faceName)); },
          [](StdFont& f, const Variant& v) { ThrowIfFailed(f.put_Name(v.Str())); }),
      // Points as a double: ten-thousandths are exact in it.
      PropertyMember<StdFont>(
          Describe("Size", DISPID_FONT_SIZE, VT_R8),
          [](StdFont& f) { return Variant(static_cast<double>(f.state_.size) / 10000.0); },
          [](StdFont& f, const Variant& v) {
            // The negated test also rejects NaN. For example, 12.5 points is stored as 125000.
            double points = v.R8();
            if (!(points >= 0.0 && points * 10000.0 <= static_cast<double>(kMaxSize))) ThrowIfFailed(E_INVALIDARG);
            ThrowIfFailed(f.put_Size(CY{TruncToInt(std::round(points * 10000.0))}));
          }),
      FlagMember("Bold", DISPID_FONT_BOLD, &StdFont::get_Bold, &StdFont::put_Bold),
      FlagMember("Italic", DISPID_FONT_ITALIC, &StdFont::get_Italic, &StdFont::put_Italic),
      FlagMember("Underline", DISPID_FONT_UNDER, &StdFont::get_Underline, &StdFont::put_Underline),
      FlagMember("Strikethrough", DISPID_FONT_STRIKE, &StdFont::get_Strikethrough, &StdFont::put_Strikethrough),
      ShortMember("Weight", DISPID_FONT_WEIGHT, &StdFont::get_Weight, &StdFont::put_Weight),
      ShortMember("Charset", DISPID_FONT_CHARSET, &StdFont::get_Charset, &StdFont::put_Charset),
  });
  return table;
}

// ---- properties ----------------------------------------------------------

void StdFont::Apply(const FontData& next) {
  // The change test works on the new and old state, so state_ already holds `next` when sinks are
  // called. At most eight IDs are noted, one per check, which fills `changed` exactly.
  const FontData before = std::exchange(state_, next);
  DISPID changed[8];
  int count = 0;
  auto note = [&](bool differs, DISPID id) {
    if (differs) changed[count++] = id;
  };
  note(before.faceName != next.faceName, DISPID_FONT_NAME);
  note(before.size != next.size, DISPID_FONT_SIZE);
  // Bold is reported only when the weight crosses 600. For example, 400 to 700 notes Bold and
  // Weight, but 700 to 800 notes only Weight.
  note(IsBold(before.weight) != IsBold(next.weight), DISPID_FONT_BOLD);
  note((before.styleFlags ^ next.styleFlags) & kStyleItalic, DISPID_FONT_ITALIC);
  note((before.styleFlags ^ next.styleFlags) & kStyleUnderline, DISPID_FONT_UNDER);
  note((before.styleFlags ^ next.styleFlags) & kStyleStrikethrough, DISPID_FONT_STRIKE);
  note(before.weight != next.weight, DISPID_FONT_WEIGHT);
  note(before.charset != next.charset, DISPID_FONT_CHARSET);
  // A put that changes nothing leaves the dirty flag, the cached fonts and the sinks untouched.
  if (count == 0) return;
  dirty_ = true;
  DropFonts();
  // Sinks may call back into the font; every change is in place before the first call.
  ComPtr<IFont> keepAlive(this);
  for (int i = 0; i < count; ++i) propertyNotify_.NotifyChanged(changed[i]);
}

void StdFont::SetStyle(uint8_t bit, bool on) {
  FontData next = state_;
  next.styleFlags = static_cast<uint8_t>(on ? next.styleFlags | bit : next.styleFlags & ~bit);
  Apply(next);
}

HRESULT StdFont::get_Name(Bstr* name) {
  if (!name) return E_POINTER;
  *name = Bstr::FromCp932(state_.faceName);
  return S_OK;
}

HRESULT StdFont::put_Name(const Bstr& name) {
  FontData next = state_;
  next.faceName = name.ToCp932();
  if (next.faceName.size() > kMaxFaceBytes) return E_INVALIDARG;
  Apply(next);
  return S_OK;
}

HRESULT StdFont::get_Size(CY* size) {
  if (!size) return E_POINTER;
  // CY holds the value scaled by 10000, the same scale as state_.size, so no conversion is needed.
  size->int64 = state_.size;
  return S_OK;
}

HRESULT StdFont::put_Size(CY size) {
  if (size.int64 < 0 || size.int64 > kMaxSize) return E_INVALIDARG;
  FontData next = state_;
  next.size = static_cast<uint32_t>(size.int64);
  Apply(next);
  return S_OK;
}

HRESULT StdFont::get_Bold(bool* bold) {
  if (!bold) return E_POINTER;
  *bold = IsBold(state_.weight);
  return S_OK;
}

// Maps to 700 or 400, so setting Bold replaces a custom weight such as 650.
HRESULT StdFont::put_Bold(bool bold) { return put_Weight(bold ? FW_BOLD : FW_NORMAL); }

HRESULT StdFont::get_Italic(bool* italic) {
  if (!italic) return E_POINTER;
  *italic = state_.styleFlags & kStyleItalic;
  return S_OK;
}

HRESULT StdFont::put_Italic(bool italic) {
  SetStyle(kStyleItalic, italic);
  return S_OK;
}

HRESULT StdFont::get_Underline(bool* underline) {
  if (!underline) return E_POINTER;
  *underline = state_.styleFlags & kStyleUnderline;
  return S_OK;
}

HRESULT StdFont::put_Underline(bool underline) {
  SetStyle(kStyleUnderline, underline);
  return S_OK;
}

HRESULT StdFont::get_Strikethrough(bool* strikethrough) {
  if (!strikethrough) return E_POINTER;
  *strikethrough = state_.styleFlags & kStyleStrikethrough;
  return S_OK;
}

HRESULT StdFont::put_Strikethrough(bool strikethrough) {
  SetStyle(kStyleStrikethrough, strikethrough);
  return S_OK;
}

HRESULT StdFont::get_Weight(int16_t* weight) {
  if (!weight) return E_POINTER;
  *weight = state_.weight;
  return S_OK;
}

HRESULT StdFont::put_Weight(int16_t weight) {
  if (weight < 0 || weight > kMaxWeight) return E_INVALIDARG;
  FontData next = state_;
  next.weight = weight;
  Apply(next);
  return S_OK;
}

HRESULT StdFont::get_Charset(int16_t* charset) {
  if (!charset) return E_POINTER;
  *charset = state_.charset;
  return S_OK;
}

HRESULT StdFont::put_Charset(int16_t charset) {
  FontData next = state_;
  next.charset = charset;
  Apply(next);
  return S_OK;
}

// ---- drawing-layer fonts -------------------------------------------------

HFONT StdFont::FontForLogicalHeight(int32_t lfHeight) {
  // A linear search is enough because the cache never holds more than eight entries.
  for (auto& [height, font] : fonts_)
    if (height == lfHeight) return font;
  LOGFONT lf;
  lf.lfHeight = lfHeight;
  // The weight is clamped to 0..1000 and the charset is narrowed to a byte.
  lf.lfWeight = std::clamp<int32_t>(state_.weight, 0, kMaxWeight);  // a loaded weight may be anything
  lf.lfItalic = (state_.styleFlags & kStyleItalic) ? 1 : 0;
  lf.lfUnderline = (state_.styleFlags & kStyleUnderline) ? 1 : 0;
  lf.lfStrikeOut = (state_.styleFlags & kStyleStrikethrough) ? 1 : 0;
  lf.lfCharSet = static_cast<uint8_t>(state_.charset);
  lf.lfFaceName = state_.faceName;
  HFONT font = CreateFontIndirect(lf);
  // A failed creation returns null and leaves the cache unchanged.
  if (!font) return font;
  // The returned handle stays owned by the cache and is deleted when it is evicted or when
  // DropFonts runs, so callers must not keep it across later requests.
  if (fonts_.size() == kFontsKept) {
    DeleteObject(fonts_.front().second);
    fonts_.erase(fonts_.begin());
  }
  fonts_.emplace_back(lfHeight, font);
  return font;
}

// Deletes every cached handle; called on every state change, load and reset, and on destruction.
void StdFont::DropFonts() {
  for (auto& entry : fonts_) DeleteObject(entry.second);
  fonts_.clear();
}

HRESULT StdFont::get_hFont(HFONT* font) {
  if (!font) return E_POINTER;
  // Points to HIMETRIC to logical units; a size of 0 asks the drawing layer for its default.
  double pixels = static_cast<double>(state_.size) / 10000.0 * kHimetricPerPoint * ratioLogical_ / ratioHimetric_;
  // The result is clamped to 1..1e5, so a tiny nonzero size never rounds to 0. A size of 0 stays
  // 0.
  pixels = std::clamp(std::round(pixels), state_.size ? 1.0 : 0.0, kMaxPixelHeight);
  *font = FontForLogicalHeight(-TruncToInt(pixels));
  return *font ? S_OK : E_OUTOFMEMORY;
}

HRESULT StdFont::GetHfontForHeight(int32_t pixelHeight, HFONT* font) {
  if (!font) return E_POINTER;
  *font = {};
  // Only 1 to 1e5 is accepted, and *font stays null on rejection.
  if (pixelHeight <= 0 || pixelHeight > kMaxPixelHeight) return E_INVALIDARG;
  *font = FontForLogicalHeight(-pixelHeight);
  return *font ? S_OK : E_OUTOFMEMORY;
}

// Both values must be positive, which keeps get_hFont from dividing by zero. The cache is keyed by
// height, so it does not need dropping here.
HRESULT StdFont::SetRatio(int32_t cyLogical, int32_t cyHimetric) {
  if (cyLogical <= 0 || cyHimetric <= 0) return E_INVALIDARG;
  ratioLogical_ = cyLogical;
  ratioHimetric_ = cyHimetric;
  return S_OK;
}

// The clone gets the state and the ratio, but not the cached fonts, the sinks or the dirty flag.
HRESULT StdFont::Clone(IFont** clone) {
  if (!clone) return E_POINTER;
  *clone = nullptr;
  ComPtr<StdFont> copy = MakeComObject<StdFont>(state_);
  if (!copy) return E_OUTOFMEMORY;
  copy->ratioLogical_ = ratioLogical_;
  copy->ratioHimetric_ = ratioHimetric_;
  *clone = copy.Detach();
  return S_OK;
}

HRESULT StdFont::IsEqual(IFont* other) {
  if (!other) return E_POINTER;
  Bstr name;
  CY size;
  int16_t weight = 0, charset = 0;
  bool italic = false, underline = false, strike = false;
  // If any getter of `other` fails the result is E_FAIL, not S_FALSE.
  if (FAILED(other->get_Name(&name)) || FAILED(other->get_Size(&size)) || FAILED(other->get_Weight(&weight)) ||
      FAILED(other->get_Charset(&charset)) || FAILED(other->get_Italic(&italic)) ||
      FAILED(other->get_Underline(&underline)) || FAILED(other->get_Strikethrough(&strike)))
    return E_FAIL;
  // Weight is compared exactly, so 700 and 800 differ even though both are bold.
  bool same = name.ToCp932() == state_.faceName && size.int64 == state_.size && weight == state_.weight &&
              charset == state_.charset && italic == bool(state_.styleFlags & kStyleItalic) &&
              underline == bool(state_.styleFlags & kStyleUnderline) &&
              strike == bool(state_.styleFlags & kStyleStrikethrough);
  return same ? S_OK : S_FALSE;
}

// ---- persistence ---------------------------------------------------------

HRESULT StdFont::IsDirty() { return dirty_ ? S_OK : S_FALSE; }

// On a read failure the current state, fonts and dirty flag stay as they were.
HRESULT StdFont::LoadFrom(IStream* stream, std::string* error) {
  if (!stream) return E_POINTER;
  FontData loaded;
  HRESULT hr = ReadFontData(stream, &loaded, error);
  if (FAILED(hr)) return hr;
  state_ = std::move(loaded);
  DropFonts();
  dirty_ = false;
  return S_OK;
}

HRESULT StdFont::Save(IStream* stream, bool clearDirty) {
  if (!stream) return E_POINTER;
  HRESULT hr = WriteFontData(stream, state_);
  // A failed write never clears the dirty flag.
  if (SUCCEEDED(hr) && clearDirty) dirty_ = false;
  return hr;
}

HRESULT StdFont::InitNew() {
  state_ = DefaultState();
  DropFonts();
  dirty_ = false;
  return S_OK;
}

HRESULT StdFont::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  // Only the property-notification point is offered.
  ConnectionPoint* points[] = {&propertyNotify_};
  return FindConnectionPointIn(points, iid, out);
}

}  // namespace ole

// The FONTDESC is checked before any object is made. If QueryInterface fails, the local reference
// is the only one and its release frees the font.
HRESULT OleCreateFontIndirect(const FONTDESC& desc, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ole::FontData state;
  HRESULT hr = ole::StdFont::StateFromDesc(desc, &state);
  if (FAILED(hr)) return hr;
  ComPtr<ole::StdFont> font = MakeComObject<ole::StdFont>(std::move(state));
  if (!font) return E_OUTOFMEMORY;
  return font->QueryInterface(iid, out);
}
