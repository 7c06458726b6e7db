#include "platform/scene_data/object_paths.h"

namespace beatpad {

PathLookup lookUpPath(const SceneDescription& scene, const std::vector<int>& roots,
                      std::string_view path) {
    PathLookup lookup;
    const std::vector<int>* candidates = &roots;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('/', start);
        std::string_view name =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        int match = -1;
        for (int candidate : *candidates) {
            if (scene.objects[static_cast<std::size_t>(candidate)].name != name) {
                continue;
            }
            if (match >= 0) {
                lookup.result = PathLookup::Result::Ambiguous;
                lookup.ambiguousPrefix = std::string(path.substr(0, end));
                return lookup;
            }
            match = candidate;
        }
        if (match < 0) {
            return lookup;
        }
        if (end == std::string_view::npos) {
            lookup.result = PathLookup::Result::Found;
            lookup.object = match;
            return lookup;
        }
        candidates = &scene.objects[static_cast<std::size_t>(match)].children;
        start = end + 1;
    }
}

}  // namespace beatpad
