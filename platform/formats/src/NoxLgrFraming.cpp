/*
 * Parses the text at the start of a light-weight file and serves its named containers. ReadStart
 * checks signature and header, and ReadContainers goes on from there, adding one table entry per
 * record. NoxStorage keeps the open file beside that table; NoxLGRContainer objects share the
 * table and hold an index into it, reading data from the file on demand. MakeStandalone swaps this
 * for a copied table that holds the data itself. Failures travel as int statuses, which
 * ReportFailure turns into message keys.
 */
#include "NoxLgrFraming.h"

#include "NoxILGRErrorReporter.h"
#include "NoxLgr.h"
#include "NoxNumberText.h"
#include "NoxObject.h"
#include "NoxRep.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>
#include <utility>

namespace {

using nox_lgr::ContainerTable;
using nox_lgr::Source;
using nox_lgr::Words;

constexpr std::string_view kSignature = "NOXLGR";
constexpr std::string_view kHeaderKeyword = "header";
constexpr std::string_view kBoxKeyword = "box";
constexpr std::string_view kTopParent = "-";
constexpr int kAxes = 3;

struct StatusKey {
    int status;
    const char* key;
};

constexpr const char* kOtherStatusKey = "ERR_0010";
constexpr std::array kStatusKeys{
    StatusKey{kLgrCannotOpen, "ERR_0013"},
    StatusKey{kLgrCutShort, "ERR_0011"},
    StatusKey{kLgrDamaged, "ERR_0011"},
    StatusKey{kLgrNotLgr, "ERR_0012"},
    StatusKey{kLgrNewerVersion, "ERR_0018"},
    // Statuses of other readers, which have messages of their own.
    StatusKey{19, "ERR_0019"},
    StatusKey{20, "ERR_0020"},
    StatusKey{21, "ERR_0021"},
    StatusKey{22, "ERR_0014"},
};

/// The status of a line that could not be taken.
int MissingLineStatus(const Source& source) {
    // NextLine gives nothing both after a failed read and at the end of the file; the source's
    // flag tells the two apart.
    return source.HasFailed() ? kLgrCannotOpen : kLgrCutShort;
}

std::optional<NoxMathPointf> ReadPoint(Words& words) {
    NoxMathPointf point;
    for (int axis = 0; axis < kAxes; ++axis) {
        const std::optional<float> value = words.Number<float>();
        if (!value) {
            return std::nullopt;
        }
        point[axis] = *value;
    }
    return point;
}

/// The rest of a header line: nothing, or a box whose low corner is below its high one.
std::optional<NoxLgrHeader> ReadHeader(Words& words, int version) {
    NoxLgrHeader header;
    header.version = version;
    const std::optional<std::string_view> word = words.Next();
    if (!word) {
        return header;
    }
    if (*word != kBoxKeyword) {
        return std::nullopt;
    }
    const std::optional<NoxMathPointf> low = ReadPoint(words);
    const std::optional<NoxMathPointf> high = ReadPoint(words);
    if (!low || !high || !words.AtEnd()) {
        return std::nullopt;
    }
    for (int axis = 0; axis < kAxes; ++axis) {
        // Equal coordinates pass, so a flat box such as 0 0 0 to 5 5 0 is good, while 2 0 0 to 1 5
        // 5 is refused on the first axis.
        if ((*low)[axis] > (*high)[axis]) {
            return std::nullopt;
        }
    }
    header.box = NoxMathBoxf(*low, *high);
    return header;
}

/// Opens the file and reads its containers; the status when it cannot.
int OpenContainers(std::string_view path, NoxFileReader& file, ContainerTable& table) {
    if (file.Open(path)) {
        return kLgrCannotOpen;
    }
    // The caller's file must stay open after this source is gone: the table gets offsets without
    // data, and ReadData returns to the file for them.
    Source source(file);
    int status = kLgrGood;
    if (!nox_lgr::ReadContainers(source, table, status, false)) {
        return status;
    }
    return kLgrGood;
}

std::deque<int>& ForcedReadStatuses() {
    static std::deque<int> forced;
    return forced;
}

std::deque<int>& ForcedWriteResults() {
    static std::deque<int> forced;
    return forced;
}

std::optional<std::string> ReadData(const NoxFileReader& file, const ContainerTable::Container& container) {
    // ReadRecord held the size against the bytes left in the file, so a damaged size cannot ask
    // for a huge string here.
    std::string data(container.size, '\0');
    if (file.ReadAt(container.offset, data.data(), data.size())) {
        return std::nullopt;
    }
    return data;
}

} // namespace

