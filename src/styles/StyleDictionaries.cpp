// The members of the style list that join it with the drawing's dictionary of its kind and with the styles' files.

#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/VyCALDbDictionary.h"
#include "host/drawing/Vy_Dictionary.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "host/styles/Vy_UniversalStyle.h"
#include "styles/StyleKinds.h"
#include "styles/Vy_ObjectStyleList.h"

#include <memory>
#include <utility>
#include <vector>

using namespace RizuriDA;
using styles::StyleKind;

namespace {

// purgeDictionary reports at each multiple of this count, so a dictionary of 45,000 entries gives
// two messages, at 20,000 and at 40,000.
constexpr int ProgressStep = 20'000;

enum class Access { Read, Write };

/// Where the style of that name has its file; empty when the name or the folder cannot make a path.
CString styleFilePath(const StyleKind& kind, const CString& name, Access access) {
    // The name becomes part of a path, so one that is not a plain file name ends here with an
    // empty path.
    if (!styles::isPlainStyleName(name))
        return {};
    return _WbConfigurationManager->FindFile(kind.folderVariable, name + kind.fileEnding, access == Access::Write);
}

/// Universal styles lie in the one folder of their variable.
CString universalPath(const CString& name) {
    const CString folder = _WbConfigurationManager->GetDirectory(WB_UNIVERSALSTYLE, 0, true);
    if (folder.IsEmpty() || !styles::isPlainStyleName(name))
        return {};
    return folder + L"\\" + name + L".USY";
}

// Universal styles have a path rule of their own, in which the access plays no part; for the other
// kinds it tells FindFile whether the file is to be written.
CString fileOf(const StyleKind& kind, Nalu::ObjectStyleList type, const CString& name, Access access) {
    return type == Nalu::UniversalStyleList ? universalPath(name) : styleFilePath(kind, name, access);
}

/// A style newly in the drawing is the drawing's; it is only closed.
void closeAppended(VyCALDbObject* object) {
    if (object->isOpen())
        VyCALDbObject::close(object);
}

/// Changes the dictionary between `upgradeOpen` and `downgradeOpen`.
template <class Change>
auto whileWritable(Vy_Dictionary& dictionary, Change change) {
    // The dictionary must come in open for reading. `change` has to return a value, which is held
    // until the dictionary is back in its reading state.
    dictionary.upgradeOpen();
    const auto result = change();
    dictionary.downgradeOpen();
    return result;
}

// Expects an object open for reading and leaves it open in that state, so the caller still has to
// close it, and may still read from it.
void eraseObject(VyCALDbObject* object) {
    object->upgradeOpen();
    object->erase(true);
    object->downgradeOpen();
}

} // namespace

// Universal lists, and list types without an entry in the kinds' table, use the name held in the
// list itself; the other kinds have a fixed one.
CString Vy_ObjectStyleList::dictionaryName() const {
    const StyleKind* const kind = styles::styleKind(m_listType);
    return !kind || m_listType == Nalu::UniversalStyleList ? m_dictName : CString(kind->dictionary);
}

// Looks in the drawing first and only then for the style's file. A style found as a file is put
// into the dictionary and its name into this list, so a mere question can change both the drawing
// and the list.
bool Vy_ObjectStyleList::getStyleObjectId(const CString& name, VyCALDbObjectId& id) {
    id.setNull();
    const StyleKind* const kind = styles::styleKind(m_listType);
    if (name.IsEmpty() || !kind || dictionaryName().IsEmpty())
        return false;
    Vy_Dictionary dictionary(dictionaryName(), true, kForRead);
    if (dictionary.getRecordByName(name, id) == VyCAL::eOk)
        return true;

    std::unique_ptr<Vy_ObjectStyle> style(kind->create());
    if (kind->read(*style, fileOf(*kind, m_listType, name, Access::Read))) {
        const bool appended =
            whileWritable(dictionary, [&] { return dictionary.Append(name, style.get(), false) == VyCAL::eOk; });
        // Until the append has succeeded the unique_ptr owns the style and deletes it on failure.
        // Afterwards the drawing owns it, so it is released and not deleted.
        if (appended) {
            closeAppended(style.release());
            append(name);
        }
    }
    // The id is taken from the dictionary in the end, whether or not a file was read, so the
    // result tells what the drawing really holds.
    return dictionary.getRecordByName(name, id) == VyCAL::eOk;
}

