#pragma once

#include <cstddef>

namespace bg {

/// Memory for components: size classes of 16 bytes carved from large blocks, so the components that a frame walks
/// lie close together instead of scattered between their objects' other allocations. Freed memory goes back to
/// its class for reuse. Single-threaded, as all game code is. Builds with AddressSanitizer use the plain heap, so
/// a use after destruction is still caught there.
class SlabAllocator {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size) noexcept;
};

} // namespace bg
