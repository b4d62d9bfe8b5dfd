#pragma once

#include "NoxApi.h"
#include "NoxSettingRepository.h"

/// The three update settings of the repository "part", for other libraries. A read that fails gives the default and a
/// write that fails is silent. Committing and saving are the business of the repository's owner.
///
/// The repository that it derives from stays empty.
class NOX_API NoxMMUpdateSettings : public NoxSettingRepository {
public:
    /// Always the same object.
    static NoxMMUpdateSettings* GetUpdateSettings();

    /// Whether updates run by themselves. 1 by default.
    int GetAutomaticUpdate() const;
    void SetAutomaticUpdate(int value);

    /// Whether an update goes on after an error. 0 by default.
    int GetProcessUpdate() const;
    void SetProcessUpdate(int value);

    /// Whether the visualization is updated. 0 by default.
    int GetVisuUpdate() const;
    void SetVisuUpdate(int value);

private:
    NoxSettingRepository _part = *GetRepository("part");
};
