#pragma once
// An anchor plate under a column base: a module's own settings template, and the frame dialog that edits it.

#include "dialogs/frame/CXFrameDialog.h"
#include "templates/store/Vy_TemplateEntry.h"

#ifdef AnchorPlate_EXPORTS
#define ANCHOR_API __declspec(dllexport)
#else
#define ANCHOR_API __declspec(dllimport)
#endif

/// The settings of one anchor plate. Templates of this class are kept in the pool "AnchorPlate".
class ANCHOR_API AnchorPlateTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(AnchorPlateTemplate)

    AnchorPlateTemplate();

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    using Vy_TemplateEntry::copyFrom;

    double thickness;
    double width;
    int anchors;
};

/// Edits the last used anchor plate; OK keeps the edit as the last used template.
class ANCHOR_API AnchorPlateFrame : public CXFrameDialog {
public:
    AnchorPlateFrame();

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void frameTemplate(CString& name, Vy_TemplateEntry*& prototype) override;
    void initDialog() override;
    void readTemplateData(bool initial) override;
    void writeTemplateData(bool final) override;
    void updateDialog() override;

    AnchorPlateTemplate plate;
};
