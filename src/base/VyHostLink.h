#pragma once

#include "base/VyTemplateData.h"
#include "host/Nalu.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/geometry/VyCALGeMatrix3d.h"
#include "host/geometry/VyCALGePoint3d.h"
#include "host/geometry/VyCALGeVector3d.h"
#include "host/list/WBArray.h"
#include "platform/core/Collections.h"

#include <cstdint>

// The application's types that the link hands through without looking into them.
namespace RizuriDA {
class DocumentFileData;
class VyCALDbViewTableRecord;
class VySectionOutput;
class Vy_DwgPartList;
class Vy_Geo;
class Vy_Group;
class Vy_LogicalLink;
class Vy_Shape;
} // namespace RizuriDA
class VyGeoAnalyzer;
/// The kinds of template that the application module knows.
enum VyTemplateType : int;

/// The name of the application module in the process.
inline constexpr const wchar_t* ApplicationModuleName = L"Trabex.dll";

/// The link to the application module's functions, found by name when the link is built. A function that is missing,
/// or all of them when the module is not loaded, answers 0, false, nothing or the status "not applicable". The link
/// never loads the module; build one for each use.
class VY_API VyHostLink {
public:
    using VyCALDbObjectId = RizuriDA::VyCALDbObjectId;
    using VyCALDbViewTableRecord = RizuriDA::VyCALDbViewTableRecord;
    using VyCALGePoint3d = RizuriDA::VyCALGePoint3d;
    using VyCALGeVector3d = RizuriDA::VyCALGeVector3d;
    using VyCALGeMatrix3d = RizuriDA::VyCALGeMatrix3d;
    template <class T>
    using WBArray = RizuriDA::WBArray<T>;
    using DocumentFileData = RizuriDA::DocumentFileData;
    using VySectionOutput = RizuriDA::VySectionOutput;
    using Vy_DwgPartList = RizuriDA::Vy_DwgPartList;
    using Vy_Geo = RizuriDA::Vy_Geo;
    using Vy_Group = RizuriDA::Vy_Group;
    using Vy_LogicalLink = RizuriDA::Vy_LogicalLink;
    using Vy_Shape = RizuriDA::Vy_Shape;
    using ShapeType = RizuriDA::Nalu::ShapeType;
    using ShapeView = RizuriDA::Nalu::ShapeView;
    using DwgPartListType = RizuriDA::Nalu::DwgPartListType;
    using LogicalLink = RizuriDA::Nalu::LogicalLink;
    using ErrorStatus = RizuriDA::VyCAL::ErrorStatus;

    VyHostLink();
    ~VyHostLink();
    VyHostLink(const VyHostLink&) = delete;
    VyHostLink& operator=(const VyHostLink&) = delete;

#define CALL(result, fallback, operation, exported, parameters, arguments) result operation parameters;
#define PROC(operation, exported, parameters, arguments) void operation parameters;
#define SPECIAL(operation, exported, ...)
#include "base/VyHostLinkEntries.inc"

    /// Has the application module fill the link's name list with the names of that kind.
    bool getTemplateNames(VyTemplateType type);
    /// Walks the name list; a non-zero `restart` begins at its head and empties `name`.
    bool getNextTemplateName(CString& name, int restart);
    /// Has the application module fill the link's own template data, emptied first.
    bool getTemplateData(VyTemplateType type, CString name);
    /// The same into `data`, emptied first.
    bool getTemplateData(VyTemplateType type, CString name, VyTemplateData& data);
    /// A field of the link's own template data, without asking the module.
    VyFieldEntry* getTemplateData(const CString& fieldName);
    /// Hands the module the ids in their old 32-bit form. They stay valid until the next call, so that the module may
    /// keep them; an empty array calls nothing.
    void editProperties(WBArray<VyCALDbObjectId>& ids);

    /// How many of the module's functions were found.
    int boundFunctions() const;

    // The type of each function that the module exports, such as getBoltStyleNameFunction.
#define CALL(result, fallback, operation, exported, parameters, arguments)                                             \
    using operation##Function = result parameters;
#define PROC(operation, exported, parameters, arguments) using operation##Function = void parameters;
#define SPECIAL(operation, exported, ...) using operation##Function = __VA_ARGS__;
#include "base/VyHostLinkEntries.inc"

private:
    VyTemplateData m_templateData;
    CStringList m_templateNames;
    POSITION m_namePosition;

#define CALL(result, fallback, operation, exported, parameters, arguments) operation##Function* m_##operation = nullptr;
#define PROC(operation, exported, parameters, arguments) operation##Function* m_##operation = nullptr;
#define SPECIAL(operation, exported, ...) operation##Function* m_##operation = nullptr;
#include "base/VyHostLinkEntries.inc"
};
