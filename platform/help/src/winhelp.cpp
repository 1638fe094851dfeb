/*
 * Records every accepted help request in one process-wide list and, when a presenter is installed,
 * also hands the request to it; DescribeHelpRequest turns a request into a readable line. The list
 * and the presenter live in a function-local static shared by WinHelp, the record accessors and
 * SetHelpPresenter, so they persist across calls until cleared or replaced.
 */
#include "help/winhelp.h"

#include <utility>

#include "base/codepage.h"

namespace {

struct HelpState {
  std::vector<HelpRequest> requests;
  HelpPresenter presenter;
};

HelpState& State() {
  static HelpState state;
  return state;
}

}  // namespace

bool WinHelp(HWND owner, const char* file, UINT command, uintptr_t data) {
  // Closing help needs no file; everything else names one.
  if (!file && command != HELP_QUIT) return false;
  // A missing file is only possible with HELP_QUIT here, and is stored as an empty string so every
  // record holds a string.
  HelpRequest request{owner, file ? file : "", command, data};
  State().requests.push_back(request);
  // The request is recorded before the presenter sees it, so a presenter reading
  // RecordedHelpRequests already finds it.
  if (HelpPresenter presenter = State().presenter) presenter(request);
  return true;
}

const std::vector<HelpRequest>& RecordedHelpRequests() { return State().requests; }

void ClearHelpRequests() { State().requests.clear(); }

HelpPresenter SetHelpPresenter(HelpPresenter presenter) {
  // Hands back the previous presenter so a caller can restore it; nullptr removes presentation.
  return std::exchange(State().presenter, std::move(presenter));
}

std::string DescribeHelpRequest(const HelpRequest& request) {
  // The stored file name is in code page 932; the description is UTF-8.
  std::string file = Cp932ToUtf8(request.file);
  switch (request.command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP: return "Help: " + file + ", context " + std::to_string(request.data);
    case HELP_QUIT: return "Help closed";
    default: return "Help: " + file;
  }
}
