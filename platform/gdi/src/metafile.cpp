// Recording contexts and playback: a recorded call is replayed through the
// same drawing calls, with the captured objects selected by value.
#include "gdi/metafile.h"

#include "dc_impl.h"
#include "metafile_record.h"

namespace gdi {

namespace {

// The memory a call holds: itself and what it owns apart from shared objects.
size_t BytesOf(const record::Call& call) {
  // Only the variants with variable-length data add to sizeof(record::Call). A Text whose string
  // has 10 elements and 10 advances adds 10 + 40 bytes.
  size_t extra = 0;
  if (auto* text = std::get_if<record::Text>(&call)) extra = text->text.size() + text->dx.size() * sizeof(int32_t);
  else if (auto* line = std::get_if<record::Polyline>(&call)) extra = line->points.size() * sizeof(POINT);
  else if (auto* lines = std::get_if<record::PolyPolyline>(&call))
    extra = lines->points.size() * sizeof(POINT) + lines->counts.size() * sizeof(uint32_t);
  else if (auto* shape = std::get_if<record::Polygon>(&call)) extra = shape->points.size() * sizeof(POINT);
  else if (auto* shapes = std::get_if<record::Ellipses>(&call)) extra = shapes->boxes.size() * sizeof(RECT);
  else if (auto* fill = std::get_if<record::FillRgn>(&call)) extra = fill->region.Rects().size() * sizeof(RECT);
  else if (auto* clip = std::get_if<record::SelectClip>(&call); clip && clip->region)
    extra = clip->region->Rects().size() * sizeof(RECT);
  return sizeof(record::Call) + extra;
}

}  // namespace

// Returns false only when the context is not recording, which tells the caller to draw. While
// recording, the call is kept or dropped and true is returned.
bool Record(DeviceContext::Impl& d, record::Call call) {
  if (!d.recording) return false;
  MetafileRecord& rec = *d.recording;
  // After Close or an overflow, calls are swallowed rather than drawn.
  if (rec.closed || rec.full) return true;
  const size_t bytes = BytesOf(call);
  // Comparing against kMaxRecordedBytes - rec.bytes cannot wrap, since rec.bytes never passes the
  // limit.
  if (rec.calls.size() >= kMaxRecordedCalls || bytes > kMaxRecordedBytes - rec.bytes) {
    rec.full = true;
    // One overflow discards the whole recording and frees its memory; Close then returns an empty
    // handle.
    rec.calls.clear();
    rec.calls.shrink_to_fit();
    rec.bytes = 0;
    return true;
  }
  rec.bytes += bytes;
  rec.calls.push_back(std::move(call));
  return true;
}

// True only while recording, after an overflow has discarded the calls.
bool RecordingFull(const DeviceContext& dc) { return dc.impl().recording && dc.impl().recording->full; }

MetafileDC::MetafileDC() : DeviceContext(RecordingTag{}) {}

// Returns an empty handle when there is no recording, when it is already closed, or when it
// overflowed.
HMETAFILE MetafileDC::Close() {
  auto& rec = impl().recording;
  if (!rec || rec->closed) return {};
  if (rec->full) {  // an incomplete picture is no picture
    rec->closed = true;
    return {};
  }
  // The calls move into a shared record owned by the object table. The context's own record stays
  // marked closed, so later drawing on it is swallowed.
  auto done = std::make_shared<MetafileRecord>(std::move(*rec));
  done->closed = true;
  rec->calls.clear();
  rec->closed = true;
  return HMETAFILE{ObjectTable::Get().Add(ObjectKind::Metafile, std::move(done))};
}

namespace {

// Replays each recorded call on a target context through std::visit, with one overload per call
// kind.
class Player {
 public:
  explicit Player(DeviceContext& dc) : dc_(dc), d_(dc.impl()) {}

