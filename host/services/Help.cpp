#include "host/services/Help.h"

#include "host/HostState.h"
#include "host/services/HostFrame.h"

namespace RizuriDA {

namespace {

struct HelpState {
    CString topic;
    std::vector<CString> opened;
};

} // namespace

CString get_help_item() {
    return hostState().get<HelpState>().topic;
}

void set_help_item(const CString& topic) {
    hostState().get<HelpState>().topic = topic;
}

void call_help(const CString& topic) {
    hostState().get<HelpState>().opened.push_back(topic);
    // The host has no help files; the user learns which topic was asked for.
    vyCAL_printf(L"\nHelp: %s\n", topic.GetString());
}

const std::vector<CString>& openedHelpTopics() {
    return hostState().get<HelpState>().opened;
}

} // namespace RizuriDA
