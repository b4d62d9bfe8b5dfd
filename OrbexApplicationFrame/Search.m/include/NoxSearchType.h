#pragma once

#include "NoxISearchEditor.h"
#include "NoxISearchInformation.h"
#include "NoxITypeDictionary.h"
#include "NoxList.h"

#include <optional>
#include <unordered_map>
#include <vector>

/// The type catalogue: the workbenches that a query can name, their types and the attributes that it can test.
///
/// Workbenches have positions from 1: first those with a search editor, whose types are known at once, then those with
/// search information, whose lists are built from the type dictionary on demand. A change of the dictionary only marks
/// the package; the lists that it outdates are dropped by the next request for types by a workbench's name.
class NOX_API NoxSearchType : public NoxTypeDictionaryListenerAdapter {
    NOX_CLASS(NoxSearchType, NoxTypeDictionaryListenerAdapter);

    using Names = NoxListValNoxUnicodeString;

    /// A workbench with search information.
    struct NOX_API Information {
        void InitFromClass(const NoxString& className);
        /// Null when the workbench has no factory; the next call tries again.
        NoxISearchInformation_var GetSearchInformation();
        /// Loads the packages. False when there is none.
        bool LoadAddTypeLibrary() const;

        /// Also the workbench's internal name.
        NoxString ClassName;
        NoxUnicodeString NLSName;
        Names Packages;
        NoxISearchInformation_var SearchInformation;
    };

    NoxSearchType() = default;
    NoxSearchType(const NoxSearchType&) = delete;
    NoxSearchType& operator=(const NoxSearchType&) = delete;
    ~NoxSearchType() override;

    HRESULT Instanciated(const NoxIType_var& type, const NoxIInstance_var& instance) override;
    HRESULT TypeAdded(const NoxIType_var& type) override { return AddToImpactedPackagesList(type); }
    HRESULT TypeUpdated(const NoxIType_var& type) override { return AddToImpactedPackagesList(type); }
    HRESULT TypeRemoved(const NoxIType_var& type) override { return AddToImpactedPackagesList(type); }
    HRESULT MustBeSynchronized() override { return S_OK; }

    /// Comes first, and does its work once.
    void BuildWorkbenchesNamesList();

    /// Takes a localized or an internal name. It applies the dictionary's changes, so call it before every lookup, and
    /// keep no reference into any workbench's type or attribute lists across it.
    void BuildTypesNamesList(const NoxUnicodeString& workbench);
    void BuildTypesNamesList(int position);
    void BuildAllTypesNamesList();

    /// Refills the attribute lists of a type. Both names are localized, or both internal; only the latter fills the
    /// list of internal names.
    void BuildAttributesNamesList(const NoxUnicodeString& workbench, const NoxUnicodeString& type);

    /// E_FAIL unless `workbench` has search information.
    HRESULT GetListOfPackages(const NoxUnicodeString& workbench, Names& packages) const;
    /// Appends localized names.
    HRESULT GetListOfWorkbenchesFromPackage(const NoxUnicodeString& package, Names& workbenches) const;
    /// Takes a localized name only.
    NoxISearchInformation_var GetSearchInformationPointer(const NoxUnicodeString& workbench);
    /// Null unless a workbench with search information has that internal name.
    const Information* FindInformation(const NoxUnicodeString& className) const;

    /// The order of the sorted lists: -1, 0 or 1, and 0 when either is null.
    static int CompareStringW(const NoxUnicodeString* left, const NoxUnicodeString* right);

    // For the parser to read. Only the catalogue changes them.

    int _WorkshopsCount = 0;
    int _OldWorkshopsCount = 0;
    Names _WorkshopsNamesList;
    Names _WorkshopsInternalNamesList;
    Names _SortedWorkshopsNamesList;

    /// Entry 0 is the workbench at position 1.
    std::vector<NoxISearchEditor_var> _OldInterfacePointersArray;
    /// Entry 0 is the workbench at position _OldWorkshopsCount + 1.
    std::vector<Information> _InformationArray;

    /// By the workbench's position, as are all that follow. The nodes are in the order of both type lists.
    std::vector<NoxListPtrNoxTypeClass> _OldTypesList;

    /// Nothing until built. With search information, repeats leave the localized list only, so a position in one list
    /// says nothing about the other. Entry 0 of the sorted lists is the union of all that are built.
    std::vector<std::optional<Names>> _TypesNamesList;
    std::vector<std::optional<Names>> _TypesInternalNamesList;
    std::vector<std::optional<Names>> _SortedTypesNamesList;

    /// Then by the type's position: in _TypesInternalNamesList for the internal names, else in _TypesNamesList. A
    /// workbench's entry is empty until its types are built, and always for a search editor.
    std::vector<std::vector<Names>> _AttributesNamesList;
    std::vector<std::vector<Names>> _AttributesInternalNamesList;
    std::vector<std::vector<Names>> _SortedAttributesNamesList;

    bool _WorkbenchesListBuilt = false;
    bool _AllTypesListsBuilt = false;

    /// Drops every list: the catalogue can then be built again, as the next session does.
    void Clear();

protected:
    /// Drops the lists that the marked packages outdate, and answers whether a workbench uses one of them.
    bool RefreshView();
    HRESULT AddToImpactedPackagesList(const NoxIType_var& type);

private:
    /// The first position of each name in the two type lists of a workbench.
    struct TypePositions {
        std::unordered_map<NoxUnicodeString, int> localized;
        std::unordered_map<NoxUnicodeString, int> internal;
    };

    void AddSearchEditors();
    void AddSearchInformation();
    void ListEditorTypes(int position);
    void SetTypeLists(int position, Names localized, Names internal);
    void DropTypeLists(int position);
    void ApplyDictionaryChanges();
    void BuildInternalAttributes(int position, const NoxUnicodeString& internalType);
    void BuildLocalizedAttributes(int position, const NoxUnicodeString& nlsType, const NoxListValNoxIType_var& types);

    /// By localized name, else by internal name; 0 when unknown.
    int FindPosition(const NoxUnicodeString& workbench) const;
    bool CheckBuilt() const;
    bool HasInformation(int position) const { return position > _OldWorkshopsCount && position <= _WorkshopsCount; }
    std::size_t InformationIndex(int position) const { return position - _OldWorkshopsCount - 1; }

    std::vector<TypePositions> _typePositions;
    Names _ImpactedPackagesList;
};
