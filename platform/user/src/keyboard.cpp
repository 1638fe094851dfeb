// Key state and the characters keys give.
#include "user/keyboard.h"

#include "user/virtual_keys.h"
#include "window_system.h"

using namespace user;

namespace user {

// Clears both the retrieval-time and the async state arrays, which include the toggle bits.
void ResetKeyboardState() {
  System().keyState.fill(0);
  System().asyncKeyState.fill(0);
}

}  // namespace user

namespace {

// Maps bit 0x80 (down) to 0x8000, which makes the result negative, and keeps bit 0 (toggle). A
// state of 0x81 gives 0x8001; a key outside 0..255 gives 0.
int16_t StateWord(const std::array<uint8_t, 256>& states, int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  uint8_t state = states[static_cast<size_t>(virtualKey)];
  return static_cast<int16_t>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

}  // namespace

int16_t GetKeyState(int virtualKey) { return StateWord(System().keyState, virtualKey); }

// Only the down bit is reported; the toggle bit is masked off.
int16_t GetAsyncKeyState(int virtualKey) {
  return static_cast<int16_t>(StateWord(System().asyncKeyState, virtualKey) & 0x8000);
}

namespace {

struct KeyCharacters {
  WPARAM key;
  char plain;
  char shifted;
};

// Keys whose character is not simply their own code (US layout).
constexpr KeyCharacters kKeyCharacters[] = {
    {VK_BACK, '\b', '\b'},     {VK_TAB, '\t', '\t'},    {VK_RETURN, '\r', '\r'},  {VK_ESCAPE, '\x1b', '\x1b'},
    {VK_SPACE, ' ', ' '},      {'0', '0', ')'},         {'1', '1', '!'},          {'2', '2', '@'},
    {'3', '3', '#'},           {'4', '4', '$'},         {'5', '5', '%'},          {'6', '6', '^'},
    {'7', '7', '&'},           {'8', '8', '*'},         {'9', '9', '('},          {VK_MULTIPLY, '*', '*'},
    {VK_ADD, '+', '+'},        {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'},   {VK_DIVIDE, '/', '/'},
    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},
};

}  // namespace

// A letter is uppercase when exactly one of Shift and Caps Lock is on, so Shift with Caps Lock
// gives lowercase. Numpad digits ignore Shift. Other keys use the table, and keys not in it give
// no character.
std::optional<char> CharacterForKey(WPARAM virtualKey, bool shift) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    bool capsLock = GetKeyState(static_cast<int>(VK_CAPITAL)) & 1;
    bool upper = shift != capsLock;
    return static_cast<char>(upper ? virtualKey : virtualKey - 'A' + 'a');
  }
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return static_cast<char>('0' + (virtualKey - VK_NUMPAD0));
  for (const KeyCharacters& k : kKeyCharacters)
    if (k.key == virtualKey) return shift ? k.shifted : k.plain;
  return std::nullopt;
}
