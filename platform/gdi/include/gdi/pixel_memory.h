#pragma once
// Where bitmaps keep their pixels. A fresh 4 KiB page costs a fault the
// first time it is written, and a screen's first paint writes thousands of
// them (the screen surface, a back buffer per control). Buffers of 64 KiB
// and more therefore live in 2 MiB blocks the kernel is asked to
// back with huge pages: one fault for the whole block. A buffer of 1 MiB or
// more has blocks of its own, kept when given back for the next buffer of
// that size (one block's worth); smaller ones share blocks, and the room a freed
// buffer leaves is taken by the next. Smaller buffers come from the heap.
#include <cstddef>
#include <cstdint>

namespace gdi {

constexpr size_t kPixelBlockBytes = size_t{2} << 20;
constexpr size_t kSharedBlockFrom = size_t{1} << 16;  // 64 KiB
constexpr size_t kOwnBlocksFrom = size_t{1} << 20;    // 1 MiB

// `bytes` of uninitialised memory aligned for any pixel; throws std::bad_alloc.
void* AllocatePixelMemory(size_t bytes);
// Gives back what AllocatePixelMemory(bytes) answered.
void FreePixelMemory(void* memory, size_t bytes) noexcept;
// True when the last AllocatePixelMemory on this thread answered memory
// fresh from the system, never handed out before: every byte is zero, so a
// caller about to clear it need not write (and fault in) every page twice.
bool LastPixelMemoryWasZero();

// How many blocks to keep mapped and faulted in ahead of need (0, the
// default: none; fewer lets the extra ones go). A fresh block's first write
// faults the whole block in, and on a virtual machine that now and then
// takes milliseconds while the host backs it: a program keeps as many ready
// as a screen's first paint takes, so that the faults fall between keys.
void KeepPixelBlocksReady(int count);
// Maps and faults in blocks until as many are ready as asked for (the
// message loop calls this when nothing is waiting, before it waits for input).
void MakePixelBlocksReady();
// How many are ready now.
int ReadyPixelBlockCount();

// For tests: the times blocks were mapped from the system so far, and the
// shared blocks mapped now.
uint64_t PixelBlockMappings();
int SharedPixelBlockCount();

}  // namespace gdi
