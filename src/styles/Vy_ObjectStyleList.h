#pragma once

#include "base/Export.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/styles/Vy_Fastener.h"
#include "host/styles/Vy_ObjectStyle.h"
#include "platform/core/CString.h"

#include <unordered_map>
#include <vector>

namespace RizuriDA {
class Vy_Dictionary;
}

/// The ordered names of the styles of one kind that the user works with, kept in the kind's style table list file,
/// and the link between those names, the styles' own files and the drawing's dictionary of the kind.
///
/// No two names are equal; names compare exactly, letter case included. A kind outside the six has no list file,
/// no style files and no dictionary of its own beyond the one it names.
class VY_API Vy_ObjectStyleList {
public:
    explicit Vy_ObjectStyleList(RizuriDA::Nalu::ObjectStyleList kind);
    /// A universal list. The second text and the file name are kept in lower case, the file name with ".bls".
    Vy_ObjectStyleList(const CString& dictName, const CString& secondText, const CString& fileName);
    Vy_ObjectStyleList(const Vy_ObjectStyleList& other);
    Vy_ObjectStyleList& operator=(const Vy_ObjectStyleList& other);
    ~Vy_ObjectStyleList();

    // Names.

    int Count() const { return static_cast<int>(m_names.size()); }
    /// False for an empty name or one that is in the list.
    bool append(CString name);
    bool exist(CString name) const;
    /// The index of the name, or -1.
    int getEntry(const CString& name) const;
    /// False, with `name` unchanged, outside the list.
    bool getEntry(int index, CString& name) const;
    /// -1 for null or an empty text.
    int getIndex(const wchar_t* name) const;
    /// Inserts before the name at `index`; false outside the list or for a name that is in it.
    bool insertAt(int index, CString name);
    bool deleteAt(int index);
    /// Both answer true; outside the list they change nothing.
    bool moveUp(int index);
    bool moveDown(int index);
    void init();

    RizuriDA::Nalu::ObjectStyleList getListType() const { return m_listType; }
    void setListType(RizuriDA::Nalu::ObjectStyleList kind) { m_listType = kind; }
    CString getDictName() const { return m_dictName; }
    void setDictName(const CString& name) { m_dictName = name; }
    CString getFileName() const { return m_fileName; }
    void setFileName(const CString& name) { m_fileName = name; }

    // The list file, found through the kind's configuration variable.

    /// Replaces the names by those of the list file; without a file the list is empty. Always true.
    bool readFromFile();
    /// The real result: false when the file could not be written, and then the old one is as it was.
    bool write2File();
    bool reload();

    // The drawing's dictionary of the kind.

    /// Finds the style, or loads it from its file into the drawing and the list.
    bool getStyleObjectId(const CString& name, RizuriDA::VyCALDbObjectId& id);
    /// The first style in the dictionary with that CRC; `id` is unchanged when there is none.
    bool getStyleObjectId(int crc, RizuriDA::VyCALDbObjectId& id);
    /// 0 when the object is no style of the kind or cannot be opened.
    int getStyleCRC(const RizuriDA::VyCALDbObjectId& id);
    /// Of the style found, or loaded, by name; 0 when there is none.
    int getStyleCRC(const wchar_t* name);
    CString getStyleObjectName(int crc);
    /// Refills the drawing's style from its file; false, with the style unchanged, when there is none.
    bool readStyleFromFile(const RizuriDA::VyCALDbObjectId& id);
    bool writeStyleToFile(const RizuriDA::VyCALDbObjectId& id);
    /// Adds a new universal style to the drawing, the list and the style folder.
    bool appendUniversalStyle(const CString& name, RizuriDA::VyCALDbObjectId& id);
    /// Makes the drawing's dictionary and the list agree: clears out what is no style of the kind, loads the
    /// list's styles that the drawing lacks (dropping names without a file), adopts the drawing's styles that the
    /// list lacks and removes those kept under another name. With `reload` the drawing's styles are read again from
    /// their files. True when a style was loaded or read again. The list file is not written.
    bool synchronizeStyles(bool reload);

    // Fastener styles, as the host keeps them.

    CString getFastenerStyleDicName(RizuriDA::Nalu::FastenerTypes type);
    bool getModelFastenerStyles(RizuriDA::Nalu::FastenerTypes type,
                                RizuriDA::WBArray<RizuriDA::Vy_FastenerStyle*>& styles);
    bool writeModelFastenerStyles(RizuriDA::Nalu::FastenerTypes type,
                                  RizuriDA::WBArray<RizuriDA::Vy_FastenerStyle*>& styles);

private:
    CString dictionaryName() const;
    void purgeDictionary(const CString& dictionary) const;
    void loadListIntoDrawing(RizuriDA::Vy_Dictionary& dictionary, bool reload, bool& changed);
    void adoptDrawingStyles(RizuriDA::Vy_Dictionary& dictionary);

    /// Moves the positions of the names from `first` on to where they stand now.
    void renumberFrom(int first);

    std::vector<CString> m_names;
    /// The position of each name, to find it at once.
    std::unordered_map<CString, int> m_positions;
    RizuriDA::Nalu::ObjectStyleList m_listType;
    CString m_dictName;
    CString m_secondText;
    CString m_fileName;
};
