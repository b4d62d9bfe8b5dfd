#pragma once

#include "NoxCommand.h"
#include "NoxIGenericFactory.h"
#include "NoxISearchEditor.h"
#include "NoxList.h"

class NoxAttributeFrame;
class NoxDlgFrame;

/// The base of search editors. By itself it has no name and no type.
class NOX_API NoxSearchEditor : public NoxCommand, public NoxISearchEditor {
    NOX_CLASS(NoxSearchEditor, NoxCommand, NoxISearchEditor);

    using Comparison = NoxIniSearchEnumeration::Comparison;

    /// `defaultText` when the catalog or the key is missing, or the message empty.
    static NoxUnicodeString use_catalog(const NoxString& catalog, const NoxString& key, const NoxString& defaultText);

    NoxUnicodeString GetDisplayedWorkshopName() override { return {}; }
    NoxUnicodeString GetInternalWorkshopName() override { return {}; }
    const NoxListPtrNoxTypeClass* GetDisplayedTypesList() override { return nullptr; }
    NoxHandle<NoxSearchCriteria> GetSearchTypeCriteria(const NoxTypeClass*, Comparison) override { return nullptr; }
    virtual NoxHandle<NoxSearchCriteria> GetSearchTypeCriteria(const NoxTypeClass*) { return nullptr; }

    /// Finds the interface that the type's alias names. When there is none, `iid` is left alone.
    virtual bool GetIIDDatum(const NoxTypeClass* type, IID& iid);

    /// A new frame under `parent` in which the user enters a condition on the attribute, or null.
    virtual NoxAttributeFrame* GetNoxAttributeFrame(NoxDlgFrame* parent, const NoxTypeClass* type,
                                                    const NoxUnicodeString& attribute);

protected:
    /// For a derived editor to keep its type nodes in.
    NoxListValNoxBaseUnknown_var _components;
};

/// The base of the factories of search editors.
class NOX_API NoxSearchEditorFactory : public virtual NoxIGenericFactory {
    NOX_CLASS(NoxSearchEditorFactory, NoxBaseUnknown, NoxIGenericFactory);
};
