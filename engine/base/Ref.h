#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// Base of everything that is shared by counting references. Main thread only.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int referenceCount() const { return m_references; }

private:
    template <class>
    friend class RefPtr;

    void retain() { ++m_references; }
    void release();

    int m_references = 0;
};

/// A pointer that keeps its object alive. A plain pointer never does.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    RefPtr(const RefPtr& other) : m_object(other.m_object)
    {
        if (m_object)
            m_object->retain();
    }
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr()
    {
        if (m_object)
            m_object->release();
    }
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return static_cast<T*>(m_object); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    // Held as the base, so that a member `RefPtr<T>` needs only a declaration of T.
    Ref* m_object = nullptr;
};

void keepUntilFrameEnd(Ref& object);
/// Drops what `keepUntilFrameEnd` holds. The director calls it.
void releaseFrameObjects();

/// Makes a counted object, which lives to the end of the frame unless something takes hold of it. If the type has
/// an `init()`, that runs next, and its failure gives null.
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnd(*object);
    if constexpr (requires { object->init(); }) {
        if (!object->init())
            return nullptr;
    }
    return object;
}

} // namespace engine
