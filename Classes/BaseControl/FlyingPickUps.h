#pragma once

#include "Prelude.h"

/// A coin or a jewel pet, in one of four kinds that differ in picture and score.
class PickUpSprite : public Sprite {
public:
    static constexpr int kKinds = 4;

    PickUpSprite() = default;
    explicit PickUpSprite(std::string_view picture) { setPicture(picture); }
    explicit PickUpSprite(Texture* texture) { setTexture(texture); }

    int m_nKind = 0;
    /// The magnet pulls each only once.
    bool m_bAdsorbed = false;
};

class FlyCoin : public PickUpSprite {
public:
    static FlyCoin* create() { return make<FlyCoin>(); }
};

class FlyPet : public PickUpSprite {
public:
    using PickUpSprite::PickUpSprite;
    static FlyPet* create(Texture* texture) { return make<FlyPet>(texture); }

    /// Of the present swing, up or down.
    int m_nBoundHeight = 0;
    float m_fBoundTime = 0;
};

class SmallPet : public PickUpSprite {
public:
    using PickUpSprite::PickUpSprite;
    static SmallPet* create(std::string_view picture) { return make<SmallPet>(picture); }
    static SmallPet* ofKind(int kind);
    float scoreBase() const { return 15.0f + 3 * m_nKind; }
};

class BigPet : public PickUpSprite {
public:
    static constexpr int kScoreBase = 500;

    using PickUpSprite::PickUpSprite;
    static BigPet* create(std::string_view picture) { return make<BigPet>(picture); }
    static BigPet* ofKind(int kind);
};
