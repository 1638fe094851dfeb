#pragma once
// Dialog data exchange of a property page: each dialog control is exchanged
// twice, once with a member of the page (DDX_) and once between that member
// and the property of the same name on the page's controls (DDP_).
//   loading (the page opens):  DDP_ reads the property into the member,
//                              DDX_ puts the member into the dialog control;
//   saving (the page applies): DDX_ reads the dialog control into the member,
//                              DDP_ notes the binding, and DDP_PostProcessing
//                              writes every changed member to its property,
//                              in exchange order, stopping at the first
//                              automation error (kept for the page to report).
#include <cstdint>
#include <string>

#include "ctl/ctl_types.h"
#include "user/win_types.h"

class COlePropertyPage;

class CDataExchange {
 public:
  CDataExchange(COlePropertyPage& page, HWND dialog, bool saveAndValidate)
      : page_(page), dialog_(dialog), saveAndValidate_(saveAndValidate) {}

  bool IsSaving() const { return saveAndValidate_; }
  HWND dialog() const { return dialog_; }
  COlePropertyPage& page() { return page_; }

  // A field whose text is not a value of its type: the exchange stops.
  void Fail(int32_t id, std::string why);
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }
  int32_t failedField() const { return failedField_; }

 private:
  COlePropertyPage& page_;
  HWND dialog_;
  bool saveAndValidate_;
  bool failed_ = false;
  std::string failure_;
  int32_t failedField_ = 0;
};

void DDX_Text(CDataExchange& dx, int32_t id, int32_t& value);
void DDX_Text(CDataExchange& dx, int32_t id, float& value);
void DDX_Text(CDataExchange& dx, int32_t id, std::string& value);  // code page 932
// The selected item's index of a drop-down list (-1: none).
void DDX_CBIndex(CDataExchange& dx, int32_t id, int32_t& index);
void DDX_Check(CDataExchange& dx, int32_t id, BOOL& value);

// Saving only: a value outside low..high stops the exchange on that field
// with a message naming the permitted range.
void DDV_MinMaxInt(CDataExchange& dx, int32_t id, int32_t value, int32_t low, int32_t high);

void DDP_Text(CDataExchange& dx, int32_t id, int32_t& member, const char* property);
void DDP_Text(CDataExchange& dx, int32_t id, float& member, const char* property);
void DDP_Text(CDataExchange& dx, int32_t id, std::string& member, const char* property);
void DDP_Check(CDataExchange& dx, int32_t id, BOOL& member, const char* property);
void DDP_PostProcessing(CDataExchange& dx);
