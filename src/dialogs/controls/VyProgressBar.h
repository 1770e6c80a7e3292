#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"

/// A title, a total and a position, shown on the host kernel's progress meter.
class VY_API VyProgressBar {
public:
    /// The position starts again at 0.
    void set(CString title, int total);
    /// Shows the meter once; a second call does nothing.
    void show();
    void add(int step);
    void hide();
    void getProgress(int& position, int& total) const;

private:
    CString m_title;
    int m_total = 0;
    int m_position = 0;
    bool m_shown = false;
};
