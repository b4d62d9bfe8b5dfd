/*
 * Builds and caches the names of workbenches, types and attributes that a search can offer.
 * BuildWorkbenchesNamesList comes first: it gives each workbench a position from 1, search editors
 * before search information, and that position indexes the other tables. Types of search
 * information are listed on demand from the type dictionary, and attributes after them, by the
 * position of their type. Slot 0 of the sorted types holds the union over the workbenches. A
 * dictionary change only marks a package; the lists that depend on it are dropped before types are
 * next listed, and then built anew.
 */
#include "NoxSearchType.h"

#include "NoxCheck.h"
#include "NoxIAttributesDescription.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxRecord.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "catalogue/Workbenches.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Names = NoxSearchType::Names;

/// Packages of other applications, which mark none of their types as browsable.
constexpr std::string_view kDirectlyListedPackages[] = {"NoxDraftingSearch", "NoxProcessSearch"};

/// Its internal parameters can be searched although they cannot be browsed.
constexpr std::string_view kKnowledgePackage = "NoxKnowledgeSearch";
constexpr const char* kInternalParameter = "InternalParameter";

// Compared with the internal name of an attribute, so the choice does not change with the
// language.
constexpr std::string_view kUnlistedAttributes[] = {"Id",    "Name", "Owner",           "Color",
                                                    "Layer", "Show", "UserInfoComment", "NamedURLs"};

/// Tells an attribute from a keyword of the same name.
constexpr std::string_view kAttributeSuffix = "_TA";

template <std::size_t N>
bool IsAmong(std::string_view name, const std::string_view (&names)[N]) {
    return std::ranges::find(names, name) != std::end(names);
}

// The sort and the union must share this order, since set_union gives a wrong result on ranges
// sorted by another one.
bool Precedes(const NoxUnicodeString& left, const NoxUnicodeString& right) {
    return NoxSearchType::CompareStringW(&left, &right) < 0;
}

Names Sorted(Names names) {
    names.QuickSort(Precedes);
    return names;
}

Names SortAndRemoveDuplicates(Names names) {
    names.RemoveDuplicates();
    return Sorted(std::move(names));
}

/// Both are sorted and without repeats, and so is the result.
Names Unite(const Names& left, const Names& right) {
    std::vector<NoxUnicodeString> all;
    // A name found on both sides comes out once: {A, C} and {B, C} give {A, B, C}.
    std::set_union(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(all), Precedes);
    return Names(std::move(all));
}

std::unordered_map<NoxUnicodeString, int> IndexPositions(const Names& names) {
    std::unordered_map<NoxUnicodeString, int> positions;
    for (int position = 1; position <= names.Size(); ++position) {
        // Positions start at 1, as in the list. emplace keeps the first position of a repeated
        // name: {A, B, A} gives A 1 and B 2.
        positions.emplace(names[position], position);
    }
    return positions;
}

NoxListValNoxIType_var ListPackage(const NoxUnicodeString& package) {
    const NoxITypeDictionary_var dictionary = NoxGlobalFunctions::GetTypeDictionary();
    // A replay lists the types straight from the dictionary too, without going through the
    // browser.
    if (IsAmong(package, kDirectlyListedPackages) || NoxRecord::GetMain()->IsReplay()) {
        return dictionary->ListTypes(package);
    }
    const auto browser = NoxQuery<NoxIBrowseTypeDictionary>(dictionary);
    if (!browser) {
        return {};
    }
    NoxListValNoxIType_var types = browser->ListBrowsableTypes(package);
    if (NoxIType_var extra;
        package == kKnowledgePackage && Succeeded(dictionary->FindTypeInPackage(kInternalParameter, package, extra))) {
        types.Append(extra);
    }
    return types;
}

/// The attributes of a type that a query can test.
std::vector<NoxAttributeInfos> ListSearchableAttributes(const NoxIType_var& type) {
    const auto description = NoxQuery<NoxIAttributesDescription>(type);
    if (!description) {
        return {};
    }
    std::vector<NoxAttributeInfos> attributes = description->ListAttributes();
    // `kind` is only needed for the call. What matters is whether the analyser can determine one,
    // as an attribute without a kind is dropped.
    std::erase_if(attributes, [](const NoxAttributeInfos& attribute) {
        NoxSearchAttributeTypeEnum kind{};
        return !attribute.IsVisible() || IsAmong(attribute.Name(), kUnlistedAttributes) ||
               Failed(NoxSearchGrammaticalAnalyser::DetermineAttributeType(&attribute, attribute.NLSName(), kind));
    });
    return attributes;
}

