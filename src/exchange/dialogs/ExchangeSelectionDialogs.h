#pragma once
// The small dialogs that ask the user for the application's name of a name that no table of the exchange map knows,
// and the lists that they browse.

#include "dialogs/frame/CXFrameDialog.h"

class VyExchangeMap;

/// Asks for the internal name of an unknown section. The answer can only come from the browse list.
class VY_API CExchangeShapeSelect : public CXFrameDialog {
public:
    CExchangeShapeSelect(VyExchangeMap* map, const CString& title, const CString& unknownName);
    ~CExchangeShapeSelect() override;

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void initDialog() override;
    void closeDialog(bool ok) override;
    bool userControlSelected(int index) override;

    void setNameKind(int kind) { m_nameKind = kind; }
    CString getAnswer() const { return m_answer; }
    /// The catalogue of the chosen section.
    CString getFile() const { return m_file; }
    bool getRemember() const { return m_remember; }
    void setRemember(bool remember) { m_remember = remember; }
    /// Set when the user stopped all further questions; a skipped name leaves it false.
    bool getCancelAll() const { return m_cancelAll; }

    void OnRemember();

private:
    void browse();
    void skip();

    CString m_answer;
    CString m_file;
    bool m_remember = false;
    bool m_cancelAll = false;
    int m_nameKind = 0;
    VyExchangeMap* m_map;
    CString m_title;
    CString m_unknownName;

    DECLARE_MESSAGE_MAP()
};

/// Asks for the internal name of an unknown material (list mode 0) or bolt (list mode 1).
class VY_API CExchangeMaterialSelect : public CXFrameDialog {
public:
    CExchangeMaterialSelect(VyExchangeMap* map, const CString& title, const CString& unknownName, int listMode);
    ~CExchangeMaterialSelect() override;

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void initDialog() override;
    void closeDialog(bool ok) override;
    bool userControlSelected(int index) override;

    CString getAnswer() const { return m_answer; }
    bool getRemember() const { return m_remember; }
    void setRemember(bool remember) { m_remember = remember; }
    bool getCancelAll() const { return m_cancelAll; }

    void OnRemember();

private:
    void browse();

    CString m_answer;
    bool m_remember = false;
    bool m_cancelAll = false;
    VyExchangeMap* m_map;
    CString m_title;
    CString m_unknownName;
    int m_listMode;

    DECLARE_MESSAGE_MAP()
};

/// The names of the node "Material" or "Bolt", in tree order, to choose one from.
class VY_API CExchangeMaterialSelection : public CXFrameDialog {
public:
    CExchangeMaterialSelection(VyExchangeMap* map, const CString& title, int listMode);
    ~CExchangeMaterialSelection() override;

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void initDialog() override;
    /// Ends with OK only once a name was chosen.
    void closeDialog(bool ok) override;

    CString getSelection() const { return m_selection; }

    void OnSelectionChange();
    void OnSelectionDoubleClick();

private:
    CString m_title;
    CString m_selection;
    VyExchangeMap* m_map;
    bool m_selected = false;
    int m_listMode;

    DECLARE_MESSAGE_MAP()
};

/// The sections of the map to choose one from: a type, then a catalogue of that type, then a name of it.
class VY_API CExchangeShapeSelection : public CXFrameDialog {
public:
    /// The title is not used.
    CExchangeShapeSelection(VyExchangeMap* map, const CString& title);
    ~CExchangeShapeSelection() override;

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void initDialog() override;
    void closeDialog(bool ok) override;

    CString getSelection() const { return m_selection; }
    CString getCatalogue() const { return m_catalogue; }

    void OnTypeChange();
    void OnCatalogueChange();
    void OnNameChange();
    void OnNameDoubleClick();

private:
    CString m_selection;
    CString m_catalogue;
    VyExchangeMap* m_map;
    bool m_selected = false;

    DECLARE_MESSAGE_MAP()
};

/// Offers the texts, each its own description, through the framework's choice dialog; empty texts are not offered.
/// The chosen text's position among `choices` plus 1 on OK (0 when none is chosen), -1 otherwise.
VY_API int runPreselectionDialog(const CStringArray& choices, const CString& title, const CString& prompt);
