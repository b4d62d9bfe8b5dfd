// Any text is refused with a message or read as a query. Read, it decides on every object of a model, under both
// readings of published elements, and the texts that it writes read again. Typed into the power input, it selects or
// says why it cannot. The fuzzer looks for crashes and hangs; it leaves failed checks to the tests.
//
// The session is made once. After each input, what a query changes is taken back, so that an input costs what
// parsing and running it cost, and a failure comes back from its input alone.

#include "Console.h"
#include "HostError.h"
#include "ModelObject.h"
#include "NoxCSO.h"
#include "NoxCheck.h"
#include "NoxCommand.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgNotify.h"
#include "NoxFile.h"
#include "NoxFrmEditor.h"
#include "NoxInteraction.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxSearchCriteria.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchState.h"
#include "NoxSearchVisibilityCriteria.h"
#include "NoxSelectNotifications.h"
#include "NoxXSO.h"
#include "Session.h"
#include "User.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using Parser = NoxSearchGrammaticalAnalyser;

/// Colours, layers, line types, a selection set, hidden objects, a part below the root, names with signs and case,
/// cells, a product, and the containers and kinds of geometry of the favourites.
constexpr std::string_view kModel = R"(Part "Frame"
  Box "Plate" at=0,0,0 size=100,60,5 color=255,0,0 layer=1 Length=100mm Holes=4 Material="Steel" Finish=Rough set="Brackets" topology
  Box "Top Plate" at=0,0,20 size=100,60,5 color=0,0,255 layer=2 Length=20mm Holes=0 Material="steel" Finish=Polished
  Sphere "Ball.1" at=150,0,0 size=20,20,20 color=255,0,0 layer=2
  Sphere "Ball.2" at=200,0,0 size=20,20,20 color=0,255,0
  Group "Spares" hidden
    Rod "Bolt-1" at=0,80,0 size=60,4,4 color=0,0,255 layer=5
    Rod "bolt2" at=0,90,0 size=60,4,4 color=0,255,0 layer=5 hidden
  Part "Motor" at=300,0,0
    Rod "Shaft" size=60,4,4 color=255,0,0 layer=5
  Line "Axis" at=0,-50,0 size=200,0,0 color=0,0,255 layer=1 dashed=3 weight=5 set="Brackets" topology
  Assembly "Gearbox" at=0,-100,0 part-number="GB-100" revision="B 2"
  Body "Body.1" at=0,-150,0
    Point "Origin" symbol=7
  GeometricalSet "Wires" at=0,-200,0
    Plane "Floor" size=40,40,0 topology
)";

/// Reads the prefix of a text as the power input does, to keep the fuzzer from starting commands at random.
class PrefixReader : public NoxKeyboardAnalyser {
public:
    bool StartsACommand(const NoxUnicodeString& text) {
        NoxUnicodeString line = text.Strip();
        return AnalysePrefix(line) == Prefix::Command;
    }
};

void Collect(orbex::ModelObject& object, NoxSO& paths) {
    paths.AddElement(object.GetPath().get());
    for (const NoxHandle<orbex::ModelObject>& child : object.GetChildObjects()) {
        Collect(*child, paths);
    }
}

/// What a search leaves for the next one in the exported search state.
struct SearchState {
    static SearchState Take() {
        return {__ApfSearchCurrentFatherPath,  __ApfIncludeTopology,
                __ApfPublishedElementsOnly,    __ApfDeepSearch,
                __ApfSearchNavigationContext,  __ApfSearchLastScopeSO,
                __ApfSearchLastScopeTopoSO,    __ApfSearchInheritedVisibilityCriteria,
                __ApfInheritedVisibilityHidden};
    }

    void Restore() const {
        __ApfSearchCurrentFatherPath = fatherPath;
        __ApfIncludeTopology = includeTopology;
        __ApfPublishedElementsOnly = publishedOnly;
        __ApfDeepSearch = deepSearch;
        __ApfSearchNavigationContext = navigationContext;
        __ApfSearchLastScopeSO = lastScope;
        __ApfSearchLastScopeTopoSO = lastScopeCells;
        __ApfSearchInheritedVisibilityCriteria = inheritedVisibility;
        __ApfInheritedVisibilityHidden = inheritedVisibilityHidden;
    }

    NoxHandle<NoxPathElement> fatherPath;
    bool includeTopology;
    bool publishedOnly;
    bool deepSearch;
    bool navigationContext;
    NoxHandle<NoxSO> lastScope;
    NoxHandle<NoxSO> lastScopeCells;
    int inheritedVisibility;
    NoxBaseUnknown* inheritedVisibilityHidden;
};

