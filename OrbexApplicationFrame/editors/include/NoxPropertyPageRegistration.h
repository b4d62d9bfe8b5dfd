#pragma once

#include "NoxEditorManager.h"
#include "NoxFactoryToken.h"
#include "NoxIEditProperties.h"
#include "NoxRegistration.h"

/// The lines of a registration.cpp that make a property page known to the Properties dialog: the page answers
/// NoxIEditProperties, its factory extends "NoxEditorManager" under its factory interface, and a factory token leads
/// from the page's class to that interface. Without the token the page never appears.
///
///     NOX_REGISTER_PROPERTY_PAGE(NoxFooEditor, NoxIFooEditorFactory, NoxFooEditorFactory);
#define NOX_REGISTER_PROPERTY_PAGE(Editor, FactoryInterface, Factory)                                                  \
    NOX_BIND(NoxIEditProperties, Editor);                                                                              \
    NOX_BIND_CODE_EXTENSION(FactoryInterface, Factory, "NoxEditorManager");                                            \
    static const NoxFactoryToken token##Editor(Editor::ClassName(), FactoryInterface::ClassName())
