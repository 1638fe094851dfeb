#pragma once
// How many times this thread has called operator new: the work in memory
// blocks a piece of code does, counted for tests. The com test program
// replaces the global plain operator new and delete (malloc and free) to count.
#include <cstdint>

uint64_t AllocationsOnThisThread();
// How many bytes those calls asked for.
uint64_t BytesAllocatedOnThisThread();
