#pragma once
// One kind of style file as a table: its groups in order, each key with its accessor, its default, the revision
// from which it is read and whether its number is in the drawing's units. The same table drives the writer and
// the reader, so that the two cannot drift apart.

#include "base/VyTextFile.h"
#include "styles/StyleFile.h"

#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

namespace styles {

enum class Units { Drawing, Plain };

template <class Member>
struct SetterValue;
template <class Class, class Result, class Parameter>
struct SetterValue<Result (Class::*)(Parameter)> {
    using type = std::decay_t<Parameter>;
};

/// Calls a setter, a member function or anything else, with the value in the type that it takes.
template <class Object, class Set, class Value>
void assign(const Set& set, Object& object, const Value& value) {
    if constexpr (std::is_member_function_pointer_v<Set>)
        (object.*set)(static_cast<typename SetterValue<Set>::type>(value));
    else
        set(object, value);
}

template <class Object>
class StyleKeys {
public:
    using Writer = std::function<void(const Object&, VyTextFile&)>;
    /// Gets the file's revision and its line count, which bounds every count that the file gives.
    using Reader = std::function<void(Object&, VyTextFile&, double revision)>;

    /// `accuracy` is what the number converter gets for every number.
    explicit StyleKeys(int accuracy = -1) : m_accuracy(accuracy) {}

    StyleKeys& group(const wchar_t* name) {
        Step step;
        step.group = name;
        return add(std::move(step));
    }
    /// An empty line after each group, the last one too.
    StyleKeys& blankLineAfterEachGroup() {
        m_blankLines = true;
        return *this;
    }

    template <class Get, class Set>
    StyleKeys& text(const wchar_t* key, Get get, Set set, const wchar_t* defaultValue = L"") {
        return addKey(
            key, [=](const Object& object, VyTextFile& file) { file.writeString(key, call(get, object)); },
            [=](Object& object, VyTextFile& file, double) {
                CString value;
                file.readString(key, value, defaultValue);
                assign(set, object, value);
            });
    }
    template <class Get, class Set>
    StyleKeys& integer(const wchar_t* key, Get get, Set set, int defaultValue) {
        return addKey(
            key,
            [=](const Object& object, VyTextFile& file) { file.writeInt(key, static_cast<int>(call(get, object))); },
            [=](Object& object, VyTextFile& file, double) {
                int value = 0;
                file.readInt(key, value, defaultValue);
                assign(set, object, value);
            });
    }
    template <class Get, class Set>
    StyleKeys& number(const wchar_t* key, Get get, Set set, double defaultValue, Units units) {
        const bool convert = units == Units::Drawing;
        const int accuracy = m_accuracy;
        return addKey(
            key,
            [=](const Object& object, VyTextFile& file) {
                file.writeDouble(key, call(get, object), accuracy, convert);
            },
            [=](Object& object, VyTextFile& file, double) {
                double value = 0;
                file.readDouble(key, value, defaultValue, convert);
                assign(set, object, value);
            });
    }
    template <class Get, class Set>
    StyleKeys& flag(const wchar_t* key, Get get, Set set, bool defaultValue) {
        return addKey(
            key, [=](const Object& object, VyTextFile& file) { file.writeBool(key, call(get, object)); },
            [=](Object& object, VyTextFile& file, double) {
                bool value = false;
                file.readBool(key, value, defaultValue);
                assign(set, object, value);
            });
    }

    /// The keys of the style's base part: name, file name, picture and, unless left out, the dimension system.
    StyleKeys& baseKeys(bool withDimensionSystem = true) {
        text(L"Name", &Object::getName, &Object::setName);
        text(L"FileName", &Object::getFileName, &Object::setFileName);
        text(L"Bitmap", &Object::getBitmapPath, &Object::setBitmapPath);
        if (withDimensionSystem)
            integer(L"DimensionSystem", &Object::getDimensionSystem, &Object::setDimensionSystem, 1);
        return *this;
    }

