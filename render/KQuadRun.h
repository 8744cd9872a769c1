#pragma once
// A run of textured quads that a back end holds back to send in one draw call, left open for more
// quads of the same picture, source rectangle and settings: a caller that repeats such a quad
// writes its corners straight into the held ones, without setting the picture up again, for as
// long as nothing else has reached the device since the run was opened.

#include <array>
#include <cstddef>
#include <cstdint>

// One held corner in the device's form: x, the device row (the rows' base minus y), and the
// texture position already divided by the texture's scale.
struct KHeldCorner {
    float x, y, u, v;
};

// The back end's held corners, which every run writes into.
struct KHeldCorners {
    KHeldCorner* corners = nullptr;
    size_t count = 0;
    size_t capacity = 0;
    // Moves on whenever held corners are sent or dropped, which ends every open run.
    uint64_t generation = 0;

    // Room for count corners at the end; the caller checked that it is there.
    KHeldCorner* take(size_t added)
    {
        KHeldCorner* room = corners + count;
        count += added;
        return room;
    }
};

// Writes a quad given in triangle-strip order as two triangles, 0, 1, 2 and 2, 1, 3: the second
// keeps the first one's turning sense.
inline void writeStripTriangles(KHeldCorner* room, const KHeldCorner& a, const KHeldCorner& b,
    const KHeldCorner& c, const KHeldCorner& d)
{
    room[0] = a;
    room[1] = b;
    room[2] = c;
    room[3] = c;
    room[4] = b;
    room[5] = d;
}

class KQuadRun {
public:
    static constexpr size_t kQuadCorners = 6;

    // Opened by the back end right after it held a quad whose corners in strip order are the four
    // given; the rows' base turns y into device rows for the quads appended later.
    void open(KHeldCorners& store, const KHeldCorner (&strip)[4], float rowBase)
    {
        store_ = &store;
        generation_ = store.generation;
        rowBase_ = rowBase;
        for (int i = 0; i < 4; ++i) {
            u_[i] = strip[i].u;
            v_[i] = strip[i].v;
        }
    }
    void close() { store_ = nullptr; }
    bool isOpen() const { return store_ && store_->generation == generation_; }

    // The quad whose outline runs through the destination corners (x, y pairs in the order of
    // KGraphic::blitArbitraryQuad) joins the run, with the texture positions of the quad the run was
    // opened on; false, adding nothing, when the run has ended or the held corners are full.
    bool append(const std::array<float, 8>& outline)
    {
        if (!isOpen() || store_->capacity - store_->count < kQuadCorners)
            return false;
        // The outline 0, 1, 2, 3 as a strip runs 0, 1, 3, 2.
        writeStripTriangles(store_->take(kQuadCorners), {outline[0], rowBase_ - outline[1], u_[0], v_[0]},
            {outline[2], rowBase_ - outline[3], u_[1], v_[1]}, {outline[6], rowBase_ - outline[7], u_[2], v_[2]},
            {outline[4], rowBase_ - outline[5], u_[3], v_[3]});
        return true;
    }

private:
    KHeldCorners* store_ = nullptr;
    uint64_t generation_ = 0;
    float rowBase_ = 0.0f;
    float u_[4] = {};
    float v_[4] = {};
};