// Goes through the records by number and takes the first style of this kind with that CRC. Unlike
// the search by name it reads no file, and `id` is left alone when nothing matches.
bool Vy_ObjectStyleList::getStyleObjectId(int crc, VyCALDbObjectId& id) {
    const StyleKind* const kind = styles::styleKind(m_listType);
    if (!kind || dictionaryName().IsEmpty())
        return false;
    const Vy_Dictionary dictionary(dictionaryName(), true);
    for (int number = 0; number < dictionary.Records(); ++number) {
        VyCALDbObjectId record;
        CString key;
        dictionary.getRecordByNumber(number, record, key);
        Vy_ObjectStyle* style = nullptr;
        // `style` stays null when the record cannot be opened as a style, and the record is then
        // passed over.
        const VyOpenObject<Vy_ObjectStyle> open(style, record, kForRead);
        if (style && kind->isOfKind(style) && style->getStyleCRC() == crc) {
            id = record;
            return true;
        }
    }
    return false;
}

// 0 stands for an object that cannot be opened, one of another kind, or a list type without a
// kind.
int Vy_ObjectStyleList::getStyleCRC(const VyCALDbObjectId& id) {
    const StyleKind* const kind = styles::styleKind(m_listType);
    Vy_ObjectStyle* style = nullptr;
    const VyOpenObject<Vy_ObjectStyle> open(style, id, kForRead);
    return kind && style && kind->isOfKind(style) ? style->getStyleCRC() : 0;
}

// Goes by way of the search by name, so the style may be brought into the drawing from its file
// here. A null name gives 0.
int Vy_ObjectStyleList::getStyleCRC(const wchar_t* name) {
    VyCALDbObjectId id;
    return name && getStyleObjectId(CString(name), id) ? getStyleCRC(id) : 0;
}

CString Vy_ObjectStyleList::getStyleObjectName(int crc) {
    VyCALDbObjectId id;
    if (!getStyleObjectId(crc, id))
        return {};
    Vy_ObjectStyle* style = nullptr;
    const VyOpenObject<Vy_ObjectStyle> open(style, id, kForRead);
    return style ? style->getName() : CString();
}

// Fills the object that is already in the drawing, hence the opening for writing; its id stays the
// same. The file is found by the style's own name, not by the key of its dictionary entry.
bool Vy_ObjectStyleList::readStyleFromFile(const VyCALDbObjectId& id) {
    const StyleKind* const kind = styles::styleKind(m_listType);
    Vy_ObjectStyle* style = nullptr;
    const VyOpenObject<Vy_ObjectStyle> open(style, id, kForWrite);
    if (!kind || !style || !kind->isOfKind(style))
        return false;
    return kind->read(*style, fileOf(*kind, m_listType, style->getName(), Access::Read));
}

// The counterpart of readStyleFromFile. The style itself is not changed, so opening it for reading
// is enough.
bool Vy_ObjectStyleList::writeStyleToFile(const VyCALDbObjectId& id) {
    const StyleKind* const kind = styles::styleKind(m_listType);
    Vy_ObjectStyle* style = nullptr;
    const VyOpenObject<Vy_ObjectStyle> open(style, id, kForRead);
    if (!kind || !style || !kind->isOfKind(style))
        return false;
    return kind->write(*style, fileOf(*kind, m_listType, style->getName(), Access::Write));
}

