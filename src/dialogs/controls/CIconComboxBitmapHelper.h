#pragma once
// Pairs of picture and text that fill an image combo box in one go.

#include "base/Export.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class CBitmap;
class CIconComboBox;
class VyBitmapControl;

class VY_API CIconComboxBitmapHelper {
public:
    CIconComboxBitmapHelper();
    /// Deletes every picture.
    ~CIconComboxBitmapHelper();
    CIconComboxBitmapHelper(const CIconComboxBitmapHelper&) = delete;
    CIconComboxBitmapHelper& operator=(const CIconComboxBitmapHelper&) = delete;

    /// Appends the text and a picture that reads the file of that name in the host's bitmap folder at once. A file
    /// that cannot be read leaves the entry without a picture.
    void addListData(const CString& bitmapFile, const CString& text);
    /// Appends a picture made in memory, which the helper then owns; null for none.
    void addListData(std::unique_ptr<CBitmap> bitmap, const CString& text);
    int getSize() const;
    /// With reset empties the box; makes its image list at the size of the first picture there is and inserts every
    /// entry in order (an entry without picture shows the check mark); then selects the index.
    void putDataTo(CIconComboBox& combo, int index, bool reset) const;

private:
    std::vector<std::unique_ptr<VyBitmapControl>> m_bitmaps;
    std::vector<CString> m_texts;
};
