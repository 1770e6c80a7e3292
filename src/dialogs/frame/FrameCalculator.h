#pragma once
// The application's calculator, which frames offer on their hot controls.

/// Null while none is registered.
using FrameCalculatorFunction = bool (*)(int x, int y, double& value);
FrameCalculatorFunction frameCalculatorFunction();
