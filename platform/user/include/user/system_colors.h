#pragma once
// The system colours belong to the drawing layer (GetSysColor and the
// COLOR_ indices); the window layer uses that one table.
#include "gdi/constants.h"
#include "gdi/objects.h"