    /// The last key is read only from files of this revision on. For older ones `older` runs, if given; otherwise
    /// the value stays as it was.
    StyleKeys& since(double revision, std::function<void(Object&)> older = {}) {
        m_steps.back().since = revision;
        m_steps.back().older = std::move(older);
        return *this;
    }
    /// The last key is one that only files older than this revision hold: it is read from them and never written.
    StyleKeys& onlyBefore(double revision) {
        m_steps.back().until = revision;
        m_steps.back().write = nullptr;
        return *this;
    }
    /// What a table cannot say, in its place among the groups.
    StyleKeys& section(Writer write, Reader read) { return addKey(nullptr, std::move(write), std::move(read)); }

    void write(const Object& object, VyTextFile& file) const {
        bool inGroup = false;
        for (const Step& step : m_steps) {
            if (step.group) {
                if (m_blankLines && inGroup)
                    file.writeLine(L"");
                file.createGroup(step.group);
                inGroup = true;
            } else if (step.write) {
                step.write(object, file);
            }
        }
        if (m_blankLines && inGroup)
            file.writeLine(L"");
    }

    void read(Object& object, VyTextFile& file, double revision) const {
        for (const Step& step : m_steps) {
            if (step.group)
                file.searchGroup(step.group);
            else if (revision < step.since) {
                if (step.older)
                    step.older(object);
            } else if (revision < step.until) {
                step.read(object, file, revision);
            }
        }
    }

private:
    struct Step {
        const wchar_t* group = nullptr;
        const wchar_t* key = nullptr;
        Writer write;
        Reader read;
        double since = FirstRevision;
        double until = std::numeric_limits<double>::infinity();
        std::function<void(Object&)> older;
    };

    template <class Get>
    static auto call(const Get& get, const Object& object) {
        return std::invoke(get, object);
    }

    StyleKeys& addKey(const wchar_t* key, Writer write, Reader read) {
        Step step;
        step.key = key;
        step.write = std::move(write);
        step.read = std::move(read);
        return add(std::move(step));
    }
    StyleKeys& add(Step step) {
        m_steps.push_back(std::move(step));
        return *this;
    }

    std::vector<Step> m_steps;
    int m_accuracy;
    bool m_blankLines = false;
};

} // namespace styles

namespace styles {

/// The whole of a writer: heading, the kind's groups, saving.
template <class Style>
bool writeStyle(const Style& style, const wchar_t* path, const FileIdentity& identity, const StyleKeys<Style>& keys) {
    VyTextFile file;
    writeHeading(file, identity, style.getName());
    keys.write(style, file);
    return saveStyleFile(file, path);
}

/// The whole of a reader. The style is reset only once its file is open, so a missing file changes nothing;
/// `finish` runs after the check.
template <class Style, class Reset, class Finish>
bool readStyle(Style& style, const wchar_t* path, const StyleKeys<Style>& keys, Reset reset, Finish finish) {
    VyTextFile file;
    if (!openStyleFile(file, path))
        return false;
    reset();
    const Header header = readHeader(file);
    keys.read(style, file, header.revision);
    style.checkStyle();
    finish(header);
    reportReadingErrors(file, path);
    return true;
}

template <class Style, class Reset>
bool readStyle(Style& style, const wchar_t* path, const StyleKeys<Style>& keys, Reset reset) {
    return readStyle(style, path, keys, reset, [](const Header&) {});
}

// The file members of a kind whose file is all in its table `keys()`, with the heading `Identity`.
#define VY_STYLE_FILE_MEMBERS(Class)                                                                                   \
    bool Class::writeToFile(const wchar_t* path) {                                                                     \
        return styles::writeStyle(*this, path, Identity, keys());                                                      \
    }                                                                                                                  \
    bool Class::readFromFile(const wchar_t* path) {                                                                    \
        return styles::readStyle(*this, path, keys(), [this] { init(); });                                             \
    }

} // namespace styles
