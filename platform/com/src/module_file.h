#pragma once
// Opening a module file named by the registry.
#include <string>

#include "com/hresult.h"

// dlopen(path, RTLD_NOW | RTLD_LOCAL). CO_E_DLLNOTFOUND when the path is not
// absolute or no regular file is there, CO_E_ERRORINDLL when it does not load; why
// gets a sentence naming the file.
HRESULT OpenModuleFile(const std::string& path, void** handle, std::string* why);

// The address of an exported entry point, or null.
void* FindEntryPoint(void* handle, const char* name);

// Sets *why (when given) and returns hr.
HRESULT Explain(HRESULT hr, std::string* why, const std::string& text);
