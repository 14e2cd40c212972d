#pragma once

namespace eng {

// A fault seam for the crash tests. With <NAME>_TEST_KILL_AFTER_COMMITS=N in the environment (NAME
// the program's name in capitals, "SKIRMORA" for skirmora) the process kills itself (SIGKILL) right
// after its N-th commit point: every write that makes stored state durable calls `passed` once it has
// succeeded (a database transaction or single write committed, the settings file replaced). Sweeping
// N over a run stops it at each state it stores, in order. Without the variable it does nothing.
class CommitSeam {
public:
    static void passed();
};

}  // namespace eng
