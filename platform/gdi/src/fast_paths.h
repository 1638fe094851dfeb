#pragma once
#include "gdi/fast_paths.h"
