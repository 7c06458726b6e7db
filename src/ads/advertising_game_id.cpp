/*
 * Keeps the project's game identifier in one string for the whole process, empty until set; the
 * environment is asked again on each call.
 */
#include "ads/advertising_game_id.h"

#include <utility>

#include "platform/scene_data/project_settings.h"

namespace beatpad {
namespace {

std::string& projectGameId() {
    static std::string id;
    return id;
}

}  // namespace

void setProjectAdvertisingGameId(std::string gameId) {
    projectGameId() = std::move(gameId);
}

std::string advertisingGameId() {
    return advertisingGameIdOverride().value_or(projectGameId());
}

}  // namespace beatpad
