#include "render/KWindow.h"
