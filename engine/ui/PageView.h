#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

/// Pages side by side, each as wide as the view, which always comes to rest on one of them.
class PageView : public Scroller {
public:
    PageView() : Scroller(Direction::Horizontal) {}
    static PageView* create() { return make<PageView>(); }

    /// An index beyond the last page appends.
    void insertPage(Node* page, int index);
    int pageCount() const { return m_pageCount; }
    /// The page that the view shows or is on its way to.
    int currentPage() const { return m_currentPage; }
    /// An index that names no page is ignored.
    void scrollToPage(int index);
    void setSize(Size size) override;

protected:
    void released(float speed) override;
    void coast(float dt) override;

private:
    void arrangePages();
    float restingOffset() const { return static_cast<float>(m_currentPage) * width(); }

    int m_pageCount = 0;
    int m_currentPage = 0;
};

} // namespace engine
