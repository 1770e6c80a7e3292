/*
 * Supplies a test frame and the helpers that feed and check it. Parameter blocks travel as raw
 * bytes: addPlatedPart puts a part with such a block into the drawing, bind points a frame at it,
 * and blockInDrawing reads the result back. The frame answers its base class from public fields
 * that a test sets, and records in others what it was asked to do. An edit runs through
 * setParameters, which keeps the frame's own copy, current, in step with the link in the drawing.
 */
#pragma once
// A frame dialog of the kind the application's modules build: it edits the parameter block of an end plate's
// logical link on a part of the drawing.

#include "dialogs/frame/CXFrameDialog.h"
#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/model/Vy_Object.h"
#include "templates/connections/Vy_EndplateTemplate.h"
#include "tests/dialogs/resources/DialogResources.h"

#include <cstring>
#include <vector>

/// The application's layout of the block; the frame sees only its bytes.
struct PlateBlock {
    double thickness;
    double width;
};

enum PlateParameter : int { ApplyBlock = -1, Thickness = 1, Width = 2 };

// The copy takes sizeof(PlateBlock) bytes without asking the link for its size, so the link must
// hold at least that many.
inline PlateBlock blockOf(const RizuriDA::Vy_LogicalLink& link) {
    PlateBlock block{};
    std::memcpy(&block, link.getParameterData(), sizeof block);
    return block;
}

inline std::vector<uint8_t> bytesOf(const PlateBlock& block) {
    std::vector<uint8_t> bytes(sizeof block);
    std::memcpy(bytes.data(), &block, sizeof block);
    return bytes;
}

/// A part in the drawing with one end-plate link; answers the part's id.
inline RizuriDA::VyCALDbObjectId addPlatedPart(const PlateBlock& block) {
    using namespace RizuriDA;
    auto part = std::make_unique<Vy_Volume>();
    part->addLogicalLink(Vy_LogicalLink(Nalu::LogicalLink(3), VyCALDbObjectId(), bytesOf(block)));
    VyCALDbObjectId id;
    VyCALDbDatabase::addObject(VyWorkingDatabase(), part.get(), id);
    // release() keeps the unique_ptr from deleting a part that now lives on in the drawing.
    part.release()->close();
    return id;
}

/// The block as the drawing now holds it.
inline PlateBlock blockInDrawing(RizuriDA::VyCALDbObjectId id) {
    RizuriDA::Vy_Object* part = nullptr;
    const RizuriDA::VyOpenObject reader(part, id, RizuriDA::kForRead);
    // An id that cannot be opened leaves part null and gives a block of zeros, which looks the
    // same as a stored block of zeros.
    return part ? blockOf(*part->getLogicalLink(0, RizuriDA::kForRead)) : PlateBlock{};
}

class PlateFrame : public CXFrameDialog {
public:
    struct Buttons {
        bool ok = true, cancel = true, help = false, templates = false, clone = false, rollover = false, update = false,
             factory = false;
    };

    // The counter must outlive the frame, because the destructor adds one to it; null turns the
    // counting off.
    explicit PlateFrame(int* deletions = nullptr) : CXFrameDialog(IDD_FRAME, L"End plate"), m_deletions(deletions) {}
    ~PlateFrame() override {
        if (m_deletions)
            ++*m_deletions;
    }

