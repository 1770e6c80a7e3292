/*
 * Ties the dialog's three fields to the frame's own plate: updateDialog copies the plate into the
 * controls, and writeTemplateData copies the controls back.
 */
#include "AnchorPlate.h"
#include "Resources.h"

AnchorPlateFrame::AnchorPlateFrame() : CXFrameDialog(IDD_ANCHOR_PLATE, L"Anchor plate") {}

void AnchorPlateFrame::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                    bool& update, bool& factory) {
    ok = cancel = templates = factory = true;
    help = clone = rollover = update = false;
}

// The strip's favourites and its Template and Factory buttons work on this pool and this prototype.
void AnchorPlateFrame::frameTemplate(CString& name, Vy_TemplateEntry*& prototype) {
    name = L"AnchorPlate";
    // Hands out the address of the member itself, so whatever is loaded through this pointer lands
    // in the plate that the dialog shows.
    prototype = &plate;
}

void AnchorPlateFrame::initDialog() {
    initData();
}

void AnchorPlateFrame::readTemplateData(bool) {
    // Without a window there are no controls to fill, so the plate's values wait for a later
    // updateDialog.
    if (m_hWnd)
        updateDialog();
}

void AnchorPlateFrame::writeTemplateData(bool) {
    plate.thickness = getLength(IDC_ANCHOR_THICKNESS);
    plate.width = getLength(IDC_ANCHOR_WIDTH);
    plate.anchors = getInt(IDC_ANCHOR_COUNT);
}

void AnchorPlateFrame::updateDialog() {
    setLength(IDC_ANCHOR_THICKNESS, plate.thickness);
    setLength(IDC_ANCHOR_WIDTH, plate.width);
    setInt(IDC_ANCHOR_COUNT, static_cast<unsigned>(plate.anchors));
}
