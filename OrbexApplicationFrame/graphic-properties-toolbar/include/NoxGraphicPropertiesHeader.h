#pragma once

#include "NoxHandle.h"
#include "NoxIHeaderGraphicProperties.h"
#include "NoxIVisProperties.h"
#include "NoxString.h"
#include "NoxWeak.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class NoxGraphicPropertiesToolbarManager;
class NoxGraphicPropertyRep;
class NoxPathElement;

/// The kind of a graphic-properties header, which its command header's identifier gives. There is no kind 7.
enum NoxGptbTypeEnum : std::int32_t {
    NoxGptbUnknown = 0,
    NoxGptbColor = 1,
    NoxGptbOpacity = 2,
    NoxGptbWeight = 3,
    NoxGptbLineType = 4,
    NoxGptbSymbol = 5,
    NoxGptbRenderingStyle = 6,
    NoxGptbLayer = 8,
};

/// The paths whose graphic properties a header shows, in selection order.
using NoxGraphicPaths = std::span<const NoxHandle<NoxPathElement>>;
using NoxGraphicPathList = std::vector<NoxHandle<NoxPathElement>>;

/// What gives a command header of the late type "NoxHeaderGraphicProperties" its toolbar form: one combo per toolbar
/// for one graphic property, showing the value common to the paths that the toolbar manager follows, and writing the
/// value that the user chooses on them (or, with none, making it the default of new objects).
///
/// All headers of a kind show the same thing: the value, sensitivity and state of each kind are class-wide, and
/// keep the last value shown or chosen.
class NOX_API NoxGraphicPropertiesHeader : public NoxIHeaderGraphicProperties {
    NOX_CLASS(NoxGraphicPropertiesHeader, NoxBaseUnknown, NoxIHeaderGraphicProperties);

    /// Takes the kind from the extended header's identifier, and the manager, which it makes when it is the first.
    NoxGraphicPropertiesHeader();
    NoxGraphicPropertiesHeader(const NoxGraphicPropertiesHeader&) = delete;
    NoxGraphicPropertiesHeader& operator=(const NoxGraphicPropertiesHeader&) = delete;
    ~NoxGraphicPropertiesHeader() override;

    NoxCmdRep* CreateToolbarRep(NoxCmdStarter* starter, NoxDialog* parent) override;
    void DestroyToolbarRep(NoxCmdStarter* starter) override;

    /// The user has chosen the value now recorded: it goes to the followed paths, or becomes a default.
    virtual void GetSelectNotification(void* data);

    NoxGptbTypeEnum GetKind() const { return _kind; }
    int IsAHeaderOfType(NoxGptbTypeEnum kind) const { return _kind == kind; }

    /// Shows in every combo of the header the value common to the paths, or the default creation values when there
    /// are none. A sensitivity of 16 or 32 only disables or mixes the combos.
    void UpdateHeader(NoxGraphicPathList paths, int sensitivity);

    /// Each records the value, sensitivity and state of its kind and, with `update`, shows them: first the none line
    /// (see kKeepNoneLine), then the state, then the sensitivity. E_FAIL for a header of another kind. SetLayer
    /// records whatever the kind and always answers E_FAIL.
    HRESULT SetColor(unsigned red, unsigned green, unsigned blue, int sensitivity, int update, unsigned state,
                     int noneLine);
    HRESULT SetOpacity(unsigned opacity, int sensitivity, int update, unsigned state, int noneLine);
    HRESULT SetWidth(unsigned width, int sensitivity, int update, unsigned state, int noneLine);
    HRESULT SetLineType(unsigned lineType, int sensitivity, int update, unsigned state, int noneLine);
    HRESULT SetSymbolType(unsigned symbol, int sensitivity, int update, unsigned state);
    HRESULT SetRenderingStyle(int style, int sensitivity, int update, unsigned state);
    HRESULT SetLayer(unsigned layer, int sensitivity, int update, unsigned state);

