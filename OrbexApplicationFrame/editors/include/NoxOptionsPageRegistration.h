#pragma once

#include "NoxFactoryToken.h"
#include "NoxIUserSettings.h"
#include "NoxRegistration.h"
#include "NoxUserSettingsManager.h"

/// The lines of a registration.cpp that make an options page known to the Options dialog: the page answers
/// NoxIUserSettings, its factory extends the registry under its factory interface, and a factory token leads from the
/// page's class to that interface. Without the token the page never appears.
///
///     NOX_REGISTER_OPTIONS_PAGE(NoxFooSettings, NoxIFooSettingsFactory, NoxFooSettingsFactory);
#define NOX_REGISTER_OPTIONS_PAGE(Editor, FactoryInterface, Factory)                                                   \
    NOX_BIND(NoxIUserSettings, Editor);                                                                                \
    NOX_BIND_CODE_EXTENSION(FactoryInterface, Factory, "NoxEditorManager2");                                           \
    static const bool extension##Factory =                                                                             \
        (Factory::MetaObject()->SetExtensionOf(NoxUserSettingsManager::MetaObject()), true);                           \
    static const NoxFactoryToken token##Editor(Editor::ClassName(), FactoryInterface::ClassName())

/// Names an options page, its factory interface and its factory, in the order of NOX_REGISTER_OPTIONS_PAGE.
template <class Editor, class FactoryInterface, class Factory>
struct NoxOptionsPage {};

/// The registrations that the Options dialog and the migration dialogs need of NOX_REGISTER_OPTIONS_PAGE, for as
/// long as this object lives, for a page that a program makes known after the library has loaded. The registry scans
/// once a session, so make them known before the first scan.
///
///     std::list<NoxOptionsPageRegistration> pages;
///     pages.emplace_back(NoxOptionsPage<NoxFooSettings, NoxIFooSettingsFactory, NoxFooSettingsFactory>{});
class NoxOptionsPageRegistration {
public:
    template <class Editor, class FactoryInterface, class Factory>
    explicit NoxOptionsPageRegistration(NoxOptionsPage<Editor, FactoryInterface, Factory>)
        : _page("", *Editor::MetaObject(), *NoxIUserSettings::MetaObject(),
                [](NoxBaseUnknown& object) { return &object; }),
          _factory(
              "", *Factory::MetaObject(), *FactoryInterface::MetaObject(),
              [](NoxBaseUnknown& object) -> NoxBaseUnknown* { return &object.GetExtension<Factory>(); },
              NoxMetaClass::Kind::CodeExtension, NoxUserSettingsManager::ClassName()),
          _token(Editor::ClassName(), FactoryInterface::ClassName()) {}

private:
    NoxRegistration _page;
    NoxRegistration _factory;
    NoxFactoryToken _token;
};