Names ReadKeywords() {
    constexpr std::pair<const char*, const char*> kKeywords[] = {
        {"Name", "Name"}, {"NameInGraph", "Name In Graph"}, {"Color", "Color"},
        {"Set", "Set"},   {"Visibility", "Visibility"},     {"Layer", "Layer"},
    };
    Names keywords;
    for (const auto& [key, defaultText] : kKeywords) {
        // The text comes from the catalogue, so the clash test in GetListedName works on the
        // keywords as the user sees them.
        keywords.Append(NoxKeyboardAnalyser::use_catalog(key, defaultText));
    }
    return keywords;
}

NoxUnicodeString GetListedName(const NoxAttributeInfos& attribute, const Names& keywords) {
    const NoxUnicodeString& name = attribute.NLSName();
    // With the keyword "Color", an attribute shown as "Color" is listed as "Color_TA". An
    // attribute without a localized name falls back on its internal one.
    if (keywords.Contains(name)) {
        return name + kAttributeSuffix;
    }
    return name.IsEmpty() ? attribute.Name() : name;
}

/// "NoxFoo" gives "NoxIFooFactory".
NoxString GetEditorFactoryName(std::string_view className) {
    constexpr std::size_t kPrefixLength = 3;
    // substr throws when it starts beyond the end, so the prefix length is capped: a two-letter
    // name gives "NoxIFactory".
    return NoxString("NoxI") + className.substr(std::min(kPrefixLength, className.size())) + "Factory";
}

} // namespace

NoxSearchType::~NoxSearchType() {
    Clear();
}

// Only leaves a trace; the cached lists do not change when an instance appears.
HRESULT NoxSearchType::Instanciated(const NoxIType_var&, const NoxIInstance_var&) {
    NoxSearchTraceCall(ClassName(), this, "Instanciated");
    return S_OK;
}

int NoxSearchType::CompareStringW(const NoxUnicodeString* left, const NoxUnicodeString* right) {
    // A null on either side counts as equal.
    return left && right ? left->SortCompare(*right) : 0;
}

void NoxSearchType::BuildWorkbenchesNamesList() {
    // The flag is set before the work starts, so any further call returns at once until Clear
    // resets it.
    if (std::exchange(_WorkbenchesListBuilt, true)) {
        return;
    }
    AddSearchEditors();
    AddSearchInformation();
    // Sorts a copy. _WorkshopsNamesList must keep its order, because the position of a workbench
    // in it indexes the other tables.
    _SortedWorkshopsNamesList = Sorted(_WorkshopsNamesList);

    // One more than the workbenches, as positions start at 1. Two editors and three sets of search
    // information need 6 slots: 1 and 2 for the editors, 3 to 5 for the information.
    const std::size_t size = _WorkshopsCount + 1;
    for (auto* const lists : {&_TypesNamesList, &_TypesInternalNamesList, &_SortedTypesNamesList}) {
        lists->resize(size);
        // Slot 0 starts as an empty list rather than as no list, because SetTypeLists reads it to
        // extend the union.
        lists->front().emplace();
    }
    for (auto* const lists : {&_AttributesNamesList, &_AttributesInternalNamesList, &_SortedAttributesNamesList}) {
        lists->resize(size);
    }
    _typePositions.resize(size);
    // Only the editors' types are listed here, since the editors already hold them. Those of
    // search information wait for BuildTypesNamesList.
    for (int position = 1; position <= _OldWorkshopsCount; ++position) {
        ListEditorTypes(position);
    }
}

void NoxSearchType::AddSearchEditors() {
    // Fills slot 0, so that the types of an editor stand at the position of its workbench.
    _OldTypesList.emplace_back();
    for (const std::string& className : NoxMetaClass::ListOfSupportedClass(NoxISearchEditor::ClassName())) {
        const auto editor = NoxQuery<NoxISearchEditor>(
            nox::search::CreateThroughFactory(GetEditorFactoryName(className), NoxISearchEditor::ClassName()));
        // Skipped before anything is appended, which keeps the names, the editors and their types
        // in step.
        if (!editor) {
            continue;
        }
        _OldInterfacePointersArray.push_back(editor);
        _WorkshopsNamesList.Append(editor->GetDisplayedWorkshopName().Strip());
        _WorkshopsInternalNamesList.Append(editor->GetInternalWorkshopName());
        const NoxListPtrNoxTypeClass* const types = editor->GetDisplayedTypesList();
        // An editor without types still gets an empty list, or the following editors would be one
        // position off.
        _OldTypesList.push_back(types ? *types : NoxListPtrNoxTypeClass());
        // ListEditorTypes uses each entry without testing it for null.
        _OldTypesList.back().RemoveNulls();
    }
    // Taken before search information is added, so it marks the last position that belongs to an
    // editor.
    _OldWorkshopsCount = _WorkshopsNamesList.Size();
}

