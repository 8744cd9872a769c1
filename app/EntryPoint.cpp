#include "app/TolvarenApp.h"

int main()
{
    auto* app = new Zuvo::TolvarenApp();
    if (app->Init())
        app->Start();
    delete app;
    return 0;
}
