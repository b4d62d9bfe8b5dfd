// Builds a small model of its own, shows it as the design application would, and runs the queries given on the
// command line through the search components that the library hands out by identifier. It prints each query and the
// paths that it found, one a line.
//
//     orbex-consumer ['n:Wheel*,all'...]

#include "NoxApfSearchClassFactory.h"
#include "NoxApplicationFrame.h"
#include "NoxClassFactory.h"
#include "NoxDocument.h"
#include "NoxExtIUIActivate.h"
#include "NoxIAlias.h"
#include "NoxIIniSearchCriterion.h"
#include "NoxIIniSearchEngine.h"
#include "NoxIIniSearchServices.h"
#include "NoxINavigateObject.h"
#include "NoxIniSearchComponents.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxSession.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDefaultQuery = "n:Wheel*,all";

class Item;
using Items = std::vector<NoxHandle<Item>>;

/// An object of the model: a name and children, which is all that a search by name walks.
class Item : public NoxIAlias, public NoxINavigateObject {
    NOX_CLASS(Item, NoxBaseUnknown, NoxIAlias, NoxINavigateObject);

    explicit Item(std::string_view name, Items children = {}) : _name(name), _children(std::move(children)) {}

    void SetAlias(const NoxUnicodeString& alias) override { _name = alias; }
    NoxUnicodeString GetAlias() override { return _name; }

    std::vector<NoxBaseUnknown_var> GetChildren() override { return {_children.begin(), _children.end()}; }
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {_name}; }

private:
    NoxUnicodeString _name;
    Items _children;
};

/// An object that the user can enter, such as a part or an assembly. A search by default stays out of one that is
/// not the active object.
class Component final : public Item, public NoxExtIUIActivate {
    NOX_CLASS(Component, Item, NoxExtIUIActivate);

    using Item::Item;
};

NoxHandle<Item> MakeAxle(std::string_view name) {
    return NoxNew<Item>(name, Items{NoxNew<Item>("Axle"), NoxNew<Item>("Wheel.1"), NoxNew<Item>("Wheel.2")});
}

/// A trolley: a plate on a chassis of two axles with two wheels each, and a load.
NoxHandle<Item> MakeTrolley() {
    const NoxHandle<Item> chassis = NoxNew<Component>("Chassis", Items{MakeAxle("Front"), MakeAxle("Rear")});
    const NoxHandle<Item> load = NoxNew<Item>("Load", Items{NoxNew<Item>("Crate"), NoxNew<Item>("Ball.1")});
    return NoxNew<Component>("Frame", Items{NoxNew<Item>("Plate"), chassis, load});
}

/// A component of the library, made through its class object as a library that does not link to it would ask.
template <class Interface>
NoxHandle<Interface> Create(const CLSID& component) {
    void* factory = nullptr;
    void* object = nullptr;
    if (Succeeded(NoxDllGetClassObject(component, IID_IClassFactory, &factory))) {
        NoxAdopt(static_cast<IClassFactory*>(factory))->CreateInstance(nullptr, Interface::ClassId(), &object);
    }
    return NoxAdopt(static_cast<Interface*>(object));
}

std::string NamesOf(const NoxPathElement& path) {
    std::string names;
    for (NoxBaseUnknown* const element : path) {
        const auto alias = NoxQuery<NoxIAlias>(element);
        names.append(names.empty() ? "" : "/").append(alias ? alias->GetAlias().Str() : "?");
    }
    return names;
}

/// The paths that a query finds in the document; nothing for a query that does not read.
std::optional<std::vector<std::string>> Search(const NoxDocument& document, const std::string& text) {
    const auto services = Create<NoxIIniSearchServices>(CLSID_NoxIniSearchServicesComponent);
    const auto engine = Create<NoxIIniSearchEngine>(CLSID_NoxIniSearchEngineComponent);
    NoxUnicodeString query;
    NoxIIniSearchContext* context = nullptr;
    NoxIIniSearchCriterion* criterion = nullptr;
    if (!services || !engine || Failed(services->GetQueryAndContextFromString(text, query, context, false))) {
        return std::nullopt;
    }
    const auto heldContext = NoxAdopt(context);
    if (Failed(services->DecodeStringToCriterion(query, false, criterion))) {
        return std::nullopt;
    }
    const auto heldCriterion = NoxAdopt(criterion);
    if (Failed(engine->SetCriterionAndContext(criterion, context)) ||
        Failed(engine->LaunchSearchOnDocument(&document))) {
        return std::nullopt;
    }
    std::vector<std::string> found;
    NoxHandle<NoxSO> paths;
    if (Succeeded(engine->GetFoundObjects(paths))) {
        for (const NoxHandle<NoxPathElement>& path : paths->GetPaths()) {
            found.push_back(NamesOf(*path));
        }
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> queries(argv + 1, argv + argc);
    if (queries.empty()) {
        queries.emplace_back(kDefaultQuery);
    }
    const auto frame = NoxNew<NoxApplicationFrame>("Consumer");
    NoxDocument& document = frame->GetSession().NewDocument("trolley");
    document.SetRoot(MakeTrolley());
    if (!frame->ShowDocument(document)) {
        std::cerr << "error: the model cannot be shown\n";
        return 1;
    }

    int status = 0;
    for (const std::string& query : queries) {
        const std::optional<std::vector<std::string>> found = Search(document, query);
        if (!found) {
            std::cerr << "error: the query " << query << " does not read\n";
            status = 1;
            continue;
        }
        std::cout << query << ": " << found->size() << " found\n";
        for (const std::string& path : *found) {
            std::cout << "  " << path << '\n';
        }
    }
    return status;
}
