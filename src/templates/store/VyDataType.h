#pragma once

/// Where the templates of a tree transfer come from.
enum VyDataType : int {
    PoolTemplates = 1,    ///< The pool file, kind name + ".tpl".
    FactoryTemplates = 2, ///< The factory pool file, kind name + ".fac".
    DrawingTemplates = 3, ///< The template records of the working drawing.
};

/// The form of a template file.
enum VyFileType : int {
    TemplateArchive = 1, ///< ".tpl"
    RecordTable = 2,     ///< ".dbf"
};
