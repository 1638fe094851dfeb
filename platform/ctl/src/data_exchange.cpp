/*
 * Moves values between dialog controls and variables in both directions. When the exchange is not
 * saving, each DDX_ routine writes its variable into the control; when saving, it reads the
 * control back, and numbers are parsed strictly. Only the first failure is recorded, and every
 * later DDX_, DDV_ and DDP_ call then does nothing, so a run of calls stops at the first bad
 * field. DDP_ routines tie a page member to a named property: on save they only note the binding,
 * on load they read the property, and DDP_PostProcessing writes the changed properties only when
 * the whole save succeeded.
 */
#include "ctl/data_exchange.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ctl/property_page.h"
#include "user/controls.h"
#include "user/dialog.h"

// Keeps only the first failure, so the reported field and message belong to the earliest bad
// entry.
void CDataExchange::Fail(int32_t id, std::string why) {
  if (failed_) return;
  failed_ = true;
  failedField_ = id;
  failure_ = std::move(why);
}

namespace {

// Accepts base-10 text followed only by spaces or tabs; strtol skips leading whitespace itself.
// Example: " 42\t" gives 42, while "42x" and "3000000000" fail, the last through errno or the
// int32 range test.
bool ParseInt(const std::string& text, int32_t* out) {
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // Empty text leaves end at the terminating '\0', so emptiness has to be tested on its own.
  if (text.empty() || errno != 0 || !end || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// Same rules as ParseInt; isfinite also rejects "inf" and "nan", which strtof accepts without
// setting errno.
bool ParseFloat(const std::string& text, float* out) {
  errno = 0;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (text.empty() || errno != 0 || !end || *end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

}  // namespace

// On save the variable changes only when parsing succeeds, so a bad entry leaves the old value in
// place.
void DDX_Text(CDataExchange& dx, int32_t id, int32_t& value) {
  if (dx.failed()) return;
  if (!dx.IsSaving()) {
    SetDlgItemText(dx.dialog(), id, std::to_string(value));
  } else if (!ParseInt(GetDlgItemText(dx.dialog(), id), &value)) {
    dx.Fail(id, "Enter a whole number.");
  }
}

// Checks only on save, so it must follow the DDX_Text call that stored value; a value inside [low,
// high] passes.
void DDV_MinMaxInt(CDataExchange& dx, int32_t id, int32_t value, int32_t low, int32_t high) {
  if (dx.failed() || !dx.IsSaving() || (value >= low && value <= high)) return;
  dx.Fail(id, "Enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".");
}

void DDX_Text(CDataExchange& dx, int32_t id, float& value) {
  if (dx.failed()) return;
  if (!dx.IsSaving()) {
    char text[32];
    // %g keeps six significant digits, so 3.14159265 shows as 3.14159.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    SetDlgItemText(dx.dialog(), id, text);
  } else if (!ParseFloat(GetDlgItemText(dx.dialog(), id), &value)) {
    dx.Fail(id, "Enter a number.");
  }
}

void DDX_Text(CDataExchange& dx, int32_t id, std::string& value) {
  if (dx.failed()) return;
  if (!dx.IsSaving()) SetDlgItemText(dx.dialog(), id, value);
  else value = GetDlgItemText(dx.dialog(), id);
}

void DDX_CBIndex(CDataExchange& dx, int32_t id, int32_t& index) {
  if (dx.failed()) return;
  // On save the index is whatever CB_GETCURSEL returns, which is CB_ERR (-1) when nothing is
  // selected.
  if (!dx.IsSaving()) SendDlgItemMessage(dx.dialog(), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  else index = static_cast<int32_t>(SendDlgItemMessage(dx.dialog(), id, CB_GETCURSEL, 0, 0));
}

void DDX_Check(CDataExchange& dx, int32_t id, BOOL& value) {
  if (dx.failed()) return;
  if (!dx.IsSaving()) CheckDlgButton(dx.dialog(), id, value ? BST_CHECKED : BST_UNCHECKED);
  else value = IsDlgButtonChecked(dx.dialog(), id) == BST_CHECKED ? TRUE : FALSE;
}

namespace {
// On save this only records which control feeds which property, and DDP_PostProcessing writes it
// later; on load it reads the property into the member.
void Exchange(CDataExchange& dx, int32_t id, COlePropertyPage::Member member, const char* property) {
  if (dx.failed()) return;
  if (dx.IsSaving()) dx.page().NoteBinding(property, member, id);
  else dx.page().ReadProperty(dx, property, member);
}
}  // namespace

void DDP_Text(CDataExchange& dx, int32_t id, int32_t& member, const char* property) {
  Exchange(dx, id, &member, property);
}
void DDP_Text(CDataExchange& dx, int32_t id, float& member, const char* property) {
  Exchange(dx, id, &member, property);
}
void DDP_Text(CDataExchange& dx, int32_t id, std::string& member, const char* property) {
  Exchange(dx, id, &member, property);
}
void DDP_Check(CDataExchange& dx, int32_t id, BOOL& member, const char* property) {
  // The BOOL member is wrapped in CheckBox so the page can tell a check-box binding from a plain
  // number binding.
  Exchange(dx, id, COlePropertyPage::CheckBox{&member}, property);
}

void DDP_PostProcessing(CDataExchange& dx) {
  // Must run after all DDP_ calls; a failed field anywhere blocks every property write.
  if (dx.IsSaving() && !dx.failed()) dx.page().WriteChangedProperties(dx);
}
