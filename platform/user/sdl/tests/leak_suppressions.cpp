// SDL opens a D-Bus connection whose library keeps global allocations until
// the process ends; those are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