    /// E_FAIL, leaving the outputs alone, for a header of another kind. GetLayer copies and answers E_FAIL always.
    HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue, int& sensitivity) const;
    HRESULT GetOpacity(unsigned& opacity, int& sensitivity) const;
    HRESULT GetWidth(unsigned& width, int& sensitivity) const;
    HRESULT GetLineType(unsigned& lineType, int& sensitivity) const;
    HRESULT GetSymbolType(unsigned& symbol, int& sensitivity) const;
    HRESULT GetRenderingStyle(int& style, int& sensitivity) const;
    HRESULT GetLayer(unsigned& layer, int& sensitivity) const;

    /// Line-type headers only: a further line in their combos, those made later included.
    void AddOtherType(const NoxString& name, int value);

    /// Writes the kind's recorded value on the element of each path that carries it. Nothing when disabled.
    void UpdateObjects(const NoxGraphicPathList& paths);

    /// Puts the object of a path on a layer: through its NoxILayer in the layer-interface mode, and through its
    /// graphic properties. A path without a select-show adapter, or whose adapter gives no object, is left alone.
    static void SetLayerOnPath(NoxPathElement* path, unsigned layer);

    /// The codes handed to the combos' SetSensitivity.
    static constexpr int kSensitive = 8;
    static constexpr int kDisabled = 16;
    static constexpr int kMixed = 32;

    /// The states of the colour kind.
    static constexpr unsigned kColorValue = 0;
    static constexpr unsigned kColorAutomatic = 2;
    static constexpr unsigned kColorNone = 3;
    /// The states of the other kinds. The symbol and rendering-style kinds show a value for 1 as well.
    static constexpr unsigned kAutomatic = 0;
    static constexpr unsigned kNone = 1;
    static constexpr unsigned kValue = 2;

    /// The none-line argument of the display setters: leave the combos' none line, create it, or (any other) destroy
    /// it.
    static constexpr int kKeepNoneLine = -1;
    static constexpr int kCreateNoneLine = 1;
    static constexpr int kDestroyNoneLine = 0;

    /// The opacity combo's lines, from opaque to clear.
    static constexpr int kOpacityLevels = 5;

    static NoxGptbTypeEnum GetKindFromIdentifier(std::string_view identifier);

    /// The property of the model that a kind shows; NoxVPAll for none.
    static NoxVisPropertyType GetPropertyType(NoxGptbTypeEnum kind);

    static unsigned long GetSensitivityFromResult(HRESULT result);

    /// The line of the opacity combo that shows an opacity of 0 to 255, and the opacity that a line stands for.
    static int GetOpacityLevel(unsigned opacity);
    static unsigned GetLevelOpacity(int level);

    /// What the combos of a kind show for some paths: the value is a colour as 0xRRGGBB or a number.
    struct Shown {
        unsigned value = 0;
        int sensitivity = kDisabled;
        unsigned state = kValue;
        int noneLine = kDestroyNoneLine;

        bool operator==(const Shown&) const = default;
    };

    /// The value common to the paths, read from the element of each that carries the kind's property. A mixed value
    /// shows the first that differs from the first path's. Kinds without a property show nothing, disabled.
    static Shown ReadFromListPath(NoxGptbTypeEnum kind, NoxGraphicPaths paths);

    /// The element of a path that decides a graphic property: the highest that imposes it, else the deepest that has
    /// properties. `carrierPath` receives the path down to it. Null for a path without a NoxIProperty element.
    static NoxIVisProperties_var FindProperty(NoxPathElement& carrierPath, NoxPathElement* path,
                                              NoxVisPropertyType type);

    /// The layer common to the objects of the paths, with sensitivity 8, or 32 when they differ, or layer 0 with 16
    /// when none of them has one. An object is what the path's NoxISelectShow gives; a path without one has none.
    static void GetLayerFromListPath(NoxGraphicPaths paths, unsigned& layer, unsigned& sensitivity);

    /// The layer mode: non-zero reads and sets an object's layer through its NoxILayer, as documents that keep their
    /// own layers want; 0, as at load, through its graphic properties.
    static void UseILayer(int on) { _UseILayer = on; }
    static int IsUsingILayer() { return _UseILayer; }

private:
    friend class NoxGraphicPropertiesToolbarManager;

    /// What a kind holds between a refresh and the next: a colour as 0xRRGGBB.
    struct Recorded {
        unsigned value = 0;
        int sensitivity = 0;
        unsigned state = 0;
    };
    static Recorded& Record(NoxGptbTypeEnum kind);

    /// Whether the kind's combos show its automatic line, its none line or a value for a state.
    enum class Showing { Automatic, None, Value };
    static Showing GetShowing(NoxGptbTypeEnum kind, unsigned state);

    HRESULT SetKind(NoxGptbTypeEnum kind, unsigned value, int sensitivity, int update, unsigned state, int noneLine);
    HRESULT GetKind(NoxGptbTypeEnum kind, unsigned& value, int& sensitivity) const;
    void ShowRecorded(int noneLine);
    void ShowDefaults();
    void ShowLayerDefault();
    void ForEachRep(const auto& action) const;

    void ApplyDefault();
    void ApplyToPaths(const NoxGraphicPathList& paths);
    void SetLayerSelectedObjects(const NoxGraphicPathList& paths);

    std::unique_ptr<std::vector<NoxWeak<NoxGraphicPropertyRep>>> _reps;
    NoxGptbTypeEnum _kind = NoxGptbUnknown;
    NoxGraphicPropertiesToolbarManager* _manager = nullptr;
    /// Every header holds the manager, so it outlives them all.
    NoxBaseUnknown_var _managerReference;
    std::vector<std::pair<NoxString, int>> _otherTypes;

    static int _UseILayer;
};
