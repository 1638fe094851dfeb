#pragma once
// Automation values as the container's script writes and prints them:
// numbers in C notation, colours and hex numbers as 0x..., booleans as
// True/False, text in UTF-8 (code page 932 only inside the control).
#include <string>

#include "com/variant.h"

// "0x00BBGGRR" becomes a 32-bit integer; anything else goes as text and the
// control's dispatch converts it to the member's type.
Variant ParseValue(const std::string& text);
// hex: print integers as 0x%08X (colours).
std::string FormatValue(const Variant& value, bool hex = false);
