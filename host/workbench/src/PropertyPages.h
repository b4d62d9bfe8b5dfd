#pragma once

#include "Attribute.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxWeak.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class NoxDlgEditor;

namespace orbex {

class ModelObject;

/// A property page of the sample workbench that edits one attribute of the objects that have it, in one field named
/// after the attribute. A commit gives them all the value typed, and its undo record gives each back its own. A page
/// says which values are its kind, and how its field shows and reads them.
class AttributePage : public NoxEditor {
public:
    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                              const NoxListValNoxBaseUnknown_var* selected) override;
    void BuildEditor(NoxEditorPage* page) override;
    void SetPropertyValue(NoxListValNoxBaseUnknown_var& objects, ModeReadWrite mode) override;
    void CommitModification(NoxListValNoxBaseUnknown_var& objects) override;
    NoxCommandGlobalUndo* GetUndoFromEditor() override;
    /// The catalog of the page's class gives it as "TabPage.Title".
    NoxUnicodeString GetEditorTitle() override;
    using NoxEditor::CommitModification;

protected:
    explicit AttributePage(std::string_view attribute) : _attribute(attribute) {}

    virtual bool IsOfKind(const Attribute::Value& value) const = 0;
    virtual void Show(const Attribute::Value& value, NoxDlgEditor& field) const = 0;
    /// None when the text typed is not a value of the kind: such a text changes nothing.
    virtual std::optional<Attribute::Value> Read(const NoxDlgEditor& field) const = 0;

private:
    /// What one commit changed: each object with its value before, and the value that all were given.
    struct Change {
        std::vector<std::pair<NoxHandle<ModelObject>, Attribute::Value>> before;
        Attribute::Value after;
    };

    /// The object at the end of a selected path, when its attribute is of the page's kind.
    ModelObject* HolderOf(const NoxBaseUnknown_var& selected) const;
    const Attribute::Value& ValueOf(const ModelObject& holder) const;

    std::string_view _attribute;
    NoxWeak<NoxDlgEditor> _field;
    std::shared_ptr<Change> _pending;
};

/// The number of holes, the whole-number attribute "Holes": the main page of every solid.
class HolesPage final : public AttributePage {
    NOX_CLASS(HolesPage, NoxEditor, NoxIEditProperties);

    static constexpr std::string_view kAttribute = "Holes";
    static constexpr int kSizeCode = 2;

    HolesPage() : AttributePage(kAttribute) {}
    void SetEditorSize(int& sizeCode) override { sizeCode = kSizeCode; }

private:
    bool IsOfKind(const Attribute::Value& value) const override { return std::holds_alternative<int>(value); }
    void Show(const Attribute::Value& value, NoxDlgEditor& field) const override;
    std::optional<Attribute::Value> Read(const NoxDlgEditor& field) const override;
};

/// The material, the text attribute "Material". No object names it as its main page: the Properties dialog shows it
/// once "More" has looked through every page.
class MaterialPage final : public AttributePage {
    NOX_CLASS(MaterialPage, NoxEditor, NoxIEditProperties);

    static constexpr std::string_view kAttribute = "Material";

    MaterialPage() : AttributePage(kAttribute) {}

private:
    bool IsOfKind(const Attribute::Value& value) const override { return std::holds_alternative<std::string>(value); }
    void Show(const Attribute::Value& value, NoxDlgEditor& field) const override;
    /// Any text but an empty one: every material has a name.
    std::optional<Attribute::Value> Read(const NoxDlgEditor& field) const override;
};

NOX_EDITOR_FACTORY(HolesPage, IHolesPageFactory, HolesPageFactory);
NOX_EDITOR_FACTORY(MaterialPage, IMaterialPageFactory, MaterialPageFactory);

} // namespace orbex
