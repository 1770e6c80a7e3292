#pragma once
// The application's enumerations.

namespace RizuriDA::Nalu {

enum DimensionSystem : int { Metric = 0, Imperial = 1 };
/// How the application asks a frame to close.
enum DialogCloseAction : int { CloseWithOk = 0, CloseWithCancel = 1, CloseAndDestroy = 2 };

// Kinds that the library only passes on to the application module, which alone knows their values.
enum ShapeType : int;
enum ShapeView : int;
enum DwgPartListType : int;
enum LogicalLink : int;

} // namespace RizuriDA::Nalu

namespace RizuriDA::VyCAL {

enum ErrorStatus : int {
    eOk = 0,
    eInvalidInput = 1,
    eCancelled = 2,
    eNotApplicable = 3,
    eNullObjectId = 4,
    eKeyNotFound = 5,
    eDuplicateKey = 6,
    eWasErased = 7,
    eWasOpenForRead = 8,
    eWasOpenForWrite = 9,
    eNotOpenForWrite = 10,
    eWrongObjectType = 11,
    eNotOpenForRead = 12,
};

} // namespace RizuriDA::VyCAL
