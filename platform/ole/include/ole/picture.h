#pragma once
// The standard picture object: a bitmap, icon or metafile with its size in
// HIMETRIC, drawn into a rectangle of a device context and saved inside a
// property stream as its original file image.
#include <cstdint>
#include <span>
#include <string>

#include "com/dispatch.h"
#include "com/stream.h"
#include "gdi/handles.h"
#include "gdi/types.h"

inline constexpr CLSID CLSID_StdPicture = MakeGuid("{0BE35204-8F91-11CE-9DE3-00AA004BB851}");
inline constexpr IID IID_IPicture = MakeGuid("{59BA7133-9DEB-4430-99E4-92DEF994DD09}");
inline constexpr IID IID_IPictureDisp = MakeGuid("{0EE38C08-00CC-4A0A-8F31-C4A6F14ECAD0}");

// A drawing-layer handle as automation carries it: the handle's number.
using OLE_HANDLE = uint32_t;
using OLE_XSIZE_HIMETRIC = int32_t;
using OLE_YSIZE_HIMETRIC = int32_t;

enum : int16_t {
  PICTYPE_UNINITIALIZED = -1,
  PICTYPE_NONE = 0,
  PICTYPE_BITMAP = 1,
  PICTYPE_METAFILE = 2,
  PICTYPE_ICON = 3,
  PICTYPE_ENHMETAFILE = 4,
};

// The picture's automation members, all read as 32-bit integers except Type.
enum : DISPID {
  DISPID_PICT_HANDLE = 0,
  DISPID_PICT_HPAL = 2,
  DISPID_PICT_TYPE = 3,
  DISPID_PICT_WIDTH = 4,
  DISPID_PICT_HEIGHT = 5,
};

// A picture made from handles the caller already has. Only the member of
// picType is read; a metafile also needs its extent in HIMETRIC.
struct PICTDESC {
  int16_t picType = PICTYPE_NONE;
  HBITMAP hbitmap{};
  HPALETTE hpal{};  // with a bitmap; may be null
  HICON hicon{};
  HMETAFILE hmeta{};
  int32_t xExt = 0;
  int32_t yExt = 0;
};

struct IPicture : IUnknown {
  static constexpr const IID& kIid = IID_IPicture;
  using Base = IUnknown;

  // The HBITMAP, HICON or HMETAFILE number (0 for an empty picture). The
  // picture owns it: a caller may draw with it but never deletes it.
  virtual HRESULT get_Handle(OLE_HANDLE* handle) = 0;
  // The HPALETTE of an 8-bit bitmap (its colour table), else 0; owned as above.
  virtual HRESULT get_hPal(OLE_HANDLE* palette) = 0;
  virtual HRESULT get_Type(int16_t* type) = 0;
  // The size in HIMETRIC: pixels * 2540 / 96.
  virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) = 0;
  virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) = 0;
  // Draws the part (xSrc, ySrc, cxSrc, cySrc) of the picture, given in
  // HIMETRIC with y counted up from the picture's bottom edge, into the
  // rectangle (x, y, cx, cy) of dc. The whole picture upright is
  // (0, Height, Width, -Height). Bitmaps are stretched; icons are drawn
  // whole into the rectangle through their mask. `bounds` (may be null) is
  // the whole target rectangle, for a metafile target. An empty picture draws
  // nothing; an uninitialised one gives E_UNEXPECTED.
  virtual HRESULT Render(HDC dc, int32_t x, int32_t y, int32_t cx, int32_t cy, OLE_XSIZE_HIMETRIC xSrc,
                         OLE_YSIZE_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                         const RECT* bounds) = 0;
  // Writes the picture's file image (BMP or icon file, without the stream
  // header) and its length in bytes. Nothing for an empty picture.
  virtual HRESULT SaveAsFile(IStream* stream, uint32_t* size) = 0;
};

// The picture's dispatch interface: Handle, hPal, Type, Width, Height (read only).
struct IPictureDisp : IDispatch {
  static constexpr const IID& kIid = IID_IPictureDisp;
  using Base = IDispatch;
};

// Every picture answers IPicture, IPictureDisp, IDispatch and IPersistStreamInit.
//
// From handles: with a null desc the picture is uninitialised (a Load fills
// it); with own = true it deletes the handles when it is released.
HRESULT OleCreatePictureIndirect(const PICTDESC* desc, const IID& iid, bool own, void** out);
// From the bytes of a BMP or icon file (an icon shows its 32 x 32 image, or
// the nearest). An empty span makes an empty picture. A bad image gives
// CTL_E_INVALIDPICTURE and, when `error` is given, what was wrong with it.
HRESULT CreatePictureFromFileImage(std::span<const uint8_t> fileImage, const IID& iid, void** out,
                                   std::string* error = nullptr);
// The same from a file on disk; a file that cannot be read, or is not a regular
// file (a directory, a FIFO, a device), gives STG_E_READFAULT.
HRESULT LoadPictureFile(const std::string& path, const IID& iid, void** out, std::string* error = nullptr);

// Renders the whole picture upright into `rect`.
HRESULT RenderPicture(IPicture* picture, HDC dc, const RECT& rect);

// The largest file image a picture loads (a larger one is refused before
// anything is allocated for it).
inline constexpr uint32_t kMaxPictureFileImage = 64u << 20;
