#pragma once
// The particle kit's functions: effect files and their folders, the settings of loaded emitters,
// the atlas settings of the manager, and UTF conversions. Emitters are named by their handles.

#include "particlekit/MagicTypes.h"

// Opens a ".ptc" file through the program's path resolver; 0 when it cannot be read or is damaged
// (Magic_GetLastError tells why).
HM_FILE Magic_OpenFile(const char* path);
int Magic_CloseFile(HM_FILE file);
void Magic_CloseAllFiles();
const char* Magic_GetLastError();

// "" is the file's top folder, ".." the folder above (the top folder has none above it).
int Magic_SetCurrentFolder(HM_FILE file, const char* folder);
// mode: MAGIC_FOLDER and/or MAGIC_EMITTER. The first (next) name in the current folder, or null.
const char* Magic_FindFirst(HM_FILE file, MAGIC_FIND_DATA* data, int mode);
const char* Magic_FindNext(HM_FILE file, MAGIC_FIND_DATA* data);

// Settings of a loaded emitter; unknown handles are ignored (MAGIC_ERROR where a result is due).
// With interpolation an update runs in steps of at most 10 ms, without it in one step.
int Magic_SetInterpolationMode(HM_EMITTER emitter, bool interpolate);
// 0 plays once, 1 loops, 2 does what the file says.
int Magic_SetLoopMode(HM_EMITTER emitter, int mode);
// Whether live particles follow the emitter when it moves, or turns.
int Magic_SetEmitterPositionMode(HM_EMITTER emitter, bool follow);
int Magic_SetEmitterDirectionMode(HM_EMITTER emitter, bool follow);
int Magic_SetEmitterDirection(HM_EMITTER emitter, float degrees);
int Magic_SetScale(HM_EMITTER emitter, float scale);
// The time, in milliseconds from its start, that Magic_EmitterToInterval1 brings the emitter to.
int Magic_SetInterval1(HM_EMITTER emitter, double milliseconds);
bool Magic_IsInterval1(HM_EMITTER emitter);
// Restarts the emitter and runs it to interval 1 in steps of 10 ms x speed, telling the progress
// (0 to 1) after each step when asked; false for an unknown emitter.
using MagicProgress = void (*)(double done);
bool Magic_EmitterToInterval1(HM_EMITTER emitter, float speed, MagicProgress progress);

// Emitters of the same texture share an atlas while the clever mode is on.
void Magic_SetCleverModeForAtlas(bool clever);
bool Magic_IsCleverModeForAtlas();
// Atlas pixels per texture pixel.
void Magic_SetStartingScaleForAtlas(float scale);
float Magic_GetStartingScaleForAtlas();

// The text converted; valid until the next call on the same thread.
const char* Magic_UTF16to8(const char16_t* text);
const char16_t* Magic_UTF8to16(const char* text);