  // Objects are selected as recorded, without a handle on the target.
  void operator()(const record::SelectPen& c) {
    // Recording first lets a target that is itself recording keep the selection, and the object is
    // then selected either way.
    Record(d_, c);
    SelectPenObject(d_, c.pen, {});
  }
  void operator()(const record::SelectBrush& c) {
    Record(d_, c);
    SelectBrushObject(d_, c.brush, {});
  }
  void operator()(const record::SelectFont& c) {
    Record(d_, c);
    SelectFontObject(d_, c.font, {});
  }
  void operator()(const record::SelectPalette& c) {
    Record(d_, c);
    SelectPaletteObject(d_, c.palette, {});
  }
  // Most other calls go through the target's public drawing methods.
  void operator()(const record::RealizePalette&) { dc_.RealizePalette(); }
  void operator()(const record::SelectClip& c) { dc_.SelectClipRegion(c.region ? &*c.region : nullptr); }
  void operator()(const record::IntersectClip& c) { dc_.IntersectClipRect(c.r.left, c.r.top, c.r.right, c.r.bottom); }
  void operator()(const record::ExcludeClip& c) { dc_.ExcludeClipRect(c.r.left, c.r.top, c.r.right, c.r.bottom); }
  void operator()(const record::SaveDC&) { dc_.SaveDC(); }
  // Negative levels count back from the current depth, positive ones from base_. With base_ 3 and
  // depth 5, -1 restores to 5, -3 gives 3 and is skipped, and 1 restores to 4.
  void operator()(const record::RestoreDC& c) {
    // Never below the level the playback started at.
    int32_t depth = static_cast<int32_t>(d_.saved.size());
    int32_t target = c.level < 0 ? depth + c.level + 1 : c.level + base_;
    // Restoring to base_ or below would undo the save that PlayMetaFile made.
    if (target > base_) dc_.RestoreDC(target);
  }
  void operator()(const record::Set& c) {
    using record::Setting;
    switch (c.which) {
      case Setting::TextColor: dc_.SetTextColor(c.value); break;
      case Setting::BkColor: dc_.SetBkColor(c.value); break;
      case Setting::BkMode: dc_.SetBkMode(static_cast<int32_t>(c.value)); break;
      case Setting::TextAlign: dc_.SetTextAlign(c.value); break;
      case Setting::PolyFillMode: dc_.SetPolyFillMode(static_cast<int32_t>(c.value)); break;
      case Setting::StretchMode: dc_.SetStretchBltMode(static_cast<int32_t>(c.value)); break;
      case Setting::MapMode: dc_.SetMapMode(static_cast<int32_t>(c.value)); break;
    }
  }
  void operator()(const record::SetMapping& c) {
    using record::Mapping;
    switch (c.which) {
      case Mapping::WindowOrg: dc_.SetWindowOrg(c.x, c.y); break;
      case Mapping::ViewportOrg: dc_.SetViewportOrg(c.x, c.y); break;
      case Mapping::WindowExt: dc_.SetWindowExt(c.x, c.y); break;
      case Mapping::ViewportExt: dc_.SetViewportExt(c.x, c.y); break;
    }
  }
  void operator()(const record::MoveTo& c) { dc_.MoveTo(c.x, c.y); }
  void operator()(const record::LineTo& c) { dc_.LineTo(c.x, c.y); }
  void operator()(const record::Polyline& c) { dc_.Polyline(c.points.data(), static_cast<int32_t>(c.points.size())); }
  void operator()(const record::PolyPolyline& c) {
    dc_.PolyPolyline(c.points.data(), c.counts.data(), static_cast<int32_t>(c.counts.size()));
  }
  void operator()(const record::Polygon& c) { dc_.Polygon(c.points.data(), static_cast<int32_t>(c.points.size())); }
  void operator()(const record::Ellipses& c) { dc_.Ellipses(c.boxes); }
  void operator()(const record::Shape& c) {
    const auto& v = c.v;
    using record::ShapeKind;
    switch (c.kind) {
      case ShapeKind::Rectangle: dc_.Rectangle(v[0], v[1], v[2], v[3]); break;
      case ShapeKind::Ellipse: dc_.Ellipse(v[0], v[1], v[2], v[3]); break;
      case ShapeKind::RoundRect: dc_.RoundRect(v[0], v[1], v[2], v[3], v[4], v[5]); break;
      case ShapeKind::Arc: dc_.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
      case ShapeKind::Chord: dc_.Chord(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
      case ShapeKind::Pie: dc_.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
    }
  }
  void operator()(const record::FillRect& c) {
    // A recording target only stores the call; otherwise the rectangle is drawn with the captured
    // brush.
    if (!Record(d_, c)) FillRectWith(d_, c.r, c.brush.get());
  }
  void operator()(const record::FrameRect& c) {
    if (!Record(d_, c)) FrameRectWith(d_, c.r, c.brush.get());
  }
  void operator()(const record::InvertRect& c) { dc_.InvertRect(c.r); }
  void operator()(const record::FocusRect& c) { dc_.DrawFocusRect(c.r); }
  void operator()(const record::FillRgn& c) {
    if (Record(d_, c)) return;
    // A region recorded without a brush uses the target's current brush.
    FillRegionWith(d_, c.region, c.brush ? c.brush.get() : d_.s.brush.get());
  }
  void operator()(const record::PatBlt& c) { dc_.PatBlt(c.x, c.y, c.w, c.h, c.rop); }
  void operator()(const record::SetPixel& c) { dc_.SetPixel(c.x, c.y, c.color); }
  void operator()(const record::Text& c) {
    uint32_t align = dc_.GetTextAlign();
    // Update-current-position is switched off so the text lands at its recorded point, then it is
    // restored.
    if (align & TA_UPDATECP) dc_.SetTextAlign(align & ~TA_UPDATECP);
    dc_.ExtTextOut(c.x, c.y, c.options, c.rect ? &*c.rect : nullptr, c.text, c.dx.empty() ? nullptr : c.dx.data());
    if (align & TA_UPDATECP) dc_.SetTextAlign(align);
  }
  void operator()(const record::Blit& c) {
    if (Record(d_, c)) return;
    BlitPixels(d_, c.x, c.y, c.w, c.h, *c.source, c.sx, c.sy, c.sw, c.sh, c.rop);
  }
  void operator()(const record::Icon& c) {
    if (Record(d_, c)) return;
    DrawIconWith(d_, c.x, c.y, *c.icon, c.w, c.h, c.flags);
  }

  // The level returned by PlayMetaFile's own SaveDC.
  void set_base(int32_t base) { base_ = base; }

 private:
  DeviceContext& dc_;
  DeviceContext::Impl& d_;
  int32_t base_ = 0;
};

}  // namespace

}  // namespace gdi

using namespace gdi;

HDC CreateMetaFile() {
  // Owned by the table, like a memory context, until CloseMetaFile.
  auto owned = std::make_unique<MetafileDC>();
  HDC handle = owned->handle();
  // The DC table entry owns the context; CloseMetaFile deletes it.
  FindDc(handle)->owned = std::move(owned);
  return handle;
}

HMETAFILE CloseMetaFile(HDC dc) {
  auto entry = FindDc(dc);
  // Only a context made by CreateMetaFile qualifies: it must be owned by the table and still
  // recording.
  if (!entry || !entry->owned || !entry->dc->IsRecording()) return {};
  HMETAFILE result = static_cast<MetafileDC*>(entry->dc)->Close();
  // The context is deleted whatever Close returned, so the HDC is no longer valid afterwards.
  DeleteDC(dc);
  return result;
}

bool PlayMetaFile(DeviceContext& dc, HMETAFILE metafile) {
  auto record = ObjectTable::Get().Find<MetafileRecord>(metafile.value, ObjectKind::Metafile);
  if (!record) return false;
  // Playback is bracketed by SaveDC and RestoreDC, so the selections, settings and clipping the
  // metafile sets do not outlast it.
  int32_t level = dc.SaveDC();
  Player player(dc);
  player.set_base(level);
  for (const record::Call& call : record->calls) std::visit(player, call);
  dc.RestoreDC(level);
  return true;
}

bool PlayMetaFile(HDC dc, HMETAFILE metafile) {
  DeviceContext* target = DeviceContextFromHandle(dc);
  return target && PlayMetaFile(*target, metafile);
}

bool DeleteMetaFile(HMETAFILE metafile) {
  // The kind check keeps a handle of another object kind from being removed.
  if (!ObjectTable::Get().Find<MetafileRecord>(metafile.value, ObjectKind::Metafile)) return false;
  return ObjectTable::Get().Remove(metafile.value) != nullptr;
}

size_t GetMetaFileCallCount(HMETAFILE metafile) {
  auto record = ObjectTable::Get().Find<MetafileRecord>(metafile.value, ObjectKind::Metafile);
  // Returns 0 for an unknown handle as well as for an empty recording.
  return record ? record->calls.size() : 0;
}
