#pragma once

#include "dialogs/frame/CXFrameDialog.h"

class VyExchangeMap;
class VyExchangeMapEntry;

/// The dialog in which the user edits an exchange map: the internal names of a catalogue, the materials or the bolts,
/// and the partner names of the chosen one. It changes the map's tree in place; Cancel keeps those changes and only
/// leaves the lookup tables as they were.
class VY_API CExchangeMap : public CXFrameDialog {
public:
    CExchangeMap(VyExchangeMap* map, bool dBaseOffered);
    ~CExchangeMap() override;

    void initDialog() override;
    void updateDialog() override;
    void closeDialog(bool ok) override;
    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    bool userControlSelected(int index) override;
    void getDialog() override;

    VyExchangeMapEntry* getCurrentEntry() const { return m_currentEntry; }
    int getFilter() const { return m_filter; }

    void OnInsert();
    void OnDelete();
    void OnInsertMirrored();
    void OnRemoveMirrored();
    void OnOutput();
    void OnFilterAll() { chooseFilter(0); }
    void OnFilterReady() { chooseFilter(1); }
    void OnFilterOpen() { chooseFilter(2); }
    void OnShapes() { chooseMode(0); }
    void OnMaterials() { chooseMode(1); }
    void OnBolts() { chooseMode(4); }
    void OnUpdateMode();
    void OnInternalNameChosen();
    void OnCatalogueChosen();
    void OnPartnerNameChosen();
    void OnInternalNameEdited();
    void OnPartnerNameEdited();

private:
    void chooseFilter(int filter);
    void chooseMode(int mode);
    void fillInternalNames();
    void fillPartnerNames();
    void showFile();
    void checkDuplicates(const CString& name);
    void load();
    void save();
    /// New (reset) or Update: refills the map with the progress text in the content field.
    void refill(bool reset);
    /// The file filter of the file dialogs, with the dBASE form when it is offered.
    CString fileFilter() const;
    /// The form of a chosen file: from its ending, or from the chosen filter when it has none, which it then gets.
    int fileForm(CString& file, const CString& ending, int filterIndex) const;

    VyExchangeMap* m_map;
    VyExchangeMapEntry* m_currentEntry = nullptr;
    CString m_currentInternalName;
    CString m_currentPartnerName;
    CString m_currentCatalog;
    bool m_dBaseOffered;
    int m_filter = 0;

    DECLARE_MESSAGE_MAP()
};
