#pragma once

#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxWeak.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class NoxDlgEditor;

namespace orbex {

class ModelObject;

/// The sample workbench's property page: the number of holes of the objects that have the whole-number attribute
/// "Holes". A commit gives them all the number typed, and its undo record gives each back its own.
class HolesPage final : public NoxEditor {
    NOX_CLASS(HolesPage, NoxEditor, NoxIEditProperties);

    static constexpr std::string_view kAttribute = "Holes";
    static constexpr int kSizeCode = 2;

    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                              const NoxListValNoxBaseUnknown_var* selected) override;
    void BuildEditor(NoxEditorPage* page) override;
    void SetPropertyValue(NoxListValNoxBaseUnknown_var& objects, ModeReadWrite mode) override;
    void CommitModification(NoxListValNoxBaseUnknown_var& objects) override;
    NoxCommandGlobalUndo* GetUndoFromEditor() override;
    NoxUnicodeString GetEditorTitle() override;
    void SetEditorSize(int& sizeCode) override { sizeCode = kSizeCode; }
    using NoxEditor::CommitModification;

private:
    /// What one commit changed: each object with its number before, and the number that all were given.
    struct Change {
        std::vector<std::pair<NoxHandle<ModelObject>, int>> before;
        int after = 0;
    };

    NoxWeak<NoxDlgEditor> _field;
    std::shared_ptr<Change> _pending;
};

NOX_EDITOR_FACTORY(HolesPage, IHolesPageFactory, HolesPageFactory);

} // namespace orbex
