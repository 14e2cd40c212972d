#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "support/RunLaunch.h"

// The bar jumps to the next of `stops` every half second (a one-frame drag) from the run's first frame
// to `lastFrame`, so that weapons leave it at angles and arrows reach every column; dumps may fall on
// any other frame. The bar stays at the last stop it reached.
inline RunLaunch& sweeping(RunLaunch& launch, int lastFrame, std::initializer_list<int> stopList = {250, 1000, 450, 800}) {
    const std::vector<int> stops(stopList);
    int from = 621;
    size_t leg = 0;
    for (int frame = RunLaunch::kStartFrame + 1; frame + 30 <= lastFrame; frame += 30, ++leg) {
        const int to = stops[leg % stops.size()];
        launch.then(frame, "drag " + std::to_string(from) + " 360 " + std::to_string(to) + " 360 0.016", 1);
        from = to;
    }
    return launch;
}
