#pragma once
// The whole drawing layer in one include.
#include "gdi/bitmap.h"
#include "gdi/constants.h"
#include "gdi/device_context.h"
#include "gdi/handles.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "gdi/region.h"
#include "gdi/types.h"
