#pragma once
// Where a frame keeps its window configuration, and the placement that a configuration gives back.

#include "base/Export.h"
#include "dialogs/frame/VyFrameExtensionTemplate.h"
#include "platform/gdi/Geometry.h"

/// The store's name for the configuration of frames with this template name.
VY_API CString windowConfigurationName(const CString& templateName);
/// The last saved configuration, else the factory one; when neither can be read the record keeps what it holds.
/// True when the last saved one was read.
VY_API bool loadWindowConfiguration(VyFrameExtensionTemplate& record, const CString& templateName);
/// Saves the record, whose rectangle the caller has set, as the last used one of its name; false when it could not
/// be written.
VY_API bool saveWindowConfiguration(VyFrameExtensionTemplate& record, const CString& templateName);
/// Where a window now at `current` goes: the stored rectangle when the record restores sizes and holds one, else the
/// stored corner with the current width and height. Where none of its caption would lie on a monitor's work area, the
/// window keeps that size and goes as little as it takes into the work area of the nearest monitor.
VY_API CRect restoredPlacement(const VyFrameExtensionTemplate& record, const CRect& current);
