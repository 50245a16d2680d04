/*
 * Builds the award pop-up: a panel over a dimmed screen that swallows touches, with two pages and
 * an arrow to reach the other one. open() writes the track's selector into two shared statics
 * before it creates the layer, because the layer and its page nodes read them while they are being
 * built. Each page node holds both halves of the awards and is told here which one to show.
 */
#include "Scene/Rank/QgdsRankAwardLayer.h"

#include "Scene/Common/Screen.h"
#include "Scene/Rank/QgdsRankPageViewNode.h"
#include "User/ContestTrack.h"

namespace {

/// Below the pop-ups that its claims open.
constexpr int kAwardLayerZ = 10;

} // namespace

void QgdsRankAwardLayer::open(const ContestTrack& track)
{
    m_nType = QgdsRankPageViewNode::m_nType = track.selector;
    runningScene()->addChild(create(), kAwardLayerZ);
}

bool QgdsRankAwardLayer::init()
{
    setName(kName);
    swallowTouches(*this);
    addDimmer(*this, 180);
    auto& panel = addLayout(*this, "res/csb/AwardRankLayer.csb").child("bg_node");
    m_pFrontArrow = &onClick(panel, "btn_front", this, &QgdsRankAwardLayer::onFront);
    m_pAfterArrow = &onClick(panel, "btn_after", this, &QgdsRankAwardLayer::onAfter);
    onClick(panel, "btn_close", this, &QgdsRankAwardLayer::onCloseUI);
    m_pPageView = &panel.child<PageView>("PageView_2");
    addPages();

    showArrowsFor(0);
    m_pFrontArrow->runAction(forever(thereAndBack(moveBy(0.8f, {-15, 0}))));
    m_pAfterArrow->runAction(forever(thereAndBack(moveBy(0.8f, {15, 0}))));
    return true;
}

void QgdsRankAwardLayer::addPages()
{
    using enum QgdsRankPageViewNode::Half;
    // The order fixes the page numbers: accumulated awards become page 0 and place awards page 1,
    // which showArrowsFor() and turnTo() count on.
    for (const auto half : {AccumulatedAwards, PlaceAwards}) {
        auto* container = Panel::create(m_pPageView->size());
        auto* page = container->addChild(QgdsRankPageViewNode::create());
        page->showHalf(half);
        // A new page node hides both title pictures in its init(), so the track's own one is
        // switched on afterwards.
        page->setLeftSprite1Visiable(m_nType == kGoldTrack.selector);
        page->setLeftSprite2Visiable(m_nType == kDiamondTrack.selector);
        m_pPageView->insertPage(container, m_pPageView->pageCount());
    }
}

void QgdsRankAwardLayer::showArrowsFor(int page)
{
    m_pFrontArrow->setVisible(page == 1);
    m_pAfterArrow->setVisible(page == 0);
}

void QgdsRankAwardLayer::turnTo(int page)
{
    playClickSound();
    showArrowsFor(page);
    m_pPageView->scrollToPage(page);
}

void QgdsRankAwardLayer::onFront(Node*)
{
    turnTo(0);
}

void QgdsRankAwardLayer::onAfter(Node*)
{
    turnTo(1);
}

void QgdsRankAwardLayer::onCloseUI(Node*)
{
    playClickSound();
    removeFromParent();
}
