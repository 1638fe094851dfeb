// Where property pages come from: classes this process serves itself (the
// standard pages, a program's own), else the registry.
#include <map>

#include "com/activation.h"
#include "ole/property_frame.h"
#include "ole/standard_pages.h"
#include "standard_page.h"

namespace {

using PageMaker = ComPtr<IPropertyPage> (*)();

// Pairs a page class with the function that makes it. clsid refers to the global identifier, not a
// copy.
struct StandardPageClass {
  const CLSID& clsid;
  PageMaker make;
};
// CreatePropertyPage looks here first, so registering one of these identifiers in-process never
// takes effect.
const StandardPageClass kStandardPages[] = {
    {CLSID_StockColorPage, ole::MakeColorPage},
    {CLSID_StockFontPage, ole::MakeFontPage},
    {CLSID_StockPicturePage, ole::MakePicturePage},
};

// The function-local static is built on first use, so registration from other static initialisers
// cannot find it unconstructed.
std::map<CLSID, ComPtr<IClassFactory>>& InProcessClasses() {
  static std::map<CLSID, ComPtr<IClassFactory>> classes;
  return classes;
}

}  // namespace

// A null factory is ignored; registering the same identifier again replaces the earlier factory.
void RegisterPropertyPageClass(const CLSID& clsid, ComPtr<IClassFactory> factory) {
  if (factory) InProcessClasses()[clsid] = std::move(factory);
}

void RevokePropertyPageClass(const CLSID& clsid) { InProcessClasses().erase(clsid); }

// *page is reset first, so it stays empty on failure. The lookup order is: standard pages,
// in-process classes, then CoCreateInstance.
HRESULT CreatePropertyPage(const CLSID& clsid, ComPtr<IPropertyPage>* page) {
  if (!page) return E_POINTER;
  page->Reset();
  for (const StandardPageClass& c : kStandardPages) {
    if (c.clsid != clsid) continue;
    *page = c.make();
    return *page ? S_OK : E_OUTOFMEMORY;
  }
  if (auto it = InProcessClasses().find(clsid); it != InProcessClasses().end())
    return it->second->CreateInstance(nullptr, IID_IPropertyPage, page->PutVoid());
  return CoCreateInstance(clsid, page);
}
