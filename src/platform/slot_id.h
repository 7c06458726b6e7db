#pragma once

#include <cstdint>

namespace beatpad {

// Names one slot of a storage table. Generations are unique across every table
// of the process, so an id never resolves to anything but the thing it was
// made for, not after its slot is reused and not in another world.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is none

    bool isNone() const { return generation == 0; }
    friend bool operator==(const SlotId&, const SlotId&) = default;
};

std::uint32_t nextGeneration();

}  // namespace beatpad
