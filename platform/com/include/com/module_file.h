#pragma once
// Opening a module file: the one way the component layer, regsvr and Halvor's
// start-up check load a module.
#include <string>

#include "com/hresult.h"

// Loads the module at path (dlopen, RTLD_NOW | RTLD_LOCAL) once it has checked
// that the file is a whole ELF shared object of this machine
// (SharedObjectFileProblem): the loader maps the file, and a file cut short
// would end the process with a bus error instead of failing. CO_E_DLLNOTFOUND
// when the path is not absolute or no regular file is there, CO_E_ERRORINDLL
// when the file is cut short, foreign or does not load; why gets a sentence
// naming the file and what is wrong with it.
HRESULT OpenModuleFile(const std::string& path, void** handle, std::string* why);

// The address of an exported entry point, or null.
void* FindEntryPoint(void* handle, const char* name);

// Lets go of a handle OpenModuleFile gave (the module unloads with its last one).
void CloseModuleFile(void* handle);
