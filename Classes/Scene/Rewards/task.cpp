/*
 * Builds the task list once, when the layer is created, from the comma-separated ids in the store.
 * Each id becomes a row: the id itself finds the description, and its quotient gives the type
 * whose progress and target are looked up. One completeness flag, worked out per row, then drives
 * the light, the bar and the button.
 */
#include "Scene/Rewards/task.h"

#include "Scene/Common/Screen.h"
#include "Scene/Shop/chooseModel.h"
#include "utils/NumSprite.h"

namespace {

constexpr float kRowPitch = 100;
constexpr int kReward = 10;
constexpr Vec2 kIconPlace{180, 49};
constexpr Vec2 kButtonPlace{850, 49};

void addIcon(Node& row, int index, bool complete)
{
    // Added before the icon's base so that it turns behind it, by half a turn a second.
    Sprite& light = addSprite(row, "task_cube_10.png", kIconPlace);
    light.runAction(forever(rotateBy(1, 180)));
    light.setVisible(complete);
    addSprite(row, "task_6.png", kIconPlace);
    // `createTask` has pictures for indexes 0 to 6. A later row gets null and keeps just the base
    // picture.
    if (Node* icon = row.addChild(chooseModel::createTask(index)))
        icon->setPosition(kIconPlace);
}

void addProgress(Node& row, int progress, int target, bool complete)
{
    addSprite(row, "task_exp_1.png", {280, 30}).setAnchor({0, 0.5f});
    Sprite& fill = addSprite(row, "task_exp_2.png", {281, 30});
    fill.setAnchor({0, 0.5f});
    fill.setScale(complete ? 1 : 0);
    Label* count = row.addChild(Label::create(formatText("%d / %d", progress, target), "rial.ttf", 18));
    count->setName("count");
    count->setOutline(kInk, 2);
    count->setPosition({395, 30});
}

void addReward(Node& row)
{
    addSprite(row, "task_5.png", {560, 49});
    addSprite(row, "xxxx.png", {620, 49});
    Node* amount = row.addChild(NumSprite::create(kReward, NumStyle::White));
    amount->setPosition({670, 30});
}

void addDescription(Node& row, std::string_view text)
{
    Label* label = row.addChild(Label::create(text, kTextFont, 20));
    label->setName("description");
    label->setArea({220, 60});
    label->setTextColor({100, 255, 255});
    label->setPosition({400, 50});
}

} // namespace

bool task::init()
{
    addDimmer(*this, 100)->setName(kBarDimmerName);
    Layout& root = addLayout(*this, "res/csb/task.csb", 1);
    m_pList = &root.child<ScrollView>("ScrollView_1");
    addButton(root, "btnGiftOut.png", {1070, 560}, std::bind_front(&task::closeUI, this));
    addTask();
    // Has to come after `addTask`, because the rows themselves are counted.
    root.child("noTasks").setVisible(m_pList->children().empty());
    return true;
}

void task::addTask()
{
    const auto ids = splitText(store().getString(StoreKey::TaskIds), ',');
    const auto descriptions = Dictionary::load("otherPng/task_describe.xml");
    // Set before the rows are added, since `addRow` measures down from this height.
    m_pList->setInnerSize({0, kRowPitch * ids.size()});
    // The division drops the remainder, so `kTaskIdsPerType` neighbouring ids share a type while
    // each has its own description.
    for (int index = 0; index < std::ssize(ids); ++index)
        addRow(index, toInt(ids[index]) / kTaskIdsPerType, descriptions.text(ids[index]));
}

void task::addRow(int index, taskType type, std::string_view description)
{
    const int progress = GameData::getInstance()->getTaskPropressForGame(type);
    const int target = GameData::getInstance()->getTaskIdForPropress(type);
    // Without the first test, a type with target 0 would count as complete at progress 0.
    const bool complete = target > 0 && progress >= target;

    // Positions count up from the bottom. With five rows and a height of 500, row 0 is centred at
    // 450 and row 4 at 50.
    Sprite& row = addSprite(*m_pList, "task_4.png", {200, m_pList->innerSize().height - kRowPitch * (index + 0.5f)});
    // Puts the picture's empty left margin outside the list.
    row.setAnchor({0.34f, 0.5f});
    row.setTag(index);
    addIcon(row, index, complete);
    // This plain picture stays in every row. The real button lies over it and is shown when the
    // task is complete.
    addSprite(row, "task_bt_1.png", kButtonPlace);
    addButton(row, "task_bt.png", kButtonPlace, std::bind_front(&task::closeUI, this)).setVisible(complete);
    addProgress(row, progress, target, complete);
    addReward(row);
    addDescription(row, description);
}

void task::closeUI(Node* /*sender*/)
{
    removeFromParent();
}
