/*
 * Looks up a tracker model in a fixed table of family traits, built on the first call and shared
 * by later ones.
 */
#include "gaze/family.h"

#include <algorithm>
#include <map>

namespace koralu {

int GazeFamily::point_count(int wanted) const {
    // With counts 9, 12 and 16, asking for 12 gives 12 and asking for 5 gives 9.
    return std::ranges::count(point_counts, wanted) ? wanted : 9;
}

const GazeFamily& gaze_family(GazeModel model) {
    using enum GazeModel;
    static const std::map<GazeModel, GazeFamily> families{
        {EYE_TECH, {.point_counts = {5, 9, 16}, .own_targets = true, .video = true, .mirrored_video = true}},
        {EYE_TRIBE, {.point_counts = {9, 12, 16}, .verdict = true}},
        {INTELLIGAZE, {.point_counts = {5, 9, 16}, .own_screens = true}},
        {IRISBOND, {.point_counts = {5, 9, 16}, .own_screens = true, .own_look = true}},
        {IRISBOND_HIRU, {.point_counts = {5, 9, 16}, .own_screens = true, .own_look = true, .video = true}},
    };
    // Throws for a model without a row.
    return families.at(model);
}

} // namespace koralu
