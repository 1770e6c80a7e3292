#pragma once

#include "host/Export.h"
#include "platform/core/CString.h"

/// The application's global settings. The host writes the members; the library reads the getters.
class Vy_Global {
public:
    int getAccuracyLength() const { return accuracyLength; }
    int getExpertLevel() const { return expertLevel; }
    int getDebugLevel() const { return debugLevel; }
    bool getDisableToolTips() const { return disableToolTips; }
    void getToolTipsValues(int& delay, int& displayTime) const {
        delay = toolTipDelay;
        displayTime = toolTipDisplayTime;
    }
    bool getUseAlternativeIcons() const { return useAlternativeIcons; }
    bool getBlockDynamicConnections() const { return blockDynamicConnections; }
    bool getRollOverDialogs() const { return rollOverDialogs; }
    bool getEnableParametric() const { return enableParametric; }
    void getParametricFieldColor(int& red, int& green, int& blue) const {
        red = GetRValue(parametricFieldColor);
        green = GetGValue(parametricFieldColor);
        blue = GetBValue(parametricFieldColor);
    }
    int getMonitorBackGroundColor() const { return monitorBackGroundColor; }
    int getMonitorForeGroundColor() const { return monitorForeGroundColor; }
    int getMonitorHighLightColor() const { return monitorHighLightColor; }
    int getMonitorSymbolColor() const { return monitorSymbolColor; }
    CString getBitMapPath() const { return bitMapPath; }
    CString getProgramInstallPath() const { return programInstallPath; }
    CString getApplicationPath() const { return applicationPath; }
    /// The catalogue files to which flat sections are limited; empty when there is no limit.
    CString getDefaultFlatFile() const { return defaultFlatFile; }
    CString getDefaultWideFlatFile() const { return defaultWideFlatFile; }

    int accuracyLength = 2; ///< Decimals of a displayed length.
    int expertLevel = 0;
    int debugLevel = 0;
    bool disableToolTips = false;
    int toolTipDelay = 500; ///< In milliseconds, as is the display time.
    int toolTipDisplayTime = 5000;
    bool useAlternativeIcons = false;
    bool blockDynamicConnections = false;
    bool rollOverDialogs = false;
    bool enableParametric = false;
    COLORREF parametricFieldColor = RGB(255, 244, 190);
    // Colour indices of the preview monitors; -1 leaves a monitor's own colours, 0 as background is transparent.
    int monitorBackGroundColor = -1;
    int monitorForeGroundColor = -1;
    int monitorHighLightColor = -1;
    int monitorSymbolColor = -1;
    CString bitMapPath;
    CString programInstallPath;
    CString applicationPath; ///< The application module's file.
    CString defaultFlatFile;
    CString defaultWideFlatFile;
};

extern VY_HOST_API Vy_Global* const _VyGlobal;
