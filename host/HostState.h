#pragma once

#include "host/Export.h"

#include <map>
#include <memory>
#include <typeindex>

namespace RizuriDA {

/// Holds one object of each type that is asked for, so that every service keeps its own state in its own file and
/// all of it can still be dropped at once.
class StateStore {
public:
    template <class State>
    State& get() {
        std::shared_ptr<void>& state = m_states[typeid(State)];
        if (!state)
            state = std::make_shared<State>();
        return *static_cast<State*>(state.get());
    }
    void clear() {
        // Taken aside first, in case a destructor asks for a state.
        decltype(m_states) dropped;
        dropped.swap(m_states);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

/// What the host's services remember apart from the drawing.
VY_HOST_API StateStore& hostState();

/// Puts the host back to how it starts: no configuration, default settings, no main window and an empty drawing.
/// Registered resource modules stay.
VY_HOST_API void resetHost();

} // namespace RizuriDA
