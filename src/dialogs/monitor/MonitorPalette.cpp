// The colour palette of the monitors, the colours that the host's settings give a new monitor, and the setters.

#include "dialogs/monitor/VyMonitorControl.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"

#include <array>
#include <cmath>

namespace {

struct Rgb {
    int red, green, blue;
};

// Indices 0 to 9 are the basic colours, 10 to 249 the hues, 250 to 255 the greys, and 256 is
// black.
constexpr int PaletteSize = 257;
constexpr Rgb OutOfRange{192, 192, 192};

constexpr std::array<Rgb, 10> BasicColours{{
    {192, 192, 192},
    {255, 0, 0},
    {255, 255, 0},
    {0, 255, 0},
    {0, 255, 255},
    {0, 0, 255},
    {255, 0, 255},
    {0, 0, 0},
    {128, 128, 128},
    {192, 192, 192},
}};
constexpr int FirstHue = 10;
constexpr int FirstGrey = 250;
constexpr std::array<int, 6> Greys{51, 91, 132, 173, 214, 255};
constexpr std::array<double, 5> HueValues{255, 204, 152, 127, 76};

// Between the basic colours and the greys, ten shades of each of 24 hues, 15 degrees apart: five values, each in
// full and in half saturation.
Rgb hueColour(int index) {
    // Index 33 is group 2, shade 3: value 204 at half saturation, hue 30 degrees, sector 0.5.
    // Chroma is 102, rising 51 and lowest 102, which gives 204, 153, 102.
    const int group = index / 10 - 1;
    const int shade = index % 10;
    const double value = HueValues[shade / 2];
    const double saturation = shade % 2 ? 0.5 : 1.0;
    const double sector = group * 15.0 / 60.0;
    const double chroma = value * saturation;
    // Climbs from 0 to chroma in even sectors and falls back in odd ones, so that neighbouring
    // sectors meet without a jump.
    const double rising = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    // Added to all three channels, this lifts the strongest one to exactly value.
    const double lowest = value - chroma;
    double red = 0, green = 0, blue = 0;
    switch (static_cast<int>(sector)) {
    case 0: red = chroma, green = rising; break;
    case 1: red = rising, green = chroma; break;
    case 2: green = chroma, blue = rising; break;
    case 3: green = rising, blue = chroma; break;
    case 4: red = rising, blue = chroma; break;
    // Sector 5, the last: group 23 gives 5.75.
    default: red = chroma, blue = rising; break;
    }
    return {static_cast<int>(red + lowest), static_cast<int>(green + lowest), static_cast<int>(blue + lowest)};
}

const std::array<Rgb, PaletteSize>& palette() {
    // Built once, on the first call; callers share the one array by reference.
    static const std::array<Rgb, PaletteSize> colours = [] {
        std::array<Rgb, PaletteSize> all{};
        for (int index = 0; index < PaletteSize; ++index) {
            if (index < FirstHue)
                all[index] = BasicColours[index];
            else if (index < FirstGrey)
                all[index] = hueColour(index);
            else if (index < PaletteSize - 1)
                all[index] = {Greys[index - FirstGrey], Greys[index - FirstGrey], Greys[index - FirstGrey]};
            else
                all[index] = {0, 0, 0};
        }
        return all;
    }();
    return colours;
}

// Narrower than the palette: 0 serves as the transparent background, and 256 is not accepted from
// the settings.
bool isColourNumber(int index) {
    return index >= 1 && index <= 255;
}

} // namespace

void VyMonitorControl::getRGBColor(int index, int& red, int& green, int& blue) const {
    // Starts as grey, so the three results are set even for an index outside 0 to 256, which is
    // also reported.
    Rgb colour = OutOfRange;
    if (index >= 0 && index < PaletteSize) {
        colour = palette()[index];
    } else {
        RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(TextId::MonitorColourOutOfRange), index);
    }
    red = colour.red;
    green = colour.green;
    blue = colour.blue;
}

// Takes the host's colour numbers over the present ones. A number outside 1 to 255, or one that
// equals a colour it has to stand out from, leaves the present pen as it is: with background 7 and
// foreground 7, m_objectSpec does not change. Without settings nothing changes.
void VyMonitorControl::applyHostColours() {
    const Vy_Global* const settings = _VyGlobal;
    if (!settings)
        return;
    const int background = settings->getMonitorBackGroundColor();
    const int foreground = settings->getMonitorForeGroundColor();
    const int highlight = settings->getMonitorHighLightColor();
    const int symbol = settings->getMonitorSymbolColor();
    // Zero turns transparency on and keeps the background colour; other numbers do not turn it
    // off.
    if (background == 0)
        m_transparent = true;
    else if (isColourNumber(background))
        getRGBColor(background, m_backgroundColour[0], m_backgroundColour[1], m_backgroundColour[2]);
    if (isColourNumber(foreground) && foreground != background) {
        getRGBColor(foreground, m_objectSpec.red, m_objectSpec.green, m_objectSpec.blue);
        m_objectSpec.style = PS_SOLID;
        m_objectSpec.width = 1;
    }
    // Has to differ from the foreground as well, or both pens would have the same colour.
    if (isColourNumber(highlight) && highlight != background && highlight != foreground) {
        getRGBColor(highlight, m_highlightSpec.red, m_highlightSpec.green, m_highlightSpec.blue);
        m_highlightSpec.style = PS_SOLID;
        m_highlightSpec.width = 2;
    }
    if (isColourNumber(symbol) && symbol != background) {
        getRGBColor(symbol, m_symbolSpec.red, m_symbolSpec.green, m_symbolSpec.blue);
        m_symbolSpec.style = PS_SOLID;
        m_symbolSpec.width = 1;
    }
}

void VyMonitorControl::setBackgroundColour(int red, int green, int blue) {
    m_backgroundColour[0] = red;
    m_backgroundColour[1] = green;
    m_backgroundColour[2] = blue;
}

// The colour that drawBitmapTransparent leaves out of the picture.
void VyMonitorControl::setTransparencyColour(int red, int green, int blue) {
    m_transparencyColour[0] = red;
    m_transparencyColour[1] = green;
    m_transparencyColour[2] = blue;
}

void VyMonitorControl::setObjectColour(int red, int green, int blue, int penStyle, int penWidth) {
    // Filled in field order: red, green, blue, style, width; the other pen setters rely on it too.
    m_objectSpec = {red, green, blue, penStyle, penWidth};
}

void VyMonitorControl::setObjectMarkColour(int red, int green, int blue, int penStyle, int penWidth) {
    m_objectMarkSpec = {red, green, blue, penStyle, penWidth};
}

void VyMonitorControl::setSymbolColour(int red, int green, int blue, int penStyle, int penWidth) {
    m_symbolSpec = {red, green, blue, penStyle, penWidth};
}

void VyMonitorControl::setSymbolMarkColour(int red, int green, int blue, int penStyle, int penWidth) {
    m_symbolMarkSpec = {red, green, blue, penStyle, penWidth};
}

void VyMonitorControl::setHighlightColour(int red, int green, int blue, int penStyle, int penWidth) {
    m_highlightSpec = {red, green, blue, penStyle, penWidth};
}

void VyMonitorControl::setReferenceColour(int red, int green, int blue, int penStyle, int penWidth) {
    m_referenceSpec = {red, green, blue, penStyle, penWidth};
}

// Sets the flag either way, so false also undoes what applyHostColours turned on for a background
// of 0.
void VyMonitorControl::setTransparency(bool transparent) {
    m_transparent = transparent;
}
