#pragma once

#include "NoxApi.h"

#include <memory>
#include <string>
#include <string_view>

class NoxDocument;
class NoxFrmEditor;

namespace orbex {

struct SessionOptions {
    /// Empty keeps the user's settings in memory only.
    std::string settingsDirectory = {};
    /// Empty for the shipped administrator's values.
    std::string adminDirectory = {};
    int uiClass = 2;
    int lookLevel = 2;
};

/// The running application: its settings, its frame and the sample workbench. At most one lives at a time.
///
/// Each operation is one interaction, and throws HostError when it fails.
class NOX_API Session {
public:
    /// Throws HostError when the administrator's directory is given and is not one.
    explicit Session(const SessionOptions& options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Opens a file by its extension and brings its window to the front.
    NoxFrmEditor& Open(std::string_view path);
    void Close(NoxFrmEditor& editor);

    void Save(NoxDocument& document);
    void SaveAs(NoxDocument& document, std::string_view path);
    void Export(NoxDocument& document, std::string_view path);

    /// Closes everything now, for a caller that wants to know: false when the settings could not be saved.
    bool End();

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace orbex
