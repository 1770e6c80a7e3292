// The frame's calculator and distance pick.

#include "dialogs/frame/FrameCalculator.h"

#include "dialogs/frame/CXFrameDialog.h"
#include "host/kernel/VyCAL_UserInput.h"
#include "host/services/Texts.h"

using namespace RizuriDA;

namespace {

FrameCalculatorFunction calculator = nullptr;

enum : int { FirstPointText = 2948, SecondPointText = 2949, RubberBandMode = 1 };

} // namespace

FrameCalculatorFunction frameCalculatorFunction() {
    return calculator;
}

void setExecuteCalculatorCallback(bool (*function)(int x, int y, double& value)) {
    calculator = function;
}

bool CXFrameExtension::frameCalculator(int x, int y, double& value) {
    return calculator && calculator(x, y, value);
}

bool CXFrameExtension::frameDistance(double& value, bool planar) {
    VyCAL_UserInput input;
    VyCALGePoint3d first, second;
    if (input.getPoint(resourceFileDllString(FirstPointText), first) != InputPicked)
        return false;
    if (input.getPoint(resourceFileDllString(SecondPointText), second, RubberBandMode, &first) != InputPicked)
        return false;
    if (planar)
        first.z = second.z = 0;
    value = first.distanceTo(second);
    return true;
}