    /// Binds the frame to the part's first link.
    void bind(RizuriDA::VyCALDbObjectId part) {
        setCurrentObjectId(part);
        setCurrentLinkIndex(0);
        RizuriDA::Vy_Object* object = nullptr;
        const RizuriDA::VyOpenObject reader(object, part, RizuriDA::kForRead);
        // The link is fetched while reader holds the part open. The id must name an existing part,
        // since object is dereferenced at once.
        setCurrentLogicalLink(object->getLogicalLink(0, RizuriDA::kForRead));
    }

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override {
        ok = buttons.ok;
        cancel = buttons.cancel;
        help = buttons.help;
        templates = buttons.templates;
        clone = buttons.clone;
        rollover = buttons.rollover;
        update = buttons.update;
        factory = buttons.factory;
    }
    void frameTemplate(CString& name, Vy_TemplateEntry*& prototype) override {
        name = templateName;
        // The prototype is the frame's own member, so the pointer is good only as long as the
        // frame lives.
        prototype = withPrototype ? &settings : nullptr;
    }
    void frameFavorites(int& mode, int& layout) override {
        mode = favoriteMode;
        layout = favoriteLayout;
    }
    void frameAdditions(int& count, bool& transparent, bool& framed, bool& always, bool& rollover) override {
        CXFrameExtension::frameAdditions(count, transparent, framed, always, rollover);
        // Set after the base call, so that the test's number stands whatever the base answered.
        count = pictures;
    }
    void frameInfo(int& lines) override { lines = infoLines; }
    void frameBitmaps() override {
        // Adds as many pictures as frameAdditions announced; the ratio 1.0 makes them square.
        for (int i = 0; i < pictures; ++i)
            addFullSizedBitmap(L"", 1.0);
    }
    bool cloneSelected(const RizuriDA::VyCALDbObjectId& id, RizuriDA::Vy_LogicalLink* link) override {
        clonedFrom = id;
        clonedWithLink = link != nullptr;
        return true;
    }

    bool userControlSelected(int index) override {
        userClicks.push_back(index);
        return true;
    }

    void initDialog() override {
        // The flag is only raised here: with restoreSize false the configuration keeps the value
        // it had.
        if (restoreSize)
            m_configuration.restoreSize = true;
        initData();
    }
    void updateDialog() override {
        setLength(IDC_THICKNESS, current.thickness);
        setLength(IDC_PLATE_WIDTH, current.width);
        ++updates;
    }
    // Fills the copy that updateDialog shows and that setParameters compares new values with.
    void readLogicalLinkData(RizuriDA::Vy_LogicalLink* link) override { current = blockOf(*link); }
    void readTemplateData(bool) override { templateThickness = settings.Thick; }
    void writeTemplateData(bool) override { settings.Thick = templateThickness; }
    bool setAllParameter() override { return true; }
    void writeObjectData() override { ++objectWrites; }

    /// Changes the drawing's link and the copy alike.
    bool setParameters(int id, double number, int, const CString&) override {
        using namespace RizuriDA;
        // Noted before anything is decided, so a call that changes nothing is recorded too.
        calls.push_back(id);
        // Tries a second change from inside the first. nestedAnswer starts as true, so a refusal
        // shows up as false.
        if (nested)
            nestedAnswer = setParameter(Thickness, 1.0);
        if (id == ApplyBlock) {
            // Takes over the link's whole block without comparing, so this path goes on to the
            // write below even if nothing differs.
            current = blockOf(*getCurrentLogicalLink());
        } else {
            double& field = id == Thickness ? current.thickness : current.width;
            // An equal value ends the call before the drawing is opened: with a thickness of 10,
            // setting 10 answers false, while 12 is stored and written.
            if (field == number)
                return false;
            field = number;
        }
        Vy_Object* object = nullptr;
        const VyOpenObject writer(object, getCurrentObjectId(), kForWrite);
        // The whole block is written, not just the changed field, so current must already hold the
        // right value for the other one.
        const std::vector<uint8_t> bytes = bytesOf(current);
        object->getLogicalLink(0, kForWrite)->setParameterData(bytes.data(), static_cast<unsigned>(bytes.size()));
        return true;
    }

    Buttons buttons;
    CString templateName = L"Endplate";
    bool withPrototype = false;
    int favoriteMode = 0;
    int favoriteLayout = 0;
    int pictures = 0;
    int infoLines = 0;
    bool restoreSize = false;
    bool nested = false;
    bool nestedAnswer = true;
    Vy_EndplateTemplate settings;
    double templateThickness = 0;
    PlateBlock current{};
    std::vector<int> calls;
    int updates = 0;
    int objectWrites = 0;
    RizuriDA::VyCALDbObjectId clonedFrom;
    bool clonedWithLink = false;
    std::vector<int> userClicks;

    using CXFrameExtension::getNextLeftButtonPosition;
    using CXFrameExtension::getNextRightButtonPosition;
    using CXFrameExtension::mouseMoved;

private:
    int* m_deletions;
};
