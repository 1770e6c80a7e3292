#pragma once

#include "host/Export.h"

/// What the kernel's part comparison looks at: six tolerances and twenty-nine switches.
class VY_HOST_API Vy_PartComparerData {
public:
    Vy_PartComparerData() { init(); }

    /// The kernel's defaults: lengths and angles compared to a tenth, and every property but the texts compared.
    void init();
    void copyFrom(const Vy_PartComparerData* other);

    double Value1, Value2, Value3, Value4, Value5, Value6;
    bool Flag1, Flag2, Flag3, Flag4, Flag5, Flag6, Flag7, Flag8, Flag9, Flag10;
    bool Flag11, Flag12, Flag13, Flag14, Flag15, Flag16, Flag17, Flag18, Flag19, Flag20;
    bool Flag21, Flag22, Flag23, Flag24, Flag25, Flag26, Flag27, Flag28, Flag29;
};
