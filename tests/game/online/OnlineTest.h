#pragma once

#include "GameData/GameData.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"
#include "User/CharAttr.h"
#include "tests/support/GameTest.h"

/// For tests that play the server's part themselves, or talk to a real one.
class OnlineTest : public GameTest {
protected:
    using GameTest::GameTest;

    static CharAttr& account() { return *CharAttr::getInstance(); }
    static int gold() { return store().getInt("gold"); }
    static int diamonds() { return store().getInt("diamond"); }

    /// Delivers a reply as the transport would.
    static void reply(int requestId, const std::string& data, int error = 0)
    {
        const std::string text = formatText(R"({"ErrorId": %d, "Data": {%s}})", error, data.c_str());
        _tagUserdata tag{1, requestId};
        account().ParseData(text.c_str(), static_cast<int>(text.size()), tag);
    }

    /// Past the guide and today's sign-in gift, which would cover the title menu.
    void launchToTitle()
    {
        store().setBool(StoreKey::IsNewbie, true);
        GameData::getInstance()->setLastShowSignWndDay(wallClock().localTime().tm_mday);
        launch();
        director().replaceScene(GameLoading::preLoadScene(LoadMode::Title));
        until("TitleScene");
    }
};
