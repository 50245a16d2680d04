#pragma once

#include "Prelude.h"

/// A companion that runs along with the runner. It only animates; the run layer places it and makes it jump.
class GuiderBase : public Sprite {
public:
    virtual Action getJump1() const = 0;
    virtual Action getJump2() const = 0;
    virtual Action getRun() const = 0;
    /// From the runner, along the run.
    virtual float lead() const = 0;
    /// How far its feet are below its position.
    virtual float footDepth() const { return 0; }
    void playActionJump(Action action);

    int m_nJumpCount = 0;
    float m_fVy = 0;
};

/// The chosen pet, on the ground behind the runner.
class PetRunGuider : public GuiderBase {
public:
    static PetRunGuider* create() { return make<PetRunGuider>(); }
    bool init() override;

    Action getJump1() const override;
    Action getJump2() const override { return getJump1(); }
    Action getRun() const override;
    float lead() const override { return -150; }

private:
    std::vector<std::string> m_vecRunFrames;
};

/// The role's exclusive companion, a small copy of it that runs ahead.
class PlayerGuider : public GuiderBase {
public:
    static PlayerGuider* create() { return make<PlayerGuider>(); }
    bool init() override;

    Action getJump1() const override;
    Action getJump2() const override;
    Action getRun() const override;
    float lead() const override { return 200; }
    float footDepth() const override;

private:
    std::vector<std::string> m_vecRunFrames;
    std::vector<std::string> m_vecJumpFrames;
    std::vector<std::string> m_vecJump2Frames;
};
