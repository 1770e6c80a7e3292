#pragma once

/// Where the templates of a tree transfer come from.
enum VyDataType : int {
    PoolTemplates = 1,    ///< The pool file, kind name + ".tpl".
    FactoryTemplates = 2, ///< The factory pool file, kind name + ".fac".
    DrawingTemplates = 3, ///< The template records of the working drawing.
};

/// The form of a file of templates or of an exchange map. The exchange map has names of its own for the same kinds.
enum VyFileType : int {
    TemplateArchive = 1, ///< An archive: ".tpl" of templates, ".exm" of an exchange map.
    RecordTable = 2,     ///< ".dbf"
    XmlDocument = 4,     ///< ".xml", only of an exchange map.
    ExchangeArchiveFile = TemplateArchive,
    ExchangeDBaseFile = RecordTable,
    ExchangeXmlFile = XmlDocument,
};
