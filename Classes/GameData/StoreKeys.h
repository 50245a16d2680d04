#pragma once

// Every key of the save. Saves rely on their spelling, odd as it may be.

#include "engine/base/Strings.h"

namespace StoreKey {

// Money
inline constexpr std::string_view Gold = "gold";
inline constexpr std::string_view Diamond = "diamond";
inline constexpr std::string_view Life = "life";
/// Seconds since the epoch.
inline constexpr std::string_view LastLifeTime = "_LastLife_Time_";
inline constexpr std::string_view VipLevel = "__USER_VIP_LV__";

// Settings
inline constexpr std::string_view SoundOn = "__OpenSound__Effect";
inline constexpr std::string_view MusicOn = "__OpenMusic__Effect";

// What the player owns
inline constexpr std::string_view OwnedRoles = "roleIdList";
inline constexpr std::string_view OwnedRides = "rideIdList";
/// Of the three-pet shop; the collection uses `OwnedPets`.
inline constexpr std::string_view OwnedPetIds = "petIdList";
/// "type_index_count" entries.
inline constexpr std::string_view OwnedPets = "allOwnPetKey";
/// Six flags.
inline constexpr std::string_view OwnedCompanions = "petRoleLock";
/// "meter,count,icon"
inline std::string prop(int propId)
{
    return engine::formatText("propbuy_%d", propId);
}

// What the player has chosen
inline constexpr std::string_view RoleIndex = "roleIndex";
/// -1 for none.
inline constexpr std::string_view RideIndex = "rideIndex";
inline constexpr std::string_view IsRide = "IsRide";
/// "type_index", or empty.
inline constexpr std::string_view SelectedPet = "selectPetKey";
/// Its role's index + 1, or 0.
inline constexpr std::string_view SelectedCompanion = "petRoleSelect";
/// Of the three-pet shop.
inline constexpr std::string_view PetIndex = "petIndex";

// Progress
inline constexpr std::string_view FirstPlay = "firstPlay";
/// True once the guide run has been finished.
inline constexpr std::string_view IsNewbie = "isNewbie";
/// From the first finish of the guide run until the title has paid its award.
inline constexpr std::string_view GuideAwardDue = "__GUIDE_AWARD_DUE__";
/// "level:stars,score;" for each level.
inline constexpr std::string_view LevelRecords = "__LvInfo";
inline constexpr std::string_view CurrentChapter = "__CurChapter__ID";
inline constexpr std::string_view InfiniteMaxScore = "__infinite_max_score";
/// One more than the highest section position won.
inline constexpr std::string_view TaskIndex = "taskIndex";
inline std::string chapterUnlocked(int chapter)
{
    return engine::formatText("__UnlockChaper_%d", chapter);
}

// Daily things
/// Day of the month of the last daily reset.
inline constexpr std::string_view CurrentDay = "__CUR_DAY__";
/// The local date of the last launch, as YYYYMMDD; the first launch of a later date resets the daily things. Older
/// saves have only `CurrentDay`.
inline constexpr std::string_view CurrentDate = "__CUR_DATE__";
inline constexpr std::string_view HuntsUsedToday = "__TODAYLEFTXUNCOUNT__";
/// Day of the month of the last sign-in board that the title offered.
inline constexpr std::string_view LastSignInShownDay = "__last_show_sign_day";
/// Its local date, as YYYYMMDD. Older saves have only the day of the month.
inline constexpr std::string_view LastSignInShownDate = "__last_show_sign_date";
/// Day of the year of the last chest opened, and how many have been.
inline constexpr std::string_view SignInDay = "dayAward";
inline constexpr std::string_view SignInCount = "dayAward1";
/// The local date of the last chest opened, as YYYYMMDD. Older saves have only the day of the year.
inline constexpr std::string_view SignInDate = "dayAwardDate";
inline constexpr std::string_view TaskIds = "taskID";
inline constexpr std::string_view TaskProgress = "TaskProgress";
inline constexpr std::string_view TaskTargets = "TaskAllProgress";
/// Seconds since the epoch.
inline constexpr std::string_view NextLadderAwardTime = "Left_award_time__4562";
/// The end of the contest week, in seconds since the epoch, in which last week's place award of the gold or the
/// diamond track was paid; the server may not have heard of it yet.
inline constexpr std::string_view GoldTrackPlaceAwardPaid = "__QGDS_HJ_AWARD_PAID__";
inline constexpr std::string_view DiamondTrackPlaceAwardPaid = "__QGDS_ZS_AWARD_PAID__";
/// One bit for each accumulated award of the gold or the diamond track, counted from bit 0: its claim has gone to the
/// server and its gold is not paid yet.
inline constexpr std::string_view GoldTrackClaimsSent = "__QGDS_HJ_CLAIMS_SENT__";
inline constexpr std::string_view DiamondTrackClaimsSent = "__QGDS_ZS_CLAIMS_SENT__";
/// Rooms count from 1.
inline std::string versusPlaysLeft(int room)
{
    return engine::formatText("__DUIZHAN_LEFT%d__", room);
}

// The run
/// By how much the run's design area is wider than 960.
inline constexpr std::string_view OffsetX = "offsetX";
inline constexpr std::string_view IsGuide = "isGuide";
inline constexpr std::string_view HasPet = "isPetHava";

// Of item buttons, a result board and a chapter list that the game never shows
inline constexpr std::string_view Bolus = "bolus";
inline constexpr std::string_view Defense = "defense";
inline constexpr std::string_view MoneyCount = "moneyCount";
inline constexpr std::string_view IsFirstRelive = "isFirstRelive";
inline constexpr std::string_view ChapterIds = "chapterID";
inline std::string sectionDone(int section)
{
    return engine::formatText("isTask%dDone", section);
}

} // namespace StoreKey
