#pragma once
// The kernel's help: a current default topic, and the topics that were opened.

#include "host/Export.h"
#include "platform/core/CString.h"

#include <vector>

namespace RizuriDA {

/// The topic that help opens when nothing more particular is asked for.
VY_HOST_API CString get_help_item();
VY_HOST_API void set_help_item(const CString& topic);
/// Opens help on the topic.
VY_HOST_API void call_help(const CString& topic);
/// Every topic opened, oldest first.
VY_HOST_API const std::vector<CString>& openedHelpTopics();

} // namespace RizuriDA
