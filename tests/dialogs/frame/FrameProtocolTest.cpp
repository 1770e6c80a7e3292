// The frame protocol around the edit: cloning from picked objects, factory settings, seeing the model's link when
// the user clicks into the frame, help, and tree pages that apply parameters through their frame.

#include "dialogs/frame/CXFrameTree.h"
#include "dialogs/frame/CXFrameTreePage.h"
#include "host/kernel/VyCAL_UserInput.h"
#include "host/services/Help.h"
#include "tests/dialogs/frame/PlateFrame.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;

namespace {

// Shared fixture of the tests below; it adds nothing of its own to the host setup.
class FrameProtocolTest : public HostTest {};

constexpr Nalu::LogicalLink PlateLink{3};
constexpr Nalu::LogicalLink BoltLink{7};

/// A frame that clones from a picked part: by its id alone or, with both link types, with the bolt link of the
/// part it is joined to whose connections name the picked part.
class CloningFrame : public PlateFrame {
public:
    // Answers what the clone button should ask for. pickOne chooses between picking one part and
    // selecting several, and both prompts are filled in either way.
    void cloneOptions(CString& pickPrompt, CString& selectionPrompt, bool& pickOne, bool& selectObjects, int& filter,
                      CString& selectionText, Nalu::LogicalLink& first, Nalu::LogicalLink& second) override {
        pickPrompt = L"Pick the part to copy from";
        selectionPrompt = L"Select the parts to copy from";
        pickOne = this->pickOne;
        selectObjects = true;
        filter = 0;
        selectionText.Empty();
        // Both links stay default-constructed unless withLinks is set. With the pair given, the
        // clone arrives with a link as well as an id; with the defaults it arrives with the id
        // alone.
        first = withLinks ? PlateLink : Nalu::LogicalLink{};
        second = withLinks ? BoltLink : Nalu::LogicalLink{};
    }
    // The overload for a selection. It keeps the number of ids, which is enough to tell it from
    // the overload for a single part.
    bool cloneSelected(WBArray<VyCALDbObjectId> ids) override {
        selected = ids.length();
        return true;
    }
    // The overload for one picked part. A null link means that the part is cloned by its id alone.
    // The link is copied, because the test reads it after the click has returned.
    bool cloneSelected(const VyCALDbObjectId& id, Vy_LogicalLink* link) override {
        clonedFrom = id;
        clonedLink = link ? std::optional<Vy_LogicalLink>(*link) : std::nullopt;
        return true;
    }

    // Set by the test before Create; cloneOptions reads both switches.
    bool pickOne = true;
    bool withLinks = false;
    // Stays 0 as long as no selection is cloned, so a cancelled pick shows as 0 together with a
    // default clonedFrom.
    int selected = 0;
    std::optional<Vy_LogicalLink> clonedLink;
};

/// A part with these links; answers its id.
VyCALDbObjectId addPart(const std::vector<Vy_LogicalLink>& links) {
    auto part = std::make_unique<Vy_Volume>();
    for (const Vy_LogicalLink& link : links)
        part->addLogicalLink(link);
    VyCALDbObjectId id;
    // Fills in the id and hands the object to the database. The unique_ptr lets go after that, and
    // closing the part allows it to be opened again for reading or writing.
    VyCALDbDatabase::addObject(VyWorkingDatabase(), part.get(), id);
    part.release()->close();
    return id;
}

// Builds a scripted user answer. Without an object the id stays null, as for a cancelled pick or
// one that leads on to a selection.
UserAnswer picked(int result, VyCALDbObjectId object = {}) {
    UserAnswer answer;
    answer.result = result;
    answer.object = object;
    return answer;
}

// Sends the notification that the button would send, straight to the frame. SendMessage returns
// after the handler has run, so the effects can be checked on the next line.
void click(CWnd& frame, int id) {
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(frame.GetDlgItemHandle(id)));
}

} // namespace

