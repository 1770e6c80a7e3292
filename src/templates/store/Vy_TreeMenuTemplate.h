#pragma once

#include "templates/store/Vy_TreeTemplateNode.h"

#include <memory>

class Vy_TreeTemplateEntry;

/// The tree pool of one kind: folders of templates in a record tree, archived whole.
class VY_API Vy_TreeMenuTemplate : public CObject {
    DECLARE_SERIAL(Vy_TreeMenuTemplate)

    Vy_TreeMenuTemplate();
    explicit Vy_TreeMenuTemplate(Vy_TreeMenuTransfer* transfer);
    ~Vy_TreeMenuTemplate() override;
    Vy_TreeMenuTemplate(const Vy_TreeMenuTemplate&) = delete;
    Vy_TreeMenuTemplate& operator=(const Vy_TreeMenuTemplate&) = delete;

    /// A count and each top-level folder as an object. Loading replaces the folders.
    void Serialize(CArchive& archive) override;

    VyDatabase* getDatabase() const { return m_database.get(); }
    bool addNode(const CString& name);
    /// Takes the folder; asks before it replaces a top-level folder of the same name. On false the caller keeps it.
    bool addNode(Vy_TreeTemplateNode* folder);
    bool addSubNode(const CString& parentPath, const CString& name);
    /// Makes every folder of the path that is missing. False for a path with an empty part.
    bool addPath(const CString& path);
    Vy_TreeTemplateNode* getNode(const CString& path) const;
    /// With `searchAll` anywhere by path, else in the default folder by "/" and the name.
    Vy_TreeTemplateEntry* getEntry(const CString& path, bool searchAll) const;
    /// Into the default folder, or over the values of a template of the same name there (the caller keeps the leaf
    /// then).
    bool addEntry(Vy_TreeTemplateEntry* leaf);
    /// Into the folder of the path, made when missing. On false the caller keeps the leaf.
    bool addEntry(Vy_TreeTemplateEntry* leaf, const CString& folderPath);
    bool deleteEntry(const CString& path);
    bool deleteNode(const CString& path);
    Vy_TreeTemplateEntry* getFirstEntry() const;
    int getEntryCount() const;
    void getEntryNames(CStringList* names, bool favoritesOnly) const;
    /// Adds copies of the other's folders; with `replace` only those.
    void copyFrom(const Vy_TreeMenuTemplate* other, bool replace);
    /// An empty tree takes any template.
    bool isEqualType(const Vy_TreeTemplateEntry* leaf) const;
    void setTransferClass(Vy_TreeMenuTransfer* transfer);
    bool dBaseSet();
    bool dBaseOut();
    bool dBaseIn();
    unsigned getVersion() const { return m_version; }

    int displayMessage(const CString& text, UINT type) const;

private:
    friend class Vy_TreeMenuTransfer;

    /// Replaces the folders with another pool's, which is left empty. For a pool that is itself a copy, this gives
    /// what copyFrom would, without copying each template once more.
    void takeFrom(Vy_TreeMenuTemplate* other);

    unsigned m_version = 17;
    std::unique_ptr<VyDatabase> m_database;
};
