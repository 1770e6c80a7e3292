/*
 * Resets, copies and transforms the four stored corners alike for every kind of extents, whatever
 * shape a derived class reads into them.
 */
#include "geometry/VyExtents.h"

void VyExtents::initialize() {
    m_c0 = m_c1 = m_c2 = m_c3 = {};
}

void VyExtents::copyFrom(VyExtents* other) {
    if (!other)
        return;
    m_c0 = other->m_c0;
    m_c1 = other->m_c1;
    m_c2 = other->m_c2;
    m_c3 = other->m_c3;
}

void VyExtents::transformBy(RizuriDA::VyCALGeMatrix3d& matrix) {
    for (RizuriDA::VyCALGePoint3d* corner : {&m_c0, &m_c1, &m_c2, &m_c3})
        corner->transformBy(matrix);
}
