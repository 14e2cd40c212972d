/*
 * Hands control to the engine; its result becomes the exit code.
 */
#include "app/AppDelegate.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    AppDelegate app;
    return eng::Application::shared().run(argc, argv, AppDelegate::appInfo(), app);
}
