#pragma once
// The sizes of the rows or of the columns of a grid, with their running totals, so that the place of a line and
// the line at a place are found without walking every line before it. A size of 0 hides its line.

#include "base/Export.h"

#include <cstdint>
#include <vector>

class VY_API GridAxis {
public:
    int count() const { return static_cast<int>(m_sizes.size()); }
    /// -1 outside the axis.
    int size(int index) const { return index >= 0 && index < count() ? static_cast<int>(m_sizes[index]) : -1; }
    void setSize(int index, unsigned size);
    void setAll(unsigned size);

    /// Lines appended or removed at the end keep the totals current; elsewhere they are rebuilt when next asked.
    void resize(int count, unsigned size);
    void insert(int index, unsigned size);
    void remove(int index);
    void swap(int a, int b);
    void clear();

    /// The sum of the sizes of lines [0, index); an index outside the axis is clamped.
    int64_t before(int index) const;
    int64_t total() const { return before(count()); }
    int64_t span(int first, int last) const { return before(last + 1) - before(first); }
    /// The first line whose running total, counted from line 0, exceeds `offset`; count() when none does.
    int lineAt(int64_t offset) const;
    /// The first line whose running total reaches `offset` or more; count() when none does.
    int firstReaching(int64_t offset) const;
    /// The first line after the `fixed` ones that is in view when `position` of them is scrolled out; within a
    /// line, the next one shows at the edge. At most the last line.
    int firstScrolledIn(int fixed, int64_t position) const;
    /// The next line from `index` on (in steps of `step`) that is not hidden, within [low, high]; -1 when none.
    int visibleFrom(int index, int step, int low, int high) const;

private:
    void append(unsigned size);
    void rebuild() const;
    void ensure() const {
        if (m_validUpTo < m_tree.size())
            rebuild();
    }

    std::vector<unsigned> m_sizes;
    // A Fenwick tree over the sizes, 1-based; valid for its first m_validUpTo entries.
    mutable std::vector<int64_t> m_tree{0};
    mutable size_t m_validUpTo = 1;
};
