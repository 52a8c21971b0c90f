/*
 * Serves small requests from fixed-size cells and passes sizes of 0 or above 1024 to the global
 * heap. A request takes the last freed cell of its class, or else the next bytes of the current
 * block; Free pushes the cell back on its class's list. Blocks are never returned. No size is
 * stored with a cell, so Free must be given one that falls in the class Allocate used.
 */
#include "object/SlabAllocator.hpp"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace bg {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UseSlabs = false;
#else
constexpr bool UseSlabs = true;
#endif

constexpr std::size_t Granule = 16;
constexpr std::size_t LargestSlabbed = 1024;
constexpr std::size_t BlockBytes = 64 * 1024;

// The link lives inside the freed memory itself; the smallest cell, 16 bytes, has room for it.
struct FreeCell {
    FreeCell* next;
};

class Slabs {
public:
    void* Allocate(std::size_t size) {
        const std::size_t cls = ClassOf(size);
        if (FreeCell* cell = free_[cls]) {
            free_[cls] = cell->next;
            return cell;
        }
        const std::size_t cellBytes = (cls + 1) * Granule;
        if (cursor_ + cellBytes > end_) NewBlock();
        void* cell = cursor_;
        cursor_ += cellBytes;
        return cell;
    }
    void Free(void* memory, std::size_t size) noexcept {
        const std::size_t cls = ClassOf(size);
        auto* cell = static_cast<FreeCell*>(memory);
        cell->next = free_[cls];
        free_[cls] = cell;
    }

private:
    // Rounds up to granules and counts from 0: 1 to 16 bytes give class 0, 40 bytes give class 2
    // with 48-byte cells, and 1024 gives class 63, the last list.
    static std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }
    void NewBlock() {
        // The rest of the old block is left unused: blocks are large and components rarely this varied.
        blocks_.push_back(std::make_unique<std::byte[]>(BlockBytes));
        cursor_ = blocks_.back().get();
        end_ = cursor_ + BlockBytes;
    }

    std::array<FreeCell*, LargestSlabbed / Granule> free_{};
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* cursor_ = nullptr;
    std::byte* end_ = nullptr;
};

Slabs& TheSlabs() {
    // Never destroyed: components of static worlds may be freed during exit.
    static Slabs* slabs = new Slabs;
    return *slabs;
}

} // namespace

void* SlabAllocator::Allocate(std::size_t size) {
    // A size of 0 would wrap ClassOf below class 0, so it goes to the heap; Free repeats the same
    // test to match.
    if (!UseSlabs || size > LargestSlabbed || size == 0) return ::operator new(size);
    return TheSlabs().Allocate(size);
}

void SlabAllocator::Free(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!UseSlabs || size > LargestSlabbed || size == 0) {
        ::operator delete(memory);
        return;
    }
    TheSlabs().Free(memory, size);
}

} // namespace bg
