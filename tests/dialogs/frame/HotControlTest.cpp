// Hot controls of frames: their registration, and picks and the calculator that answer into them.

#include "dialogs/frame/CXFrameTree.h"
#include "dialogs/frame/CXFrameTreePage.h"
#include "host/kernel/VyCAL_UserInput.h"
#include "tests/dialogs/frame/PlateFrame.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;

namespace {

class HotControls : public HostTest {};

// What the calculator was called with: the place and the value before doubling.
struct Calculation {
    int x = 0, y = 0;
    double value = 0;
};
// Outside any class because the calculator is registered as a plain function and has no object to
// write to.
Calculation asked;

// The value goes in and out by reference. The old one is stored before it is doubled, so 12.5 is
// recorded and 25 is returned; true tells the caller to take the result.
bool calculator(int x, int y, double& value) {
    asked = {x, y, value};
    value = 2 * value;
    return true;
}

class HotFrame : public PlateFrame {
public:
    // Registers two ids twice on purpose. For the thickness the second call must be ignored. For
    // the width the first call registers nothing while parameters are off, so the second one
    // counts.
    HotFrame() {
        addPickEdit(IDC_THICKNESS, 3, 4);
        addHotControl(IDC_THICKNESS, 7, 8);
        addParameterEdit(IDC_PLATE_WIDTH, 0, 0);
        addParameterPickEdit(IDC_PLATE_WIDTH, 1, 2);
    }
    void frameAction(int first, int second) override { actions.emplace_back(first, second); }
    std::vector<std::pair<int, int>> actions;
    using CXFrameDialog::getFirstHotControl;
    using CXFrameDialog::getHotControl;
};

// Asks for an action as a hot control does: the code in the low word and the id in the high word,
// the reverse of WM_COMMAND.
LRESULT request(CWnd& frame, int id, UINT code) {
    return frame.SendMessage(WM_HOTCONTROL_ACTION, MAKEWPARAM(code, id), 0);
}

} // namespace

TEST_F(HotControls, TheFirstRegistrationOfAnIdStays) {
    HotFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, false));
    // Must still carry 3 from addPickEdit, not 7 from the later addHotControl.
    const VyHotControl* thickness = frame.getHotControl(&frame, IDC_THICKNESS);
    ASSERT_TRUE(thickness);
    EXPECT_EQ(thickness->mode, HotPickEdit);
    EXPECT_EQ(thickness->first, 3);
    // Parameters are off: no parameter edit, and the pick edit stands in for the parameter pick edit.
    const VyHotControl* width = frame.getHotControl(&frame, IDC_PLATE_WIDTH);
    ASSERT_TRUE(width);
    EXPECT_EQ(width->mode, HotPickEdit);
    EXPECT_EQ(width->first, 1);
    EXPECT_TRUE(thickness->control.GetSafeHwnd()) << "subclassed on initialisation";

    // Drops whatever was reported while the frame opened, so that the list holds the one report
    // sent next.
    frame.actions.clear();
    // The two numbers travel in lParam and must arrive in frameAction unchanged and in order.
    frame.SendMessage(WM_HOTCONTROL_FOCUS, MAKEWPARAM(0, IDC_THICKNESS), MAKELPARAM(3, 4));
    EXPECT_EQ(frame.actions, (std::vector<std::pair<int, int>>{{3, 4}}));
}

