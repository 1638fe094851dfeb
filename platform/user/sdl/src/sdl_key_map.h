#pragma once
// SDL key symbols to virtual-key codes.
#include <SDL2/SDL_keycode.h>

#include <optional>

#include "user/win_types.h"

std::optional<WPARAM> VirtualKeyFromSdl(SDL_Keycode key);
