#pragma once

#include "host/drawing/VyCALDbObject.h"
#include "host/model/Vy_LogicalLink.h"

#include <memory>
#include <vector>

namespace RizuriDA {

/// A structural object of the model, with the logical links that the application's connections put on it.
class VY_HOST_API Vy_Object : public VyCALDbObject {
    DECLARE_DYNAMIC(Vy_Object)

    Vy_Object();
    ~Vy_Object() override;

    int getLogicalLinkCount() const;
    /// The link at `index`, to be read or, in write mode, changed in place. Null for an index outside the links, or
    /// when the object is not open as `mode` asks.
    Vy_LogicalLink* getLogicalLink(int index, OpenMode mode);
    /// Needs the object open for writing; answers the new link's index, or -1.
    int addLogicalLink(const Vy_LogicalLink& link);

private:
    std::vector<std::unique_ptr<Vy_LogicalLink>> m_links;
};

/// A solid part of the model.
class VY_HOST_API Vy_Volume : public Vy_Object {
    DECLARE_DYNAMIC(Vy_Volume)

    Vy_Volume();
    ~Vy_Volume() override;
};

} // namespace RizuriDA
