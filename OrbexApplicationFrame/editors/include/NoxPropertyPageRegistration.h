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

/// Names a property page, its factory interface and its factory, in the order of NOX_REGISTER_PROPERTY_PAGE.
template <class Editor, class FactoryInterface, class Factory>
struct NoxPropertyPage {};

/// The registrations of NOX_REGISTER_PROPERTY_PAGE for as long as this object lives, for a page that a program makes
/// known after the library has loaded. The registry scans once a session, so make them known before the first scan.
///
///     std::list<NoxPropertyPageRegistration> pages;
///     pages.emplace_back(NoxPropertyPage<NoxFooEditor, NoxIFooEditorFactory, NoxFooEditorFactory>{});
class NoxPropertyPageRegistration {
public:
    template <class Editor, class FactoryInterface, class Factory>
    explicit NoxPropertyPageRegistration(NoxPropertyPage<Editor, FactoryInterface, Factory>)
        : _page("", *Editor::MetaObject(), *NoxIEditProperties::MetaObject(),
                [](NoxBaseUnknown& object) { return &object; }),
          _factory(
              "", *Factory::MetaObject(), *FactoryInterface::MetaObject(),
              [](NoxBaseUnknown& object) -> NoxBaseUnknown* { return &object.GetExtension<Factory>(); },
              NoxMetaClass::Kind::CodeExtension, "NoxEditorManager"),
          _token(Editor::ClassName(), FactoryInterface::ClassName()) {}

private:
    NoxRegistration _page;
    NoxRegistration _factory;
    NoxFactoryToken _token;
};
