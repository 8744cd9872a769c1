#include "app/TolvarenApp.h"
#include "platform/DisplaySession.h"

int main()
{
    auto* app = new Zuvo::TolvarenApp();
    if (app->Init())
        app->Start();
    delete app;
    // No thread may run while the process exits: the display goes, and the GL driver's threads
    // with it.
    platform::EndDisplaySession();
    return 0;
}