// Runs the clone button through five scripted answers and checks which cloneSelected overload was
// reached and with what.
TEST_F(FrameProtocolTest, CloneTakesThePickedPartAndTheLinkThatJoinsIt) {
    // The column's bolt link names the beam among its connections; the beam's plate link leads to the column.
    Vy_LogicalLink bolts(BoltLink, VyCALDbObjectId(), bytesOf({5, 5}));
    // The two parts refer to each other, so the column is made first without links. The beam's
    // link needs the column's id and the bolt link needs the beam's; the bolt link is therefore
    // added to the column last.
    const VyCALDbObjectId column = addPart({});
    const VyCALDbObjectId beam = addPart({Vy_LogicalLink(PlateLink, column, bytesOf({1, 1}))});
    bolts.addConnection(beam);
    {
        // The scope closes the column again before a frame opens it for reading.
        Vy_Object* object = nullptr;
        const VyOpenObject writer(object, column, kForWrite);
        ASSERT_NE(object, nullptr);
        object->addLogicalLink(bolts);
    }

    UserAnswer selection = picked(InputSelected);
    // Two ids, so a cloned selection is recorded as 2.
    selection.objects = {beam, column};
    struct Case {
        const char* what;
        bool pickOne, withLinks;
        std::vector<UserAnswer> answers;
        VyCALDbObjectId from;
        bool withLink;
        int selected;
    };
    // The case with result 3 queues two answers: the pick ends with 3, the selection then yields
    // two ids, and clonedFrom keeps its default. In the link case the beam is picked, its plate
    // link leads to the column, and the column's bolt link that names the beam is handed over.
    const Case cases[] = {
        {"the picked part alone", true, false, {picked(InputPicked, beam)}, beam, false, 0},
        {"the part and its bolt link", true, true, {picked(InputPicked, beam)}, beam, true, 0},
        {"a pick that asks for a selection", true, false, {picked(3), selection}, {}, false, 2},
        {"a cancelled pick", true, false, {picked(InputCancelled)}, {}, false, 0},
        {"a selection", false, false, {selection}, {}, false, 2},
    };
    for (const Case& c : cases) {
        CloningFrame frame;
        frame.pickOne = c.pickOne;
        frame.withLinks = c.withLinks;
        frame.buttons.clone = true;
        ASSERT_TRUE(frame.Create(nullptr, false));
        frame.ShowWindow(SW_SHOW);
        // The answers must be queued before the click, since the picks run inside it.
        for (const UserAnswer& answer : c.answers)
            queueUserAnswer(answer);
        click(frame, FrameCloneButton);
        EXPECT_EQ(frame.clonedFrom, c.from) << c.what;
        EXPECT_EQ(frame.clonedLink.has_value(), c.withLink) << c.what;
        // The optional is dereferenced only when it holds a link, so a missing one fails the
        // expectation above and does not break the run.
        if (c.withLink && frame.clonedLink) {
            EXPECT_EQ(*frame.clonedLink, bolts) << c.what;
        }
        EXPECT_EQ(frame.selected, c.selected) << c.what;
        EXPECT_TRUE(frame.GetStyle() & WS_VISIBLE) << c.what << ": shown again";
        frame.DestroyWindow();
    }
}

// Shows that the factory button refreshes the dialog even when there are no stored values to load.
TEST_F(FrameProtocolTest, FactoryWithoutAFactoryFileKeepsTheValuesAndRefreshesTheDialog) {
    PlateFrame frame;
    frame.withPrototype = true;
    frame.buttons.factory = true;
    frame.settings.Thick = 17;
    ASSERT_TRUE(frame.Create(nullptr, false));
    // Taken after Create, so updates made while opening do not count; the click must add exactly
    // one.
    const int updates = frame.updates;
    click(frame, FrameFactoryButton);
    EXPECT_EQ(frame.settings.Thick, 17);
    EXPECT_EQ(frame.templateThickness, 17) << "the prototype read into the dialog again";
    EXPECT_EQ(frame.updates, updates + 1);

    // Held back while a parameter is applied.
    frame.setReentranceBlocker(true);
    // With the guard on the click must change nothing, so the counter stays at one above the
    // starting value.
    click(frame, FrameFactoryButton);
    EXPECT_EQ(frame.updates, updates + 1);
    frame.setReentranceBlocker(false);
    frame.DestroyWindow();
}

