#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>> frameObjects;

} // namespace

void Ref::release()
{
    if (--m_references == 0)
        delete this;
}

void keepUntilFrameEnd(Ref& object)
{
    frameObjects.emplace_back(&object);
}

void releaseFrameObjects()
{
    // One at a time, because a destructor may add to the list.
    while (!frameObjects.empty()) {
        const RefPtr<Ref> last = std::move(frameObjects.back());
        frameObjects.pop_back();
    }
}

} // namespace engine
