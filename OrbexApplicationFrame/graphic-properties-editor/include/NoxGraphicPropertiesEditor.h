#pragma once

#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxVisPropertiesValues.h"

#include <array>
#include <optional>

class NoxEditorPage;
class NoxGPFrame;
class NoxGraphicPropertiesAsmFrame;
class NoxGraphicPropertiesFrame;
class NoxGraphicPropertiesGlobalFrame;
class NoxGraphicPropertiesUndoData;
class NoxIGeometryGraphicProperties;
class NoxIVisProperties;
class NoxPathElement;

/// The Graphic tab of the Properties dialog. It keeps the selected objects that have graphic properties, shows what
/// they have in common on one of three pages (assemblies, typed geometry, global properties only), a value that
/// differs as mixed, and writes back only what the user changed, as one undo step per commit.
///
/// Objects are read and written through NoxIVisProperties, by geometry, or through the older per-geometry interfaces
/// when they have only those. The first assembly-level object switches the whole selection to the assembly page, and
/// from then on only objects with assembly or global properties are kept.
class NOX_API NoxGraphicPropertiesEditor : public NoxEditor {
    NOX_CLASS(NoxGraphicPropertiesEditor, NoxEditor, NoxIEditProperties);

    static constexpr int kSizeCode = 2;

    NoxGraphicPropertiesEditor();
    /// Its pages and undo data are its own.
    NoxGraphicPropertiesEditor(const NoxGraphicPropertiesEditor&) = delete;
    NoxGraphicPropertiesEditor& operator=(const NoxGraphicPropertiesEditor&) = delete;
    ~NoxGraphicPropertiesEditor() override;

    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& extracted,
                              const NoxListValNoxBaseUnknown_var* selection) override;
    void BuildEditor(NoxEditorPage* page) override;
    NoxUnicodeString GetEditorTitle() override;
    void SetPropertyValue(NoxListValNoxBaseUnknown_var& paths, ModeReadWrite mode) override;
    void CommitModification(NoxListValNoxBaseUnknown_var& paths) override;
    void CancelModification(NoxListValNoxBaseUnknown_var& paths) override;
    void SetEditorSize(int& sizeCode) override { sizeCode = kSizeCode; }
    NoxCommandGlobalUndo* GetUndoFromEditor() override;
    using NoxEditor::CancelModification;
    using NoxEditor::CommitModification;

    /// Called by each page as it dies.
    void DestroyNonAsmDialog() { _typedPage = nullptr; }
    void DestroyAsmDialog() { _asmPage = nullptr; }
    void DestroyGlobalDialog() { _globalPage = nullptr; }

    /// The global-undo callbacks, whose data is the undo data's share.
    static void Undo(void* data);
    static void Redo(void* data);
    static void Clean(void* data);

    /// The kinds of geometry that the retained objects have.
    enum Kind { kMesh, kEdge, kLine, kPoint, kAssembly, kGlobal, kKindCount };

    /// One property as the tab shows it: the value that the objects read have in common (a colour is 0xRRGGBB), its
    /// inheritance flag on an assembly, and a code that says how far they agree: E_FAIL none has it, S_OK one value,
    /// kNoxVisInsensitive one value that may not be changed, kNoxVisMixed values that differ.
    struct Combined {
        unsigned value = 0;
        std::optional<bool> imposed;
        HRESULT code = E_FAIL;

        /// Adds one object's read, whose result is `result`.
        void Combine(HRESULT result, unsigned read, std::optional<bool> readImposed = {});
    };

    /// The properties that the tab combines.
    enum Slot {
        kFillColor,
        kFillTransparency,
        kEdgeColor,
        kEdgeLineType,
        kEdgeWidth,
        kLineColor,
        kLineType,
        kLineWidth,
        kPointColor,
        kPointSymbol,
        kAsmColor,
        kAsmTransparency,
        kAsmLineType,
        kAsmWidth,
        kInheritance,
        kShow,
        kPick,
        kLayer,
        kLowInt,
        kRenderingStyle,
        kSlotCount
    };

    bool HasKind(Kind kind) const { return _kinds[kind]; }
    const Combined& GetCombined(Slot slot) const { return _combined[slot]; }

private:
    class Commit;

    void ShowPageOfKinds();
    void ReadByGeometry(NoxIVisProperties& properties, NoxBaseUnknown& object, const NoxPathElement& path);
    void ReadOlder(NoxBaseUnknown& leaf, const NoxPathElement& path);
    void ReadOlderValues(Kind kind, NoxIGeometryGraphicProperties& form);
    void Record(NoxIVisProperties& properties, NoxBaseUnknown& object, const NoxPathElement& path,
                NoxVisGeomType geometry);
    void FillPages();
    void FillGlobal(NoxGPFrame& page);
    void FillTyped(NoxGraphicPropertiesFrame& page);
    void FillAssembly(NoxGraphicPropertiesAsmFrame& page);
    void ReleaseUndoData();
    /// After a commit, what the page shows of the properties that the user changed is what the objects have.
    void TakeOverShown(NoxGPFrame& page);
    /// The current space is swapped to again, so that it shows an object that the commit showed or hid.
    static void FollowShowSpace();

    NoxGraphicPropertiesFrame* _typedPage = nullptr;
    NoxGraphicPropertiesAsmFrame* _asmPage = nullptr;
    NoxGraphicPropertiesGlobalFrame* _globalPage = nullptr;
    NoxEditorPage* _page = nullptr;
    std::array<bool, kKindCount> _kinds{};
    std::array<Combined, kSlotCount> _combined{};
    /// Whether no object has yet been read through the older interface of a typed kind, or for its show and pick.
    std::array<bool, kPoint + 1> _firstOlderRead{};
    bool _firstOlderShowPick = true;
    NoxHandle<NoxGraphicPropertiesUndoData> _undoData;
};

NOX_EDITOR_FACTORY(NoxGraphicPropertiesEditor, NoxIGraphicPropertiesEditorFactory, NoxGraphicPropertiesEditorFactory,
                   "85B286A3-D61E-0000-0280-030BF0000000");
