/*
 * Carries an attribute's value between the selected objects and a text field, and makes a commit
 * undoable. The selection is filtered through HolderOf, and the later steps rely on that.
 * GetUndoFromEditor and CommitModification share one Change through _pending: the first creates it
 * and gives it to the undo and redo callbacks, the second fills it and lets go of it. The derived
 * pages add only the conversion between text and value.
 */
#include "PropertyPages.h"

#include "ModelObject.h"
#include "NoxDlgEditor.h"
#include "NoxEditorPage.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"
#include "NoxUndoStep.h"

#include <charconv>
#include <memory>
#include <string>
#include <utility>

namespace orbex {

namespace {

/// The field's text without the blanks around it.
std::string Stripped(const NoxDlgEditor& field) {
    return std::string(field.GetText().Strip().View());
}

} // namespace

// Gives null as soon as one step fails: the selected item is no path, its leaf is no ModelObject,
// the attribute is absent, or its value is of another type.
ModelObject* AttributePage::HolderOf(const NoxBaseUnknown_var& selected) const {
    const auto* const path = NoxCast<NoxPathElement>(selected.get());
    auto* const object = path ? NoxCast<ModelObject>(path->GetLeaf()) : nullptr;
    const Attribute* const attribute = object ? object->FindAttribute(_attribute) : nullptr;
    return attribute && IsOfKind(attribute->value) ? object : nullptr;
}

// The holder must have passed HolderOf, because the attribute found is dereferenced without a
// test. The result refers to the value inside the object, so copy it before setting a new one.
const Attribute::Value& AttributePage::ValueOf(const ModelObject& holder) const {
    return holder.FindAttribute(_attribute)->value;
}

void AttributePage::ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                                         const NoxListValNoxBaseUnknown_var* selected) {
    accepted.RemoveAll();
    for (const NoxBaseUnknown_var& object : *selected) {
        if (HolderOf(object)) {
            accepted.Append(object);
        }
    }
}

void AttributePage::BuildEditor(NoxEditorPage* page) {
    auto* const frame = new NoxDlgFrame(page, "Frame");
    frame->AddResourcePath(GetImpl()->IsA());
    _field = new NoxDlgEditor(frame, NoxString(_attribute));
    frame->SetGridConstraints(0, 0, 1, 1, 0);
}

void AttributePage::SetPropertyValue(NoxListValNoxBaseUnknown_var& objects, ModeReadWrite mode) {
    NoxDlgEditor* const field = _field.get();
    if (!field || objects.IsEmpty()) {
        return;
    }
    // The list counts from 1. With several objects selected, the field shows the value of the
    // first alone.
    Show(ValueOf(*HolderOf(objects[1])), *field);
    field->SetSensitive(mode == ModeReadWrite::ReadWrite);
}

void AttributePage::CommitModification(NoxListValNoxBaseUnknown_var& objects) {
    const NoxDlgEditor* const field = _field.get();
    const std::optional<Attribute::Value> typed = field ? Read(*field) : std::nullopt;
    // Taken out before the early return, so that a record cannot carry over into a later commit.
    // It is null when no undo was asked for, and the values are then set without a record.
    const std::shared_ptr<Change> change = std::exchange(_pending, nullptr);
    if (!typed) {
        return;
    }
    for (const NoxBaseUnknown_var& object : objects) {
        if (ModelObject* const holder = HolderOf(object)) {
            if (change) {
                // The old value has to be kept before the next call replaces it. With holes of 2
                // and 5 and a typed 3, before holds 2 and 5 and after becomes 3: undo restores 2
                // and 5, redo sets 3 on both.
                change->before.emplace_back(holder, ValueOf(*holder));
            }
            holder->SetAttributeValue(_attribute, *typed);
        }
    }
    if (change) {
        change->after = *typed;
    }
}

NoxCommandGlobalUndo* AttributePage::GetUndoFromEditor() {
    // The record is asked for before the commit, which fills it with what it changes. A text that is not a value of
    // the page's kind changes nothing, and leaves no step.
    const NoxDlgEditor* const field = _field.get();
    if (!field || !Read(*field)) {
        return nullptr;
    }
    _pending = std::make_shared<Change>();
    // Both callbacks share the Change rather than copy it, so they see what the commit adds after
    // this returns.
    return new NoxCommandGlobalUndo(
        [change = _pending, attribute = _attribute] {
            for (const auto& [object, value] : change->before) {
                object->SetAttributeValue(attribute, value);
            }
        },
        [change = _pending, attribute = _attribute] {
            for (const auto& [object, value] : change->before) {
                object->SetAttributeValue(attribute, change->after);
            }
        });
}

NoxUnicodeString AttributePage::GetEditorTitle() {
    return NoxMsgCatalog::BuildMessage(GetImpl()->IsA(), "TabPage.Title");
}

void HolesPage::Show(const Attribute::Value& value, NoxDlgEditor& field) const {
    field.SetIntegerValue(std::get<int>(value));
}

std::optional<Attribute::Value> HolesPage::Read(const NoxDlgEditor& field) const {
    const std::string text = Stripped(field);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must take up the whole text: "12" gives 12, but "12x" stops before the end, and
    // an empty text or a number too large for an int is an error.
    return error == std::errc() && end == text.data() + text.size() ? std::optional<Attribute::Value>(value)
                                                                    : std::nullopt;
}

void MaterialPage::Show(const Attribute::Value& value, NoxDlgEditor& field) const {
    field.SetText(NoxUnicodeString(std::get<std::string>(value)));
}

std::optional<Attribute::Value> MaterialPage::Read(const NoxDlgEditor& field) const {
    std::string text = Stripped(field);
    return text.empty() ? std::nullopt : std::optional<Attribute::Value>(std::move(text));
}

} // namespace orbex
