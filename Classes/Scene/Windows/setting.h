#pragma once

#include "Prelude.h"

/// The settings window: the music and sound switches, and the ways to the nickname and help windows.
class setting : public Layer {
public:
    static setting* create() { return make<setting>(); }
    bool init() override;

private:
    void setMusic(Node* sender);
    void setSound(Node* sender);
    void onModifyNickName(Node* sender);
    void faqCallback(Node* sender);
    void closeUI(Node* sender);

    Node* m_pMusicKnob = nullptr;
    Node* m_pSoundKnob = nullptr;
};
