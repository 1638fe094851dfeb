/*
 * Declares six procedures, all with the four-argument window-procedure signature, plus
 * kComboListClass, a class name constant declared alongside ComboListProc.
 */
#pragma once
// The window procedures of the standard controls.
#include "user/win_types.h"

namespace user {

extern const char* const kComboListClass;

LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user
