#pragma once

#include "Prelude.h"

/// Tumbles from above the screen to its foot, and removes itself there.
class Petal : public Sprite {
public:
    explicit Petal(std::string picture) : m_picture(std::move(picture)) {}
    static Petal* create(std::string picture) { return make<Petal>(std::move(picture)); }
    bool init() override;

private:
    void drop();

    std::string m_picture;
    float m_fFallTime = 5;
    float m_fSwingTime = 2;
};

/// A steady fall of petals, each showing one of the pictures.
class DropoutSet : public Layer {
public:
    explicit DropoutSet(std::vector<std::string> pictures) : m_pictures(std::move(pictures)) {}
    /// Null without pictures.
    static DropoutSet* create(std::vector<std::string> pictures) { return make<DropoutSet>(std::move(pictures)); }
    bool init() override;

private:
    void dropPetal(float);

    std::vector<std::string> m_pictures;
};
