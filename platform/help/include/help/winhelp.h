#pragma once
// Context help. No help viewer exists here: each request is recorded (so a
// caller can be checked for the file and context it asked for) and handed to
// a presenter, which a display may set to show a short note. Nothing blocks.
#include <functional>
#include <string>
#include <vector>

#include "user/win_types.h"

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FORCEFILE = 0x0009;
constexpr UINT HELP_CONTEXTMENU = 0x000A;
constexpr UINT HELP_FINDER = 0x000B;
constexpr UINT HELP_WM_HELP = 0x000C;
constexpr UINT HELP_KEY = 0x0101;

struct HelpRequest {
  HWND owner;
  std::string file;  // code page 932, as passed
  UINT command = 0;
  uintptr_t data = 0;  // the context number for HELP_CONTEXT
  friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// Records the request and shows it through the presenter. False (and nothing
// recorded) for a null file name with a command that needs a file.
bool WinHelp(HWND owner, const char* file, UINT command, uintptr_t data);
inline bool WinHelpA(HWND owner, const char* file, UINT command, uintptr_t data) {
  return WinHelp(owner, file, command, data);
}

const std::vector<HelpRequest>& RecordedHelpRequests();
void ClearHelpRequests();

// Called for every request; returns the previous presenter. Must not block.
using HelpPresenter = std::function<void(const HelpRequest&)>;
HelpPresenter SetHelpPresenter(HelpPresenter presenter);

// A one-line note for a request, as a presenter shows it (UTF-8):
// "Help: Nivaro.hlp, context 1500".
std::string DescribeHelpRequest(const HelpRequest& request);
