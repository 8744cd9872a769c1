#pragma once
// One of the two lists in which every live KSound stands: the idle sounds or the playing streams.
// Intrusive (the links live in KSound), appended at the end, walked from the front.

#include <functional>

class KSound;

class KSoundRegistry {
public:
    void append(KSound* sound);
    void unlink(KSound* sound);
    int count() const { return count_; }
    KSound* first() const { return first_; }
    KSound* last() const { return last_; }

    // Visits from the front; the visitor may unlink the sound it is given.
    void forEach(const std::function<void(KSound*)>& visit) const;

private:
    KSound* first_ = nullptr;
    KSound* last_ = nullptr;
    int count_ = 0;
};