// Has to run after AddSearchEditors. With two editors, the first entry of _InformationArray gets
// position 3.
void NoxSearchType::AddSearchInformation() {
    for (const std::string& className : NoxMetaClass::ListOfSupportedClass(NoxISearchInformation::ClassName())) {
        Information& information = _InformationArray.emplace_back();
        information.InitFromClass(className);
        _WorkshopsNamesList.Append(information.NLSName);
        _WorkshopsInternalNamesList.Append(information.ClassName);
    }
    _WorkshopsCount = _WorkshopsNamesList.Size();
}

void NoxSearchType::ListEditorTypes(int position) {
    Names localized;
    Names internal;
    for (const NoxTypeClass* type : _OldTypesList[position]) {
        // Both lists keep their repeats, so one position names the same type in each.
        localized.Append(type->GetTypeName().Strip());
        internal.Append(type->GetAliasName());
    }
    SetTypeLists(position, std::move(localized), std::move(internal));
}

void NoxSearchType::SetTypeLists(int position, Names localized, Names internal) {
    // Works on a copy, and must come before `localized` is moved from below.
    _SortedTypesNamesList[position] = SortAndRemoveDuplicates(localized);
    // The union only grows here. Names that have gone leave it when ApplyDictionaryChanges
    // rebuilds it.
    _SortedTypesNamesList[0] = Unite(*_SortedTypesNamesList[0], *_SortedTypesNamesList[position]);
    _TypesNamesList[position] = std::move(localized);
    _TypesInternalNamesList[position] = std::move(internal);
}

// A list that is reset, not just emptied, is what makes BuildTypesNamesList build it again. The
// attributes go too, because they are indexed by positions in the dropped type lists. Slot 0 still
// holds the old names afterwards.
void NoxSearchType::DropTypeLists(int position) {
    for (auto* const lists : {&_TypesNamesList, &_TypesInternalNamesList, &_SortedTypesNamesList}) {
        (*lists)[position].reset();
    }
    for (auto* const lists : {&_AttributesNamesList, &_AttributesInternalNamesList, &_SortedAttributesNamesList}) {
        (*lists)[position].clear();
    }
    _typePositions[position] = {};
}

void NoxSearchType::BuildTypesNamesList(const NoxUnicodeString& workbench) {
    if (const int position = FindPosition(workbench); HasInformation(position)) {
        // Pending changes come first: an outdated list would otherwise count as built, and the
        // call below would return without renewing it.
        ApplyDictionaryChanges();
        BuildTypesNamesList(position);
    }
}

void NoxSearchType::BuildTypesNamesList(int position) {
    // Does nothing for a workbench without search information, or when its types are already
    // listed.
    if (!HasInformation(position) || _TypesNamesList[position]) {
        return;
    }
    const Information& information = _InformationArray[InformationIndex(position)];
    // A failed load is only traced; the types that the dictionary does list are still taken.
    if (!information.LoadAddTypeLibrary()) {
        NoxSearchTraceLine(" Pb when loading type library for package");
    }
    // Loading marks the packages. Left for later, those marks would drop the very lists that are built here.
    ApplyDictionaryChanges();

    Names localized;
    Names internal;
    for (const NoxUnicodeString& package : information.Packages) {
        for (const NoxIType_var& type : ListPackage(package)) {
            // Types that answer to NoxIEnumereType are left out of both lists.
            if (!NoxQuery<NoxIEnumereType>(type)) {
                localized.Append(type->NLSName());
                internal.Append(type->Name());
            }
        }
    }
    // Only the localized names lose their repeats, so positions in the two lists can differ. Three
    // types of which two share a localized name leave 2 localized and 3 internal names, hence a
    // separate position map for each.
    localized.RemoveDuplicates();

    // Slot 0 stays unused, because the type positions that index these lists start at 1.
    _AttributesNamesList[position].resize(localized.Size() + 1);
    _SortedAttributesNamesList[position].resize(localized.Size() + 1);
    _AttributesInternalNamesList[position].resize(internal.Size() + 1);
    // The positions are read before SetTypeLists, which takes both lists over.
    _typePositions[position] = {IndexPositions(localized), IndexPositions(internal)};
    SetTypeLists(position, std::move(localized), std::move(internal));
}

