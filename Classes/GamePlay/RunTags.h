#pragma once

// The tags by which the parts of a run find and tell each other apart, and the order in which the scene stacks them.

namespace RunTag {

// Children of the scene
inline constexpr int RunLayer = 2;
inline constexpr int Background = 3;
inline constexpr int Overlay = 4;
inline constexpr int BackgroundSwap = 1200;
inline constexpr int BonusCover = 9346;

// Children of the run layer
inline constexpr int Segment = 5;
inline constexpr int Runner = 6;
inline constexpr int WingedRush = 69;
inline constexpr int WingedMagnet = 70;
inline constexpr int WingedPotion = 71;
inline constexpr int WingedShield = 72;
inline constexpr int BlastPet = 997;
inline constexpr int FlyingCoin = 998;
inline constexpr int WingedPet = 999;
inline constexpr int SpeedUpTip = 1520;
inline constexpr int Missile = 4600;
inline constexpr int LastMissile = 4700;

// Children of a segment
inline constexpr int Enemy = 50;
inline constexpr int GreenMonster = 53;
inline constexpr int OrangeMonster = 54;
inline constexpr int BluePlate = 59;
inline constexpr int Obstacle = 60;
inline constexpr int TreadBox = 61;
inline constexpr int SpringPlate = 62;
inline constexpr int SmallJewelPet = 63;
inline constexpr int EndMarker = 64;
inline constexpr int UprightBar = 65;
inline constexpr int BigJewelPet = 66;
inline constexpr int LevelBar = 67;
inline constexpr int SpinningDisc = 68;
inline constexpr int GiantBoard = 520;

/// The picture inside a jewel pet's map object.
inline constexpr int PetPicture = 1;

constexpr bool isEnemy(int tag)
{
    return tag >= Enemy && tag <= OrangeMonster;
}
constexpr bool isDeadly(int tag)
{
    return tag == UprightBar || tag == LevelBar || tag == SpinningDisc;
}
constexpr bool isWingedProp(int tag)
{
    return tag >= WingedRush && tag <= WingedShield;
}
constexpr bool isFlyingScore(int tag)
{
    return tag >= BlastPet && tag <= WingedPet;
}
constexpr bool isMissile(int tag)
{
    return tag >= Missile && tag <= LastMissile;
}

} // namespace RunTag

namespace RunZ {

inline constexpr int Landscape = -1;
inline constexpr int RunLayer = 1;
inline constexpr int Overlay = 2;
/// Flashes and still pictures over the whole run.
inline constexpr int Cover = 1000;

} // namespace RunZ

namespace ActionTag {

inline constexpr int PetRun = 1;
inline constexpr int CompanionRun = 3;
inline constexpr int CompanionJump = 0;
inline constexpr int Run = 8;
inline constexpr int Jump1 = 9;
inline constexpr int Jump2 = 10;
inline constexpr int Jump3 = 11;
inline constexpr int Jump4 = 12;
inline constexpr int RushFlight = 13;
inline constexpr int Hop = 15;
inline constexpr int Glow = 17;
inline constexpr int Attack = 18;
inline constexpr int MissileFlight = 123;
inline constexpr int Blink = 1011;

} // namespace ActionTag
