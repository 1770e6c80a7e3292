#include "dialogs/controls/VyProgressBar.h"

#include "host/services/ProgressMeter.h"

void VyProgressBar::set(CString title, int total) {
    m_title = std::move(title);
    m_total = total;
    m_position = 0;
}

void VyProgressBar::show() {
    if (m_shown)
        return;
    m_shown = true;
    progressMeterInit(m_title, m_position, m_total, 0, 1);
}

void VyProgressBar::add(int step) {
    m_position += step;
    if (m_shown)
        progressMeterPos(-step);
}

void VyProgressBar::hide() {
    if (!m_shown)
        return;
    m_shown = false;
    progressMeterReset();
}

void VyProgressBar::getProgress(int& position, int& total) const {
    position = m_position;
    total = m_total;
}
