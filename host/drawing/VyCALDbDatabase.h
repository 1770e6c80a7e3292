#pragma once

#include "host/drawing/VyCALDbObject.h"

namespace RizuriDA {

class VyCALDbDictionary;

/// The object table of a drawing. Objects live until the drawing is emptied; erasing only marks them.
class VY_HOST_API VyCALDbDatabase {
public:
    /// The drawing takes the object, which must be in none, and leaves it open for writing.
    static VyCAL::ErrorStatus addObject(ZepModelRef* model, VyCALDbObject* object, VyCALDbObjectId& id);
    /// The caller closes the object. eKeyNotFound for an id that the drawing does not know.
    static VyCAL::ErrorStatus openObject(ZepModelRef* model, VyCALDbObject*& object, VyCALDbObjectId id, OpenMode mode,
                                         bool openErased = false);
    /// The root of the drawing's named dictionaries, made on first use. The caller closes it.
    static VyCAL::ErrorStatus getNamedObjectsDictionary(ZepModelRef* model, VyCALDbDictionary*& dictionary,
                                                        OpenMode mode);

private:
    friend class VyCALDbDictionary;
    /// Null for an id that the drawing does not know.
    static VyCALDbObject* find(ZepModelRef* model, VyCALDbObjectId id);
};

} // namespace RizuriDA
