#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <string_view>
#include <vector>

/// A flat list of the settings editors, for other libraries: the classes bound to the pages' interface, the General
/// page first and the others by title. Its editors are made at first need through the same factories as the Options
/// dialog's (NoxUserSettingsManager): the factories of options pages are code extensions of this class.
class NOX_API NoxEditorManager2 : public NoxBaseUnknown {
    NOX_CLASS(NoxEditorManager2, NoxBaseUnknown);

    /// The list; the first call makes it, with that interface, and later names are ignored.
    static NoxEditorManager2* GetEditorManager(std::string_view interfaceName);

    int GetEditorNbr() const { return _classes.Size(); }
    /// Classes are numbered from 1 in list order; empty outside.
    NoxString GetEditorClassName(int i) const;
    /// The title at sorted position i: the page's title, " , " and its class name.
    NoxUnicodeString GetEditorNLSTitle(int i) const;
    /// Element 0 holds the count; element k the class number of the title at sorted position k.
    const std::vector<int>& GetIndexArray() const { return _index; }
    /// A new reference to editor i (class order), made at the first request; null outside or without factory.
    NoxBaseUnknown_var GetEditor(int i);
    /// Makes editor i of the class through its first factory token.
    void BuildInterfacePointer(std::string_view className, int i);

private:
    explicit NoxEditorManager2(std::string_view interfaceName);
    void ScanDictionnary();
    void SortEditorTitleList();

    NoxString _interfaceName;
    NoxListValNoxString _classes;
    NoxListValNoxUnicodeString _titles;
    std::vector<int> _index;
    NoxListValNoxBaseUnknown_var _editors;
};
