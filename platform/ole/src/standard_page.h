#pragma once
// What the three standard pages share: a child dialog built from a template,
// the controls being edited, and the list of the first control's properties
// of the page's kind. Each page keeps its own edits per property until Apply.
#include <string>
#include <vector>

#include "com/com_ptr.h"
#include "com/object.h"
#include "ole/property_page.h"
#include "user/dialog.h"

namespace ole {

struct PageProperty {
  std::string name;  // UTF-8, as the type information spells it
  DISPID dispid = DISPID_UNKNOWN;
};

enum class PropertyKind { Color, Font, Picture };
// The read-write properties of `kind` in the object's type information, in
// its order.
std::vector<PageProperty> PropertiesOfKind(IDispatch* object, PropertyKind kind);

// A page's dialog: 180 x 90 dialog units, the property name and list at the
// top left (ending at `nameRight` and `listRight`), then the page's own fields.
DialogTemplate PageTemplate(int32_t nameRight, int32_t listRight, std::vector<DialogItemTemplate> fields);

class StandardPage : public ComObject<IPropertyPage> {
 public:
  HRESULT SetObjects(uint32_t count, IDispatch* const* objects) override;
  HRESULT Activate(HWND parent, const RECT& position) override;
  HRESULT Deactivate() override;
  HRESULT GetWindow(HWND* window) override;
  HRESULT GetCaption(std::string* captionUtf8) override;
  HRESULT GetPageSize(SIZE* pixels) override;

 protected:
  StandardPage(PropertyKind kind, std::string captionUtf8, DialogTemplate dialogTemplate);
  ~StandardPage() override;

  // The dialog exists: fill it from the edits (the first property chosen).
  virtual void OnInitDialog() = 0;
  // The property list chose another property: keep the fields' edits of
  // the one that was shown, then show the new one's.
  virtual void SaveFields(size_t property) = 0;
  virtual void ShowFields(size_t property) = 0;
  virtual void OnCommand(int32_t id, WORD code) { (void)id, (void)code; }

  // Writes one value to every control; on refusal fills *error.
  HRESULT PutToAll(const PageProperty& property, const Variant& value, EXCEPINFO* error);
  // A value the controls refused: shows its property and puts the focus on `field`.
  void FocusRefused(size_t property, int32_t field);
  IDispatch* FirstObject() const { return objects_.empty() ? nullptr : objects_.front().Get(); }
  // What the first control holds now in `property` (empty when it cannot be read).
  Variant FirstObjectValue(const PageProperty& property) const;
  const std::vector<ComPtr<IDispatch>>& objects() const { return objects_; }
  const std::vector<PageProperty>& properties() const { return properties_; }
  // The property shown, or -1 when the control has none of this kind.
  intptr_t shown() const { return shown_; }
  HWND hwnd() const { return hwnd_; }

 private:
  static intptr_t DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void FillPropertyList();

  PropertyKind kind_;
  std::string caption_;
  DialogTemplate template_;
  std::vector<ComPtr<IDispatch>> objects_;
  std::vector<PageProperty> properties_;
  intptr_t shown_ = -1;
  HWND hwnd_;
};

ComPtr<IPropertyPage> MakeColorPage();
ComPtr<IPropertyPage> MakeFontPage();
ComPtr<IPropertyPage> MakePicturePage();

}  // namespace ole
