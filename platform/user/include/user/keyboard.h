#pragma once
// Key state as the input seen so far left it.
#include <cstdint>
#include <optional>

#include "user/win_types.h"

// High bit (negative value): the key is down; low bit: toggled (Caps Lock).
// Mouse buttons are keys too (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON).
int16_t GetKeyState(int virtualKey);
int16_t GetAsyncKeyState(int virtualKey);

// The character a key gives on the US layout with the current shift state,
// as TranslateMessage produces it; none for keys without one.
std::optional<char> CharacterForKey(WPARAM virtualKey, bool shift);
