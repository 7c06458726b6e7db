/*
 * Covers the screen on the press and leaves the load to a delayed call, so the cover has time to
 * run first.
 */
#include "app/choose.h"

#include "ads/ad.h"
#include "app/scene_lookup.h"
#include "platform/world.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

constexpr float kLoadDelaySeconds = 0.5f;

}  // namespace

void Choose::OnCh() {
    requireTransitioner().TransitionOutWithoutChangingScene();
    world().scenes().expect(Ch);
    invokeLater(&Choose::LoadChosenScene, kLoadDelaySeconds);
}

void Choose::LoadChosenScene() {
    // A second press 0.1 s after the first queues a second call; the flag is never reset, so that
    // call returns here.
    if (_loadStarted != 0) {
        return;
    }
    _loadStarted = 1;
    world().scenes().load(Ch);
    ad->ShowInterstitialAd();
    requireTransitioner().TransitionInWithoutChangingScene();
}

}  // namespace beatpad
