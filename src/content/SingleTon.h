#pragma once
#include <new>

// Lazily created process-wide instance of T (T derives from SingleTon<T>). The instance is
// value-initialised, so every field starts zero, false or null; it is never deleted. Main thread only.
template <typename T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static T* getInstance() {
        if (m_Instance == nullptr) m_Instance = new (std::nothrow) T();
        return m_Instance;
    }

protected:
    SingleTon() = default;

private:
    static inline T* m_Instance = nullptr;
};
