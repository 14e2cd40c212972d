#pragma once

// How stages are counted, for every floor that needs it: the run, its screens, the menu and the
// command line. Stages come in blocks of ten; a block's first stage is its save point (1, 11, 21, ...),
// its last (every tenth stage) a boss. The final stage opens a block of its own that is never played
// through: clearing the final boss counts as clearing that whole block.
class StageRules {
public:
    static constexpr int kFirstStage = 1;
    static constexpr int kFinalStage = 5001;
    static constexpr int kBlockSize = 10;
    // The best a final clear records: the end of the final stage's block.
    static constexpr int kFinalBlockLast = kFinalStage + kBlockSize - 1;

    static constexpr bool isBossStage(int stage) { return stage % kBlockSize == 0; }
    static constexpr bool isSavePoint(int stage) { return stage >= kFirstStage && (stage - 1) % kBlockSize == 0; }
    // The save point of a stage's block (for stages from 1 on).
    static constexpr int savePointOf(int stage) { return ((stage - 1) / kBlockSize) * kBlockSize + 1; }
    // How far into its block a stage lies: 0 at a save point, 9 at the boss.
    static constexpr int blockStep(int stage) { return (stage - 1) % kBlockSize; }
    // The highest save point a best stage opens: that of the stage after the best, the final stage at
    // most (a best of 24 opens 21, a best of 5000 or more the final stage).
    static constexpr int topSavePoint(long long best) {
        const long long next = (best < 0 ? 0 : best > kFinalStage ? kFinalStage : best) + 1;
        const int savePoint = savePointOf(static_cast<int>(next));
        return savePoint > kFinalStage ? kFinalStage : savePoint;
    }
    // True for a best recorded by a final clear (anything in the final stage's block).
    static constexpr bool isFinalCleared(long long best) { return best >= kFinalStage && best <= kFinalBlockLast; }
};
