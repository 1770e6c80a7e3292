/*
 * Offers the choices in a combo box and shows the description of the entry selected there. Choices
 * and descriptions are kept in two lists of equal length, and each combo entry stores the position
 * that leads back from it to its description. m_selection counts combo entries, which differ from
 * positions as soon as an empty choice has been left out.
 */
#include "dialogs/input/CXFrameSelectionInput.h"

#include "resources/LibraryResources.h"

namespace {

/// The text of descriptions.
constexpr COLORREF DescriptionColour = RGB(150, 0, 0);
/// Leaves the control's own background.
constexpr COLORREF OwnBackground = static_cast<COLORREF>(-1);

} // namespace

CXFrameSelectionInput::CXFrameSelectionInput(CString prompt, CString title, int selection)
    : CXFrameDialog(IDD_SELECTION_INPUT), m_selection(selection), m_title(std::move(title)),
      m_prompt(std::move(prompt)) {}

void CXFrameSelectionInput::addSelection(CString choice, CString description) {
    // Added in pairs, even for an empty choice, so that one position fits both lists.
    m_choices.AddTail(std::move(choice));
    m_descriptions.AddTail(std::move(description));
}

void CXFrameSelectionInput::initDialog() {
    setControlColour(IDC_SELECTION_DESCRIPTION, DescriptionColour, OwnBackground);
    SetWindowText(m_title);
    setStaticText(IDC_INPUT_PROMPT, m_prompt);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SELECTION_CHOICES));
    if (!combo)
        return;
    combo->ResetContent();
    // Each entry carries the position of its choice, so that an empty choice that is left out shifts no
    // description onto the wrong entry. Inserting keeps the given order despite the list's sort style.
    int position = 0;
    int next = 0;
    for (const CString& choice : m_choices) {
        if (!choice.IsEmpty()) {
            // With choices A, empty, C, entry 0 stores position 0 and entry 1 stores position 2,
            // so entry 1 finds the third description.
            const int index = combo->InsertString(next, choice);
            // A failed insertion gives a negative index; next then stays, so the following choice
            // takes that place.
            if (index >= 0) {
                combo->SetItemData(index, static_cast<DWORD_PTR>(position));
                ++next;
            }
        }
        ++position;
    }
}

void CXFrameSelectionInput::getDialog() {
    m_selection = getComboSelection(IDC_SELECTION_CHOICES);
}

void CXFrameSelectionInput::updateDialog() {
    setComboSelection(IDC_SELECTION_CHOICES, m_selection);
    setStaticText(IDC_SELECTION_DESCRIPTION, descriptionOf(m_selection));
}

CString CXFrameSelectionInput::descriptionOf(int index) const {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SELECTION_CHOICES));
    // Covers -1, the index of no selection, for which there is no item data to look up.
    if (!combo || index < 0 || index >= combo->GetCount())
        return {};
    const POSITION position = m_descriptions.FindIndex(static_cast<int>(combo->GetItemData(index)));
    return position ? m_descriptions.GetAt(position) : CString();
}

void CXFrameSelectionInput::closeDialog(bool ok) {
    modalExit(ok);
}

BEGIN_MESSAGE_MAP(CXFrameSelectionInput, CXFrameDialog)
    ON_CBN_SELCHANGE(IDC_SELECTION_CHOICES, &CXFrameSelectionInput::OnButtonUpdate)
END_MESSAGE_MAP()
