#pragma once
// The calling thread's error description. A callee that fails with an HRESULT
// leaves here the sentence that says what went wrong (which file and which
// system error, which property at which offset); its caller takes it and shows
// it next to the code. The layer is one shared library, so a module and the
// program that loaded it share the description.
#include <string>

// Replaces the thread's description.
void SetErrorDescription(std::string description);
// The thread's description, which is cleared; empty when none was left.
std::string TakeErrorDescription();
