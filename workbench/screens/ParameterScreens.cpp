// The editor of the drawing's parameter variables, over a few variables of a hall, and its variable dialog.

#include "dialogs/parameters/CEditParameters.h"
#include "dialogs/parameters/CEditParametersData.h"
#include "dialogs/parameters/VyEditParameters.h"
#include "host/drawing/VyParameter.h"
#include "host/services/Checksums.h"
#include "workbench/Screens.h"

using namespace RizuriDA;

namespace {

/// The variables of a small hall, put into the drawing once.
void sampleVariables() {
    VyList known;
    getParameterList(known);
    const bool filled = known.getElements() > 0;
    known.clear(true);
    if (filled)
        return;
    struct Sample {
        const wchar_t *table, *name, *value;
    };
    VyList variables;
    for (const Sample& sample :
         {Sample{L"Standard", L"Span", L"24000"}, Sample{L"Standard", L"Height", L"6500"},
          Sample{L"Standard", L"Pitch", L"Height/4"}, Sample{L"Frames", L"Bays", L"8"},
          Sample{L"Frames", L"Bay", L"6000"}, Sample{L"Frames", L"Length", L"Frames.Bays*Frames.Bay"},
          Sample{L"Roof", L"Slope", L"5"}}) {
        const CString reference =
            CString(sample.table) == L"Standard" ? CString(sample.name) : CString(sample.table) + L"." + sample.name;
        variables.append(std::make_unique<VyParameter>(getCRC2(reference), sample.table, sample.name, sample.value));
    }
    setFromParameterList(variables);
    variables.clear(true);
}

struct EditorHolder {
    EditorHolder() {
        sampleVariables();
        editor.readParameters();
    }
    VyEditParameters editor;
};

/// The editor as the hot controls open it, here modeless; the variables it edits live with it.
class WorkbenchParameters : private EditorHolder, public CEditParameters {
public:
    WorkbenchParameters() : CEditParameters(&editor, EditMode) {}
};

class WorkbenchVariable : private EditorHolder, public CEditParametersData {
public:
    WorkbenchVariable() : CEditParametersData(&editor, L"Pitch", L"Height/4") {}
};

} // namespace

WORKBENCH_SCREEN(L"Frames/Parameter variables", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto sheet = std::make_unique<WorkbenchParameters>();
    if (sheet->Create(&host, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0))
        sheet->ShowWindow(SW_SHOW);
    return sheet;
})

WORKBENCH_SCREEN(L"Frames/Parameter variable", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto dialog = std::make_unique<WorkbenchVariable>();
    if (dialog->Create(&host, false))
        dialog->ShowWindow(SW_SHOW);
    return dialog;
})
