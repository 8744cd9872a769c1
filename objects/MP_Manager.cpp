/*
 * One function-local static instance serves the process; Initialization stores the platform and
 * both scales, replacing any earlier values.
 */
#include "objects/MP_Manager.h"

MP_Manager& MP_Manager::GetInstance()
{
    static MP_Manager manager;
    return manager;
}

void MP_Manager::Initialization(MP_Platform_ZUVO* platform, float atlasStartingScale, float secondScale)
{
    platform_ = platform;
    atlasStartingScale_ = atlasStartingScale;
    secondScale_ = secondScale;
}