void NoxSearchType::BuildAllTypesNamesList() {
    ApplyDictionaryChanges();
    // Goes through search information only; the types of the editors were listed with the
    // workbenches.
    for (const Information& information : _InformationArray) {
        BuildTypesNamesList(information.NLSName);
    }
    _AllTypesListsBuilt = true;
}

void NoxSearchType::BuildAttributesNamesList(const NoxUnicodeString& workbench, const NoxUnicodeString& type) {
    const int position = FindPosition(workbench);
    if (!HasInformation(position)) {
        return;
    }
    // FindPosition also accepts an internal name. If the localized name at that position is
    // another one, the workbench was given by its internal name, and the type is then read as
    // internal too.
    if (_WorkshopsNamesList[position] != workbench) {
        BuildInternalAttributes(position, type);
        return;
    }
    const Names& packages = _InformationArray[InformationIndex(position)].Packages;
    NoxListValNoxIType_var types;
    // Several types in the packages can share a localized name; their attributes are merged into
    // one list.
    if (Succeeded(NoxGlobalFunctions::GetTypeDictionary()->FindNLSTypesInPackages(type, packages, types))) {
        BuildLocalizedAttributes(position, type, types);
    }
}

void NoxSearchType::BuildInternalAttributes(int position, const NoxUnicodeString& internalType) {
    const TypePositions& positions = _typePositions[position];
    const auto listed = positions.internal.find(internalType);
    const NoxIType_var type = NoxGlobalFunctions::GetTypeDictionary()->FindTypeInPackages(
        internalType, _InformationArray[InformationIndex(position)].Packages);
    // Tested before anything is stored, so an unknown type leaves both the internal and the
    // localized attributes as they were. It also covers types that are not listed yet, for which
    // the position maps are empty.
    if (listed == positions.internal.end() || !type || !positions.localized.contains(type->NLSName())) {
        return;
    }
    Names names;
    for (const NoxAttributeInfos& attribute : ListSearchableAttributes(type)) {
        names.Append(attribute.Name());
    }
    _AttributesInternalNamesList[position][listed->second] = std::move(names);
    // The localized list is filled along with the internal one, under the localized name of the
    // same type.
    BuildLocalizedAttributes(position, type->NLSName(), {type});
}

void NoxSearchType::BuildLocalizedAttributes(int position, const NoxUnicodeString& nlsType,
                                             const NoxListValNoxIType_var& types) {
    const auto listed = _typePositions[position].localized.find(nlsType);
    if (listed == _typePositions[position].localized.end()) {
        return;
    }
    const Names keywords = ReadKeywords();
    Names names;
    for (const NoxIType_var& type : types) {
        for (const NoxAttributeInfos& attribute : ListSearchableAttributes(type)) {
            names.Append(GetListedName(attribute, keywords));
        }
    }
    // Types of the same name can have attributes in common, which would otherwise be listed once
    // per type.
    names.RemoveDuplicates();
    _SortedAttributesNamesList[position][listed->second] = Sorted(names);
    _AttributesNamesList[position][listed->second] = std::move(names);
}

HRESULT NoxSearchType::GetListOfPackages(const NoxUnicodeString& workbench, Names& packages) const {
    const int position = FindPosition(workbench);
    // On failure `packages` keeps what the caller had in it.
    if (!CheckBuilt() || !HasInformation(position)) {
        return E_FAIL;
    }
    packages = _InformationArray[InformationIndex(position)].Packages;
    return S_OK;
}

HRESULT NoxSearchType::GetListOfWorkbenchesFromPackage(const NoxUnicodeString& package, Names& workbenches) const {
    if (!CheckBuilt()) {
        return E_FAIL;
    }
    for (const Information& information : _InformationArray) {
        if (information.Packages.Contains(package)) {
            // Appends to what the caller passes in. A package that no workbench uses still gives
            // S_OK, with nothing added.
            workbenches.Append(information.NLSName);
        }
    }
    return S_OK;
}

