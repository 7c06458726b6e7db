/*
 * Keeps one replaceable draw function for the program and falls back to the shared random source
 * while it is empty.
 */
#include "transitions/orders/random_draw.h"

#include <utility>

#include "platform/random_source.h"

namespace beatpad {
namespace {

RandomDraw& currentDraw() {
    static RandomDraw draw;
    return draw;
}

}  // namespace

int drawRandom(int min, int max) {
    if (currentDraw()) {
        return currentDraw()(min, max);
    }
    return RandomSource::shared().range(min, max);
}

// Saving the previous draw lets scopes nest, provided they end in reverse order.
ScopedRandomDraw::ScopedRandomDraw(RandomDraw draw)
    : previous_(std::exchange(currentDraw(), std::move(draw))) {}

ScopedRandomDraw::~ScopedRandomDraw() {
    currentDraw() = std::move(previous_);
}

}  // namespace beatpad
