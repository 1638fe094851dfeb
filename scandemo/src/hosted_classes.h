#pragma once
// The control classes the ten screens host, checked before the program opens
// its window: a class that is not registered, or whose module does not load,
// would otherwise show only when a user opens the screen that needs it.
#include <string>
#include <vector>

#include "com/guid.h"
#include "com/hresult.h"

namespace scandemo {

// Each class once, in the order the screens list them.
std::vector<CLSID> HostedClasses();

struct UnavailableClass {
  CLSID clsid;
  HRESULT code;        // the activation's result
  std::string why;     // the activation's own explanation
  std::string module;  // a module file that serves the class; empty when none of those offered does
};

// The classes whose class object cannot be had through the registry.
// candidateModules: module files that may serve them, asked (without the
// registry) so that the report can name the one to register. The modules the
// check loads are freed again before it returns.
std::vector<UnavailableClass> UnavailableClasses(const std::vector<CLSID>& classes,
                                                 const std::vector<std::string>& candidateModules);

// What the program prints for them: each class with its reason, then the
// command that registers each module needed. When the registry itself cannot
// be read (damaged, or no regular file), registering cannot help: the text
// names the registry's fault instead.
std::string DescribeUnavailable(const std::vector<UnavailableClass>& missing);

}  // namespace scandemo
