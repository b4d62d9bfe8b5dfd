/*
 * Holds one shared list of the classes bound to an interface, with their titles and editors. The
 * constructor scans once and fills the lists in step; sorting then reorders the titles alone and
 * keeps in _index the place each had before. Editors are made on first request, and the whole list
 * is released at exit or session end.
 */
#include "NoxEditorManager2.h"

#include "EditorCreation.h"
#include "NoxApplication.h"
#include "NoxEnvironment.h"
#include "NoxMetaClass.h"
#include "NoxMsgCatalog.h"

#include <algorithm>
#include <utility>

namespace {

NoxEditorManager2* theList = nullptr;

void ReleaseList() {
    // The pointer is cleared before the release, so the exit call finds nothing left to release
    // after a session end.
    if (NoxEditorManager2* const list = std::exchange(theList, nullptr)) {
        list->Release();
    }
}

// Its editors belong to the session, and the classes that the list holds may be registered by it.
const NoxAtSessionEnd forgetList(ReleaseList);

constexpr std::string_view kGeneralPage = "NoxGeneralSettings";
constexpr std::string_view kTitleSeparator = " , ";
/// Pages that this list never offers: the single tree page of old, under the first user-interface class, and the
/// statistics page in any case.
constexpr std::string_view kOldTreePage = "NoxTreeSettings";
constexpr std::string_view kStatisticsPage = "NoxStatSettingsEditor";
constexpr int kFirstUIClass = 1;

int UIClass() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return application ? application->GetUIClass() : -1;
}

} // namespace

// The interface name counts only for the call that makes the list.
NoxEditorManager2* NoxEditorManager2::GetEditorManager(std::string_view interfaceName) {
    if (!theList) {
        theList = new NoxEditorManager2(interfaceName);
        NoxCallOnExit(ReleaseList, 3);
    }
    return theList;
}

NoxEditorManager2::NoxEditorManager2(std::string_view interfaceName) : _interfaceName(interfaceName) {
    ScanDictionnary();
}

void NoxEditorManager2::ScanDictionnary() {
    const bool firstUIClass = UIClass() == kFirstUIClass;
    for (const std::string& page : NoxMetaClass::ListOfSupportedClass(_interfaceName)) {
        if (page == kStatisticsPage || (firstUIClass && page == kOldTreePage)) {
            continue;
        }
        if (page == kGeneralPage) {
            _classes.InsertAt(1, page);
        } else {
            _classes.Append(page);
        }
        // Every slot starts null, so appending keeps step with _classes even when the general page
        // was inserted at the front.
        _editors.Append(nullptr);
    }
    for (const NoxString& page : _classes) {
        const NoxUnicodeString title = NoxMsgCatalog::BuildMessage(page, "TabPage.Title");
        // The class name in each title keeps equal catalog titles apart, so that Locate finds the
        // right one after sorting.
        _titles.Append((title.IsEmpty() ? NoxUnicodeString(page) : title) + kTitleSeparator + page);
    }
    SortEditorTitleList();
}

// The first title keeps its place and the rest are sorted. Element 0 of _index holds the number of
// titles, so real entries count from 1: titles G, C, A, B become G, A, B, C, and _index becomes 4,
// 1, 3, 4, 2.
void NoxEditorManager2::SortEditorTitleList() {
    const NoxListValNoxUnicodeString unsorted = _titles;
    if (_titles.Size() > 1) {
        std::stable_sort(_titles.begin() + 1, _titles.end());
    }
    _index.assign(1, _titles.Size());
    for (const NoxUnicodeString& title : _titles) {
        _index.push_back(unsorted.Locate(title));
    }
}

NoxString NoxEditorManager2::GetEditorClassName(int i) const {
    return i >= 1 && i <= _classes.Size() ? _classes[i] : NoxString();
}

// Takes a place in sorted order, whereas GetEditorClassName and GetEditor take one in scan order;
// _index leads from the first to the second.
NoxUnicodeString NoxEditorManager2::GetEditorNLSTitle(int i) const {
    return i >= 1 && i <= _titles.Size() ? _titles[i] : NoxUnicodeString();
}

NoxBaseUnknown_var NoxEditorManager2::GetEditor(int i) {
    if (i < 1 || i > _editors.Size()) {
        return nullptr;
    }
    if (!_editors[i]) {
        BuildInterfacePointer(_classes[i], i);
    }
    return _editors[i];
}

void NoxEditorManager2::BuildInterfacePointer(std::string_view className, int i) {
    if (i >= 1 && i <= _editors.Size()) {
        _editors[i] = nox::CreateEditor(*this, className, _interfaceName);
    }
}
