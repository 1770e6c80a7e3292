#pragma once
// The collections that appear in public interfaces. Inside a class, prefer the standard containers.

#include "platform/core/CString.h"

#include <algorithm>
#include <deque>
#include <vector>

/// A growable array. An index outside it raises std::out_of_range.
template <class T>
class CArray {
public:
    CArray() = default;
    CArray(std::initializer_list<T> items) : m_items(items) {}

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    const T& GetAt(int index) const { return m_items.at(index); }
    const T& operator[](int index) const { return m_items.at(index); }
    T& operator[](int index) { return m_items.at(index); }

    void SetAt(int index, T item) { m_items.at(index) = std::move(item); }
    /// Answers the new item's index.
    int Add(T item) {
        m_items.push_back(std::move(item));
        return GetSize() - 1;
    }
    /// An index beyond the end appends.
    void InsertAt(int index, T item) { m_items.insert(begin() + std::clamp(index, 0, GetSize()), std::move(item)); }
    void RemoveAt(int index) { m_items.erase(begin() + (&m_items.at(index) - m_items.data())); }
    void RemoveAll() { m_items.clear(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const CArray&) const = default;

private:
    std::vector<T> m_items;
};

/// A place in a CList; false at the end. Adding an item at the head shifts all places.
class POSITION {
public:
    POSITION(std::nullptr_t = nullptr) {}
    explicit operator bool() const { return m_index >= 0; }
    bool operator==(const POSITION&) const = default;

private:
    template <class>
    friend class CList;
    int m_index = -1;
};

/// A sequence that is walked by positions. A position outside it raises std::out_of_range.
template <class T>
class CList {
public:
    CList() = default;
    CList(std::initializer_list<T> items) : m_items(items) {}

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    POSITION GetHeadPosition() const { return FindIndex(0); }
    POSITION FindIndex(int index) const {
        POSITION position;
        if (index >= 0 && index < GetCount())
            position.m_index = index;
        return position;
    }
    POSITION Find(const T& item) const {
        return FindIndex(static_cast<int>(std::find(begin(), end(), item) - begin()));
    }
    const T& GetAt(POSITION position) const { return m_items.at(position.m_index); }
    /// Answers the item at `position` and moves the position on.
    const T& GetNext(POSITION& position) const {
        const T& item = GetAt(position);
        position = FindIndex(position.m_index + 1);
        return item;
    }

    void AddTail(T item) { m_items.push_back(std::move(item)); }
    void RemoveAll() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const CList&) const = default;

private:
    std::deque<T> m_items;
};

using CStringArray = CArray<CString>;
using CStringList = CList<CString>;