// Three states of the block are in play: 10 and 200 as bound, thickness 12 as edited in the frame,
// and 30 and 300 as written by someone else.
TEST_F(FrameProtocolTest, AClickIntoTheFrameShowsItTheModelsLinkAndCancelStillRestoresTheFirst) {
    const VyCALDbObjectId part = addPlatedPart({10, 200});
    int deletions = 0;
    // Allocated with new because Cancel makes the frame delete itself. The counter lives in the
    // test so that it can be read afterwards.
    auto* frame = new PlateFrame(&deletions);
    frame->bind(part);
    ASSERT_TRUE(frame->Create(nullptr, false));
    EXPECT_TRUE(frame->setParameter(Thickness, 12.0));
    {
        // Meanwhile another dialog changed the link in the drawing.
        Vy_Object* object = nullptr;
        // Opened in a scope of its own, so that the part is closed before the frame reads it
        // again.
        const VyOpenObject writer(object, part, kForWrite);
        const std::vector<uint8_t> bytes = bytesOf({30, 300});
        object->getLogicalLink(0, kForWrite)->setParameterData(bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    // A plain activation must not reread the link: the width stays 200 although the drawing
    // already holds 300.
    frame->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    EXPECT_EQ(blockOf(*frame->getCurrentLogicalLink()).width, 200) << "activated otherwise than by a click";
    frame->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0);
    EXPECT_EQ(blockOf(*frame->getCurrentLogicalLink()).width, 300);

    // The frame is gone after this line, so what follows reads the drawing and the counter, not
    // the frame.
    click(*frame, FrameCancelButton);
    EXPECT_EQ(deletions, 1);
    // Neither the 12 of the edit nor the 30 of the other dialog: seeing the newer link must not
    // replace the block kept for Cancel.
    EXPECT_EQ(blockInDrawing(part).thickness, 10) << "the block as it was first bound";
    EXPECT_EQ(blockInDrawing(part).width, 200);
}

TEST_F(FrameProtocolTest, HelpOpensTheFramesTopicFromTheButtonAndTheHostsCommand) {
    PlateFrame frame;
    frame.buttons.help = true;
    frame.setHelpItem(L"endplate.htm");
    ASSERT_TRUE(frame.Create(nullptr, false));
    click(frame, FrameHelpButton);
    frame.SendMessage(WM_COMMAND, 0xE146, 0);
    frame.setReentranceBlocker(true);
    frame.SendMessage(WM_COMMAND, 0xE146, 0);
    click(frame, FrameHelpButton);
    frame.setReentranceBlocker(false);
    // Four requests give three topics: button, command, and the button again under the guard. The
    // command sent under the guard is the one that leaves no entry.
    EXPECT_EQ(openedHelpTopics(), (std::vector<CString>{L"endplate.htm", L"endplate.htm", L"endplate.htm"}))
        << "the button opens help even while a parameter is applied; the command does not";
    frame.DestroyWindow();
}

namespace {

/// A page tree over the plate, whose page applies the thickness.
class PlateTreeFrame : public CXFrameTree {
public:
    // The page is created with new and handed to the frame by addPage; the pointer kept here
    // merely lets the test reach it.
    PlateTreeFrame() {
        page = new CXFrameTreePage(IDD_PAGE_THREE);
        addPage(page, L"Plate");
    }
    // Reports a change for any number except 0. The id is recorded first, so a call that changes
    // nothing is still seen to have arrived.
    bool setParameters(int id, double number, int, const CString&) override {
        calls.push_back(id);
        return number != 0;
    }
    CXFrameTreePage* page;
    std::vector<int> calls;
};

} // namespace

TEST_F(FrameProtocolTest, TreePagesApplyParametersThroughTheirFrameOnceBothAreInitialised) {
    PlateTreeFrame frame;
    // Refused before it reaches the frame, so it adds nothing to calls.
    EXPECT_FALSE(frame.page->setParameter(Thickness, 12.0)) << "before the windows exist";
    ASSERT_TRUE(frame.Create(nullptr));
    // This one does reach setParameters, which answers false for 0; the frame must then not count
    // as changed.
    EXPECT_FALSE(frame.page->setParameter(Thickness, 0.0)) << "no change";
    EXPECT_FALSE(frame.isDataChanged());
    EXPECT_TRUE(frame.page->setParameter(Thickness, 12.0));
    EXPECT_TRUE(frame.isDataChanged());
    EXPECT_TRUE(frame.isConnectionNeedsUpdateFlag());
    frame.setReentranceBlocker(true);
    EXPECT_FALSE(frame.page->setParameter(Thickness, 13.0));
    frame.setReentranceBlocker(false);
    // Of four attempts two arrived, those with 0.0 and 12.0. The one before Create and the one
    // under the guard were turned away earlier.
    EXPECT_EQ(frame.calls, (std::vector<int>{Thickness, Thickness}));

    // Set on the page and read back from both sides: the page passes the flag on to its frame.
    frame.page->setBlockUpdateAction(true);
    EXPECT_TRUE(frame.getBlockUpdateAction());
    EXPECT_TRUE(frame.page->getBlockUpdateAction());

    // A page without a frame answers nothing.
    CXFrameTreePage alone(IDD_PAGE_THREE);
    EXPECT_FALSE(alone.setParameter(Thickness, 1.0));
    EXPECT_FALSE(alone.setAllParameter());
    EXPECT_FALSE(alone.getBlockUpdateAction());
    // The code goes in the low word and the control id in the high word. Without a frame the
    // request is answered with 0.
    EXPECT_EQ(alone.OnWbPickEdit(MAKEWPARAM(HotPickDistance, IDC_THICKNESS), 0), 0);
    frame.DestroyWindow();
}
