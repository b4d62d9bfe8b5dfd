#pragma once

#include "NoxApfTreeLinks.h"
#include "NoxEditorFactory.h"

#include <array>

class NoxDlgCheckButton;
class NoxDlgEditor;
class NoxDlgLabel;
class NoxDlgRadioButton;

/// The widgets of the tree's display settings: the structure type, the orientation, which only the historical and
/// relational types offer, the size of the leaves, dependent or typed, and the show mode. From user-interface class 3
/// on, the structure type and the vertical orientation are not offered.
class NoxTreeVizSettingsDialog final : public NoxApfOptionsFrame {
    NOX_CLASS(NoxTreeVizSettingsDialog, NoxApfOptionsFrame);

    explicit NoxTreeVizSettingsDialog(NoxDialog* container);

    void Build() override;
    void ValueSettings() override;

private:
    using Attributes = NoxIApfTreeVizManipSettingAtt;

    void BuildStructure();
    void BuildOrientation();
    void BuildSize();
    void BuildShow();
    /// The lock of a setting, or null when its information cannot be had; then its widgets are insensitive.
    NoxDlgLock* AddLockOrDisable(NoxDlgFrame* group, const NoxString& name,
                                 HRESULT (Attributes::*info)(NoxSettingInfo*), int rows,
                                 std::initializer_list<NoxDialog*> widgets);

    void ShowStructureAndOrientation();
    void ShowSize();
    void ShowShowMode();
    /// Whether a read failed on a stored value, which leaves its widgets insensitive.
    bool IsUnreadable(HRESULT read, HRESULT (Attributes::*info)(NoxSettingInfo*)) const;

    /// The orientation is offered for the historical and relational types, as its lock allows, below class 3.
    void OfferOrientation(int type);
    void SetOrientationSensitive(bool sensitive);
    void SetSizeFieldSensitive(bool sensitive);

    void OnStructure(NoxDlgRadioButton& sender);
    void OnOrientation(int orientation);
    void OnSizeDependant();
    void OnSizeFixed();
    void OnShow();
    /// Refills every widget from the stored values when a write failed, and tells whether it did.
    bool RefillOnFailure(HRESULT written);

    std::array<NoxDlgRadioButton*, 4> _types{};
    NoxDlgLock* _orientationLock = nullptr;
    NoxDlgRadioButton* _vertical = nullptr;
    NoxDlgRadioButton* _horizontal = nullptr;
    NoxDlgLock* _sizeLock = nullptr;
    NoxDlgRadioButton* _dependant = nullptr;
    NoxDlgRadioButton* _fixed = nullptr;
    NoxDlgEditor* _size = nullptr;
    NoxDlgLabel* _sizeLabel = nullptr;
    NoxDlgCheckButton* _show = nullptr;
    NoxApfTreeLinks _links;
};

/// The tree visualization page. OK saves the tree settings, which the tree windows follow; its reset returns only
/// its own display settings to the administrator's values.
class NoxTreeVizSettings final : public NoxApfTreeOptionsEditor {
    NOX_CLASS(NoxTreeVizSettings, NoxApfTreeOptionsEditor, NoxIUserSettings);

    NoxTreeVizSettings();

protected:
    NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const override;
};

NOX_EDITOR_FACTORY(NoxTreeVizSettings, NoxITreeVizSettingsFactory, NoxTreeVizSettingsFactory,
                   "4689E25E-E834-44D1-B85C-B5F645B12169");
