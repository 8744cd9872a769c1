#include "app/TolvarenApp.h"
#include "platform/ComposeCache.h"
#include "platform/DisplaySession.h"

int main()
{
    // Before any thread: it sets the environment the X library reads at video start.
    platform::OfferComposeCache();
    auto* app = new Zuvo::TolvarenApp();
    if (app->Init())
        app->Start();
    const int exitCode = app->StartupFailed() || app->EndedWithError() ? 1 : 0;
    delete app;
    // No thread may run while the process exits: the display goes, and the GL driver's threads
    // with it.
    platform::EndDisplaySession();
    return exitCode;
}
