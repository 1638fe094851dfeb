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
#include "user/dialog.h"

inline constexpr IID IID_IPropertyPage = MakeGuid("{4E1B5F3A-7D62-4C0B-8E19-2B6F0C9A3D71}");

// What a property frame asks of a page it hosts.
struct IPropertyPage : IUnknown {
  static constexpr const IID& kIid = IID_IPropertyPage;
  using Base = IUnknown;

  // The controls the page edits (their automation interfaces).
  virtual HRESULT SetObjects(uint32_t count, IDispatch* const* objects) = 0;
  // Creates the page's dialog as a child of parent at position and fills it
  // from the first control's properties.
  virtual HRESULT Activate(HWND parent, const RECT& position) = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetWindow(HWND* window) = 0;
  // Writes the changed fields to every control; on a refused value returns
  // DISP_E_EXCEPTION with the control's error in *error.
  virtual HRESULT Apply(EXCEPINFO* error) = 0;
  virtual HRESULT GetCaption(std::string* captionUtf8) = 0;
};

class COlePropertyPage : public ComObject<IPropertyPage> {
 public:
  // IPropertyPage
  HRESULT SetObjects(uint32_t count, IDispatch* const* objects) override;
  HRESULT Activate(HWND parent, const RECT& position) override;
  HRESULT Deactivate() override;
  HRESULT GetWindow(HWND* window) override;
  HRESULT Apply(EXCEPINFO* error) override;
  HRESULT GetCaption(std::string* captionUtf8) override;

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
  // Notes a binding to write (saving).
  void NoteBinding(const char* property, Member member);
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
  HWND hwnd_;
};
