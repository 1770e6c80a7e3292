#include "dialogs/controls/CIconComboxBitmapHelper.h"

#include "dialogs/controls/CIconComboBox.h"
#include "dialogs/frame/VyBitmapControl.h"
#include "host/services/Vy_Global.h"

CIconComboxBitmapHelper::CIconComboxBitmapHelper() = default;
CIconComboxBitmapHelper::~CIconComboxBitmapHelper() = default;

void CIconComboxBitmapHelper::addListData(const CString& bitmapFile, const CString& text) {
    m_texts.push_back(text);
    m_bitmaps.push_back(std::make_unique<VyBitmapControl>(_VyGlobal->getBitMapPath() + L"\\" + bitmapFile, 0, 0));
}

void CIconComboxBitmapHelper::addListData(std::unique_ptr<CBitmap> bitmap, const CString& text) {
    m_texts.push_back(text);
    auto picture = std::make_unique<VyBitmapControl>(CString(), 0, 0);
    picture->setBitmap(std::move(bitmap));
    m_bitmaps.push_back(std::move(picture));
}

int CIconComboxBitmapHelper::getSize() const {
    return static_cast<int>(m_bitmaps.size());
}

void CIconComboxBitmapHelper::putDataTo(CIconComboBox& combo, int index, bool reset) const {
    if (reset)
        combo.ResetContent();
    if (!m_bitmaps.empty()) {
        // The image list takes the size of the first picture that could be read; without any, the default size.
        BITMAP size{};
        size.bmWidth = 16;
        size.bmHeight = 15;
        for (const auto& picture : m_bitmaps)
            if (picture->getBitmap() && picture->getBitmap()->GetBitmap(&size))
                break;
        combo.initImageList(size.bmWidth, size.bmHeight, 0, 20);
        for (size_t i = 0; i < m_bitmaps.size(); ++i)
            combo.InsertString(static_cast<int>(i), m_texts[i], m_bitmaps[i]->getBitmap());
    }
    combo.SetCurSel(index);
}
