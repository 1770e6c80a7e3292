#include "host/kernel/Vy_PartComparerData.h"

void Vy_PartComparerData::init() {
    Value1 = Value2 = Value3 = 0.1;
    Value4 = Value5 = Value6 = 0.01;
    for (bool* flag : {&Flag1,  &Flag2,  &Flag3,  &Flag4,  &Flag5,  &Flag6,  &Flag7,  &Flag8,  &Flag9,
                       &Flag10, &Flag11, &Flag12, &Flag13, &Flag14, &Flag15, &Flag16, &Flag17, &Flag18,
                       &Flag19, &Flag20, &Flag21, &Flag22, &Flag23, &Flag24, &Flag25, &Flag26})
        *flag = true;
    Flag27 = Flag28 = Flag29 = false;
}

void Vy_PartComparerData::copyFrom(const Vy_PartComparerData* other) {
    if (other)
        *this = *other;
}
