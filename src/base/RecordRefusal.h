#pragma once
// The words of a refusal of the record-file library, for the writers of its tables.

#include "base/WriteRefusal.h"
#include "host/records/VeRar.h"

/// What the refused value holds that its table cannot hold, as the problem of a `WriteRefusal`; empty when the
/// refusal gives no reason.
CString problemOf(const D_refusal& refusal);

/// "the value of column "COVER"": the column of the active table as the file names it.
CString columnValue(int field);
