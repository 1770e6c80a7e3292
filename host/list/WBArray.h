#pragma once

#include "platform/core/Collections.h"

namespace RizuriDA {

/// The application's array of values. An index outside it raises std::out_of_range.
template <class T>
class WBArray : CArray<T> {
public:
    using CArray<T>::CArray;
    using CArray<T>::operator[];
    using CArray<T>::begin;
    using CArray<T>::end;

    int length() const { return this->GetSize(); }
    bool isEmpty() const { return this->IsEmpty(); }
    void append(T item) { this->Add(std::move(item)); }
    void insertAt(int index, T item) { this->InsertAt(index, std::move(item)); }
    void clear() { this->RemoveAll(); }
    bool operator==(const WBArray&) const = default;
};

} // namespace RizuriDA
