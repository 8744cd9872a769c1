/*
 * Returns the single extension table, created on first call.
 */
#include "render/gl/GLExtensions.h"

GLExtensions& GLExtensions::instance()
{
    static GLExtensions extensions;
    return extensions;
}
