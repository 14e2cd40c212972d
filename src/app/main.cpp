#include <cstdio>
#include <vector>

#include "app/AppDelegate.h"
#include "app/RunOption.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    // The game's own option is taken out first; the shell parses the rest.
    std::vector<const char*> args(argv, argv + argc);
    RunOption run;
    std::string error;
    if (!run.take(args, error)) {
        std::fprintf(stderr, "skirmora: %s\n", error.c_str());
        return 2;
    }
    AppDelegate app(run.stage);
    const int status = eng::Application::shared().run(static_cast<int>(args.size()), args.data(), app);
    if (eng::Application::shared().options().help) std::fputs(RunOption::kUsage, stdout);
    return status;
}
