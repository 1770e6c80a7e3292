#include "host/services/ProgressMeter.h"

#include "host/HostState.h"
#include "host/services/HostFrame.h"

namespace {

struct Meter {
    ProgressMeterState state;
};

ProgressMeterState& meter() {
    return RizuriDA::hostState().get<Meter>().state;
}

} // namespace

void progressMeterInit(const CString& title, int position, int total, int, int) {
    meter().shown = true;
    meter().title = title;
    meter().position = position;
    meter().total = total;
    ++meter().starts;
    RizuriDA::vyCAL_printf(L"%s", title.GetString());
}

void progressMeterPos(int value) {
    meter().position = value < 0 ? meter().position - value : value;
}

void progressMeterReset() {
    meter().shown = false;
    meter().position = 0;
}

const ProgressMeterState& progressMeterState() {
    return meter();
}
