#include "PropertyPages.h"

#include "ModelObject.h"
#include "NoxDlgEditor.h"
#include "NoxEditorPage.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"
#include "NoxUndoStep.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace orbex {

namespace {

/// The object at the end of a selected path, when it has holes.
ModelObject* HolderOf(const NoxBaseUnknown_var& selected) {
    const auto* const path = NoxCast<NoxPathElement>(selected.get());
    auto* const object = path ? NoxCast<ModelObject>(path->GetLeaf()) : nullptr;
    const Attribute* const holes = object ? object->FindAttribute(HolesPage::kAttribute) : nullptr;
    return holes && std::holds_alternative<int>(holes->value) ? object : nullptr;
}

int HolesOf(const ModelObject& object) {
    return std::get<int>(object.FindAttribute(HolesPage::kAttribute)->value);
}

/// What the field holds, when it is a whole number: anything else changes nothing.
std::optional<int> Typed(const NoxDlgEditor& field) {
    const NoxUnicodeString stripped = field.GetText().Strip();
    const std::string_view text = stripped.View();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

void SetHoles(ModelObject& object, int holes) {
    object.SetAttributeValue(HolesPage::kAttribute, holes);
}

} // namespace

void HolesPage::ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                                     const NoxListValNoxBaseUnknown_var* selected) {
    accepted.RemoveAll();
    for (const NoxBaseUnknown_var& object : *selected) {
        if (HolderOf(object)) {
            accepted.Append(object);
        }
    }
}

void HolesPage::BuildEditor(NoxEditorPage* page) {
    auto* const frame = new NoxDlgFrame(page, "Frame");
    frame->AddResourcePath(GetImpl()->IsA());
    _field = new NoxDlgEditor(frame, NoxString(kAttribute));
    frame->SetGridConstraints(0, 0, 1, 1, 0);
}

void HolesPage::SetPropertyValue(NoxListValNoxBaseUnknown_var& objects, ModeReadWrite mode) {
    NoxDlgEditor* const field = _field.get();
    if (!field || objects.IsEmpty()) {
        return;
    }
    field->SetIntegerValue(HolesOf(*HolderOf(objects[1])));
    field->SetSensitive(mode == ModeReadWrite::ReadWrite);
}

void HolesPage::CommitModification(NoxListValNoxBaseUnknown_var& objects) {
    const NoxDlgEditor* const field = _field.get();
    const std::optional<int> holes = field ? Typed(*field) : std::nullopt;
    const std::shared_ptr<Change> change = std::exchange(_pending, nullptr);
    if (!holes) {
        return;
    }
    for (const NoxBaseUnknown_var& object : objects) {
        if (ModelObject* const holder = HolderOf(object)) {
            if (change) {
                change->before.emplace_back(holder, HolesOf(*holder));
            }
            SetHoles(*holder, *holes);
        }
    }
    if (change) {
        change->after = *holes;
    }
}

NoxCommandGlobalUndo* HolesPage::GetUndoFromEditor() {
    // The record is asked for before the commit, which fills it with what it changes. A text that is not a whole
    // number changes nothing, and leaves no step.
    const NoxDlgEditor* const field = _field.get();
    if (!field || !Typed(*field)) {
        return nullptr;
    }
    _pending = std::make_shared<Change>();
    return new NoxCommandGlobalUndo(
        [change = _pending] {
            for (const auto& [object, holes] : change->before) {
                SetHoles(*object, holes);
            }
        },
        [change = _pending] {
            for (const auto& [object, holes] : change->before) {
                SetHoles(*object, change->after);
            }
        });
}

NoxUnicodeString HolesPage::GetEditorTitle() {
    return NoxMsgCatalog::BuildMessage(ClassName(), "TabPage.Title");
}

} // namespace orbex
