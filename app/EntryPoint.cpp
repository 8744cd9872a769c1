#include "app/TolvarenApp.h"
#include "platform/ComposeCache.h"
#include "platform/DisplaySession.h"

int main()
{
    // Before any thread: it sets the environment the X library reads at video start.
    platform::OfferComposeCache();
    auto* app = new Zuvo::TolvarenApp();
    int exitCode = 0;
    if (app->Init())
        app->Start();
    else if (app->StartupFailed())
        exitCode = 1;
    delete app;
    // No thread may run while the process exits: the display goes, and the GL driver's threads
    // with it.
    platform::EndDisplaySession();
    return exitCode;
}
