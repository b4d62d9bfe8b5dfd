#pragma once

#include "NoxCommand.h"
#include "NoxIIniSearchEngine.h"
#include "NoxSO.h"
#include "NoxSearchContext.h"
#include "NoxSearchCriteria.h"

#include <unordered_map>
#include <vector>

/// The search engine: it finds the paths that a criterion selects in a context's scope, and delivers them as a pick
/// would. Workbenches bind their search factories to it as extensions.
class NOX_API NoxMultiselManager : public NoxCommand, public virtual NoxIIniSearchEngine {
    NOX_CLASS(NoxMultiselManager, NoxCommand, NoxIIniSearchEngine);

    /// The answers of IsParent.
    enum Kinship { kUnrelated = 0, kFirstIsAboveOrSame = 1, kSecondIsAbove = 2 };

    /// The object is not held.
    struct NamedObject {
        NoxBaseUnknown* object;
        NoxUnicodeString name;
    };

    explicit NoxMultiselManager(NoxCommand* father = nullptr) : NoxCommand(father, "MultiselManager") {}
    ~NoxMultiselManager() override;

    /// With traces on, it writes the criterion's query.
    void SetCriteria(NoxSearchCriteria* criterion);
    void SetContext(NoxSearchContext* context) { _context = context; }
    /// The paths of the scope InList.
    void SetFirstSO(NoxSO* input) { _input = input; }
    void SetResultSO(NoxSO* result) { _result = result; }
    HRESULT SetCriterionAndContext(const NoxIIniSearchCriterion* criterion,
                                   const NoxIIniSearchContext* context) override;
    HRESULT SetCriteriaAndContext(const NoxIIniSearchCriterion* criterion, const NoxIIniSearchContext* context) {
        return SetCriterionAndContext(criterion, context);
    }

    /// Null stands for the current editor's document.
    void SearchSO(const NoxDocument* document) { Run(document, true); }
    /// The same, but it discards the last scope and records none.
    HRESULT LaunchSearchOnDocument(const NoxDocument* document) override;

    /// Null when nothing was found.
    NoxSO* GetSO() const { return _result.get(); }
    HRESULT GetFoundObjects(NoxHandle<NoxSO>& found) override;

    /// Sends NoxSearchNotificationBeforeResults, then NoxActivate for one path or NoxMultiSel for several.
    void SendResult();
    /// For the class name of NoxPathElement: a copy of the one path found, or the engine's own set of those found,
    /// which whoever asks only reads.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;

    static Kinship IsParent(const NoxPathElement* first, const NoxPathElement* second);

    /// For other libraries: the walk lists what it selects in the first, and the others are theirs to fill. Every
    /// search, and the end of every engine, empties all three.
    static std::vector<NamedObject> _searchList;
    static std::vector<NamedObject> _advSearchList;
    static std::unordered_map<const NoxBaseUnknown*, NoxUnicodeString> pathmap;

private:
    void Run(const NoxDocument* document, bool keepsLastScope);

    NoxHandle<NoxSO> _result;
    NoxHandle<NoxSO> _input;
    NoxHandle<NoxSearchCriteria> _criterion;
    NoxHandle<NoxSearchContext> _context;
    bool _severalResults = false;
};
