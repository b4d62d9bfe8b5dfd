#pragma once

#include "NoxBaseUnknown.h"
#include "NoxIGenericFactory.h"
#include "NoxUnicodeString.h"

#include <type_traits>
#include <utility>

/// The base of the factories of pages. A manager finds the factory of a page class through the first NoxFactoryToken
/// of that class, which names the factory's interface, and asks ITSELF for that interface: a factory is a code
/// extension of the manager, "NoxEditorManager" for property pages and "NoxEditorManager2" for options pages.
/// A page whose class has no token never appears.
class NOX_API NoxEditorFactory : public NoxExtensionAdapter {
    NOX_CLASS(NoxEditorFactory, NoxExtensionAdapter);

    NoxEditorFactory() = default;
    ~NoxEditorFactory() override = default;

    /// Whether this factory makes the editors of that class.
    virtual bool Support(const NoxUnicodeString& className) const = 0;
    /// A new editor's interface of that name, or null when it has none.
    virtual NoxBaseUnknown_var Create(const NoxUnicodeString& interfaceName) const = 0;

protected:
    NoxEditorFactory(const NoxEditorFactory&) = default;
    NoxEditorFactory& operator=(const NoxEditorFactory&) = default;
};

/// The factory of the editors of one class, which serves them under its own factory interface:
///
///     class NoxFooEditorFactory final : public NoxEditorFactoryOf<NoxFooEditor, NoxIFooEditorFactory> {
///         NOX_CLASS(NoxFooEditorFactory, NoxEditorFactory, NoxIFooEditorFactory);
///     };
///
/// `FactoryInterface` derives from NoxIGenericFactory and declares nothing more; its two operations are these.
/// NOX_EDITOR_FACTORY declares both.
template <class Editor, class FactoryInterface>
class NoxEditorFactoryOf : public NoxEditorFactory, public virtual FactoryInterface {
    static_assert(std::is_base_of_v<NoxIGenericFactory, FactoryInterface>);

public:
    bool Support(const NoxUnicodeString& className) const override { return className == Editor::ClassName(); }

    /// The handle holds the adapter that serves the interface; NoxQuery on it gives the interface itself.
    NoxBaseUnknown_var Create(const NoxUnicodeString& interfaceName) const override {
        const NoxHandle<Editor> editor = NoxNew<Editor>();
        const NoxMetaClass* const interface = NoxMetaClass::Find(interfaceName.Str());
        NoxBaseUnknown* const adapter = interface ? editor->FindAdapter(interface->GetClassId()) : nullptr;
        return adapter && adapter->CastTo(interface->GetClassId()) ? NoxBaseUnknown_var(adapter) : nullptr;
    }

    // The platform's generic operations, through which a manager calls the factory.
    bool Support(const NoxString& className) override {
        return std::as_const(*this).Support(NoxUnicodeString(className));
    }
    NoxBaseUnknown_var Create(const NoxString& interfaceName) override {
        return std::as_const(*this).Create(NoxUnicodeString(interfaceName));
    }
};

/// Declares the factory interface of an editor class and its factory, in the order of the registration macros
/// (NOX_REGISTER_PROPERTY_PAGE, NOX_REGISTER_OPTIONS_PAGE), and the interface's published identifier if it has one.
/// Both are exported with the editor, so that another library can make the editor through them:
///
///     NOX_EDITOR_FACTORY(NoxFooEditor, NoxIFooEditorFactory, NoxFooEditorFactory);
#define NOX_EDITOR_FACTORY(Editor, FactoryInterface, Factory, ...)                                                     \
    NOX_DECLARE_INTERFACE(FactoryInterface __VA_OPT__(, ) __VA_ARGS__);                                                \
    class NOX_API FactoryInterface : public virtual NoxIGenericFactory {                                               \
        NOX_INTERFACE(FactoryInterface, NoxIGenericFactory);                                                           \
    };                                                                                                                 \
    class NOX_API Factory final : public NoxEditorFactoryOf<Editor, FactoryInterface> {                                \
        NOX_CLASS(Factory, NoxEditorFactory, FactoryInterface);                                                        \
    }
