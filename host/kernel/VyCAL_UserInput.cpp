#include "host/kernel/VyCAL_UserInput.h"

#include "host/HostState.h"
#include "host/drawing/WorkingDrawing.h"

#include <deque>

namespace RizuriDA {

namespace {

struct UserInputState {
    std::deque<UserAnswer> answers;
    std::vector<CString> prompts;
};

UserAnswer nextAnswer(const CString& prompt) {
    auto& state = hostState().get<UserInputState>();
    state.prompts.push_back(prompt);
    if (state.answers.empty())
        return {};
    UserAnswer answer = std::move(state.answers.front());
    state.answers.pop_front();
    return answer;
}

struct PickFirst {
    WBArray<VyCALDbObjectId> selection;
};

} // namespace

int VyCAL_UserInput::getPoint(const CString& prompt, VyCALGePoint3d& point, int, const VyCALGePoint3d*) {
    const UserAnswer answer = nextAnswer(prompt);
    if (answer.result == InputPicked)
        point = answer.point;
    return answer.result;
}

int VyCAL_UserInput::pickObject(const CString& prompt, VyCALDbObjectId& picked, int, const CString&, int) {
    const UserAnswer answer = nextAnswer(prompt);
    if (answer.result == InputPicked)
        picked = answer.object;
    return answer.result;
}

int VyCAL_UserInput::selectParts(const CString& prompt, int, const CString&, WBArray<VyCALDbObjectId>& ids, bool, int) {
    const UserAnswer answer = nextAnswer(prompt);
    if (answer.result == InputSelected) {
        for (const VyCALDbObjectId& id : answer.objects)
            ids.append(id);
    }
    return answer.result;
}

void queueUserAnswer(const UserAnswer& answer) {
    hostState().get<UserInputState>().answers.push_back(answer);
}

const std::vector<CString>& userInputPrompts() {
    return hostState().get<UserInputState>().prompts;
}

void vyCAL_edSSSetFirst(const WBArray<VyCALDbObjectId>* selection, const void*) {
    auto& state = VyWorkingDatabase()->content.get<PickFirst>();
    state.selection = selection ? *selection : WBArray<VyCALDbObjectId>();
}

WBArray<VyCALDbObjectId> pickFirstSelection() {
    return VyWorkingDatabase()->content.get<PickFirst>().selection;
}

} // namespace RizuriDA