// Only for lists of universal styles, and only for a name that is neither in this list nor in the
// dictionary; otherwise `id` is null and the result false.
bool Vy_ObjectStyleList::appendUniversalStyle(const CString& name, VyCALDbObjectId& id) {
    id.setNull();
    if (m_listType != Nalu::UniversalStyleList || exist(name) || m_dictName.IsEmpty())
        return false;
    Vy_Dictionary dictionary(m_dictName, true);
    if (dictionary.existRecord(name))
        return false;
    auto style = std::make_unique<Vy_UniversalStyle>();
    style->setName(name);
    style->setFileName(name);
    if (!whileWritable(dictionary, [&] { return dictionary.Append(name, style.get(), false) == VyCAL::eOk; }))
        return false;
    dictionary.getRecordByName(name, id);
    // Closed before writeStyleToFile, which opens the same object again by its id.
    closeAppended(style.release());
    if (id.isValid()) {
        append(name);
        writeStyleToFile(id);
    }
    return true;
}

// Erases what does not belong in the dictionary `name`. It works on the database's own dictionary
// objects, so each way out has to close what was opened.
void Vy_ObjectStyleList::purgeDictionary(const CString& name) const {
    const StyleKind* const kind = styles::styleKind(m_listType);
    VyCALDbDictionary* named = nullptr;
    if (VyCALDbDatabase::getNamedObjectsDictionary(VyWorkingDatabase(1), named, kForRead) != VyCAL::eOk)
        return;
    VyCALDbObject* entry = nullptr;
    const VyCAL::ErrorStatus found = named->getAt(name, entry, kForRead);
    // Closed before the result is looked at, so that both outcomes leave the named objects
    // dictionary closed.
    named->close();
    if (found != VyCAL::eOk)
        return;
    VyCALDbDictionary* const dictionary = dynamicDowncast<VyCALDbDictionary>(entry);
    if (!dictionary) {
        entry->close();
        return;
    }
    const int total = dictionary->numEntries();
    const std::unique_ptr<VyCALDbDictionaryIterator> entries(dictionary->newIterator());
    for (int visited = 1; !entries->done(); entries->next(), ++visited) {
        VyCALDbObject* object = nullptr;
        if (entries->getObject(object, kForRead) == VyCAL::eOk) {
            const Vy_ObjectStyle* const style = Vy_ObjectStyle::cast(object);
            CString key;
            if (style)
                dictionary->nameAt(object->objectId(), key);
            // Three cases are erased: an object that is no style, a style of another kind, and an
            // entry whose key begins with an asterisk, such as "*A1", even when its style is of
            // the right kind. Without a known kind the second test drops out.
            if (!style || (kind && !kind->isOfKind(style)) || key.Left(1) == L"*")
                eraseObject(object);
            object->close();
        }
        // Stands outside the test above, so entries that could not be opened count towards the
        // progress as well.
        if (visited % ProgressStep == 0)
            vyCAL_printf(resourceFileDllString(TextId::CheckingStyles), visited, total, name);
    }
    dictionary->close();
}

// Brings each name of the list into the drawing. A name already there is read again from its file
// only on `reload`; a missing one is loaded and appended; one that cannot be loaded leaves the
// list.
void Vy_ObjectStyleList::loadListIntoDrawing(Vy_Dictionary& dictionary, bool reload, bool& changed) {
    const StyleKind* const kind = styles::styleKind(m_listType);
    for (int index = 0; index < Count(); ++index) {
        const CString name = m_names[index];
        VyCALDbObjectId id;
        if (dictionary.getRecordByName(name, id) == VyCAL::eOk) {
            if (reload) {
                readStyleFromFile(id);
                changed = true;
            }
            continue;
        }
        bool appended = false;
        if (kind) {
            std::unique_ptr<Vy_ObjectStyle> style(kind->create());
            const Access access = m_listType == Nalu::UniversalStyleList ? Access::Write : Access::Read;
            if (kind->read(*style, styleFilePath(*kind, name, access)))
                appended = whileWritable(dictionary, [&] {
                    if (dictionary.Append(name, style.get(), false) != VyCAL::eOk)
                        return false;
                    // Needs the style while the pointer still holds it, so it comes before the
                    // release below. Kinds without blocks have no loader.
                    if (kind->loadBlocks)
                        kind->loadBlocks(*style);
                    closeAppended(style.release());
                    return true;
                });
        }
        if (appended) {
            changed = true;
        } else {
            deleteAt(index);
            // The next name has moved into this place. With A, B, C and no file for B, index 1 is
            // deleted, the index falls to 0, and the loop's step brings it back to 1, where C now
            // stands.
            --index;
        }
    }
}

