#pragma once
// Turns one decoded Y'CbCr picture into the 32-bit pixels a video uploads: colour pixels for an
// ordinary video, alpha pixels for an alpha companion. A pixel holds red in bits 0-7, green in
// 8-15, blue in 16-23 and alpha in 24-31, which in memory on the machines we run on is R, G, B, A.

#include <cstdint>

// One decoded picture as the decoder hands it out, top row first.
struct KVideoPlanes {
    const uint8_t* luma;
    int lumaStride;
    const uint8_t* blueDifference; // U, Cb
    const uint8_t* redDifference;  // V, Cr
    int chromaStride;
    // 1 where the chroma planes have half the luma resolution in that direction, else 0.
    int chromaShiftX;
    int chromaShiftY;
};

// The visible part of a decoded picture: its size and where it starts in the coded frame.
struct KVideoPictureArea {
    int width;
    int height;
    int offsetX;
    int offsetY;
};

// The four integer colour tables: what V adds to luma for red, what V and U take away for green,
// what U adds for blue.
enum class KVideoColourTable { RedFromV, GreenFromV, GreenFromU, BlueFromU };
int KVideoColourTableEntry(KVideoColourTable table, int index);

// The alpha pixel of a companion for an alpha level 0..255.
uint32_t KVideoAlphaTableEntry(int level);

// Writes width x height colour pixels (alpha 0), rows one after the other.
void KVideoConvertColour(const KVideoPlanes& planes, const KVideoPictureArea& area, uint32_t* pixels);
// Writes width x height alpha pixels (colour 0): the level is the red intensity of the picture.
void KVideoConvertAlpha(const KVideoPlanes& planes, const KVideoPictureArea& area, uint32_t* pixels);
