#pragma once
// The engine's operating-system services that have no better home: the system description, the
// program folder, the raw millisecond clock, message boxes and folder walks. One instance is built
// when the program starts, before the application object, so its set-up has run (and logged into
// the log's waiting buffer) before anything else uses the engine.

#include "app/KObjectBase.h"

#include <cstdint>
#include <string>

// Called with each entry of a folder, whether it is a folder itself, and the caller's value; returns
// false to stop the walk.
using KFolderCallback = bool (*)(const char* name, bool isFolder, void* user);
using KFolderCallbackW = bool (*)(const char16_t* name, bool isFolder, void* user);

class KMiscTools : public KObjectBase {
public:
    KMiscTools();
    ~KMiscTools() override;
    KMiscTools(const KMiscTools&) = delete;
    KMiscTools& operator=(const KMiscTools&) = delete;

    // Each runs once; the constructor calls initialize, which calls initTimer.
    static void initialize();
    static void initTimer();

    // Milliseconds of the program's clock; wraps after 2^32 ms. Safe on any thread.
    static uint32_t getMilliseconds();

    // A modal warning box; returns when the player has closed it. A full-screen window leaves full
    // screen until its next flip, and a hidden cursor is shown while the box is up. Narrow text is
    // one byte per character. Where no box can be shown it is recorded and logged instead.
    static void messageBox(const char* caption, const char* text);
    static void messageBoxW(const char16_t* caption, const char16_t* text);

    // Calls the callback for ".", ".." and then every entry of the folder (sorted by name without
    // regard to ASCII case) until it returns false. Nothing happens when the folder cannot be read.
    static void enumerateFolder(const char* folder, KFolderCallback callback);
    static void enumerateFolderW(const char16_t* folder, KFolderCallbackW callback, void* user);

    // Replaces every '/' by '\' and returns the length.
    static int toBackslashes(std::u16string& path);

    // "Linux <release> (<machine>)", at most 255 characters.
    static const std::string& getSystemDescription();
    // The folder of the running program, without a trailing separator.
    static const std::string& getProgramFolder();
    static const std::u16string& getProgramFolderW();

    // The name of a Windows version as the engine reports it, with the service-pack text appended.
    static std::string nameWindowsVersion(int major, int minor, bool workstation, const std::string& servicePack);
};
