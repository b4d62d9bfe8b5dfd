/*
 * Reads a tree of objects from text and writes it back, one object a line, with its depth shown by
 * the indentation. ReadPrt feeds the lines to a Reader, which keeps the path from the root to the
 * last object and so finds the father of the next. Words are cut here, while the meaning of keys
 * is left to ReadKey and WriteKeys. Comments wait in the reader for the object that follows them.
 * A SyntaxError leaves ReadPrt as a PrtError with the number of the line.
 */
#include "PrtFormat.h"

#include "ModelObject.h"
#include "ShapesTypes.h"
#include "prt/Keys.h"
#include "prt/Values.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orbex {
namespace {

using namespace prt;

constexpr std::size_t kIndentation = 2;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Takes the first line off a text, and gives it without its end. Every carriage return before the end goes with it,
/// so that a comment reads back as it was written.
std::string_view TakeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // Takes the line end too, but no more than there is: 3 characters for "ab" with a line end, 2
    // without. This comes before the carriage returns are dropped, while the length still matches
    // the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    while (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

/// Takes the first word off a line, with its quotes. Empty at the end of the line.
std::string_view TakeWord(std::string_view& line) {
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    std::size_t length = 0;
    while (length < line.size() && line[length] != ' ' && line[length] != '\t') {
        // A quoted stretch counts as one piece, so its blanks do not end the word, even when it
        // starts in the middle, as in set="a b".
        length += line[length] == '"' ? MeasureQuoted(line.substr(length)) : 1;
    }
    const std::string_view word = line.substr(0, length);
    line.remove_prefix(length);
    return word;
}

class Reader {
public:
    void ReadLine(std::string_view line) {
        if (!NoxUnicodeString::IsValidUtf8(line)) {
            throw SyntaxError("the line is not UTF-8 text");
        }
        const std::size_t margin = line.find_first_not_of(kBlanks);
        if (margin == std::string_view::npos) {
            return;
        }
        if (line[margin] == '#') {
            // Kept with its margin and without a look at the depth, so a comment may be indented
            // in any way.
            _comments.emplace_back(line);
            return;
        }
        // Only shrinks the path, as FindDepth allows no depth beyond its size. After an object at
        // depth 2 there are three ancestors; a line at depth 1 keeps just the root, which is then
        // the father.
        _ancestors.resize(FindDepth(line.substr(0, margin)));
        NoxHandle<ModelObject> object = ReadObject(line);
        ModelObject* const father = _ancestors.empty() ? nullptr : _ancestors.back();
        if (!object->FitsIn(father)) {
            throw SyntaxError(Cite(object->GetKind()) + " cannot be " +
                              (father ? "a child of " + Cite(father->GetKind()) : "the root"));
        }
        TakeComments(*object, ModelObject::CommentPlace::Above);
        // Has to come before the handle is moved away below.
        _ancestors.push_back(object.get());
        if (father) {
            father->AddChild(std::move(object));
        } else {
            _root = std::move(object);
        }
    }

    /// Those after the last object go with the root.
    NoxHandle<ModelObject> TakeRoot() {
        if (_root) {
            TakeComments(*_root, ModelObject::CommentPlace::AtEnd);
        }
        return std::move(_root);
    }

private:
    std::size_t FindDepth(std::string_view margin) const {
        if (margin.find('\t') != std::string_view::npos || margin.size() % kIndentation != 0) {
            throw SyntaxError("each level is indented by two blanks");
        }
        const std::size_t depth = margin.size() / kIndentation;
        // One level below the last object is the most: with two ancestors, depth 2 gives a child
        // of the second, and depth 3 is refused.
        if (depth > _ancestors.size()) {
            throw SyntaxError(_root ? "the line is indented too far to have a father"
                                    : "the root must not be indented");
        }
        if (depth == 0 && _root) {
            throw SyntaxError("a document has only one root");
        }
        if (depth > ModelObject::kMaxDepth) {
            throw SyntaxError("objects are nested deeper than " + std::to_string(ModelObject::kMaxDepth));
        }
        return depth;
    }

    NoxHandle<ModelObject> ReadObject(std::string_view line) {
        const std::string_view kind = TakeWord(line);
        NoxHandle<ModelObject> object = ModelObject::Create(kind);
        if (!object) {
            throw SyntaxError("unknown kind of object " + Cite(kind));
        }
        const std::string_view name = TakeWord(line);
        if (!name.starts_with('"')) {
            throw SyntaxError("a name in double quotes must follow " + Cite(kind));
        }
        object->SetAlias(ParseText(name));
        ReadKeys(*object, line);
        // Waits for all keys, since "type" may stand anywhere among them.
        if (const std::optional<std::string> fault = FindTypeFault(*object)) {
            throw SyntaxError(*fault);
        }
        return object;
    }

    void ReadKeys(ModelObject& object, std::string_view line) {
        _keys.clear();
        for (std::string_view word; !(word = TakeWord(line)).empty();) {
            const std::string_view key = word.substr(0, word.find('='));
            // Without an equals sign the whole word is the key and there is no value, whereas
            // "hidden=" has an empty one. Only the first equals sign divides, so a value may hold
            // others.
            ReadKey(object, key, key == word ? std::nullopt : std::optional(word.substr(key.size() + 1)));
            if (!IsRepeatable(key)) {
                _keys.push_back(key);
            }
        }
        // Sorting brings equal keys side by side, where one pass finds them.
        std::ranges::sort(_keys);
        if (const auto repeated = std::ranges::adjacent_find(_keys); repeated != _keys.end()) {
            throw SyntaxError(Cite(*repeated) + " is given twice");
        }
    }

    void TakeComments(ModelObject& object, ModelObject::CommentPlace place) {
        for (std::string& comment : _comments) {
            object.AddComment(place, std::move(comment));
        }
        _comments.clear();
    }

    NoxHandle<ModelObject> _root;
    /// Read since the last object.
    std::vector<std::string> _comments;
    /// From the root down to the object last read.
    std::vector<ModelObject*> _ancestors;
    // Views into the line being read, cleared before the keys of the next object.
    std::vector<std::string_view> _keys;
};

void WriteComments(const ModelObject& object, ModelObject::CommentPlace place, std::string& text) {
    for (const std::string& comment : object.GetComments(place)) {
        text.append(comment) += '\n';
    }
}

void WriteObject(ModelObject& object, std::size_t depth, std::string& text) {
    WriteComments(object, ModelObject::CommentPlace::Above, text);
    text.append(depth * kIndentation, ' ').append(object.GetKind()).append(" ").append(FormatText(object.GetAlias()));
    WriteKeys(object, text);
    text += '\n';
    // Children follow their father one level deeper, which is the order the reader needs to find
    // the father again.
    for (const NoxHandle<ModelObject>& child : object.GetChildObjects()) {
        WriteObject(*child, depth + 1, text);
    }
}

} // namespace

NoxHandle<ModelObject> ReadPrt(std::string_view text) {
    // With the mark left on, the first word would begin with it and name no known kind.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    Reader reader;
    std::size_t line = 0;
    try {
        do {
            ++line;
            reader.ReadLine(TakeLine(text));
        } while (!text.empty());
    } catch (const SyntaxError& error) {
        throw PrtError(line, error.what());
    }
    NoxHandle<ModelObject> root = reader.TakeRoot();
    if (!root) {
        throw PrtError(line, "the document holds no object");
    }
    return root;
}

std::string WritePrt(ModelObject& root) {
    std::string text;
    WriteObject(root, 0, text);
    WriteComments(root, ModelObject::CommentPlace::AtEnd, text);
    return text;
}

} // namespace orbex
