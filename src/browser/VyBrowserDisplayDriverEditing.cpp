// The display driver's dialogs: its settings, and its two filters.

#include "base/VyFieldEntry.h"
#include "base/VyResourceTool.h"
#include "browser/CDatabaseFilter.h"
#include "browser/CxBrowserDisplayDriver.h"
#include "browser/VyBrowserDisplayDriver.h"
#include "filters/VyDatabaseFilter.h"

// Builds the offered list anew on each call, so fields left from an earlier dialog do not pile up.
// Settings are stored only after OK.
bool VyBrowserDisplayDriver::editDisplayOrder() {
    // Offered are the main filter's fields that are not shown yet, in their order.
    m_offered.clear(true);
    for (VyFieldEntry* field = m_mainFilter->getFirstField(); field;
         field = VyFieldEntry::cast(field->getNextElement())) {
        if (m_template.displayFields().hasEqualElement(field))
            continue;
        // The field stays linked in the main filter's list, and m_offered deletes what it holds,
        // so it gets a copy of its own.
        auto copy = std::make_unique<VyFieldEntry>();
        copy->copyFrom(static_cast<const VyTreeLeaf*>(field));
        m_offered.append(std::move(copy));
    }
    // The sort decides the final order of the offered fields, not their order in the filter.
    m_offered.sortIncreasing();
    // Declared before the dialog, so it outlives it.
    const VyResourceTool resources(CommonBaseResources);
    CxBrowserDisplayDriver dialog(this);
    const bool ok = dialog.DoModal() == IDOK;
    if (ok)
        saveSettings();
    return ok;
}

bool VyBrowserDisplayDriver::editMainDisplayFilter() {
    const VyResourceTool resources(CommonBaseResources);
    CDatabaseFilter dialog(m_mainFilter.get());
    return dialog.DoModal() == IDOK;
}

bool VyBrowserDisplayDriver::editPreDisplayFilter() {
    const VyResourceTool resources(CommonBaseResources);
    CDatabaseFilter dialog(m_preFilter.get());
    // The dialog edits the pre filter but takes the main filter as its data source, set before it
    // opens.
    dialog.changeDataSource(m_mainFilter.get());
    return dialog.DoModal() == IDOK;
}
