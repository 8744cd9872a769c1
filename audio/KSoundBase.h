#pragma once
// The overridable face of the engine's sound object: the stream and pause operations that a
// sound offers whatever feeds it.

#include "app/KObjectBase.h"

class KSoundBase : public KObjectListable {
public:
    // Fills the buffer's halves on the streaming thread: (user value, destination, byte count) ->
    // bytes written, 0 at the end, negative on error.
    using ReadFunction = long (*)(void* user, void* destination, long bytes);
    using RewindFunction = void (*)(void* user);

    // Starts the stream from its beginning.
    virtual void playStream(bool loop) = 0;
    // Stops the stream and rewinds its source.
    virtual void stopStream() = 0;
    // Turns the object into a stream fed by the caller's read function.
    virtual void createCallbackStream(long channels, long bitsPerSample, long samplesPerSecond,
                                      RewindFunction rewind, ReadFunction read, void* user,
                                      long halfBufferBytes) = 0;
    // Pauses (true) or resumes (false) a sample or a stream.
    virtual void pause(bool pause) = 0;
};
