#pragma once
// Wrappers made for handles that no object owns, kept until the message loop is idle. Inside the platform only.

#include "platform/Win32.h"

#include <functional>
#include <memory>
#include <unordered_map>

/// Registers a function that deletes one kind of temporary wrapper.
void addTemporaryCleaner(std::function<void()> cleaner);

template <class Handle, class Wrapper>
class TemporaryMap {
public:
    /// `release` runs on each wrapper before it is deleted, so that it lets go of the handle.
    explicit TemporaryMap(std::function<void(Wrapper&)> release) : m_release(std::move(release)) {
        addTemporaryCleaner([this] { clear(); });
    }

    ~TemporaryMap() { clear(); }
    TemporaryMap(const TemporaryMap&) = delete;
    TemporaryMap& operator=(const TemporaryMap&) = delete;

    template <class Make>
    Wrapper* wrapperOf(Handle handle, Make make) {
        auto& wrapper = m_wrappers[handle];
        if (!wrapper)
            wrapper = make();
        return wrapper.get();
    }
    void erase(Handle handle) {
        if (const auto found = m_wrappers.find(handle); found != m_wrappers.end()) {
            m_release(*found->second);
            m_wrappers.erase(found);
        }
    }
    void clear() {
        for (auto& [handle, wrapper] : std::exchange(m_wrappers, {}))
            m_release(*wrapper);
    }

private:
    std::function<void(Wrapper&)> m_release;
    std::unordered_map<Handle, std::unique_ptr<Wrapper>> m_wrappers;
};
