#include "grid/GridAxis.h"

#include <bit>
#include <utility>

namespace {

size_t lowestBit(size_t index) {
    return index & (~index + 1);
}

} // namespace

void GridAxis::setSize(int index, unsigned size) {
    if (index < 0 || index >= count())
        return;
    const int64_t change = int64_t(size) - m_sizes[index];
    m_sizes[index] = size;
    if (m_validUpTo < m_tree.size())
        return; // rebuilt when next asked
    for (size_t i = index + 1; i < m_tree.size(); i += lowestBit(i))
        m_tree[i] += change;
}

void GridAxis::setAll(unsigned size) {
    std::fill(m_sizes.begin(), m_sizes.end(), size);
    m_validUpTo = 1;
}

void GridAxis::append(unsigned size) {
    ensure();
    m_sizes.push_back(size);
    const size_t i = m_sizes.size();
    // Entry i covers the lines (i - lowbit(i), i]: the new size and the lines before it that the entry spans.
    m_tree.push_back(size + before(int(i - 1)) - before(int(i - lowestBit(i))));
    m_validUpTo = m_tree.size();
}

void GridAxis::resize(int newCount, unsigned size) {
    newCount = std::max(newCount, 0);
    if (newCount <= count()) {
        m_sizes.resize(newCount);
        m_tree.resize(newCount + 1);
        m_validUpTo = std::min(m_validUpTo, m_tree.size());
        return;
    }
    if (m_validUpTo < m_tree.size() || newCount - count() > count()) {
        m_sizes.resize(newCount, size);
        m_tree.resize(newCount + 1);
        m_validUpTo = 1;
        return;
    }
    while (count() < newCount)
        append(size);
}

void GridAxis::insert(int index, unsigned size) {
    if (index >= count()) {
        append(size);
        return;
    }
    m_sizes.insert(m_sizes.begin() + std::max(index, 0), size);
    m_tree.push_back(0);
    m_validUpTo = 1;
}

void GridAxis::remove(int index) {
    if (index < 0 || index >= count())
        return;
    m_sizes.erase(m_sizes.begin() + index);
    m_tree.pop_back();
    // Removing the last line leaves every remaining entry as it was.
    m_validUpTo = index == count() ? std::min(m_validUpTo, m_tree.size()) : 1;
}

void GridAxis::swap(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= count() || b >= count())
        return;
    const unsigned sizeA = m_sizes[a];
    setSize(a, m_sizes[b]);
    setSize(b, sizeA);
}

void GridAxis::clear() {
    m_sizes.clear();
    m_tree.assign(1, 0);
    m_validUpTo = 1;
}

void GridAxis::rebuild() const {
    m_tree.assign(m_sizes.size() + 1, 0);
    for (size_t i = 1; i < m_tree.size(); ++i) {
        m_tree[i] += m_sizes[i - 1];
        const size_t parent = i + lowestBit(i);
        if (parent < m_tree.size())
            m_tree[parent] += m_tree[i];
    }
    m_validUpTo = m_tree.size();
}

int64_t GridAxis::before(int index) const {
    ensure();
    int64_t sum = 0;
    for (size_t i = std::clamp(index, 0, count()); i > 0; i -= lowestBit(i))
        sum += m_tree[i];
    return sum;
}

int GridAxis::firstReaching(int64_t offset) const {
    if (offset <= 0)
        return 0;
    ensure();
    // Descend the tree for the largest prefix that stays below the offset; the line after it reaches it.
    size_t position = 0;
    int64_t sum = 0;
    for (size_t step = std::bit_floor(m_sizes.size()); step > 0; step >>= 1) {
        const size_t next = position + step;
        if (next < m_tree.size() && sum + m_tree[next] < offset) {
            position = next;
            sum += m_tree[next];
        }
    }
    return int(position); // the line with index `position` brings the total to the offset, or count()
}

int GridAxis::lineAt(int64_t offset) const {
    if (offset < 0)
        return 0;
    return firstReaching(offset + 1);
}

int GridAxis::visibleFrom(int index, int step, int low, int high) const {
    for (; index >= low && index <= high && index < count(); index += step)
        if (index >= 0 && m_sizes[index] > 0)
            return index;
    return -1;
}

int GridAxis::firstScrolledIn(int fixed, int64_t position) const {
    if (fixed >= count())
        return fixed;
    const int64_t target = before(fixed) + std::max<int64_t>(position, 0);
    const int reaching = target <= 0 ? 0 : firstReaching(target) + 1; // the fewest leading lines that reach it
    return std::min(std::max(fixed, reaching), count() - 1);
}
