#pragma once

#include "utils/Singleton.h"

#include <deque>
#include <string>

/// What the loading scene puts into the caches.
class LoadConf : public CSingleton<LoadConf> {
public:
    using FileNames = std::deque<std::string>;

    void Init();
    /// The menus' sheets.
    const FileNames& getUIFileNameDeq() const { return m_menuSheets; }
    /// The menus' single pictures.
    const FileNames& getUIPngFileNameDeq() const { return m_menuPictures; }
    /// The run's sheets.
    const FileNames& getBattleUIFileNameDeq() const { return m_runSheets; }

private:
    FileNames m_menuSheets;
    FileNames m_menuPictures;
    FileNames m_runSheets;
};
