#pragma once
// Recording device contexts: every state change and drawing call made on a
// MetafileDC is recorded, with the objects it uses captured by value, and a
// closed recording plays back onto any context.
#include <cstddef>

#include "gdi/device_context.h"

namespace gdi {

class MetafileDC : public DeviceContext {
 public:
  MetafileDC();
  // Ends the recording and hands it out as a metafile object; later calls
  // on this context are no longer recorded (and draw nothing).
  HMETAFILE Close();
};

}  // namespace gdi

// Handle forms, as the container code calls them.
HDC CreateMetaFile();
HMETAFILE CloseMetaFile(HDC dc);
// Plays the recording onto `dc` (objects are made anew on the target; the
// target's own state is the same afterwards).
bool PlayMetaFile(gdi::DeviceContext& dc, HMETAFILE metafile);
bool PlayMetaFile(HDC dc, HMETAFILE metafile);
bool DeleteMetaFile(HMETAFILE metafile);
// The number of recorded calls (0 for a bad handle).
size_t GetMetaFileCallCount(HMETAFILE metafile);
