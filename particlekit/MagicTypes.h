#pragma once
// The particle kit's plain types: handles of open files and loaded emitters, the records the kit
// hands its atlases and the programs that use it, and the codes its functions return.

#include <cstdint>
#include <string>

// A file opened by Magic_OpenFile; 0 is no file.
using HM_FILE = int;
// An emitter loaded by the manager; 0 is no emitter.
using HM_EMITTER = int;

inline constexpr int MAGIC_SUCCESS = 0;
inline constexpr int MAGIC_ERROR = -1;

// Emitter states: no particles; running; emitting no more while the live particles finish.
inline constexpr int MAGIC_STATE_STOP = 0;
inline constexpr int MAGIC_STATE_UPDATE = 1;
inline constexpr int MAGIC_STATE_INTERRUPT = 2;

// What Magic_FindFirst and Magic_FindNext look for, as bits.
inline constexpr int MAGIC_FOLDER = 1;
inline constexpr int MAGIC_EMITTER = 2;

struct MAGIC_FIND_DATA {
    int type = 0; // MAGIC_FOLDER or MAGIC_EMITTER of the last name found
    std::string name;
    // Where the search stands in the current folder.
    int next = 0;
    int wanted = 0;
};

struct MAGIC_POSITION {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The area an emitter's particles cover, in scene units.
struct MAGIC_RECT {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A texture to place into an atlas, or an atlas area to clear: the texture's file name and the
// target rectangle in atlas pixels.
struct MAGIC_CHANGE_ATLAS {
    std::string file;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One particle as the atlas draws it: four corners clockwise from the top left in scene units,
// their texture coordinates (0 to 1 across the atlas) and the colour as ARGB.
struct MAGIC_PARTICLE_VERTEXES {
    float x[4] = {};
    float y[4] = {};
    float u[4] = {};
    float v[4] = {};
    uint32_t color = 0;
};
