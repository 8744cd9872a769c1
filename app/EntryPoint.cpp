#include "app/Log.h"

int main()
{
    logMessage("System: the game has no start-up yet");
    return 0;
}
