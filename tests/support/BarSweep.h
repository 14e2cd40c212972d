#pragma once
#include <string>

#include "support/RunLaunch.h"

// The bar jumps to another place every half second (a one-frame drag) from the run's first frame to
// `lastFrame`, so that weapons leave it at angles and arrows reach every column; dumps may fall on any
// other frame.
inline RunLaunch& sweeping(RunLaunch& launch, int lastFrame) {
    const int stops[] = {250, 1000, 450, 800};
    int from = 621, leg = 0;
    for (int frame = RunLaunch::kStartFrame + 1; frame + 30 <= lastFrame; frame += 30, ++leg) {
        const int to = stops[leg % 4];
        launch.then(frame, "drag " + std::to_string(from) + " 360 " + std::to_string(to) + " 360 0.016", 1);
        from = to;
    }
    return launch;
}
