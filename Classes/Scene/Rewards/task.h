#pragma once

#include "GameData/GameData.h"

/// The list of the day's tasks. It only reads them, and nothing in the game advances them yet.
class task : public Layer {
public:
    static task* create() { return make<task>(); }
    bool init() override;

private:
    void addTask();
    void addRow(int index, taskType type, std::string_view description);
    void closeUI(Node* sender);

    ScrollView* m_pList = nullptr;
};
