#pragma once
// The base of every property page: a child dialog from a template, a
// caption, help information, and the exchange of its fields with the
// properties of the controls it edits (DoDataExchange). The page validates
// nothing itself: a value a control refuses comes back as that control's
// automation error when the page applies.
#include <string>
#include <variant>
#include <vector>

#include "com/com_ptr.h"
#include "com/dispatch.h"
#include "com/object.h"
#include "ctl/data_exchange.h"
#include "ole/property_page.h"
#include "user/dialog.h"

class COlePropertyPage : public ComObject<IPropertyPage> {
 public:
  // IPropertyPage
  HRESULT SetObjects(uint32_t count, IDispatch* const* objects) override;
  HRESULT Activate(HWND parent, const RECT& position) override;
  HRESULT Deactivate() override;
  HRESULT GetWindow(HWND* window) override;
  HRESULT Apply(EXCEPINFO* error) override;
  HRESULT GetCaption(std::string* captionUtf8) override;
  HRESULT GetPageSize(SIZE* pixels) override;

  virtual HRESULT GetClassID(CLSID* clsid) = 0;
  virtual void DoDataExchange(CDataExchange& dx) = 0;
  // Before the fields are first filled (lists get their items here).
  virtual void OnInitDialog() {}
  // WM_HELP on the page. The base opens the page's help file at its base context.
  virtual bool OnHelpInfo(HELPINFO* info);

  void SetHelpInfo(std::string shortDescription, std::string helpFile, uint32_t helpContext);
  const std::string& HelpFile() const { return helpFile_; }
  uint32_t HelpContext() const { return helpContext_; }
  HWND GetSafeHwnd() const { return hwnd_; }
  // The window that owns help and message boxes: the page's top-level window.
  HWND GetSafeOwner() const;

  // --- used by the DDP_ calls ----------------------------------------------------
  struct CheckBox {
    BOOL* value;
  };
  using Member = std::variant<int32_t*, float*, std::string*, CheckBox>;
  // Reads a property of the first control into member (loading).
  void ReadProperty(CDataExchange& dx, const char* property, Member member);
  // Notes a binding to write (saving); id is its dialog control.
  void NoteBinding(const char* property, Member member, int32_t id = 0);
  // Writes the noted bindings whose member changed since it was read.
  void WriteChangedProperties(CDataExchange& dx);

 protected:
  COlePropertyPage(DialogTemplate dialogTemplate, std::string captionUtf8);
  ~COlePropertyPage() override;
  // Fields from members (false) or members from fields (true).
  bool UpdateData(bool saveAndValidate, EXCEPINFO* error = nullptr);

 private:
  static intptr_t DialogProc(HWND, UINT, WPARAM, LPARAM);

  struct Binding {
    std::string property;
    Member member;
    Variant loaded;  // what the property held when the page read it
    int32_t id = 0;
  };

  DialogTemplate template_;
  std::string caption_;
  std::string helpFile_;
  uint32_t helpContext_ = 0;
  std::vector<ComPtr<IDispatch>> objects_;
  std::vector<Binding> loaded_;
  std::vector<Binding> pending_;
  EXCEPINFO lastError_;
  bool applyFailed_ = false;
  int32_t refusedField_ = 0;  // the dialog control whose value was refused
  HWND hwnd_;
};
