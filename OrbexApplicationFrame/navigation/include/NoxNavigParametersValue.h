#pragma once

#include "NoxApi.h"
#include "NoxGraphicAttributeSet.h"

#include <cstdint>
#include <string>

class NoxGraphViewer;
class NoxViewer;
class NoxIApfTreeVizManipSettingAtt;

/// The user's tree settings and a window's own tree parameters. It remembers what changed between two readings, so that
/// the tree is laid out again only when it has to be.
class NOX_API NoxNavigParametersValue {
public:
    /// Reads the tree settings and the default background colour.
    void FillWithSetting();
    /// The same, but the tree is the classic one.
    void FillWith2DSetting();

    /// The show mode and automatic expansion are not applied.
    void ApplySettings(NoxGraphViewer* graphViewer, bool applyBackground) const;
    /// Makes the next ApplySettings apply the layout and the text length, changed or not.
    void UnSet() { _layoutChanged = _textChanged = true; }

    /// From 0 to 1.
    void SetBackgroundColor(float red, float green, float blue);

    /// Null for none, which an empty text sets too.
    const char* GetClassID() const { return _classId.empty() ? nullptr : _classId.c_str(); }
    void SetClassID(const char* id) { _classId = id ? id : ""; }

    int GetDepth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    bool GetDuplicateMode() const { return _duplicateMode; }
    void SetDuplicateMode(bool on) { _duplicateMode = on; }
    bool GetExtensionMode() const { return _extensionMode; }
    void SetExtensionMode(bool on) { _extensionMode = on; }

    bool GetShowMode() const { return _showMode; }
    /// Only the lowest bit counts.
    void SetDisplayGeometryMode(int mode) { _displayGeometry = (mode & 1) != 0; }

private:
    void ReadLayout(NoxIApfTreeVizManipSettingAtt& settings);
    void ReadTextLength(NoxIApfTreeVizManipSettingAtt& settings);
    void ReadModes(NoxIApfTreeVizManipSettingAtt& settings);
    void ApplyLayout(NoxGraphViewer& graph) const;
    void ApplyBackground(NoxViewer& viewer) const;

    int _layout = 0; ///< A NoxIApfTreeVizManipSettingAtt::StructState.
    bool _horizontal = false;
    std::uint8_t _textLength = 0;
    bool _textUnlimited = false;
    bool _showMode = false;
    bool _autoScroll = false;
    bool _displayGeometry = false;
    bool _arcSelection = false;
    bool _autoExpand = false;
    NoxRGBA _background;

    bool _filledOnce = false;
    bool _layoutChanged = true;
    bool _textChanged = true;

    bool _extensionMode = false;
    bool _duplicateMode = false;
    int _depth = -1;
    std::string _classId;
};