NoxISearchInformation_var NoxSearchType::GetSearchInformationPointer(const NoxUnicodeString& workbench) {
    // Looks among the localized names only, unlike FindPosition, so an internal name gives null
    // unless it is also a localized one.
    const int position = _WorkshopsNamesList.Locate(workbench);
    return HasInformation(position) ? _InformationArray[InformationIndex(position)].GetSearchInformation() : nullptr;
}

const NoxSearchType::Information* NoxSearchType::FindInformation(const NoxUnicodeString& className) const {
    const auto found = std::ranges::find_if(
        _InformationArray, [&](const Information& information) { return information.ClassName == className; });
    // The pointer leads into _InformationArray, so it must not be used after Clear.
    return found != _InformationArray.end() ? &*found : nullptr;
}

// Only notes the package, once however many of its types change. The lists stay as they are until
// RefreshView, so a run of changes costs one rebuild.
HRESULT NoxSearchType::AddToImpactedPackagesList(const NoxIType_var& type) {
    NoxUnicodeString package;
    if (Failed(NoxGlobalFunctions::GetTypeDictionary()->GetPackage(type, package))) {
        return E_FAIL;
    }
    if (!_ImpactedPackagesList.Contains(package)) {
        _ImpactedPackagesList.Append(package);
    }
    return S_OK;
}

bool NoxSearchType::RefreshView() {
    // Takes the marks and leaves the list empty, so the same change is not handled twice.
    const Names impacted = std::exchange(_ImpactedPackagesList, {});
    const auto isImpacted = [&impacted](const NoxUnicodeString& package) { return impacted.Contains(package); };
    bool used = false;
    for (const Information& information : _InformationArray) {
        if (std::ranges::none_of(information.Packages, isImpacted)) {
            continue;
        }
        used = true;
        if (const int position = _WorkshopsNamesList.Locate(information.NLSName); HasInformation(position)) {
            DropTypeLists(position);
        } else {
            NoxSearchTraceLine("  !!! Problem while refreshing types and attributes lists");
        }
    }
    // True when some workbench uses a marked package. The union in slot 0 is then out of date, and
    // ApplyDictionaryChanges renews it.
    return used;
}

void NoxSearchType::ApplyDictionaryChanges() {
    if (!RefreshView()) {
        return;
    }
    // The union is put together anew because names cannot simply be taken out of it: a dropped
    // workbench may share a type name with one that stays. Dropped and unbuilt lists add nothing,
    // and SetTypeLists adds their names once they are built.
    Names all;
    for (int position = 1; position <= _WorkshopsCount; ++position) {
        all.Append(_SortedTypesNamesList[position].value_or(Names()));
    }
    _SortedTypesNamesList[0] = SortAndRemoveDuplicates(std::move(all));
}

void NoxSearchType::Clear() {
    // Assigns an empty value to each field it is given, which is 0 for the counts and false for
    // the flags. With _WorkbenchesListBuilt false, BuildWorkbenchesNamesList can run again.
    const auto reset = [](auto&... fields) { ((fields = {}), ...); };
    reset(_AttributesNamesList, _AttributesInternalNamesList, _SortedAttributesNamesList);
    reset(_TypesNamesList, _TypesInternalNamesList, _SortedTypesNamesList, _typePositions, _OldTypesList);
    reset(_WorkshopsNamesList, _WorkshopsInternalNamesList, _SortedWorkshopsNamesList, _ImpactedPackagesList);
    reset(_OldInterfacePointersArray, _InformationArray);
    reset(_WorkshopsCount, _OldWorkshopsCount, _WorkbenchesListBuilt, _AllTypesListsBuilt);
}

int NoxSearchType::FindPosition(const NoxUnicodeString& workbench) const {
    const int position = _WorkshopsNamesList.Locate(workbench);
    // A localized name wins over an equal internal one. kAbsent comes back when neither list has
    // the name.
    return position != Names::kAbsent ? position : _WorkshopsInternalNamesList.Locate(workbench);
}

bool NoxSearchType::CheckBuilt() const {
    // The failed check is reported only when the workbenches are not built, and its answer then
    // becomes the result.
    return _WorkbenchesListBuilt || NoxSysCheckFailure("ExpressionCheck:_WorkshopsNamesList", __FILE__, __LINE__);
}