TEST_F(HotControls, PicksAndTheCalculatorAnswerIntoTheControl) {
    HotFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, false));
    frame.ShowWindow(SW_SHOW);

    EXPECT_EQ(request(frame, IDC_THICKNESS, HotCalculator), 0) << "no calculator registered";
    setExecuteCalculatorCallback(calculator);
    frame.setText(IDC_THICKNESS, L"12.5");
    EXPECT_EQ(request(frame, IDC_THICKNESS, HotCalculator), 1);
    // Forgets the successful call before, so that a value of 0 proves the unknown id never reached
    // the calculator.
    asked = {};
    EXPECT_EQ(request(frame, 4711, HotCalculator), 0) << "no such control";
    EXPECT_EQ(asked.value, 0) << "the calculator is not asked";
    // Written again because the first calculation has already replaced the text with its doubled
    // result.
    frame.setText(IDC_THICKNESS, L"12.5");
    EXPECT_EQ(request(frame, IDC_THICKNESS, HotCalculator), 1);
    // Taken out before the checks, so the registration does not outlast this part of the test.
    setExecuteCalculatorCallback(nullptr);
    CRect rect;
    frame.GetDlgItem(IDC_THICKNESS)->GetWindowRect(rect);
    EXPECT_EQ(asked.value, 12.5);
    // The calculator is offered the lower left corner of the control, in screen coordinates.
    EXPECT_EQ(CPoint(asked.x, asked.y), CPoint(rect.left, rect.bottom));
    EXPECT_EQ(frame.getLength(IDC_THICKNESS), 25);

    // From the first point at the origin to (3, 4, 12): in the plane the root of 9 + 16 is 5, in
    // space the root of 9 + 16 + 144 is 13.
    for (const auto& [code, expected] : {std::pair{HotPickPlanarDistance, 5.0}, std::pair{HotPickDistance, 13.0}}) {
        UserAnswer first;
        first.result = InputPicked;
        UserAnswer second = first;
        second.point = VyCALGePoint3d(3, 4, 12);
        // The answers are used up in the order of queueing, one for each point of the distance.
        queueUserAnswer(first);
        queueUserAnswer(second);
        EXPECT_EQ(request(frame, IDC_PLATE_WIDTH, code), 1);
        EXPECT_EQ(frame.getLength(IDC_PLATE_WIDTH), expected);
        EXPECT_TRUE(frame.IsWindowVisible()) << "shown again";
    }
    frame.setLength(IDC_PLATE_WIDTH, 7);
    // No answer is queued, which counts as a cancel; the control must then keep its 7.
    EXPECT_EQ(request(frame, IDC_PLATE_WIDTH, HotPickDistance), 0) << "the user cancels";
    EXPECT_EQ(frame.getLength(IDC_PLATE_WIDTH), 7);
}

namespace {

class HotPage : public CXFrameTreePage {
public:
    // Registers the control on the page, not on the frame, so that requests start at the page.
    HotPage() : CXFrameTreePage(IDD_PAGE_THREE) { addPickEdit(IDC_THICKNESS, 5, 6); }
    void pageAction(int first, int second) override { actions.emplace_back(first, second); }
    std::vector<std::pair<int, int>> actions;
};

class HotTree : public CXFrameTree {
public:
    // The page keeps its own list of actions and the frame another, so the test can see that one
    // report reaches both.
    HotTree() {
        page = new HotPage;
        addPage(page, L"Plate");
    }
    void frameAction(int first, int second) override { actions.emplace_back(first, second); }
    HotPage* page;
    std::vector<std::pair<int, int>> actions;
};

} // namespace

TEST_F(HotControls, APagesControlsAnswerThroughItsFrameAndPickNothingWhileItIsModal) {
    HotTree frame;
    ASSERT_TRUE(frame.Create(nullptr));
    frame.ShowWindow(SW_SHOW);
    HotPage& page = *frame.page;
    // The control reports its focus when the page is shown; what counts here is the report sent now.
    page.actions.clear();
    frame.actions.clear();
    page.SendMessage(WM_HOTCONTROL_FOCUS, MAKEWPARAM(0, IDC_THICKNESS), MAKELPARAM(5, 6));
    EXPECT_EQ(page.actions, (std::vector<std::pair<int, int>>{{5, 6}}));
    EXPECT_EQ(frame.actions, (std::vector<std::pair<int, int>>{{5, 6}})) << "then the frame's";

    UserAnswer first;
    first.result = InputPicked;
    UserAnswer second = first;
    second.point = VyCALGePoint3d(3, 4, 12);
    queueUserAnswer(first);
    queueUserAnswer(second);
    // Sent to the page, while the hiding and showing around the picks happens to its frame. The
    // planar distance of (3, 4, 12) from the origin is 5.
    EXPECT_EQ(request(page, IDC_THICKNESS, HotPickPlanarDistance), 1);
    EXPECT_EQ(page.getLength(IDC_THICKNESS), 5) << "into the page's control";
    EXPECT_TRUE(frame.IsWindowVisible()) << "the frame is shown again";
    frame.DestroyWindow();

    // A modal frame asks for no pick.
    HotTree modal;
    // Starts at -1, a value that differs from the expected 0, so a dialog callback that never ran
    // would be noticed.
    LRESULT answer = -1;
    size_t prompts = 0;
    // Must be set up before DoModal, which does not return until the dialog closes. The callback
    // sends the request from inside the modal loop and then cancels the dialog.
    user.onNextDialog([&](HWND dialog) {
        prompts = userInputPrompts().size();
        answer = request(*modal.page, IDC_THICKNESS, HotPickDistance);
        // Turns the count before into the number of prompts added by the request, so earlier ones
        // do not matter.
        prompts = userInputPrompts().size() - prompts;
        ::SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    modal.DoModal();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(prompts, 0U);
}
