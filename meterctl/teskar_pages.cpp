/*
 * Two factory functions, one per property page, each passing its page class, the requested
 * interface id and the out pointer to CreateAndQuery.
 */
#include "teskar_pages.h"

#include "ctl/object_factory.h"
#include "general2_prop_page.h"
#include "teskar_prop_page.h"

namespace teskar {

HRESULT CreateTeskarPage(const IID& iid, void** out) { return CreateAndQuery<CTeskarPropPage>(iid, out); }

HRESULT CreateGeneral2Page(const IID& iid, void** out) { return CreateAndQuery<CDyGeneral2PropPage>(iid, out); }

}  // namespace teskar