const char* NoxLgrStatusKey(int status) {
    const auto found = std::ranges::find(kStatusKeys, status, &StatusKey::status);
    return found == kStatusKeys.end() ? kOtherStatusKey : found->key;
}

void NoxForceLgrReadStatuses(std::span<const int> statuses) {
    // Replaces whatever was still waiting; an empty span therefore ends the forcing.
    ForcedReadStatuses().assign(statuses.begin(), statuses.end());
}

void NoxForceLgrWriteResults(std::span<const int> results) {
    ForcedWriteResults().assign(results.begin(), results.end());
}

namespace nox_lgr {

std::optional<NoxLgrHeader> ReadStart(Source& source, int& status) {
    std::optional<std::string_view> line = source.NextLine();
    if (!line) {
        status = MissingLineStatus(source);
        return std::nullopt;
    }
    Words signature(*line);
    if (signature.Next() != kSignature) {
        status = kLgrNotLgr;
        return std::nullopt;
    }
    const std::optional<int> version = signature.Number<int>();
    if (!version || *version < 1 || *version > kVersion || !signature.AtEnd()) {
        // A version above kVersion counts as newer even with words after it, so 3 gives
        // kLgrNewerVersion, while 0, a non-number or "2 x" gives kLgrDamaged.
        status = version && *version > kVersion ? kLgrNewerVersion : kLgrDamaged;
        return std::nullopt;
    }
    if (*version < kFramedSince) {
        NoxLgrHeader old;
        old.version = *version;
        return old;
    }
    if (!(line = source.NextLine())) {
        status = MissingLineStatus(source);
        return std::nullopt;
    }
    Words words(*line);
    std::optional<NoxLgrHeader> header = words.Next() == kHeaderKeyword ? ReadHeader(words, *version) : std::nullopt;
    if (!header) {
        status = kLgrDamaged;
    }
    return header;
}

void WriteStart(NoxRep& root, std::string& text) {
    text += kSignature;
    nox_text::AppendNumber(text, kVersion);
    text += '\n';
    text += kHeaderKeyword;
    // For an empty or unbounded extent the keyword stands alone, which ReadHeader takes as a
    // header without a box.
    if (const NoxExtent& extent = root.GetExtent(); !extent.box.IsEmpty() && !extent.IsUnbounded()) {
        text += ' ';
        text += kBoxKeyword;
        nox_text::AppendVector(text, extent.box.GetLow());
        nox_text::AppendVector(text, extent.box.GetHigh());
    }
    text += '\n';
}

void ReportFailure(int status, std::string_view path) {
    if (const auto reporter = NoxInstantiateComponent<NoxILGRErrorReporter>("LGRErrorReporter")) {
        reporter->ReportSaveLoadError(NoxLgrStatusKey(status), kLgrCatalog, path);
    }
}

// Forced values come out in the order given. An empty result means that nothing was forced, which
// keeps a forced 0 distinct.
std::optional<int> TakeForced(std::deque<int>& forced) {
    if (forced.empty()) {
        return std::nullopt;
    }
    const int value = forced.front();
    forced.pop_front();
    return value;
}

std::optional<int> TakeForcedReadStatus() {
    return TakeForced(ForcedReadStatuses());
}

std::optional<int> TakeForcedWriteResult() {
    return TakeForced(ForcedWriteResults());
}

// The line is `container PARENT NAMESIZE DATASIZE`; the name, the data and a newline follow. So
// `container 0 4 10` has a 4-byte name and 10 bytes of data, inside the file's first container.
// Adding comes last, so a damaged record leaves the table as it was.
bool ContainerTable::ReadRecord(Words& words, Source& source, bool keepData) {
    const std::optional<std::string_view> parentWord = words.Next();
    if (!parentWord) {
        return false;
    }
    Container container;
    if (*parentWord != kTopParent) {
        const std::optional<std::size_t> parent = Words(*parentWord).Number<std::size_t>();
        // A parent must have been read already: with two containers in the table, 0 and 1 are good
        // and 2 is not. This rules out loops and gives CopyTree its parents-first order.
        if (!parent || *parent >= _containers.size()) {
            return false;
        }
        container.parent = *parent;
    }
    // Neither size is larger than what is left, so that nothing is allocated for bytes that are not there.
    const std::optional<std::size_t> nameSize = words.Number<std::size_t>();
    const std::optional<std::size_t> dataSize = words.Number<std::size_t>();
    // A name needs at least one byte, while empty data is allowed. Whether both sizes fit together
    // is left to Take and Skip.
    if (!nameSize || *nameSize == 0 || *nameSize > source.GetLeft() || !dataSize || *dataSize > source.GetLeft() ||
        !words.AtEnd()) {
        return false;
    }
    const std::optional<std::string_view> name = source.Take(*nameSize);
    // Siblings may not share a name, since lookups go by parent and name; under different parents
    // it may recur.
    if (!name || FindChild(container.parent, *name)) {
        return false;
    }
    container.name = *name;
    container.size = *dataSize;
    container.offset = source.GetPosition();
    if (keepData) {
        const std::optional<std::string_view> data = source.Take(*dataSize);
        if (!data) {
            return false;
        }
        container.data = std::string(*data);
    } else if (!source.Skip(*dataSize)) {
        return false;
    }
    // The data size leaves out this closing newline. Another byte here shows that the sizes do not
    // match the content.
    if (source.Take(1) != "\n") {
        return false;
    }
    Add(std::move(container));
    return true;
}

std::optional<std::size_t> ContainerTable::FindChild(std::size_t parent, std::string_view name) const {
    const auto& names = parent == kNone ? _top : _containers[parent].children;
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

std::size_t ContainerTable::Add(Container container) {
    const std::size_t index = _containers.size();
    auto& names = container.parent == kNone ? _top : _containers[container.parent].children;
    // Entered before the push_back, which may move the vector's elements and leave `names`
    // dangling. Callers must have ruled out a duplicate, as emplace would keep the older entry.
    names.emplace(container.name, index);
    _containers.push_back(std::move(container));
    return index;
}

// A container's index is its place in the output, so the parent numbers hold for a reader. Sizes
// come from the data, because CopyTree does not fill in `size`.
void ContainerTable::Write(std::string& text) const {
    for (const Container& container : _containers) {
        text += kContainerKeyword;
        if (container.parent == kNone) {
            text += ' ';
            text += kTopParent;
        } else {
            nox_text::AppendNumber(text, container.parent);
        }
        nox_text::AppendNumber(text, container.name.size());
        nox_text::AppendNumber(text, container.data->size());
        text += '\n';
        text += container.name;
        text += *container.data;
        text += '\n';
    }
}

bool ReadContainers(Source& source, ContainerTable& table, int& status, bool keepData) {
    const std::optional<NoxLgrHeader> header = ReadStart(source, status);
    if (!header) {
        return false;
    }
    if (header->version < kFramedSince) {
        return true;
    }
    // Checked before asking for a line, so a file that ends after its containers is good and not
    // cut short.
    while (source.GetLeft() != 0) {
        const std::optional<std::string_view> line = source.NextLine();
        if (!line) {
            status = MissingLineStatus(source);
            return false;
        }
        Words words(*line);
        const std::optional<std::string_view> keyword = words.Next();
        if (!keyword || keyword->starts_with('#')) {
            continue;
        }
        // Another keyword means that the tree begins. Its line is already taken, so the source now
        // stands after it.
        if (*keyword != kContainerKeyword) {
            return true;
        }
        if (!table.ReadRecord(words, source, keepData)) {
            status = kLgrDamaged;
            return false;
        }
    }
    return true;
}

std::optional<ContainerTable> ReadWholeContainers(std::string_view path, int& status) {
    NoxFileReader file;
    if (file.Open(path)) {
        status = kLgrCannotOpen;
        return std::nullopt;
    }
    Source source(file);
    ContainerTable table;
    // The file is local to this call, so the data is kept now; offsets alone would be of no use
    // afterwards.
    if (!ReadContainers(source, table, status, true)) {
        return std::nullopt;
    }
    return table;
}

} // namespace nox_lgr

std::unique_ptr<NoxLgrHeader> NoxReadLgrHeader(std::string_view path, int setting, int mode) {
    static_cast<void>(setting); // Every setting and mode reads the header alike.
    static_cast<void>(mode);
    NoxFileReader file;
    // Stands for a failed Open; ReadStart overwrites it when it fails itself.
    int status = kLgrCannotOpen;
    if (!file.Open(path)) {
        Source source(file);
        if (std::optional<NoxLgrHeader> header = nox_lgr::ReadStart(source, status)) {
            return std::make_unique<NoxLgrHeader>(*header);
        }
    }
    nox_lgr::ReportFailure(status, path);
    return nullptr;
}

NoxStorage::NoxStorage() = default;
NoxStorage::~NoxStorage() = default;

HRESULT NoxStorage::OpenRootStg(std::string_view path, int flags, NoxStorage*& storage, int mode) {
    static_cast<void>(flags); // A storage only reads.
    static_cast<void>(mode);
    storage = nullptr;
    // The handle owns the storage through an early return, until detach passes it to the caller.
    NoxHandle<NoxStorage> opened = NoxAdopt(new NoxStorage);
    auto table = std::make_shared<ContainerTable>();
    if (const int status = OpenContainers(path, opened->_file, *table); status != kLgrGood) {
        nox_lgr::ReportFailure(status, path);
        return E_FAIL;
    }
    opened->_table = std::move(table);
    storage = opened.detach();
    return S_OK;
}

// A constructor cannot return a failure: without a storage or a top-level container of this name,
// `_table` stays null and IsUsable is false.
NoxLGRContainer::NoxLGRContainer(std::string_view name, NoxStorage* storage, int mode) : _name(name) {
    static_cast<void>(mode); // Containers only read.
    if (!storage || !storage->_table) {
        return;
    }
    if (const std::optional<std::size_t> index = storage->_table->FindChild(ContainerTable::kNone, name)) {
        _index = *index;
        _table = storage->_table;
        _storage = storage;
    }
}

// `parent` must be usable. For A holding B holding C, B gets A as its top and C takes the same A
// from B, so both depend on the outermost container.
NoxLGRContainer::NoxLGRContainer(NoxLGRContainer& parent, std::size_t index)
    : _name((*parent._table)[index].name), _index(index), _table(parent._table), _storage(parent._storage),
      // A detached container is a top of its own.
      _top(parent._hasTop ? parent._top : NoxWeak<NoxLGRContainer>(&parent)), _hasTop(true),
      _standalone(parent._standalone) {}

NoxLGRContainer::~NoxLGRContainer() = default;

// `_hasTop` is kept apart from `_top` because an empty weak pointer could not tell a container
// without a top from one whose top is gone. The latter is unusable, even when standalone.
bool NoxLGRContainer::IsUsable() const {
    return _table && (_standalone || _storage) && (!_hasTop || _top);
}

HRESULT NoxLGRContainer::GetChildContainer(std::string_view name, NoxLGRContainer*& child) {
    child = nullptr;
    const std::optional<std::size_t> index = IsUsable() ? _table->FindChild(_index, name) : std::nullopt;
    if (!index) {
        return E_FAIL;
    }
    child = new NoxLGRContainer(*this, *index);
    return S_OK;
}

std::vector<std::string> NoxLGRContainer::GetChildNames() const {
    std::vector<std::string> names;
    if (!IsUsable()) {
        return names;
    }
    // The children by name, put back in the order of the file.
    std::vector<std::pair<std::size_t, const std::string*>> children;
    for (const auto& [name, index] : (*_table)[_index].children) {
        children.emplace_back(index, &name);
    }
    // Indices are distinct, so the pointers do not affect the order. With "b" at 1 and "a" at 2,
    // the map gives a, b and the result is b, a.
    std::ranges::sort(children);
    for (const auto& child : children) {
        names.push_back(*child.second);
    }
    return names;
}

// Without kept data each call reads the file again, as the result is not stored in the table.
// `data` changes on success alone.
HRESULT NoxLGRContainer::GetData(std::string& data) const {
    if (!IsUsable()) {
        return E_FAIL;
    }
    const ContainerTable::Container& container = (*_table)[_index];
    if (container.data) {
        data = *container.data;
        return S_OK;
    }
    // A standalone table has all its data, so reaching this line means that the storage is there.
    std::optional<std::string> read = ReadData(_storage.get()->_file, container);
    if (!read) {
        return E_FAIL;
    }
    data = std::move(*read);
    return S_OK;
}

HRESULT NoxLGRContainer::MakeStandalone(int mode) {
    static_cast<void>(mode); // Everything inside is read.
    if (!IsUsable()) {
        return E_FAIL;
    }
    if (_standalone) {
        return S_OK;
    }
    const NoxFileReader& file = _storage.get()->_file;
    // The copy is built apart and the members change once every read has worked, so a failure
    // leaves the container as it was.
    std::optional<ContainerTable> own = _table->CopyTree(
        _index, [&file](const ContainerTable::Container& container) { return ReadData(file, container); });
    if (!own) {
        return E_FAIL;
    }
    _table = std::make_shared<const ContainerTable>(std::move(*own));
    _index = 0;
    _storage.reset();
    _standalone = true;
    return S_OK;
}

// Ends the dependence on the top alone: unless MakeStandalone was called, the storage is still
// needed. Once the top is gone it is too late to detach.
HRESULT NoxLGRContainer::Detach() {
    if (!IsUsable() || !_hasTop) {
        return E_FAIL;
    }
    _top.reset();
    _hasTop = false;
    return S_OK;
}
