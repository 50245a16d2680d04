#pragma once

#include "engine/app/Application.h"

#include <memory>
#include <string>

/// Answers the game's calls into the shell: the desktop launcher directly, a Java shell through JNI.
class NativeShell {
public:
    virtual ~NativeShell() = default;

    virtual void addStatistics(int event) = 0;
    virtual std::string deviceId() = 0;
    virtual void finishGame() = 0;

    // Only a phone has answers to these.
    virtual std::string simSerialNumber() { return {}; }
    virtual void showMoreGames() {}
    virtual bool isMusicPlaying() { return false; }
};

/// The library's entry. Destroying the application destroys the game's single instances, so that the next one starts
/// afresh; that must happen while the runtime is alive and after its scenes have gone.
std::unique_ptr<engine::Application> createApplication(NativeShell* shell);
