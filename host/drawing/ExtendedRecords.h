#pragma once
// Extended records: chains of group codes and values that the drawing keeps by name, alone or in a named dictionary.
//
// The group code says what a value is: 0-9, 100-109, 300-309 and 1000-1009 texts; 60-79, 170-179, 280-289 and 1070
// 16-bit integers; 90-99 and 1071 32-bit integers; 10-59, 140-149 and 1010-1059 reals.

#include "host/drawing/VyCALDbObject.h"
#include "platform/core/CString.h"

#include <cstdint>

struct resbuf {
    resbuf* rbnext;
    short restype;
    union {
        double rreal;
        short rint;
        int32_t rlong;
        wchar_t* rstring;
    } resval;
};

namespace RizuriDA {

enum class GroupValue { None, Text, Short, Long, Real };
VY_HOST_API GroupValue groupValueOf(int groupCode);

/// Pairs of a group code and its value (a text as const wchar_t*, integers as int, reals as double), ended by the
/// code 0. Null for an unknown code. Release the chain with vyCAL_relRb.
VY_HOST_API resbuf* vyCAL_buildList(int groupCode, ...);
VY_HOST_API resbuf* vyCAL_newRb(int groupCode);
VY_HOST_API resbuf* vyCAL_copyRb(const resbuf* chain);
VY_HOST_API void vyCAL_relRb(resbuf* chain);

/// Answers 1 when the record was written, replacing one of the same name.
VY_HOST_API int xrecord_write(const CString& name, const resbuf* chain);
VY_HOST_API int xrecord_write(const CString& dictionary, const CString& name, const resbuf* chain);
/// A copy of the record's chain, or null when there is no such record.
VY_HOST_API resbuf* xrecord_read(const CString& name);
VY_HOST_API resbuf* xrecord_read(const CString& dictionary, const CString& name);

/// The drawing object behind an extended record.
class VY_HOST_API VyCALDbXrecord : public VyCALDbObject {
    DECLARE_DYNAMIC(VyCALDbXrecord)

    VyCALDbXrecord() = default;
    ~VyCALDbXrecord() override;

    /// A copy for the caller to release.
    VyCAL::ErrorStatus rbChain(resbuf*& chain) const;
    VyCAL::ErrorStatus setFromRbChain(const resbuf* chain);

private:
    resbuf* m_chain = nullptr;
};

} // namespace RizuriDA

/// The last element of a chain; null for null.
VY_HOST_API resbuf* get_last_buffer(resbuf* chain);