/// The application with the model open, in a directory of its own that goes when the process ends.
class World {
public:
    World() {
        const std::string model = _directory.PathOf("model.prt");
        if (const std::error_code error = NoxReplaceFile(model, std::string(kModel))) {
            throw std::system_error(error, model);
        }
        _editor = &_session.Open(model);
        const orbex::User user;
        Collect(*NoxCast<orbex::ModelObject>(user.GetPath("Frame")->GetLeaf()), _everyPath);
        Reset();
        _searchState = SearchState::Take();
    }

    NoxSO& GetEveryPath() { return _everyPath; }

    /// Anything but a line of the host's own commands, and anything that would start a command. A blank line would
    /// run the query of an earlier input again.
    void Type(std::string line) {
        std::ranges::replace(line, '\n', ' ');
        if (line.starts_with('.') || NoxUnicodeString(line).Strip().IsEmpty() || _prefixReader->StartsACommand(line)) {
            return;
        }
        try {
            _console.Execute(line);
        } catch (const orbex::HostError&) {
        }
        _output.str({});
    }

    /// Takes back what an input changed: the selection, the Select command with its history and its undo steps, and
    /// the search state. A reset that falls short is a failure of its own, since later inputs would depend on it.
    void Reset() {
        if (_editor->GetCSO()->GetRevision() != _selectionRevision) {
            const NoxInteraction interaction;
            _editor->GetCSO()->Empty();
            _editor->GetHSO()->Empty();
            // The next one starts from the empty selection, with a history and undo steps of its own.
            NoxCommand().SendNotification(nullptr, NoxNew<NoxExitSelectNotif>().get());
        }
        _selectionRevision = _editor->GetCSO()->GetRevision();
        _editor->GetNoEngine()->Empty();
        _searchState.Restore();
        NoxDlgNotify::TakeMessages();
        if (!_editor->GetCSO()->IsEmpty() || _editor->GetNoEngine()->GetUndoCount() != 0) {
            std::abort();
        }
    }

private:
    NoxTemporaryDirectory _directory;
    orbex::Session _session{orbex::SessionOptions{.settingsDirectory = _directory.PathOf("settings")}};
    std::ostringstream _output;
    orbex::Console _console{_session, _output, _output};
    NoxHandle<PrefixReader> _prefixReader = NoxNew<PrefixReader>();
    NoxFrmEditor* _editor = nullptr;
    /// Any other means that an input has changed the selection, and with it the Select command's history.
    std::uint64_t _selectionRevision = 0;
    NoxSO _everyPath;
    SearchState _searchState = SearchState::Take();
};

void ReadAgain(NoxSearchCriteria& criteria, NoxSearchCriteria::Reading reading) {
    NoxUnicodeString written;
    const HRESULT result = reading == NoxSearchCriteria::Reading::TransFormat ? criteria.GetTransFormatQuery(written)
                                                                              : criteria.GetNLSQuery(written);
    if (Succeeded(result)) {
        Parser::DecodeStringToCriteria(written, false);
    }
}

void Decide(NoxSearchCriteria& criteria, NoxSO& paths) {
    for (const bool publishedOnly : {false, true}) {
        __ApfPublishedElementsOnly = publishedOnly;
        NoxHandle<NoxSO> selected;
        criteria.GetSelectedList(&paths, selected);
    }
    __ApfPublishedElementsOnly = false;
    criteria.IsTopologyCriterion();
    NoxString type;
    criteria.GetTopologyType(type);
}

void Parse(const NoxUnicodeString& text, NoxSO& paths) {
    if (const NoxHandle<NoxSearchCriteria> criteria = Parser::DecodeStringToCriteria(text, true)) {
        Decide(*criteria, paths);
        ReadAgain(*criteria, NoxSearchCriteria::Reading::Localized);
        ReadAgain(*criteria, NoxSearchCriteria::Reading::TransFormat);
    }
    NoxUnicodeString converted;
    Parser::ConvertFromNLSToTransFormat(text, converted);
    Parser::ConvertFromTransFormatToNLS(text, converted);
    NoxDlgNotify::TakeMessages();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Parse(NoxUnicodeString(text), world.GetEveryPath());
    world.Type(text);
    world.Reset();
    NoxTakeCheckFailures();
    return 0;
}
