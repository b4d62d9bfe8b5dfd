/*
 * Narrows what can be selected, copies colours by drag and drop, fills two contextual menus and
 * activates a selected component. The filters do their work in PrecheckPath, by shortening or
 * refusing a path, and CheckPath then passes on what it is given. TypeFilter objects share one
 * file-wide type, so what is set through one of them also governs the others. The drop manager
 * hands out a new source or target on each request.
 */
#include "Selection.h"

#include "NoxCSO.h"
#include "NoxCmdAccess.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxFrmEditor.h"
#include "NoxIAlias.h"
#include "NoxIUIActivate.h"
#include "NoxIVisProperties.h"
#include "NoxPathElement.h"
#include "NoxVisPropertiesValues.h"

#include <initializer_list>

namespace orbex {
namespace {

/// The header and the Select command each make a TypeFilter of their own.
constinit IID filteredType = IID_IUnknown;

class ColorDropTarget final : public NoxFrmDropTarget {
public:
    void DragOverElement(NoxBaseUnknown* data, std::uint32_t, NoxPathElement* path, std::uint32_t allowedEffects,
                         std::uint32_t& effect) override {
        const NoxHandle<NoxPathElement> dragged = FirstOf(data);
        // The prefix test refuses a drop on the dragged object itself or on anything below it:
        // with A/B dragged, A/B and A/B/C are refused, while A and A/D are accepted.
        effect = dragged && !path->StartsWith(*dragged) ? allowedEffects & NoxDropEffect::kCopy : NoxDropEffect::kNone;
    }

    void DropOnElement(NoxBaseUnknown* data, std::uint32_t modifiers, NoxPathElement* path,
                       std::uint32_t allowedEffects, std::uint32_t& effect) override {
        DragOverElement(data, modifiers, path, allowedEffects, effect);
        // An effect other than kNone implies that FirstOf found a path, so it can be dereferenced
        // here. A failed copy resets the effect, so the caller sees that nothing was dropped.
        if (effect != NoxDropEffect::kNone && !CopyColor(*FirstOf(data), *path)) {
            effect = NoxDropEffect::kNone;
        }
    }

    bool WantsLocalUndo() override { return true; }

private:
    static NoxHandle<NoxPathElement> FirstOf(NoxBaseUnknown* data) {
        const NoxSO* const dragged = NoxCast<NoxSO>(data);
        return dragged ? NoxCast<NoxPathElement>((*dragged)[0]) : nullptr;
    }

    static bool CopyColor(const NoxPathElement& from, const NoxPathElement& to) {
        const auto source = from.FindElement<NoxIVisProperties>();
        const auto target = to.FindElement<NoxIVisProperties>();
        NoxVisPropertiesValues color;
        return source && target && Succeeded(source->GetProperties(color, NoxVPColor, from)) &&
               Succeeded(target->SetProperties(color, NoxVPColor, to, true));
    }
};

void AppendStarters(NoxIContextualMenu& menu, std::initializer_list<const char*> headers) {
    NoxCmdContainer* container = nullptr;
    menu.GetContextualMenu(container);
    for (const char* const header : headers) {
        container->AppendStarter(header);
    }
}

} // namespace

NoxHandle<NoxPathElement> BodyFilter::PrecheckPath(NoxPathElement* path) {
    // Only a path flagged as a sub-element is cut; other paths pass unchanged.
    return path->GetSubElementFlag() ? path->GetSubPath(IID_NoxIAlias) : path;
}

NoxHandle<NoxPathElement> BodyFilter::CheckPath(NoxPathElement* path, NoxAcquisitionMode) {
    return path;
}

HRESULT TypeFilter::SetTypeFilter(const IID* type) {
    // Copies the IID, so type must not be null. Until the first call the filter asks for
    // IID_IUnknown.
    filteredType = *type;
    return NoxApfFilteredSelectionAdaptor::SetTypeFilter(type);
}

NoxHandle<NoxPathElement> TypeFilter::PrecheckPath(NoxPathElement* path) {
    return path->FindElement(filteredType) ? path : nullptr;
}

NoxHandle<NoxPathElement> TypeFilter::CheckPath(NoxPathElement* path, NoxAcquisitionMode) {
    return path;
}

NoxHandle<NoxFrmDropSource> ColorDropManager::GetDropSource() {
    return NoxNew<NoxFrmDropSource>();
}

NoxHandle<NoxFrmDropTarget> ColorDropManager::GetDropTarget() {
    return NoxNew<ColorDropTarget>();
}

SolidMenu::SolidMenu() {
    AppendStarters(*this, {"FrmActivate", "ReverseView"});
}

AssemblyMenu::AssemblyMenu() {
    AppendStarters(*this, {"FrmActivate"});
}

HRESULT ActivateCommand::Activate(NoxCommand*, NoxNotification*) {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const auto* const selected = editor ? NoxCast<NoxPathElement>(editor->GetCSO()->GetElement(1)) : nullptr;
    // Without an editor or a selected path, component stays null, so editor is not dereferenced.
    if (const NoxHandle<NoxPathElement> component = selected ? selected->GetSubPath(IID_NoxIUIActivate) : nullptr) {
        editor->SetUIActiveObject(*component);
    }
    // Reached whether or not a component was found, so the command ends after one activation.
    RequestDelayedDestruction();
    return S_OK;
}

} // namespace orbex