// The opposite direction to loadListIntoDrawing: styles that only the drawing knows are added to
// the list, and entries that do not fit their object are taken out.
void Vy_ObjectStyleList::adoptDrawingStyles(Vy_Dictionary& dictionary) {
    const StyleKind* const kind = styles::styleKind(m_listType);
    const CString label = kind ? resourceFileDllString(kind->labelText) : CString();
    // One walk over the entries as they are now; asking for each by its number would walk them again every time.
    std::vector<std::pair<VyCALDbObjectId, CString>> entries;
    if (dictionary.dictionary()) {
        const std::unique_ptr<VyCALDbDictionaryIterator> walk(dictionary.dictionary()->newIterator());
        for (; !walk->done(); walk->next())
            entries.emplace_back(walk->objectId(), walk->name());
    }
    std::vector<CString> removed;
    for (const auto& [id, key] : entries) {
        // An entry goes from view when its object was erased on the way, under another of its names.
        if (!dictionary.existRecord(key))
            continue;
        VyCALDbObject* object = nullptr;
        const VyOpenObject<VyCALDbObject> open(object, id, kForRead);
        if (!object) {
            // Keys are only gathered here; the dictionary itself is changed after the loop.
            removed.push_back(key);
            continue;
        }
        const Vy_ObjectStyle* const style = Vy_ObjectStyle::cast(object);
        // Objects that are no styles, and names the list already has, are left as they are.
        if (!style || exist(key))
            continue;
        // A style is adopted only under its own name. An entry "A" whose style calls itself "B" is
        // erased and its key removed, provided "A" is not in the list.
        if (key == style->getName()) {
            append(style->getName());
            continue;
        }
        removed.push_back(key);
        eraseObject(object);
        vyCAL_printf(resourceFileDllString(TextId::StyleUnderOtherName), label, style->getName());
    }
    for (const CString& key : removed)
        whileWritable(dictionary, [&] {
            // An entry whose object cannot be opened is taken out all the same; its object stays where it is.
            if (dictionary.removeRecordByName(key) != VyCAL::eOk && dictionary.dictionary())
                dictionary.dictionary()->remove(key);
            // Only there because whileWritable stores a result; nobody uses it.
            return true;
        });
}

// The order counts: purgeDictionary opens and closes the dictionary by itself before it is opened
// here, the list is then loaded into the drawing, and only after that are the remaining entries
// adopted. The result tells of styles loaded or read again, not of entries purged or adopted.
bool Vy_ObjectStyleList::synchronizeStyles(bool reload) {
    const CString name = dictionaryName();
    if (name.IsEmpty())
        return false;
    purgeDictionary(name);
    Vy_Dictionary dictionary(name, true, kForRead);
    if (dictionary.openStatus() != VyCAL::eOk)
        return false;
    bool changed = false;
    loadListIntoDrawing(dictionary, reload, changed);
    adoptDrawingStyles(dictionary);
    return changed;
}

// This and the next two members hand over to Vy_Fastener and use neither the list's names nor its
// type.
CString Vy_ObjectStyleList::getFastenerStyleDicName(Nalu::FastenerTypes type) {
    return Vy_Fastener::getFastenerStyleDicName(type);
}

bool Vy_ObjectStyleList::getModelFastenerStyles(Nalu::FastenerTypes type, WBArray<Vy_FastenerStyle*>& styles) {
    return Vy_Fastener::getModelFastenerStyles(type, styles);
}

bool Vy_ObjectStyleList::writeModelFastenerStyles(Nalu::FastenerTypes type, WBArray<Vy_FastenerStyle*>& styles) {
    return Vy_Fastener::writeModelFastenerStyles(type, styles);
}
