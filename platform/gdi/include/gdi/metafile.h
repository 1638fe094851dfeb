#pragma once
// Recording device contexts: every state change and drawing call made on a
// MetafileDC is recorded, with the objects it uses captured by value, and a
// closed recording plays back onto any context.
#include <cstddef>

#include "gdi/device_context.h"

namespace gdi {

// A recording holds at most about four million calls and 64 MiB (a
// control's paint records a few kilobytes): a call past that is refused, the
// recording is full and closes as no metafile (a null handle), and every
// later call on it is refused as well.
class MetafileDC : public DeviceContext {
 public:
  MetafileDC();
  // Ends the recording and hands it out as a metafile object; later calls
  // on this context are no longer recorded (and draw nothing). A full
  // recording gives a null handle.
  HMETAFILE Close();
};

// Whether `dc` is a recording that refused a call because it was full (false
// for any other context): a drawing may stop there and report the failure.
bool RecordingFull(const DeviceContext& dc);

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
