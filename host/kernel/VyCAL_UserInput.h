#pragma once
// The kernel's interactive input: points and objects that the user picks in the drawing. Under test the answers
// come from a queue; without one the user cancels.

#include "host/Export.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/geometry/VyCALGePoint3d.h"
#include "host/list/WBArray.h"
#include "platform/core/CString.h"

#include <vector>

namespace RizuriDA {

/// What the input answers. A selection succeeds with 0, a point or an object pick with 1.
enum UserInputResult : int { InputSelected = 0, InputPicked = 1, InputCancelled = -1 };

/// What the user does at one request of the input.
struct UserAnswer {
    int result = InputCancelled;
    VyCALGePoint3d point;
    VyCALDbObjectId object;
    std::vector<VyCALDbObjectId> objects;
};

class VY_HOST_API VyCAL_UserInput {
public:
    /// Point input mode 1 rubber-bands from `base`; mode 0 takes none.
    int getPoint(const CString& prompt, VyCALGePoint3d& point, int mode = 0, const VyCALGePoint3d* base = nullptr);
    /// `filter`, `text` and `translation` are the application's and passed on untouched.
    int pickObject(const CString& prompt, VyCALDbObjectId& picked, int filter, const CString& text, int translation);
    /// Appends the selected objects to `ids`.
    int selectParts(const CString& prompt, int filter, const CString& text, WBArray<VyCALDbObjectId>& ids, bool single,
                    int translation);
};

/// The answer to the next request, in the order given.
VY_HOST_API void queueUserAnswer(const UserAnswer& answer);
/// Every prompt that the input showed, oldest first.
VY_HOST_API const std::vector<CString>& userInputPrompts();

/// Sets or, with two nulls, clears the drawing's pick-first selection.
VY_HOST_API void vyCAL_edSSSetFirst(const WBArray<VyCALDbObjectId>* selection, const void* grips);
/// The drawing's pick-first selection.
VY_HOST_API WBArray<VyCALDbObjectId> pickFirstSelection();

} // namespace RizuriDA
