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
