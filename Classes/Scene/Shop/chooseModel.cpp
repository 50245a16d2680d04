/*
 * Creates preview sprites from fixed tables, in which the index is the position. Pets, roles and
 * tasks are plain pictures, while a ride is a tinted body to which `createRide` adds a moving
 * light. An index outside its table gives null, which callers have to expect.
 */
#include "Scene/Shop/chooseModel.h"

#include "Scene/Common/Screen.h"
#include "utils/SpriteWithHue.h"

#include <span>

namespace {

// A hue of 0 is the default, for rides that give no hue of their own.
struct RideLook {
    std::string_view body;
    std::string_view mask;
    float hue = 0;
};

// Six rides share three pairs of pictures and differ by hue: 0 with 1, 2 with 4, and 3 with 5.
constexpr std::array kRideLooks{
    RideLook{"car/car_1.png", "car/car_1_1.png"},           RideLook{"car/car_1.png", "car/car_1_1.png", kRideHue},
    RideLook{"car/car_2.png", "car/car_2_1.png"},           RideLook{"car/car_3_1.png", "car/car_3.png"},
    RideLook{"car/car_2.png", "car/car_2_1.png", kRideHue}, RideLook{"car/car_3_1.png", "car/car_3.png", kRideHue},
};
constexpr std::array kPetPictures{"EE.png", "pet.png", "tavri00001.png", "pet.png"};
constexpr std::array kRolePictures{"role/xiaopang.png", "role/hongmao.png", "role/xingxingren.png",
                                   "role/hongyinvhai.png"};
constexpr std::array kTaskIcons{"equ/dunpai.png", "equ/citieshi.png", "task_3.png", "task_3.png",
                                "task_3.png",     "task_3.png",       "task_3.png"};

Sprite* spriteOf(std::span<const char* const> pictures, int index)
{
    return index >= 0 && index < std::ssize(pictures) ? Sprite::create(pictures[index]) : nullptr;
}

} // namespace

Sprite* chooseModel::createRideBody(int ride)
{
    if (ride < 0 || ride >= std::ssize(kRideLooks))
        return nullptr;
    SpriteWithHue* body = SpriteWithHue::create(kRideLooks[ride].body);
    body->setHue(kRideLooks[ride].hue);
    return body;
}

Sprite* chooseModel::createRide(int ride)
{
    Sprite* body = createRideBody(ride);
    // Also guards the table lookup below, as a null body means that the index is out of range.
    if (!body)
        return nullptr;
    SpriteWithHue* mask = SpriteWithHue::createWithTexture(textures().find(kRideLooks[ride].mask));
    mask->setHue(kRideLooks[ride].hue);
    // Confines the light to the shape of the mask: it shows where the mask's alpha is above the
    // threshold set below.
    ClippingNode* paintwork = body->addChild(ClippingNode::create(mask), 2);
    paintwork->setPosition(body->size().center());
    paintwork->setAlphaThreshold(0.5f);

    constexpr Vec2 kLightStart{-200, 0};
    // One round takes 4.3 seconds: 2 to cross, 0.3 to fade out, return and fade in, and 2 of rest.
    // The return happens while the light is faded out, so that it is not seen running backwards.
    addSprite(*paintwork, "car/car_guang.png", kLightStart, 1)
        .runAction(
            forever(sequence(moveTo(2, {400, 0}), fadeOut(0.1f), moveTo(0.1f, kLightStart), fadeIn(0.1f), delay(2))));
    return body;
}

Sprite* chooseModel::createPet(int index)
{
    return spriteOf(kPetPictures, index);
}

Sprite* chooseModel::createRole(int index)
{
    return spriteOf(kRolePictures, index);
}

Sprite* chooseModel::createTask(int row)
{
    return spriteOf(kTaskIcons, row);
}
