#pragma once
// Everything of the OpenGL fixed-function state that decides what a draw puts on the pixels, read
// from the device and put back on it: a draw held back to the end of the frame is sent again with
// the state it was made in. Plain bytes (padding zeroed), so that two snapshots compare and hash
// as bytes. What is read covers every piece of state the OpenGL back end sets.

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>

struct GLClientArray {
    GLint enabled = 0;
    GLint size = 0;
    GLint type = 0;
    GLint stride = 0;
    GLint buffer = 0;
    const void* pointer = nullptr;
};

struct GLUnitState {
    GLint enabled2D = 0;
    GLint enabledRectangle = 0;
    GLint bound2D = 0;
    GLint boundRectangle = 0;
    // The texels' stamp of the texture the unit samples, at the time of the snapshot.
    uint64_t texels = 0;
    // The sampled texture's parameters (its own, not the unit's, but part of what the draw sees).
    GLint minFilter = 0;
    GLint magFilter = 0;
    GLint wrapS = 0;
    GLint wrapT = 0;
    GLint environment[15] = {};
    GLfloat environmentColour[4] = {};
    GLClientArray coordinates;
};

struct GLLightState {
    GLfloat ambient[4] = {};
    GLfloat diffuse[4] = {};
    GLfloat specular[4] = {};
    GLfloat position[4] = {};
    GLfloat spotDirection[3] = {};
    GLfloat spot[2] = {};
    GLfloat attenuation[3] = {};
};

struct GLStateSnapshot {
    static constexpr int kUnits = 2;
    static constexpr int kLights = 8;

    GLfloat modelView[16] = {};
    GLfloat projection[16] = {};
    GLint viewport[4] = {};
    GLint scissor[4] = {};
    GLint matrixMode = 0;
    GLint activeUnit = 0;
    GLint clientActiveUnit = 0;
    GLint arrayBuffer = 0;
    GLboolean switches[10] = {};
    GLint blend[4] = {};
    GLint alphaFunction = 0;
    GLfloat alphaReference = 0;
    GLint depthFunction = 0;
    GLboolean depthMask = 0;
    GLboolean colourMask[4] = {};
    GLint cullFace = 0;
    GLint frontFace = 0;
    GLint shadeModel = 0;
    GLfloat colour[4] = {};
    GLfloat normal[3] = {};
    GLfloat clearColour[4] = {};
    GLfloat clearDepth = 0;
    GLClientArray vertices;
    GLClientArray colours;
    GLClientArray normals;
    GLUnitState units[kUnits];
    // Lights and materials count only while lighting is on; they are read then (and always for the
    // state put back after a frame's draws).
    GLboolean lightOn[kLights] = {};
    GLLightState lights[kLights];
    GLfloat lightModelAmbient[4] = {};
    GLint lightModelTwoSide = 0;
    GLfloat material[2][4][4] = {};
    GLfloat shininess[2] = {};
    GLint colourMaterial[2] = {};

    enum class Lights { WhenLit, Always };
    // Reads the device's state into `into`, every byte of it set (padding zeroed, so that equal
    // states hash alike: a copy of the struct need not copy its padding); the texels' stamps come
    // from the texture names' stamps.
    static void read(Lights lights, GLStateSnapshot& into);
    // Puts the state back; for a draw only (`forDraw`), the client arrays' pointers are left to
    // the caller and the scissor box is cut to `clip` when that is not null.
    void apply(bool forDraw, const GLint* clip) const;

    // Sets the scissor box to the draw's own cut to `clip` (x, y, width, height).
    void clipScissor(const GLint* clip) const;

    bool scissored() const { return switches[0] != 0; }
    bool blended() const { return switches[1] != 0; }
    bool alphaTested() const { return switches[2] != 0; }
    bool depthTested() const { return switches[3] != 0; }
    bool lit() const { return switches[5] != 0; }
};

// The stamps of the texels of texture names: raised by every upload, copy into or deletion of a
// texture, and by drawing into one, so that a held draw that samples changed texels counts as
// changed.
class GLTexelStamps {
public:
    static uint64_t of(GLint name);
    static void changed(GLint name);
};
