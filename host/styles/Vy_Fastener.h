#pragma once
// Fastener styles: the drawing keeps those of each fastener type in a dictionary of their own.

#include "host/Export.h"
#include "host/Nalu.h"
#include "host/drawing/VyCALDbObject.h"
#include "host/list/WBArray.h"
#include "platform/core/CString.h"

namespace RizuriDA::Nalu {

enum FastenerTypes : int { BoltFastener = 0, AnchorFastener = 1, StudFastener = 2, ScrewFastener = 3 };

} // namespace RizuriDA::Nalu

namespace RizuriDA {

/// One fastener of a type, by name.
class VY_HOST_API Vy_FastenerStyle : public VyCALDbObject {
    DECLARE_DYNCREATE(Vy_FastenerStyle)

    Vy_FastenerStyle() = default;
    Vy_FastenerStyle(const Vy_FastenerStyle& other) = default;
    ~Vy_FastenerStyle() override;

    CString getName() const { return m_name; }
    void setName(const CString& name) { m_name = name; }
    CString getDescription() const { return m_description; }
    void setDescription(const CString& description) { m_description = description; }
    double getDiameter() const { return m_diameter; }
    void setDiameter(double diameter) { m_diameter = diameter; }

private:
    CString m_name;
    CString m_description;
    double m_diameter = 0;
};

class VY_HOST_API Vy_Fastener {
public:
    /// Empty for a type that the application does not know.
    static CString getFastenerStyleDicName(Nalu::FastenerTypes type);
    /// Appends copies of the working drawing's styles of the type, in their order; the caller deletes them. False
    /// when the drawing holds no dictionary of the type.
    static bool getModelFastenerStyles(Nalu::FastenerTypes type, WBArray<Vy_FastenerStyle*>& styles);
    /// Puts copies of the styles into the drawing, each under its name, in place of one of that name. False for a
    /// type that is not known or when a style was null, nameless or refused; the others are written all the same.
    static bool writeModelFastenerStyles(Nalu::FastenerTypes type, WBArray<Vy_FastenerStyle*>& styles);
};

} // namespace RizuriDA
